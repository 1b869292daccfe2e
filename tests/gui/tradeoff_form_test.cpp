// The run-tradeoff form: one problem per showing, the algorithm choices and their check boxes
// with their captions, the number-to-locate and cost fields, and runs from "&Quit and Run" back
// to the main menu with the results buttons set.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>

#include "gui_fixture.h"
#include "locavant/problem/coverage.h"
#include "locavant/shell/forms/heuristic_progress_form.h"
#include "locavant/shell/forms/lagrangian_progress_form.h"
#include "locavant/shell/forms/running_form.h"
#include "locavant/tradeoff/forms/run_tradeoff_form.h"

using gui_test::Enter;
using locavant::Problem;
using locavant::TRunTradeoffForm;

namespace {

enum TradeoffProblem { kCovering, kMedian, kFixed, kCoveringMedian };

// Eight nodes on a line 10 apart, all demand nodes; coverage distance 15.
struct Program : gui_test::TestProgram {
  // Bound once, when the fixture is built, to the tradeoff form the base program owns, so every
  // test reaches the same form instance through it however often the form is shown.
  TRunTradeoffForm& form = *forms.RunTradeoffForm;
  // Nodes are numbered 1 to 8, and the distance grows by 10 per step along the line, so DIST[2][5]
  // is 30; nearest sites and coverage are prepared only after the distances and the coverage
  // distance are in place.
  Program() {
    Problem& p = problem;
    p.Numbnodes = p.NUMB_DEMANDS = 8;
    for (int i = 1; i <= 8; ++i) {
      locavant::Clear_Node(p, i);
      p.NODE[i].X_COORD = 10.0 * i;
      p.NODE[i].ORIG_DEMAND = i;
      for (int j = 1; j <= 8; ++j) p.DIST[i][j] = 10 * std::abs(i - j);
    }
    locavant::Restore_Demands(p);
    locavant::Build_Nearest_Sites(p);
    p.COVERAGE_DISTANCE = 15 * 10000;
    locavant::Prepare_Coverage(p);
    p.SHOW_LAG_PROGRESS = false;
    main.show();
    main.Enable_Runs(true);
  }
  // Opens the form from the main menu and picks the problem; the default algorithm of -1 leaves
  // the algorithm unchosen, as the covering-median problem needs. A failing QVERIFY here returns
  // from this helper only, not from the calling test slot.
  void Choose(int problem_item, int algorithm = -1) {
    main.TradeoffCurvesClick();
    QVERIFY(form.isVisible());
    form.ProblemButtons->button(problem_item)->click();
    if (algorithm >= 0) form.AlgorithmButtons->button(algorithm)->click();
  }
};

}  // namespace

class TradeoffFormTest : public QObject {
  Q_OBJECT

