// The node-status forms: the force-nodes menu with its refusals and close rule, the
// initial-solution form and the forced-nodes report it opens.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_fixture.h"
#include "locavant/problem/forms/force_nodes_menu_form.h"
#include "locavant/problem/forms/initial_solution_form.h"
#include "locavant/problem/forms/show_forced_nodes_form.h"
#include "locavant/reports/forms/show_results_form.h"

using gui_test::Lines;

namespace {

struct Program : gui_test::TestProgram {
  locavant::TForceNodesMenu& menu = *forms.ForceNodesMenu;
  locavant::TInitialSolutionForm& initial = *forms.InitialSolutionForm;
  locavant::TShowForcedNodes& report = *forms.ShowForcedNodes;

  // Eight nodes named A..H with node 2 in the initial solution; results held.
  Program() {
    problem.Numbnodes = 8;
    problem.NUMB_DEMANDS = 8;
    problem.NAMES_PRESENT = true;
    for (int i = 1; i <= 8; ++i) {
      locavant::Clear_Node(problem, i);
      problem.NODE[i].NAME = std::string(1, static_cast<char>('A' + i - 1));
    }
    problem.NODE[2].INITIAL_SOLN = true;
    forms.ParameterForm->show();
    main.Enable_Results(true);
  }
  std::vector<int> Statuses() const {
    std::vector<int> s;
    for (int i = 1; i <= 8; ++i) s.push_back(problem.NODE[i].STATUS);
    return s;
  }
  QStringList Counts() const {
    return {menu.AllowedCount->text(), menu.ExcludedCount->text(), menu.RequiredCount->text(),
            menu.InitializedCount->text()};
  }
};

}  // namespace

class ForceNodesTest : public QObject {
  Q_OBJECT

