// The results menu and the report ring through the forms: every report reached from the menu
// and walked in both directions, reports filled afresh, printing to PDF, saving the solution,
// and the forced-assignment form.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "common/text_file.h"
#include "gui_fixture.h"
#include "locavant/genetic/forms/ga_inputs_form.h"
#include "locavant/genetic/forms/ga_progress_form.h"
#include "locavant/genetic/forms/ga_settings_form.h"
#include "locavant/lagrangian/forms/covering_lagrangian_form.h"
#include "locavant/lagrangian/forms/covering_lagrangian_report_form.h"
#include "locavant/lagrangian/forms/fixed_charge_lagrangian_form.h"
#include "locavant/lagrangian/forms/fixed_charge_lagrangian_report_form.h"
#include "locavant/lagrangian/forms/median_lagrangian_form.h"
#include "locavant/lagrangian/forms/median_lagrangian_report_form.h"
#include "locavant/problem/assignment_file.h"
#include "locavant/problem/forms/force_assignments_form.h"
#include "locavant/problem/forms/show_forced_nodes_form.h"
#include "locavant/problem/status_file.h"
#include "locavant/reports/coverage_reports.h"
#include "locavant/reports/forms/report_form.h"
#include "locavant/reports/forms/show_results_form.h"
#include "locavant/reports/report_ring.h"
#include "locavant/reports/summary_reports.h"
#include "locavant/tradeoff/forms/tradeoff_bar_form.h"
#include "locavant/tradeoff/forms/tradeoff_curves_form.h"

namespace {

using gui_test::kCenter;
using gui_test::kMedian;

// Item of the run form's algorithm list.
enum Algorithm { kExchange = 1, kLagrangian = 3, kGenetic = 4 };

struct Program : gui_test::TestProgram {
  locavant::TShowResultsForm& menu = *forms.ShowResultsForm;

  explicit Program(const char* sample) {
    main.show();
    Load_Computed(gui_test::Sample(sample));
    SetParameters("20", "1");
    forms.ParameterForm->DoneAndRun->click();
  }

  // A run of `model` by `algorithm` locating `number` facilities, then "&Display Results".
  void Solve(int model, int algorithm, const char* number) {
    Choose(model, algorithm);
    if (algorithm == kGenetic) {
      locavant::TGAForm& ga = *forms.GAForm;
      ga.Enter("max_GA_Iteration", "5");
      ga.QuitButton->click();
    }
    gui_test::Enter(run.NumbInput, number);
    run.Execute->click();
    forms.GAProgForm->hide();
    dialogs.log.clear();
    main.DisplayResultsClick();
  }

  // The one report of the ring that is visible (its form class name), or "" when none or more.
  QString Visible_Report() const {
    QString shown;
    for (const locavant::RingEntry& e : locavant::Report_Ring()) {
      QWidget* form = forms.Report_Form(e.form);
      if (form == nullptr || !form->isVisible()) continue;
      if (!shown.isEmpty()) return {};
      shown = QString::fromLatin1(e.form);
    }
    return shown;
  }

  void Click(const char* button) {
    QWidget* form = forms.Report_Form(Visible_Report().toStdString());
    QVERIFY(form != nullptr);
    auto* b = form->findChild<QPushButton*>(button);
    QVERIFY2(b != nullptr && b->isVisible(), button);
    b->click();
  }

  locavant::ReportForm& Report(const char* form) { return *forms.ReportForms.at(form); }
};

QStringList Lines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& l : lines) out << QString::fromStdString(l);
  return out;
}

// Blanks folded to one, so that text extracted from a PDF compares with the printed lines.
QString Folded(const QString& text) {
  return text.simplified();
}

}  // namespace

class ResultsTest : public QObject {
  Q_OBJECT