 private slots:
  // The tradeoff list is filled before the form is shown, to prove that showing the form empties
  // it. After one problem button is clicked, the problem group locks, so each showing runs a
  // single problem.
  void ShowingStartsANewChoice() {
    Program p;
    p.problem.TRADEOFF_LIST.resize(3);
    p.main.TradeoffCurvesClick();
    TRunTradeoffForm& f = p.form;
    QCOMPARE(f.windowTitle(), QString("Run Tradeoff Form"));
    QVERIFY(p.problem.TRADEOFF_LIST.empty());
    QCOMPARE(f.ProblemButtons->buttons().size(), 4);
    QCOMPARE(f.ProblemButtons->button(3)->text(), QString("Covering - Me&Dian"));
    QCOMPARE(f.ProblemButtons->checkedId(), -1);
    QVERIFY(f.ProblemSelector->isEnabled());
    QVERIFY(!f.Execute->isEnabled());
    // The number, algorithm, cost, Lagrangian and dominated-node controls all stay hidden until a
    // problem is chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{f.NumbInput, f.AlgorithmSelector,
                                                      f.CostPerMile, f.ViewLag, f.ExcludeDominated})
      QVERIFY(w->isHidden());
    f.ProblemButtons->button(kMedian)->click();
    QVERIFY(!f.ProblemSelector->isEnabled());
    QCOMPARE(p.problem.MODEL_CODE, 'M');
  }

  // Each algorithm: the boxes it shows checked, their captions, and what it sets.
  void AlgorithmsShowTheirBoxes_data() {
    // Each row gives a problem button id, an algorithm button id, a check box's object name, its
    // caption while checked, and its caption after one click unchecks it.
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toggled");
    QTest::newRow("substitution") << int(kCovering) << 1 << "ExchangeEveryIter"
                                  << "Exc&Hange EVERY Iteration"
                                  << "Exc&Hange On LAST Iteration Only (Click for EVERY Iteration)";
    QTest::newRow("dominated") << int(kCovering) << 0 << "ExcludeDominated"
                               << "Exclude &Dominated Nodes"
                               << "Do NOT Exclude &Dominated Nodes (Check to exclude)";
    QTest::newRow("exchange") << int(kMedian) << 1 << "MedianExchange"
                              << "E&Xchange EVERY iteration"
                              << "E&Xchange after LAST iteration (Check for EVERY)";
    QTest::newRow("neighborhood") << int(kMedian) << 2 << "NeighborhoodExchange"
                                  << "Ne&Ighborhood Search on EACH Iteration"
                                  << "Ne&Ighborhood Search on LAST Iteration (Check for EACH)";
  }
  // Each box starts checked. Execute is usable at once because the number to locate is already 8,
  // one for each fixture node, and the run class is already the heuristic class.
  void AlgorithmsShowTheirBoxes() {
    QFETCH(int, item);
    QFETCH(int, algorithm);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, toggled);
    Program p;
    p.Choose(item, algorithm);
    auto* check = p.form.findChild<QCheckBox*>(box);
    QVERIFY(check && !check->isHidden());
    QVERIFY(check->isChecked());
    QCOMPARE(check->text(), caption);
    QVERIFY(p.form.Execute->isEnabled());
    QCOMPARE(int(p.problem.NUMB_TO_LOCATE), 8);
    QCOMPARE(p.problem.RUN_ALG_CLASS, locavant::kHeuristicClass);
    check->click();
    QCOMPARE(check->text(), toggled);
    const Problem& s = p.problem;
    // Unchecking the substitution box keeps substitution on but only on the last iteration.
    // Unchecking the dominated box turns substitution off as well. Both median boxes set exchange
    // to 'L'.
    if (box == "ExchangeEveryIter") QVERIFY(!s.SUBSTITUTE_EVERY_ITER && s.DO_SUBSTITUTION);
    if (box == "ExcludeDominated") QVERIFY(!s.EXCLUDE_DOMINATED && !s.DO_SUBSTITUTION);
    if (box == "MedianExchange" || box == "NeighborhoodExchange") QCOMPARE(s.EXCHANGE_WHEN, 'L');
  }

  // The cost is shown with thirteen decimals when the form opens, but with six once an edit is
  // left. Execute is disabled while the field is being edited and enabled again when the edit is
  // left.
  void FixedChargeShowsTheCost() {
    Program p;
    p.problem.COST_PER_MILE = 2.5;
    p.Choose(kFixed);
    QVERIFY(!p.form.CostPerMile->isHidden());
    QCOMPARE(p.form.CostPerMile->text(), QString("2.5000000000000"));
    p.form.AlgorithmButtons->button(1)->click();
    QCOMPARE(p.problem.FIXED_ALG, 'D');
    p.form.CostPerMileEnter();
    QVERIFY(!p.form.Execute->isEnabled());
    Enter(p.form.CostPerMile, "3.25");
    p.form.CostPerMileExit();
    QCOMPARE(double(p.problem.COST_PER_MILE), 3.25);
    QCOMPARE(p.form.CostPerMile->text(), QString("3.250000"));
    QVERIFY(p.form.Execute->isEnabled());
  }

  // The number to locate of the covering-median tradeoff, with node 2 forced in and nodes 7
  // and 8 forced out: 1 <= X <= 6.
  void NumberToLocate_data() {
    // Rows give the typed text, the number stored afterwards, the expected message (empty if none)
    // and whether Execute ends up enabled.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("runnable");
    QTest::newRow("valid") << "3" << 3 << "" << true;
    QTest::newRow("above") << "7" << 1
                           << "Invalid number of facilities to locate.  Must have 1 <= X <= 6"
                           << false;
    QTest::newRow("zero") << "0" << 1
                          << "Invalid number of facilities to locate.  Must have 1 <= X <= 6"
                          << false;
    // Text that is no number puts the lowest number in: the run may go ahead with it.
    QTest::newRow("sign only") << "-" << 1 << "Invalid numeric input" << true;
  }
  void NumberToLocate() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, warning);
    QFETCH(bool, runnable);
    Program p;
    // With eight nodes, one forced in and two forced out, the upper bound is 8 - 2 = 6.
    p.problem.NODE[2].STATUS = 1;
    p.problem.NODE[7].STATUS = p.problem.NODE[8].STATUS = -1;
    p.Choose(kCoveringMedian);
    TRunTradeoffForm& f = p.form;
    // For this problem the algorithm group is disabled and shows only the Lagrangian choice, so
    // Choose is called without an algorithm. Execute stays off until a number is entered.
    QVERIFY(!f.AlgorithmSelector->isEnabled());
    QCOMPARE(f.AlgorithmButtons->button(0)->text(), QString("&Lagrangian Relaxation"));
    QVERIFY(!f.ViewLag->isHidden() && !f.NumbInput->isHidden());
    QVERIFY(f.NumbInput->text().isEmpty());
    QVERIFY(!f.Execute->isEnabled());
    Enter(f.NumbInput, typed);
    QCOMPARE(int(p.problem.NUMB_TO_LOCATE), stored);
    QCOMPARE(f.Execute->isEnabled(), runnable);
    // After either warning, the field is rewritten to 1, the lowest number allowed.
    if (!warning.isEmpty()) {
      QCOMPARE(QString::fromStdString(p.dialogs.Texts().back()), warning);
      QCOMPARE(f.NumbInput->text(), QString("1"));
    }
  }

  // Runs: the closing message, the main menu back, results enabled and exchange for the
  // per-count curves only.
  void RunsReturnToTheMainMenu_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<bool>("exchange");
    QTest::newRow("median curve") << int(kMedian) << 1 << true;
    QTest::newRow("covering-median") << int(kCoveringMedian) << -1 << false;
  }
  // Covering-median runs need a number to locate before Execute is enabled, so "2" is typed first.
  // The Lagrangian progress form's title then names the problem being run.
  void RunsReturnToTheMainMenu() {
    QFETCH(int, item);
    QFETCH(int, algorithm);
    QFETCH(bool, exchange);
    Program p;
    p.Choose(item, algorithm);
    if (item == kCoveringMedian) Enter(p.form.NumbInput, "2");
    p.form.Execute->click();
    QVERIFY(!p.form.isVisible());
    QVERIFY(p.main.isVisible());
    QCOMPARE(p.dialogs.Texts().back(), std::string("Execution Completed Satisfactorily"));
    QVERIFY(p.main.DisplayResults->isEnabled());
    QCOMPARE(p.main.ExchangeSites->isEnabled(), exchange);
    QVERIFY(p.problem.SOLUTION_READY);
    if (item == kCoveringMedian) {
      QVERIFY(!p.problem.TRADEOFF_LIST.empty());
      QCOMPARE(p.forms.LagProgForm->windowTitle(),
               QString("Lagrangian Progress Form COVERING MEDIAN TRADEOFF"));
    }
  }

  // Results are enabled beforehand so that showing the form asks about the existing results, and
  // the queued answer says yes. Closing without a run then leaves the results button disabled.
  void CancelReturnsWithoutResults() {
    Program p;
    p.main.Enable_Results(true);
    p.dialogs.answers.push_back(true);  // "You already have results. ..."
    p.Choose(kCovering, 0);
    p.form.Close_Button->click();
    QVERIFY(!p.form.isVisible());
    QVERIFY(p.main.isVisible());
    QVERIFY(!p.main.DisplayResults->isEnabled());
  }
};

// QTEST_MAIN builds the application and runs each private slot in turn, feeding every slot that
// has a matching _data slot once per row of that slot.
QTEST_MAIN(TradeoffFormTest)
#include "tradeoff_form_test.moc"
