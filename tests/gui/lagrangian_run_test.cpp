// Exact runs started from the run form on the city sample: the Lagrangian progress form while
// the tree is searched, the answers checked against enumeration, the user's abort with the
// best solution kept, and a run that fails.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "common/format.h"
#include "gui_fixture.h"
#include "locavant/lagrangian/lag_progress.h"
#include "locavant/shell/forms/heuristic_progress_form.h"
#include "locavant/shell/forms/lagrangian_progress_form.h"
#include "locavant/shell/forms/running_form.h"
#include "tests/support/objective.h"
#include "ui/gauge.h"

using enum gui_test::Model;
using locavant::Extended;
using locavant::Problem;

namespace {

// What the Lagrangian progress form showed at one refresh, read from its widgets.
struct Snapshot {
  bool visible = false;
  QString title;
  bool abort_shown = false, abort_enabled = false;
  QString upper_caption, upper, lower, iterations, coverage, path;
  bool best_lag_shown = false, coverage_shown = false;
  QString based_on;
  bool based_on_shown = false;  // the label with its caption
  QStringList force_box;
  QString numb_in, numb_out, numb_unknown;
  int gauge = -1;
  // The solver's state at the same moment.
  std::string tree_path;
  int lag_iter = 0;
};

// The form's number format back to a number ("1,234.50" -> 1234.5).
double Number(QString text) {
  return text.remove(',').trimmed().toDouble();
}

// City sample loaded with Euclidean distances; coverage distance 20, cost per mile 1; Run
// Models enabled and the main menu shown.
struct CityProgram : gui_test::TestProgram {
  std::vector<Snapshot> shots;
  // Called at each refresh after the form has been filled.
  std::function<void(const suite::LagrangianDisplay&)> on_refresh;

  explicit CityProgram(const char* coverage = "20") {
    main.show();
    Load_Computed(gui_test::Sample("city25.euc"));
    SetParameters(coverage, "1");
    forms.ParameterForm->DoneAndRun->click();
    dialogs.log.clear();
    locavant::TLagProgForm& form = *forms.LagProgForm;
    forms.services.progress.Set_Lagrangian_View([this, &form](const suite::LagrangianDisplay& d) {
      form.Show_Display(d);
      Snapshot s;
      s.visible = form.isVisible();
      s.title = form.windowTitle();
      s.abort_shown = !form.AbortButton->isHidden();
      s.abort_enabled = form.AbortButton->isEnabled();
      s.upper_caption = form.Caption_Of(form.UpperBound)->text();
      s.upper = form.UpperBound->text();
      s.lower = form.LowerBound->text();
      s.iterations = form.Iterations->text();
      s.coverage = form.CoverageDistance->text();
      s.coverage_shown = !form.CoverageDistance->isHidden();
      s.best_lag_shown = !form.BestLagUB->isHidden();
      s.based_on = form.BasedOnLabel->text();
      s.based_on_shown =
          !form.BasedOnLabel->isHidden() && !form.Caption_Of(form.BasedOnLabel)->isHidden();
      s.path = form.PlusMinus->text();
      s.force_box = gui_test::Lines(form.ForceBox);
      s.numb_in = form.NumbIn->text();
      s.numb_out = form.NumbOut->text();
      s.numb_unknown = form.NumbUnc->text();
      s.gauge = form.Gauge->Percent();
      s.tree_path = problem.TREE_PATH;
      s.lag_iter = problem.LAG_ITER;
      shots.push_back(s);
      if (on_refresh) on_refresh(d);
    });
  }

  // The model with its Lagrangian algorithm and the number to locate; the settings a user
  // would give on the settings form: a short root so the tree is searched, no refresh pause.
  void Choose_Exact(int model, const char* number, int iterations = 10) {
    Choose(model, model == kCovering ? 2 : 3);
    auto& set = problem.SETTINGS;
    set.LAG_REFRESH_PAUSE = 0;
    set.ROOT_ITER = set.MAX_ITER = iterations;
    set.MED_REFRESH_EVERY = 10;
    gui_test::Enter(run.NumbInput, number);
  }

  std::vector<int> Located() const {
    std::vector<int> sites;
    for (int j = 1; j <= problem.Numbnodes; ++j)
      if (problem.NODE[j].LOCATED) sites.push_back(j);
    return sites;
  }
  bool Results_Enabled() const {
    return main.DisplayResults->isEnabled() && main.MapResults->isEnabled() &&
           main.ExchangeSites->isEnabled();
  }
  bool Any_Result_Enabled() const {
    return main.DisplayResults->isEnabled() || main.MapResults->isEnabled() ||
           main.ExchangeSites->isEnabled();
  }
  // The refreshes taken inside the tree (below the root).
  std::vector<Snapshot> Tree_Shots() const {
    std::vector<Snapshot> tree;
    for (const Snapshot& s : shots)
      if (!s.tree_path.empty()) tree.push_back(s);
    return tree;
  }
};

// Every set of k sites out of the nodes, each passed to visit.
void For_Each_Set(int n, int k, const std::function<void(const std::vector<int>&)>& visit) {
  std::vector<int> set;
  std::function<void(int)> next = [&](int from) {
    if (static_cast<int>(set.size()) == k) {
      visit(set);
      return;
    }
    for (int j = from; j <= n; ++j) {
      set.push_back(j);
      next(j + 1);
      set.pop_back();
    }
  };
  next(1);
}

}  // namespace

