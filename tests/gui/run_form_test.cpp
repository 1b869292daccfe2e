// The run form: the number to locate and the partial-model inputs checked as they are left, the
// one-model-per-visit flow, and a run from "&Quit and Run" back to the main menu.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>

#include "gui_fixture.h"
#include "locavant/problem/coverage.h"
#include "locavant/shell/forms/heuristic_progress_form.h"
#include "locavant/shell/forms/lagrangian_progress_form.h"
#include "locavant/shell/forms/running_form.h"

using enum gui_test::Model;
using gui_test::Enter;
using locavant::Problem;

namespace {

// n nodes on a line 10 apart, the first `demands` of them with demand 1; coverage distance 15
// (a site covers itself and its neighbours). The cover lists are built.
void Build_Line(Problem& p, int n, int demands) {
  p.Numbnodes = static_cast<locavant::Word>(n);
  p.NUMB_DEMANDS = static_cast<locavant::Word>(demands);
  for (int i = 1; i <= n; ++i) {
    locavant::Clear_Node(p, i);
    p.NODE[i].X_COORD = 10.0 * i;
    p.NODE[i].ORIG_DEMAND = i <= demands ? 1 : 0;
    for (int j = 1; j <= n; ++j) p.DIST[i][j] = 10 * std::abs(i - j);
  }
  locavant::Restore_Demands(p);
  locavant::Build_Nearest_Sites(p);
  p.COVERAGE_DISTANCE = 15 * 10000;
  locavant::Prepare_Coverage(p);
}

struct Program : gui_test::TestProgram {
  explicit Program(int n = 40, int demands = 40) {
    Build_Line(problem, n, demands);
    main.show();
    main.Enable_Runs(true);
  }
};

}  // namespace

class RunFormTest : public QObject {
  Q_OBJECT

 private slots:
  // The bounds of the number to locate: forced and initial nodes set the minimum (initial
  // nodes for heuristics only), excluded nodes lower the maximum, -1 only where allowed.
  void NumberToLocateBounds_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QString>("statuses");  // per node: '+' required, '-' excluded, 'i' initial
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("runnable");