 private slots:
  // "Next Report" from the basic report visits every report once and comes back; "Last
  // Report" walks the same ring backwards. Without names for every node the node-to-facility
  // report and its menu button are left out; a genetic run puts its report after the basic one.
  void RingWalksBothWays_data() {
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QStringList>("ring");
    // A median heuristic leaves its tradeoff curve, whose report follows the forced nodes.
    const QStringList common = {"TBasicResultsForm", "TBLocationSummary", "TBExtended",
                                "TShowForcedNodes",  "TMedianTradeoff",   "TUncoveredDemands",
                                "TAssignedDemand",   "TDemandReport",     "TCoverSummary",
                                "TDominatedSummary", "TCoverageLists",    "TUtilizationReport",
                                "TAssignmentReport", "TFixedCostForm"};
    QTest::newRow("names") << "city25.euc" << int(kExchange)
                           << (QStringList(common) << "TNode2Facility");
    QTest::newRow("no names") << "circle10.euc" << int(kExchange) << common;
    QStringList genetic = QStringList(common) << "TNode2Facility";
    genetic.insert(1, "TShowGAInputs");
    QTest::newRow("genetic") << "city25.euc" << int(kGenetic) << genetic;
  }
  void RingWalksBothWays() {
    QFETCH(QString, sample);
    QFETCH(int, algorithm);
    QFETCH(QStringList, ring);
    Program p(sample.toLatin1().constData());
    p.Solve(kMedian, algorithm, "3");
    QVERIFY(p.menu.isVisible());
    QVERIFY(!p.main.isVisible());
    QCOMPARE(p.menu.NodeToFacility->isVisible(), ring.contains("TNode2Facility"));

    p.menu.BasicSummary->click();
    QVERIFY(!p.menu.isVisible());
    QCOMPARE(p.Report("TBasicResultsForm").NextReport->text(),
             algorithm == kGenetic ? QString("Hidden &Report") : QString("Next &Report"));
    QStringList forwards{p.Visible_Report()}, backwards{p.Visible_Report()};
    for (int k = 0; k < ring.size(); ++k) {
      p.Click("NextReport");
      forwards << p.Visible_Report();
    }
    for (int k = 0; k < ring.size(); ++k) {
      p.Click("LastReport");
      backwards.prepend(p.Visible_Report());
    }
    QCOMPARE(forwards, QStringList(ring) << ring.front());
    QCOMPARE(backwards, QStringList(ring) << ring.front());
    QVERIFY(p.dialogs.log.empty());

    p.Click("CancelButton");
    QVERIFY(p.menu.isVisible());
    QCOMPARE(p.Visible_Report(), QString());
    p.menu.Quit->click();
    QVERIFY(p.main.isVisible());
  }

  // Each menu button opens its report, filled from the solution held when it is shown; the
  // selector reports list what the chosen node covers and what the chosen site serves.
  void ReportsShowTheHeldSolution() {
    Program p("city25.euc");
    p.Solve(kMedian, kExchange, "3");
    locavant::Problem& problem = p.problem;
    locavant::ReportForm& location = p.Report("TBLocationSummary");
    p.menu.LocationSummary->click();
    QCOMPARE(location.windowTitle(), QString("Location Summary"));
    QCOMPARE(location.Heading->text(), QString("   # ==> Candidate Number"));
    QCOMPARE(gui_test::Lines(location.List), Lines(locavant::Location_Summary(problem).lines));
    QCOMPARE(location.List->count(), 3);
    location.CancelButton->click();

    // Another solution: the report shows it the next time.
    p.dialogs.answers.push_back(true);  // "You already have results..."
    p.menu.Quit->click();
    p.Solve(kMedian, kExchange, "5");
    p.menu.LocationSummary->click();
    QCOMPARE(location.List->count(), 5);
    location.CancelButton->click();

    locavant::ReportForm& cover = p.Report("TCoverageLists");
    p.menu.CoverList->click();
    QCOMPARE(cover.Selector->count(), problem.Numbnodes);
    QCOMPARE(cover.List->count(), 0);
    emit cover.Selector->activated(1);  // node 2
    QCOMPARE(gui_test::Lines(cover.List), Lines(locavant::Cover_Lists_Report(problem, 2).lines));
    QCOMPARE(cover.ListLabel->text(), QString("Facility 2 Covers Nodes"));
    QVERIFY(cover.SecondList->count() > 0);
    cover.NextReport->click();

    locavant::ReportForm& utilization = p.Report("TUtilizationReport");
    QVERIFY(utilization.isVisible());
    const std::vector<int> sites = locavant::Utilization_Sites(problem);
    QCOMPARE(utilization.Selector->count(), static_cast<int>(sites.size()));
    emit utilization.Selector->activated(0);
    QCOMPARE(utilization.ListLabel->text(),
             QString("Demand Assigned to Facility Site %1").arg(sites[0]));
    QCOMPARE(gui_test::Lines(utilization.List),
             Lines(locavant::Utilization_Report(problem, sites[0]).lines));
    utilization.CancelButton->click();

    locavant::ReportForm& fixed = p.Report("TFixedCostForm");
    p.menu.FixedButton->click();
    fixed.OrderButtons[1]->click();  // "Sort by &Ascending Cost"
    QCOMPARE(
        gui_test::Lines(fixed.List),
        Lines(locavant::Fixed_Cost_Report(problem, locavant::FixedCostOrder::AscendingCost).lines));
    fixed.CancelButton->click();

    // The forced-nodes report from the menu walks the ring.
    p.menu.ForceSummary->click();
    QVERIFY(p.forms.ShowForcedNodes->NextReport->isVisible());
    p.forms.ShowForcedNodes->CancelButton->click();
    QVERIFY(p.menu.isVisible());
  }