 private slots:
  // Each refused node gets its own message and keeps its status; the others change.
  void PerNodeRequestsAndRefusals() {
    Program p;
    p.forms.ParameterForm->ForceNodes->click();
    QVERIFY(p.menu.isVisible());
    QCOMPARE(p.menu.NodeList->count(), 8);

    p.menu.Force->click();
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"You must select a node"});

    p.menu.Select_Nodes(5, 5);
    p.menu.Force->click();
    p.menu.Select_Nodes(5, 5);
    p.menu.Force->click();
    QCOMPARE(p.dialogs.log.back().text, std::string("Node 5 already forced... Request Ignored"));
    QCOMPARE(p.problem.NODE[5].STATUS, 1);

    p.dialogs.log.clear();
    p.menu.Select_Nodes(1, 3);
    p.menu.Exclude->click();
    QCOMPARE(p.dialogs.Texts(),
             std::vector<std::string>{"Node 2 is in INITIAL solution.  It cannot be exclued"});
    QCOMPARE(p.Statuses(), (std::vector<int>{-1, 0, -1, 0, 1, 0, 0, 0}));
    // The list is rebuilt with the acted-on range selected and the focus on its last node.
    QCOMPARE(p.menu.Selected_Nodes(), (std::vector<int>{1, 2, 3}));
    QCOMPARE(p.menu.NodeList->currentRow(), 2);
    QCOMPARE(p.menu.NodeList->item(4)->text(), QString("   5   REQUIRED   E"));
    QCOMPARE(p.menu.NodeList->item(1)->text(), QString("   2   INITIAL    B"));
    QCOMPARE(p.Counts(), (QStringList{"4 Allowed Nodes", "2 Excluded Nodes", "1 Required Nodes",
                                      "1 Initialized Nodes"}));

    p.dialogs.log.clear();
    p.menu.Select_Nodes(4, 5);
    p.menu.Unforce->click();
    p.menu.Select_Nodes(3, 4);
    p.menu.Allow->click();
    QCOMPARE(p.dialogs.Texts(),
             (std::vector<std::string>{"Node 4 not forced... Request Ignored",
                                       "Node 4 not excluded... Request Ignored"}));
    QCOMPARE(p.Statuses(), (std::vector<int>{-1, 0, 0, 0, 0, 0, 0, 0}));
    QVERIFY(p.menu.STATUS_CHANGED);
  }

  // "&Close" only while some node is not excluded; closing after a change disables the results.
  void CloseRuleAndResults() {
    Program p;
    p.forms.ParameterForm->ForceNodes->click();
    p.menu.Disallow->click();
    QCOMPARE(p.Statuses(), (std::vector<int>{-1, 0, -1, -1, -1, -1, -1, -1}));
    QCOMPARE(p.Counts().first(), QString("0 Allowed Nodes"));
    QVERIFY(p.menu.Cancel->isEnabled());  // node 2 shows as initial

    p.problem.NODE[2].INITIAL_SOLN = false;
    p.menu.Disallow->click();
    QVERIFY(!p.menu.Cancel->isEnabled());
    p.menu.close();
    QVERIFY(p.menu.isVisible());

    p.menu.Permit->click();
    QVERIFY(p.menu.Cancel->isEnabled());
    QVERIFY(p.main.DisplayResults->isEnabled());
    p.menu.Cancel->click();
    QVERIFY(p.menu.isHidden());
    QVERIFY(!p.main.DisplayResults->isEnabled());
    QVERIFY(!p.main.MapResults->isEnabled());
    QVERIFY(!p.main.ExchangeSites->isEnabled());

    // A visit without a change leaves the results alone.
    p.main.Enable_Results(true);
    p.forms.ParameterForm->ForceNodes->click();
    QVERIFY(!p.menu.STATUS_CHANGED);
    p.menu.Cancel->click();
    QVERIFY(p.main.DisplayResults->isEnabled());
  }

  // Statuses written to a file come back when read, which counts as a change.
  void StatusFileRoundTrip() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("nodes.FOR").toStdString();
    Program p;
    p.forms.ParameterForm->ForceNodes->click();
    p.menu.Select_Nodes(6, 7);
    p.menu.Exclude->click();
    p.dialogs.file_names.push_back(path);
    p.menu.WriteStatus->click();
    p.menu.Permit->click();
    p.menu.Cancel->click();

    p.forms.ParameterForm->ForceNodes->click();
    QVERIFY(!p.menu.STATUS_CHANGED);
    p.dialogs.file_names.push_back(path);
    p.menu.ReadStatus->click();
    QCOMPARE(p.Statuses(), (std::vector<int>{0, 0, 0, 0, 0, -1, -1, 0}));
    QVERIFY(p.menu.STATUS_CHANGED);
    QCOMPARE(p.menu.NodeList->item(5)->text(), QString("   6   EXCLUDED   F"));
  }

  // The initial-solution form, its report and the return to it within the same visit.
  void InitialSolutionFormAndReport() {
    Program p;
    p.problem.NODE[4].STATUS = 1;
    p.problem.NODE[4].INITIAL_SOLN = true;  // required wins: listed as forced only
    p.problem.NODE[7].STATUS = -1;
    p.forms.ParameterForm->InitializeNodes->click();
    QVERIFY(p.initial.isVisible());
    QVERIFY(p.initial.WriteSolution->isEnabled());

    p.initial.ShowStatusButton->click();
    QVERIFY(p.initial.isHidden());
    QVERIFY(p.report.isVisible());
    QCOMPARE(p.report.FORCED_REPORT_CALLER, 'I');
    QVERIFY(p.report.NextReport->isHidden());
    QVERIFY(p.report.LastReport->isHidden());
    QCOMPARE(p.report.ForcedLabel->text(), QString("1 Nodes Forced Into Solution"));
    QCOMPARE(p.report.ExcludedLabel->text(), QString("1 Nodes Excluded From Solution"));
    QCOMPARE(p.report.InitialLabel->text(), QString("1 Nodes Initialized"));
    QCOMPARE(Lines(p.report.ForcedList), QStringList{"   4 D"});
    QCOMPARE(Lines(p.report.ExcludedList), QStringList{"   7 G"});
    QCOMPARE(Lines(p.report.InitialList), QStringList{"   2 B"});

    p.report.CancelButton->click();
    QVERIFY(p.report.isHidden());
    QVERIFY(p.initial.isVisible());
    QVERIFY(!p.initial.SOLUTION_CHANGED);

    // A change survives a look at the report: it is still the same visit.
    p.initial.ClearIntialSoln->click();
    p.initial.ShowStatusButton->click();
    QVERIFY(Lines(p.report.InitialList).isEmpty());
    p.report.CancelButton->click();
    QVERIFY(p.initial.SOLUTION_CHANGED);
    p.initial.Close_Button->click();
    QVERIFY(p.initial.isHidden());
    QVERIFY(!p.main.DisplayResults->isEnabled());
    QCOMPARE(int(p.problem.NUMB_INITIAL), 0);
    QCOMPARE(int(p.problem.NUMB_FORCED_IN), 1);

    // Without results there is no solution to write.
    p.forms.ParameterForm->InitializeNodes->click();
    QVERIFY(!p.initial.WriteSolution->isEnabled());
    QVERIFY(!p.initial.SOLUTION_CHANGED);
  }

  // From the results ring the report offers Next and Last; Cancel returns to the results menu.
  void ReportInTheResultsRing() {
    Program p;
    int next = 0;
    p.report.ShowNextReport = [&] { ++next; };
    p.report.FORCED_REPORT_CALLER = 'S';
    p.report.show();
    QVERIFY(p.report.NextReport->isVisible());
    p.report.NextReport->click();
    QCOMPARE(next, 1);
    QVERIFY(p.report.isHidden());
    p.report.show();
    p.report.CancelButton->click();
    QVERIFY(p.forms.ShowResultsForm->isVisible());
  }
};

QTEST_MAIN(ForceNodesTest)
#include "force_nodes_test.moc"
