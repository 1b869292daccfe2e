// The progress windows of a run as the user meets them: the close button pressed in the middle
// of a run never leaves the program without a window (the Lagrangian form offers to abort, the
// others refuse and say so), and the Lagrangian form ends showing the state the run ended in.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "common/format.h"
#include "gui_fixture.h"
#include "locavant/reports/summary_reports.h"
#include "locavant/shell/forms/heuristic_progress_form.h"
#include "locavant/shell/forms/lagrangian_progress_form.h"
#include "locavant/shell/forms/running_form.h"
#include "ui/gauge.h"

using enum gui_test::Model;

namespace {

// The city sample loaded, coverage distance 20 and cost per mile 1 set, the main menu shown.
// Every Lagrangian refresh fills the form and then calls `on_refresh`.
struct City_Run : gui_test::TestProgram {
  std::function<void(const suite::LagrangianDisplay&)> on_refresh;
  locavant::TLagProgForm& lag = *forms.LagProgForm;

  City_Run() {
    main.show();
    Load_Computed(gui_test::Sample("city25.euc"));
    SetParameters("20", "1");
    forms.ParameterForm->DoneAndRun->click();
    dialogs.log.clear();
    forms.services.progress.Set_Lagrangian_View([this](const suite::LagrangianDisplay& d) {
      lag.Show_Display(d);
      if (on_refresh) on_refresh(d);
    });
  }

  // A P-median by Lagrangian relaxation with a short root, so the tree is searched.
  void Median_Tree(const char* number, int iterations = 10) {
    Choose(kMedian, 3);
    auto& set = problem.SETTINGS;
    set.LAG_REFRESH_PAUSE = 0;
    set.ROOT_ITER = set.MAX_ITER = iterations;
    set.MED_REFRESH_EVERY = 10;
    gui_test::Enter(run.NumbInput, number);
  }

  bool Results_Enabled() const {
    return main.DisplayResults->isEnabled() && main.MapResults->isEnabled();
  }
};

// The window-system close (the title bar's close button) of a shown form.
void Close_Button(QWidget& form) {
  QVERIFY(form.windowHandle());
  form.windowHandle()->close();
}

// The user's close during a run, seen from inside the run: what remained on screen.
struct CloseSeen {
  bool done = false;
  bool visible = false;
  bool note_shown = false;
  int beeps = 0;
};

}  // namespace

class ProgressWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The Lagrangian form closed while the tree is searched asks whether to abort. Yes stops the
  // run as the abort button does; No lets it run to its end. The form stays up either way.
  void LagrangianCloseAsksToAbort_data() {
    QTest::addColumn<bool>("abort");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  void LagrangianCloseAsksToAbort() {
    QFETCH(bool, abort);
    City_Run p;
    CloseSeen seen;
    p.on_refresh = [&](const suite::LagrangianDisplay& d) {
      if (seen.done || !d.abort_enabled || !p.lag.AbortButton->isVisible()) return;
      seen.done = true;
      p.dialogs.answers.push_back(abort);
      Close_Button(p.lag);
      seen.visible = p.lag.isVisible();
    };
    p.Median_Tree("2");
    p.run.Execute->click();

    QVERIFY(seen.done);
    QVERIFY(seen.visible);
    const std::string ended =
        abort ? "Program Stopped at User Request" : "Execution Completed Satisfactorily";
    QCOMPARE(p.dialogs.Texts(), (std::vector<std::string>{locavant::kAbortQuestion, ended}));
    QCOMPARE(p.Results_Enabled(), !abort);
    QVERIFY(p.main.isVisible());
    QVERIFY(p.lag.isHidden());  // gone with the run, as always
  }

  // The abort question left open in the middle of a run is no part of its time: answered No
  // after half a minute (or over midnight), the run reports the time it reports when the
  // question is answered at once, in the form and in the basic report alike.
  void RunTimeLeavesOutTheQuestionsWait_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("answer");
    QTest::newRow("half a minute") << 1000.0 << 30.0;
    QTest::newRow("over midnight") << 86390.0 << 30.0;
    QTest::newRow("long wait") << 500.0 << 3600.0;
  }
  void RunTimeLeavesOutTheQuestionsWait() {
    QFETCH(double, start);
    QFETCH(double, answer);
    // Each refresh stands for a second of work; the question is asked once the tree is searched.
    auto timed_run = [](double at, double answer_seconds) {
      City_Run p;
      p.clock.now = at;
      p.slow_answers.answer_seconds = answer_seconds;
      bool asked = false;
      p.on_refresh = [&](const suite::LagrangianDisplay& d) {
        p.clock.now += 1;
        if (asked || !d.abort_enabled || !p.lag.AbortButton->isVisible()) return;
        asked = true;
        p.dialogs.answers.push_back(false);
        Close_Button(p.lag);
      };
      p.Median_Tree("2");
      p.run.Execute->click();
      std::string reported;
      for (const locavant::BasicRow& row : locavant::Basic_Rows(p.problem))
        if (row.label == "Solution Time") reported = row.field;
      return std::tuple{asked,
                        suite::Elapsed_Fix(p.problem.RUN_NOW_TIME - p.problem.RUN_START_TIME),
                        p.lag.TimeDone->text(), reported};
    };
    const auto [asked_at_once, seconds_at_once, shown_at_once, report_at_once] =
        timed_run(1000.0, 0.0);
    const auto [asked, seconds, shown, report] = timed_run(start, answer);
    QVERIFY(asked_at_once && asked);
    QVERIFY2(seconds_at_once > 0, qPrintable(QString::number(seconds_at_once)));
    QCOMPARE(seconds, seconds_at_once);
    QCOMPARE(shown, shown_at_once);
    QCOMPARE(report, report_at_once);
  }

  // At the root the abort button cannot be used: the close is refused with a beep and a note,
  // and the run goes on to its end.
  void LagrangianCloseAtTheRootIsRefused() {
    City_Run p;
    CloseSeen seen;
    p.on_refresh = [&](const suite::LagrangianDisplay& d) {
      if (seen.done || d.abort_enabled) return;
      seen.done = true;
      Close_Button(p.lag);
      seen.visible = p.lag.isVisible();
      seen.note_shown = p.lag.CloseNote->isVisible();
      seen.beeps = p.dialogs.beeps;
    };
    p.Median_Tree("3");
    p.run.Execute->click();

    QVERIFY(seen.done);
    QVERIFY(seen.visible);
    QVERIFY(seen.note_shown);
    QCOMPARE(seen.beeps, 1);
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Execution Completed Satisfactorily"});
    QVERIFY(p.Results_Enabled());
    // The note belongs to that run only.
    p.lag.show();
    QVERIFY(p.lag.CloseNote->isHidden());
  }

  // A heuristic cannot be stopped: its progress list stays on screen, says so, and the run
  // finishes with its lines written.
  void HeuristicCloseIsRefused() {
    City_Run p;
    locavant::THeuristicProgressForm& form = *p.forms.HeuristicProgressForm;
    p.Choose(kMedian, 0);
    gui_test::Enter(p.run.NumbInput, "3");
    CloseSeen seen;
    // Fires in the first pause after a group of progress lines.
    QTimer::singleShot(0, &form, [&] {
      if (!form.isVisible()) return;
      seen.done = true;
      Close_Button(form);
      seen.visible = form.isVisible();
      seen.note_shown = form.CloseNote->isVisible();
    });
    p.run.Execute->click();

    QVERIFY(seen.done);
    QVERIFY(seen.visible);
    QVERIFY(seen.note_shown);
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Execution Completed Satisfactorily"});
    QVERIFY(form.ProgressBox->count() > 0);
    QVERIFY(form.isHidden());
    QVERIFY(p.main.isVisible());
  }

  // With the progress display off the small running notice is all there is: it stays too.
  void RunningNoticeCloseIsRefused() {
    City_Run p;
    locavant::TRunning& running = *p.forms.Running;
    p.Median_Tree("2");
    p.problem.SHOW_LAG_PROGRESS = false;
    CloseSeen seen;
    QTimer::singleShot(0, &running, [&] {
      seen.done = true;
      Close_Button(running);
      seen.visible = running.isVisible();
    });
    p.run.Execute->click();

    QVERIFY(seen.done);
    QVERIFY(seen.visible);
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Execution Completed Satisfactorily"});
    QVERIFY(running.isHidden());
  }

  // Outside a run the close button simply puts the forms away.
  void CloseOutsideARunHides() {
    City_Run p;
    for (QWidget* form : std::initializer_list<QWidget*>{
             &p.lag, p.forms.HeuristicProgressForm.get(), p.forms.Running.get()}) {
      form->show();
      Close_Button(*form);
      QVERIFY(form->isHidden());
    }
    QCOMPARE(p.dialogs.beeps, 0);
  }

  // The last thing the form shows is the end of the run, not its last interval refresh: the
  // total iterations in both iteration fields, the final bounds and their gap, a full gauge.
  void FormEndsShowingTheRunsEnd() {
    City_Run p;
    int refreshes = 0;
    p.on_refresh = [&](const suite::LagrangianDisplay&) { ++refreshes; };
    p.Median_Tree("3");
    p.run.Execute->click();
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Execution Completed Satisfactorily"});
    QVERIFY(refreshes > 1);

    const locavant::Problem& pr = p.problem;
    const QString total = QString::fromStdString(suite::Int_Pad(pr.LAG_ITER, 13));
    QCOMPARE(p.lag.Iterations->text(), total);
    QCOMPARE(p.lag.LagIterations->text(), total);
    QCOMPARE(p.lag.UpperBound->text(),
             QString::fromStdString(suite::Format_Number(pr.BEST_UB_DD, 16, 2)));
    QCOMPARE(p.lag.LowerBound->text(),
             QString::fromStdString(suite::Format_Number(pr.BEST_LB_DD, 16, 2)));
    const double gap = double((pr.BEST_UB_DD - pr.BEST_LB_DD) * 100 / pr.BEST_LB_DD);
    QVERIFY(std::abs(p.lag.Percent->text().remove(',').toDouble() - gap) < 1e-6);
    QCOMPARE(p.lag.Gauge->Percent(), 100);
  }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