  // The basic report offers the settings of a Lagrangian run, whose display goes back to it.
  void BasicReportShowsTheLagrangianSettings() {
    Program p("city25.euc");
    p.Solve(kMedian, kLagrangian, "3");
    locavant::ReportForm& basic = p.Report("TBasicResultsForm");
    p.menu.BasicSummary->click();
    QVERIFY(basic.ShowLagButton->isVisible());
    QStringList fields;
    for (const QLineEdit* field : basic.BasicFields->findChildren<QLineEdit*>())
      fields << field->text();
    QVERIFY2(fields.contains("MEDIAN - LAGRANGIAN"), qPrintable(fields.join('|')));
    basic.ShowLagButton->click();
    QVERIFY(p.forms.ShowMedLagSettings->isVisible());
    p.forms.ShowMedLagSettings->QuitButton->click();
    QVERIFY(basic.isVisible());
    basic.CancelButton->click();

    p.dialogs.answers.push_back(true);  // "You already have results..."
    p.menu.Quit->click();
    p.Solve(kMedian, kExchange, "3");
    p.menu.BasicSummary->click();
    QVERIFY(!basic.ShowLagButton->isVisible());
  }

  // The tradeoff buttons refuse with their warnings, or open the held model's tradeoff report;
  // the two file buttons write their files; the graph, not in this build, says so.
  void TradeoffButtonsAndFileButtons() {
    Program p("city25.euc");
    p.Solve(kMedian, kExchange, "3");
    p.problem.SOLVED_MODEL = 'P';  // a P-center solution has no tradeoff
    p.problem.SOLUTION_READY = false;
    p.menu.TradeoffCurve->click();
    QCOMPARE(p.dialogs.Texts(),
             (std::vector<std::string>{"Tradeoff Curve does not exist... Sorry... ",
                                       "Wrong Objective Function... Sorry... ",
                                       "No Tradeoff Curve Computed... Sorry... "}));
    p.dialogs.log.clear();
    p.menu.GraphTradeoff->click();
    QCOMPARE(p.dialogs.Texts(),
             std::vector<std::string>{"No Tradeoff Curve Exists\rWARNING...  Sorry..."});
    p.dialogs.log.clear();

    p.problem.SOLVED_MODEL = 'M';
    p.problem.SOLUTION_READY = true;
    p.menu.TradeoffCurve->click();
    QCOMPARE(p.Visible_Report(), QString("TMedianTradeoff"));
    p.Click("CancelButton");
    QVERIFY(p.menu.isVisible());
    p.menu.GraphTradeoff->click();
    QVERIFY(p.dialogs.Texts().empty());
    QVERIFY(p.forms.Trades->isVisible());
    QVERIFY(!p.menu.isVisible());
    p.forms.Trades->Close_Button->click();
    QVERIFY(p.menu.isVisible());
    QTemporaryDir dir;
    for (QPushButton* b : {p.menu.SaveMapBitBtn, p.menu.SaveTradeoffBitBtn}) {
      const QString name = dir.filePath(b->objectName() + ".txt");
      p.dialogs.file_names.push_back(name.toStdString());
      b->click();
      QVERIFY2(QFileInfo(name).size() > 0, qPrintable(name));
    }
    QVERIFY(p.menu.isVisible());
  }