class LagrangianRunTest : public QObject {
  Q_OBJECT

 private slots:
  // A P-median searched by branch and bound: the form follows the tree while it runs, the run
  // ends with the optimum and the results buttons on.
  void MedianRunShowsTheTree() {
    CityProgram p;
    p.Choose_Exact(kMedian, "3");
    QVERIFY(p.run.Execute->isEnabled());
    p.run.Execute->click();

    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Execution Completed Satisfactorily"});
    QVERIFY(p.run.isHidden());
    QVERIFY(p.main.isVisible());
    QVERIFY(p.Results_Enabled());
    QVERIFY(p.forms.LagProgForm->isHidden());

    const std::vector<Snapshot> tree = p.Tree_Shots();
    QVERIFY(!tree.empty());
    for (const Snapshot& s : tree) {
      QVERIFY(s.visible);
      QCOMPARE(s.title, QString("Lagrangian Progress Form MEDIAN OBJECTIVE"));
      QVERIFY(s.abort_shown);
      QVERIFY(s.abort_enabled);
      QCOMPARE(s.upper_caption, QString("Best Upper Bound"));
      QVERIFY(!s.best_lag_shown);
      QVERIFY(!s.coverage_shown);
      QVERIFY(!s.based_on_shown);
      QCOMPARE(s.path, QString::fromStdString(s.tree_path));
      QCOMPARE(s.gauge, locavant::Tree_Gauge_Percent(s.tree_path));
      QCOMPARE(s.iterations, QString::fromStdString(suite::Int_Pad(s.lag_iter, 13)));
      QVERIFY(Number(s.lower) <= Number(s.upper));
      // 25 nodes: two lines of statuses, and the counters add up to the nodes.
      QCOMPARE(s.force_box.size(), 2);
      QVERIFY(s.force_box[0].startsWith("   0  "));
      QVERIFY(s.force_box[1].startsWith("  20  "));
      QCOMPARE(s.force_box[1].size(), 6 + 5);
      QVERIFY(s.numb_unknown.endsWith(" Unknown"));
      QCOMPARE(
          s.numb_in.left(3).toInt() + s.numb_out.left(3).toInt() + s.numb_unknown.left(3).toInt(),
          25);
    }
    // Some refresh was taken down an include branch.
    QVERIFY(std::any_of(tree.begin(), tree.end(),
                        [](const Snapshot& s) { return s.path.contains('+'); }));

    // The answer against every choice of three sites.
    const Problem& pr = p.problem;
    const std::vector<int> sites = p.Located();
    QCOMPARE(int(sites.size()), 3);
    Extended best = 1e30L;
    For_Each_Set(pr.Numbnodes, 3, [&](const std::vector<int>& s) {
      best = std::min(best, test_support::Weighted_Distance(pr, s));
    });
    QCOMPARE(double(test_support::Weighted_Distance(pr, sites)), double(best));
    QCOMPARE(double(pr.BEST_UB_DD), double(best));
    QVERIFY(pr.BEST_LB_DD <= pr.BEST_UB_DD);
    QCOMPARE(double(pr.WEIGHTED_DISTANCE), double(best));
    for (int i = 1; i <= pr.Numbnodes; ++i) QCOMPARE(int(pr.NODE[i].STATUS), 0);
  }

  // Maximum covering by Lagrangian relaxation with the usual settings: the covering rows of the
  // form, the optimal cover, and the results buttons on.
  void CoveringRunFinishes() {
    CityProgram p;
    p.Choose_Exact(kCovering, "4", 400);
    p.run.Execute->click();

    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Execution Completed Satisfactorily"});
    QVERIFY(p.Results_Enabled());
    QVERIFY(!p.shots.empty());
    const Snapshot& s = p.shots.back();
    QCOMPARE(s.title, QString("Lagrangian Progress Form MAX COVERING"));
    QCOMPARE(s.upper_caption, QString("Upper Bound"));
    QVERIFY(s.best_lag_shown);
    QVERIFY(s.coverage_shown);
    QCOMPARE(s.coverage, QString("20.0"));
    QVERIFY(s.based_on_shown);
    QCOMPARE(s.based_on, QString("Lagrange LB"));

    const Problem& pr = p.problem;
    const std::vector<int> sites = p.Located();
    QCOMPARE(int(sites.size()), 4);
    Extended best = 0;
    For_Each_Set(pr.Numbnodes, 4, [&](const std::vector<int>& set) {
      best = std::max(best, test_support::Covered_By(pr, set));
    });
    QCOMPARE(double(test_support::Covered_By(pr, sites)), double(best));
    QCOMPARE(double(locavant::Covered_Demand(pr)), double(best));
    QCOMPARE(double(pr.BEST_LB), double(best));
    QVERIFY(pr.BEST_UB >= pr.BEST_LB);
  }