    QTest::newRow("greedy: three forced in raise 2 to 3")
        << int(kCovering) << 0 << "+++"
        << "2" << 3 << "Invalid number of facilities to locate.  Must have 3 <= X <= 40" << false;
    QTest::newRow("greedy: initial nodes count for heuristics")
        << int(kCovering) << 0 << "+ii"
        << "2" << 3 << "Invalid number of facilities to locate.  Must have 3 <= X <= 40" << false;
    QTest::newRow("lagrangian: only forced nodes count") << int(kCovering) << 2 << "+ii"
                                                         << "2" << 2 << "" << true;
    QTest::newRow("median: 5 of 40 excluded refuses 36")
        << int(kMedian) << 0 << "-----"
        << "36" << 1 << "Invalid number of facilities to locate.  Must have 1 <= X <= 35" << false;
    QTest::newRow("median: 35 of 35 allowed") << int(kMedian) << 0 << "-----"
                                              << "35" << 35 << "" << true;
    QTest::newRow("fixed charge: -1 optimises the number") << int(kFixed) << 0 << ""
                                                           << "-1" << -1 << "" << true;
    QTest::newRow("fixed charge: 0 refused")
        << int(kFixed) << 0 << ""
        << "0" << 1 << "Invalid number of facilities to locate.  Must have -1 or 1 <= X <= 40"
        << false;
    QTest::newRow("fixed charge: a lone minus is no number")
        << int(kFixed) << 0 << ""
        << "-" << 1 << "Invalid numeric input" << false;
  }
  void NumberToLocateBounds() {
    QFETCH(int, model);
    QFETCH(int, algorithm);
    QFETCH(QString, statuses);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, warning);
    QFETCH(bool, runnable);
    Program p;
    for (int i = 0; i < statuses.size(); ++i) {
      auto& node = p.problem.NODE[i + 1];
      if (statuses[i] == '+') node.STATUS = 1;
      if (statuses[i] == '-') node.STATUS = -1;
      if (statuses[i] == 'i') node.INITIAL_SOLN = true;
    }
    p.Choose(model, algorithm);
    QVERIFY(!p.run.Execute->isEnabled());
    Enter(p.run.NumbInput, typed);

    const bool fixed = model == kFixed;
    QCOMPARE(fixed ? p.problem.NUMB_FIXED_TO_LOCATE : int(p.problem.NUMB_TO_LOCATE), stored);
    if (warning.isEmpty()) {
      QVERIFY(p.dialogs.log.empty());
      QVERIFY(!p.run.NumbInput->isEnabled());  // a valid number is final
    } else {
      QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{warning.toStdString()});
      QCOMPARE(p.run.NumbInput->text(), QString::number(stored));
      QVERIFY(p.run.NumbInput->isEnabled());
    }
    QCOMPARE(p.run.Execute->isEnabled(), runnable);
  }

  void MinusKeyOnlyWhereMinusOneIsAllowed() {
    Program p;
    p.Choose(kMedian, 0);
    p.run.NumbInput->clear();
    QTest::keyClicks(p.run.NumbInput, "-4");
    QCOMPARE(p.run.NumbInput->text(), QString("4"));
    QCOMPARE(p.dialogs.beeps, 1);
    QVERIFY(p.run.NumberMinusOne->isHidden());

    Program f;
    f.Choose(kFixed, 1);
    QVERIFY(!f.run.NumberMinusOne->isHidden());
    f.run.NumbInput->clear();
    QTest::keyClicks(f.run.NumbInput, "-1");
    QCOMPARE(f.run.NumbInput->text(), QString("-1"));
    QCOMPARE(f.dialogs.beeps, 0);
  }

  // The form keeps the size it opened with through every model and algorithm choice: the lists
  // and the fields that appear had their room from the start, so nothing moves under the mouse.
  void SizeKeptThroughEveryChoice() {
    gui_test::CityProgram p;
    p.main.RunModelsClick();
    QCoreApplication::processEvents();
    const QSize opened = p.run.size();
    QStringList changed;
    for (int m = 0; m < p.run.ProblemSelector->Count(); ++m) {
      p.run.Close_Button->click();
      p.Choose(m);
      for (int a = 0; a < p.run.CoveringAlg->Count(); ++a) {
        p.run.CoveringAlg->Item(a)->click();
        QCoreApplication::processEvents();
        if (p.run.size() != opened)
          changed << QStringLiteral("model %1 algorithm %2: %3x%4")
                         .arg(m)
                         .arg(a)
                         .arg(p.run.width())
                         .arg(p.run.height());
      }
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
  }

  // One model per visit; the algorithm's options follow the choice.
  void ModelAndAlgorithmChoices() {
    Program p;
    p.Choose(kMedian);
    QCOMPARE(p.problem.MODEL_CODE, 'M');
    QCOMPARE(p.problem.SOLVED_MODEL, 'M');
    QVERIFY(!p.run.ProblemSelector->isEnabled());
    QCOMPARE(p.run.CoveringAlg->Count(), 6);
    QCOMPARE(p.run.CoveringAlg->Item_Index(), -1);
    QVERIFY(p.run.ViewLag->isHidden());

    p.problem.EXCHANGE_WHEN = 'L';
    p.run.CoveringAlg->Item(1)->click();  // Exchange
    QCOMPARE(p.problem.MEDIAN_ALG, 'E');
    QCOMPARE(p.problem.RUN_ALG_CLASS, 0);
    QVERIFY(!p.run.MedianExchange->isHidden());
    QVERIFY(!p.run.MedianExchange->isChecked());
    QCOMPARE(p.run.MedianExchange->text(),
             QString("E&Xchange after LAST iteration (Check for EVERY)"));
    p.run.MedianExchange->click();
    QCOMPARE(p.problem.EXCHANGE_WHEN, 'E');
    QCOMPARE(p.run.MedianExchange->text(), QString("E&Xchange EVERY iteration"));

    p.run.CoveringAlg->Item(3)->click();  // Lagrangian
    QCOMPARE(p.problem.MEDIAN_ALG, 'L');
    QCOMPARE(p.problem.RUN_ALG_CLASS, 2);
    QVERIFY(p.run.MedianExchange->isHidden());
    QVERIFY(!p.run.ViewLag->isHidden());

    p.run.CoveringAlg->Item(5)->click();  // Lagrangian Plus, after the genetic algorithm
    QCOMPARE(p.problem.MEDIAN_ALG, 'X');
    QCOMPARE(p.problem.RUN_ALG_CLASS, 2);

    Program s;
    s.Choose(kSetCover);
    QCOMPARE(s.problem.RUN_ALG_CLASS, 2);
    QVERIFY(s.run.Execute->isEnabled());
    QVERIFY(s.run.NumbInput->isHidden());

    Program v;
    int ilm_shown = 0;
    v.forms.StandIns[locavant::Step::IlmParameters] = [&] { ++ilm_shown; };
    v.Choose(kIlm);
    QCOMPARE(ilm_shown, 1);
    QCOMPARE(v.run.CoveringAlg->Item_Index(), 4);
    QVERIFY(!v.run.CoveringAlg->isEnabled());
    QCOMPARE(v.problem.FIXED_ALG, 'L');
    QCOMPARE(v.problem.SETTINGS.FIX_AVG_MULT, 10.0L);
    QVERIFY(!v.run.ReturnButton->isHidden());
    QVERIFY(!v.run.NumberMinusOne->isHidden());
  }

  // A number accepted for the Lagrangian run must be confirmed again for a heuristic, whose
  // minimum also counts the initial solution.
  void ChangingAlgorithmAsksForTheNumberAgain() {
    Program p;
    p.problem.NODE[1].INITIAL_SOLN = true;
    p.problem.NODE[2].INITIAL_SOLN = true;
    p.Choose(kCovering, 2);
    Enter(p.run.NumbInput, "1");
    QVERIFY(p.run.Execute->isEnabled());
    p.run.CoveringAlg->Item(0)->click();
    QVERIFY(p.run.NumbInput->isEnabled());
    QVERIFY(!p.run.Execute->isEnabled());
    p.run.NumbInput->Leave();
    QCOMPARE(int(p.problem.NUMB_TO_LOCATE), 2);
    QVERIFY(p.dialogs.Saw("Must have 2 <= X <= 40"));
  }

  // Returning from a settings form keeps what was entered; the next visit from the main menu
  // starts over.
  void SettingsFormReturnKeepsTheForm() {
    Program p;
    p.forms.StandIns[locavant::Step::LagrangianSettings] = [&] {
      QCOMPARE(p.problem.MODEL_CODE, 'M');
      p.run.hide();
      p.forms.Open(locavant::Step::BackToRunModels);
    };
    p.Choose(kMedian, 3);
    Enter(p.run.NumbInput, "4");
    p.run.ViewLag->click();
    QCOMPARE(int(p.problem.NUMB_TO_LOCATE), 4);
    QVERIFY(!p.run.ProblemSelector->isEnabled());
    QVERIFY(p.run.Execute->isEnabled());

    p.run.Close_Button->click();
    QVERIFY(p.run.isHidden());
    QVERIFY(p.main.isVisible());
    p.main.RunModelsClick();
    QVERIFY(p.run.ProblemSelector->isEnabled());
    QCOMPARE(p.run.ProblemSelector->Item_Index(), -1);
    QCOMPARE(int(p.problem.NUMB_TO_LOCATE), 1);
    QVERIFY(!p.run.Execute->isEnabled());
  }

  void PartialCoverAmount_data() {
    QTest::addColumn<int>("type");  // 0 fraction, 1 number of nodes
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::newRow("fraction 0") << 0 << "0"
                                << "Invalid fraction.  Must have 0 < X <= 1";
    QTest::newRow("fraction 1.5") << 0 << "1.5"
                                  << "Invalid fraction.  Must have 0 < X <= 1";
    QTest::newRow("fraction 1") << 0 << "1"
                                << "";
    QTest::newRow("fraction .") << 0 << "."
                                << "Invalid numeric input";
    QTest::newRow("nodes 0") << 1 << "0"
                             << "Invalid number of nodes to cover.  Must have 1 <= X <= 30";
    QTest::newRow("nodes 31") << 1 << "31"
                              << "Invalid number of nodes to cover.  Must have 1 <= X <= 30";
    QTest::newRow("nodes 30") << 1 << "30"
                              << "";
  }
  void PartialCoverAmount() {
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    Program p(40, 30);
    p.Choose(kPartialCover);
    QVERIFY(!p.run.CoverTypeSelector->isHidden());
    p.run.CoverTypeSelector->Item(type)->click();
    QCOMPARE(p.problem.COVER_TYPE, type == 0 ? 'F' : 'N');
    QVERIFY(!p.run.CovAmount->isHidden());
    Enter(p.run.CovAmount, typed);
    if (warning.isEmpty()) {
      QVERIFY(p.dialogs.log.empty());
      QVERIFY(p.run.Execute->isEnabled());
      if (type == 0)
        QCOMPARE(p.problem.COVER_FRACTION, 1.0);
      else
        QCOMPARE(p.problem.NODES_TO_COVER, 30);
    } else {
      QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{warning.toStdString()});
      QVERIFY(!p.run.Execute->isEnabled());
      QVERIFY(p.run.CovAmount->text().isEmpty());
      QCOMPARE(p.problem.COVER_FRACTION, 1.0);
      QCOMPARE(p.problem.NODES_TO_COVER, 30);
    }
  }

  // The center search needs both estimates, lower below upper.
  void CenterEstimates() {
    Program p;
    p.Choose(kCenter);
    Enter(p.run.NumbInput, "3");
    QVERIFY(!p.run.UPPER->isHidden());
    QVERIFY(!p.run.LOWER->isHidden());
    Enter(p.run.LOWER, "60");
    QVERIFY(!p.run.Execute->isEnabled());
    Enter(p.run.UPPER, "50");
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Invalid Distance.  Must be >= 61"});
    QVERIFY(p.run.UPPER->text().isEmpty());
    QVERIFY(!p.run.Execute->isEnabled());
    Enter(p.run.UPPER, "61");
    QCOMPARE(p.problem.UPPER_ESTIMATE, 610000);
    QCOMPARE(p.problem.LOWER_ESTIMATE, 600000);
    QVERIFY(p.run.Execute->isEnabled());
    Enter(p.run.LOWER, "61");
    QVERIFY(p.dialogs.Saw("Invalid Distance.  Must be <= 60"));
    QVERIFY(!p.run.Execute->isEnabled());
    // A distance beyond 32 bits is no distance at all.
    Enter(p.run.LOWER, "99999999999");
    QVERIFY(p.dialogs.Saw("Invalid numeric input"));
    QCOMPARE(p.run.LOWER->text(), QString("0"));
    QCOMPARE(p.problem.LOWER_ESTIMATE, 0);
  }

  // A heuristic run from the run form: solved, reported, and the results buttons of the main
  // menu enabled; cancelling a later visit disables them again.
  void HeuristicRunEnablesResults() {
    Program p;
    p.Choose(kCovering, 0);
    Enter(p.run.NumbInput, "2");
    QVERIFY(p.run.Execute->isEnabled());
    p.run.Execute->click();

    QVERIFY(p.run.isHidden());
    QVERIFY(p.main.isVisible());
    QVERIFY(p.forms.HeuristicProgressForm->isHidden());
    QCOMPARE(p.dialogs.log.back().text, std::string("Execution Completed Satisfactorily"));
    QVERIFY(p.main.DisplayResults->isEnabled());
    QVERIFY(p.main.MapResults->isEnabled());
    QVERIFY(p.main.ExchangeSites->isEnabled());
    QCOMPARE(p.forms.LagProgForm->windowTitle(), QString("Lagrangian Progress Form MAX COVERING"));
    // Two sites, each covering itself and its neighbours, cover six demand nodes.
    int open = 0;
    for (int i = 1; i <= 40; ++i) open += p.problem.NODE[i].LOCATED;
    QCOMPARE(open, 2);
    QCOMPARE(locavant::Covered_Demand(p.problem), 6.0L);

    p.dialogs.answers.push_back(true);  // "You already have results..."
    p.main.RunModelsClick();
    p.run.Close_Button->click();
    QVERIFY(!p.main.DisplayResults->isEnabled());
    QVERIFY(!p.main.ExchangeSites->isEnabled());
  }
};

QTEST_MAIN(RunFormTest)
#include "run_form_test.moc"