  // "Save Solution to Dis&K" writes the solution file (asking before replacing one) and the
  // menu stays.
  void SaveSolution() {
    QTemporaryDir dir;
    Program p("city25.euc");
    p.Solve(kMedian, kExchange, "3");
    const std::string name = dir.filePath("held.SOL").toStdString();
    QVERIFY(suite::Write_File_Atomically(name, "old\r\n"));
    p.dialogs.file_names.push_back(name);
    p.dialogs.answers.push_back(true);  // replace it
    p.menu.SaveSolutionBitBtn->click();
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"File [" + name +
                                                         "] exists.... \rDo you want to replace "
                                                         "it?"});
    QFile file(QString::fromStdString(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(),
             suite::Join_CrLf(locavant::Node_File_Lines(p.problem, locavant::kSolutionFile)));
    QVERIFY(p.menu.isVisible());
  }

  // A report printed to a PDF file holds every line the report prints.
  void PrintsToPdf() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QFAIL("pdftotext is not installed (scripts/install-deps.sh)");
    QTemporaryDir dir;
    Program p("city25.euc");
    p.Solve(kMedian, kExchange, "3");
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    p.forms.services.printer.Set_Pdf_Output(pdf.toStdString());
    locavant::ReportForm& extended = p.Report("TBExtended");
    p.menu.ExtendedSummary->click();
    extended.PrintButton->click();
    QVERIFY(QFile::exists(pdf));

    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QString text = Folded(QString::fromUtf8(process.readAllStandardOutput()));
    const std::vector<std::string> printed = locavant::Print_Text(extended.Shown().print);
    QVERIFY(printed.size() > 10);
    for (const std::string& line : printed)
      QVERIFY2(text.contains(Folded(QString::fromStdString(line))), line.c_str());
  }

  // The forced-assignment form shows each demand node's facility with the open sites nearest
  // first; only an integrated-model solution takes changes, by hand or from a file.
  void ForcedAssignments() {
    QTemporaryDir dir;
    Program p("city25.euc");
    p.Solve(kMedian, kExchange, "3");
    locavant::Problem& problem = p.problem;
    locavant::TForceAssignments& form = *p.forms.ForceAssignments;
    p.menu.RequireAssignments->click();
    QVERIFY(form.isVisible());
    QVERIFY(!form.ForceFacilities->isVisible());
    QCOMPARE(form.Instruction->text(),
             QString("Panels below show current assignments.  They cannot be changed with this "
                     "objective function.  SORRY."));
    QCOMPARE(form.DemandList->count(), problem.NUMB_DEMANDS);
    QCOMPARE(form.FacilityList->count(), 3);
    const int site = problem.NODE[1].ASSIGNED_TO;
    QVERIFY(form.FacilityList->item(0)->text().startsWith(" ASS TO: "));
    QVERIFY(form.FacilityList->item(0)->text().endsWith(
        QString(" Dist = %1").arg(problem.DIST[1][site])));
    form.FacilityListClick(2);
    QCOMPARE(p.dialogs.Texts(),
             std::vector<std::string>{
                 "Unable to reassign demand nodes with current objective function"});
    QCOMPARE(int(problem.NODE[1].ASSIGNED_TO), site);
    form.QuitButton->click();
    QVERIFY(p.menu.isVisible());

    // The same solution taken as an integrated-model solution.
    problem.SOLVED_MODEL = 'V';
    p.menu.RequireAssignments->click();
    QVERIFY(form.ReadAssignments->isVisible());
    const std::string saved = dir.filePath("held.ASS").toStdString();
    p.dialogs.file_names.push_back(saved);
    form.SaveAssignments->click();
    QVERIFY(QFile::exists(QString::fromStdString(saved)));

    form.DemandListClick(4);  // demand node 5
    const int before = problem.NODE[5].ASSIGNED_TO;
    const int last = form.FacilityList->count() - 1;
    const int chosen = form.FacilityList->item(last)->text().mid(9, 4).trimmed().toInt();
    form.FacilityListClick(last);
    QCOMPARE(int(problem.NODE[5].ASSIGNED_TO), chosen);
    QVERIFY(chosen != before);
    QCOMPARE(int(problem.RUN_ALG_CLASS), 1);
    QVERIFY(form.FacilityList->item(0)->text().startsWith(QString(" ASS TO: %1").arg(chosen, 4)));

    // Reading the saved file onto the same sites puts node 5 back.
    p.dialogs.file_names.push_back(saved);
    form.ReadAssignments->click();
    QCOMPARE(p.dialogs.Texts().back(), std::string("File read and nodes reassigned ok ... "));
    QCOMPARE(int(problem.NODE[5].ASSIGNED_TO), before);
  }
};

QTEST_MAIN(ResultsTest)
#include "results_test.moc"