  // The abort button pressed while the tree is searched: the run stops soon after, the user is
  // told, the results stay off and the best solution found so far is kept. The next run is not
  // stopped by the old request.
  void UserAbortKeepsTheBestSolution() {
    CityProgram p;
    int pressed_at_node = -1;
    p.on_refresh = [&](const suite::LagrangianDisplay& d) {
      if (pressed_at_node < 0 && d.abort_enabled && p.forms.LagProgForm->AbortButton->isVisible()) {
        pressed_at_node = p.problem.BB_NODES;
        QTest::mouseClick(p.forms.LagProgForm->AbortButton, Qt::LeftButton);
      }
    };
    p.Choose_Exact(kMedian, "2");
    p.run.Execute->click();

    QVERIFY(pressed_at_node > 0);
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Program Stopped at User Request"});
    QCOMPARE(p.dialogs.log.back().kind, suite::MessageKind::Warning);
    QCOMPARE(p.dialogs.beeps, 1);
    QVERIFY(p.main.isVisible());
    QVERIFY(!p.Any_Result_Enabled());
    // The tree was given up at the next test of the flag, not searched to the end.
    QVERIFY(p.problem.BB_NODES <= pressed_at_node + 2);

    // The incumbent is the solution held, evaluated as it stands.
    const Problem& pr = p.problem;
    const std::vector<int> sites = p.Located();
    QCOMPARE(int(sites.size()), 2);
    for (int j = 1; j <= pr.Numbnodes; ++j) QCOMPARE(pr.NODE[j].LOCATED, pr.BEST_LOCATED[j] != 0);
    QCOMPARE(double(test_support::Weighted_Distance(pr, sites)), double(pr.BEST_UB_DD));
    QCOMPARE(double(pr.WEIGHTED_DISTANCE), double(pr.BEST_UB_DD));
    for (int i = 1; i <= pr.Numbnodes; ++i) QCOMPARE(int(pr.NODE[i].STATUS), 0);

    p.on_refresh = nullptr;
    p.dialogs.log.clear();
    p.Choose_Exact(kMedian, "2");
    p.run.Execute->click();
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Execution Completed Satisfactorily"});
    QVERIFY(p.Results_Enabled());
  }

  // A set cover that cannot be found (each town covers only itself and one is excluded): the
  // solver says why, the run is reported fatal, and the results held before are switched off.
  void FatalRunKeepsResultsDisabled() {
    CityProgram p("1");
    p.main.Enable_Results(true);
    p.problem.NODE[7].STATUS = -1;
    p.dialogs.answers.push_back(true);  // "You already have results..."
    p.Choose(kSetCover);
    p.problem.SETTINGS.LAG_REFRESH_PAUSE = 0;
    QVERIFY(p.run.Execute->isEnabled());
    p.run.Execute->click();

    // After the fatal message, the diagnosis names the excluded town as the one left uncovered.
    auto texts = p.dialogs.Texts();
    QCOMPARE(texts.size(), std::size_t{4});
    const std::string diagnosis = texts.back();
    texts.pop_back();
    QCOMPARE(texts, (std::vector<std::string>{
                        "You already have results.\rAre you sure you want to run a new model?",
                        "<<< IMPOSSIBLE TO COVER ALL DEMAND WITH ALLOWABLE CANDIDATE SITES >>>",
                        "Fatal Error in execution of algorithm."}));
    QCOMPARE(p.dialogs.log[2].kind, suite::MessageKind::Warning);
    QVERIFY(diagnosis.rfind("Diagnosis:\r  Demand node 7 ", 0) == 0);
    QCOMPARE(p.dialogs.log.back().kind, suite::MessageKind::Information);
    QVERIFY(p.run.isHidden());
    QVERIFY(p.main.isVisible());
    QVERIFY(!p.Any_Result_Enabled());
    QVERIFY(p.main.RunModels->isEnabled());
    QCOMPARE(int(p.problem.NODE[7].STATUS), -1);
  }
};

QTEST_MAIN(LagrangianRunTest)
#include "lagrangian_run_test.moc"
