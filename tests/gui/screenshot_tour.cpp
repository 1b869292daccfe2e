// Walks the locavant workflow on a sample data set with scripted dialogs and saves a picture
// of every form it passes: gui_screenshot_tour [folder] (default "screenshots").
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "common/recording.h"
#include "locavant/problem/forms/TEditorForm.h"
#include "locavant/problem/forms/TForceNodesMenu.h"
#include "locavant/problem/forms/TInitialSolutionForm.h"
#include "locavant/problem/forms/TLoadDataForm.h"
#include "locavant/problem/forms/TShowForcedNodes.h"
#include "locavant/shell/forms/TRunModelsForm.h"
#include "locavant/shell/forms/about_box.h"
#include "locavant/shell/forms/locavant_forms.h"
#include "locavant/shell/forms/main_form.h"
#include "locavant/shell/forms/parameter_form.h"
#include "locavant/shell/forms/progress_forms.h"
#include "ui/numeric_edit.h"
#include "ui/style.h"

namespace {

QDir g_out;  // set once in main before the tour starts

void Shoot(QWidget* w, const char* name) {
  w->show();
  w->adjustSize();
  QApplication::processEvents();
  const QString path = g_out.filePath(QString::fromLatin1(name) + ".png");
  if (!w->grab().save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("LOCAVANT"));
  ui::ApplySuiteStyle(app);
  g_out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
  g_out.mkpath(QStringLiteral("."));

  locavant::Problem problem;
  suite::RecordingDialogs dialogs;
  suite::FixedClock clock;
  locavant::LocavantForms forms(problem, dialogs, clock);
  auto& main = *forms.LocavantMain;
  auto& load = *forms.LoadDataForm;
  auto& params = *forms.ParameterForm;

  main.StartSplash();
  Shoot(main.Splash.get(), "01-splash");
  main.StopAboutTimer();
  Shoot(&main, "02-main-start");
  main.AboutButtonClick();
  Shoot(forms.AboutBox.get(), "03-about");
  forms.AboutBox->OKButton->click();

  main.LoadDataClick();
  Shoot(&load, "04-load-empty");
  load.MetricButtons->button(0)->click();
  dialogs.file_names.push_back(std::string(SUITE_SAMPLES_DIR) + "/city25.euc");
  load.SpecifyDemand->click();
  load.ComputeDistances->click();
  Shoot(&load, "05-load-ready");
  load.ExitAndLoadData->click();
  Shoot(&main, "06-main-loaded");

  main.SetParametersClick();
  QTest::keyClicks(params.CovDist, "20");
  params.CovDist->Leave();
  QTest::keyClicks(params.CostPerMile, "1");
  params.CostPerMile->Leave();
  Shoot(&params, "07-parameters");
  params.DoneAndRun->click();
  Shoot(&main, "08-main-parameters-set");

  auto& heuristic = *forms.HeuristicProgressForm;
  heuristic.show();
  forms.progress.ShowLines({"Greedy adding: site 12 added", "  Covered demand   4,512.00",
                            "  Percent covered     61.23"});
  forms.progress.ShowLines({"Greedy adding: site 3 added", "  Covered demand   6,020.00"});
  Shoot(&heuristic, "09-heuristic-progress");
  heuristic.hide();

  suite::LagrangianDisplay d;
  d.caption_suffix = "MAX COVERING";
  d.abort_enabled = d.abort_visible = d.counters_visible = true;
  d.force_box = {"   0  0000+00000|0-000000000", "  20  00000"};
  d.numb_in = "  1 In";
  d.numb_out = "  1 Out";
  d.numb_unknown = " 23 Unknown";
  d.locations = "            3";
  d.iterations = "          250";
  d.coverage_distance = "20.0";
  d.bb_nodes = "5";
  d.bb_iterations = "1,250";
  d.bb_level = "2";
  d.target = "7,900.0";
  d.target_label = "Best Value";
  d.based_on_label = "Lower Bound";
  d.upper_bound = "8,123.45";
  d.upper_bound_label = "Upper Bound";
  d.best_lag_ub = "8,200.00";
  d.lag_lb = "7,850.00";
  d.lower_bound = "7,900.00";
  d.percent = "2.8284271";
  d.alpha = "0.1250000000";
  d.failures = "3";
  d.step_size = "0.0012345678";
  d.exchange = "EXCHANGE ON";
  d.tree_path = "-+";
  d.gauge_percent = 25;
  d.time_done = "12.34";
  forms.progress.ShowLagrangian(d);
  Shoot(forms.LagProgForm.get(), "10-lagrangian-progress");
  forms.LagProgForm->hide();
  Shoot(forms.Running.get(), "11-running");
  forms.Running->hide();

  // Node statuses from the parameter form.
  params.show();
  auto& menu = *forms.ForceNodesMenu;
  params.ForceNodes->click();
  menu.SelectNodes(3, 3);
  menu.Force->click();
  menu.SelectNodes(7, 9);
  menu.Exclude->click();
  Shoot(&menu, "12-force-nodes");
  menu.Cancel->click();
  auto& initial = *forms.InitialSolutionForm;
  params.InitializeNodes->click();
  Shoot(&initial, "13-initial-solution");
  initial.ShowStatusButton->click();
  Shoot(forms.ShowForcedNodes.get(), "14-forced-nodes");
  forms.ShowForcedNodes->CancelButton->click();
  initial.CloseButton->click();
  params.hide();

  // The run form: a P-median by exchange, run; then a partial P-center being set up.
  auto& run = *forms.RunModelsForm;
  main.RunModelsClick();
  run.ProblemSelector->Item(1)->click();
  run.CoveringAlg->Item(1)->click();
  run.NumbInput->clear();
  QTest::keyClicks(run.NumbInput, "4");
  Shoot(&run, "15-run-median");
  run.NumbInput->Leave();
  run.Execute->click();
  Shoot(&main, "16-main-results");
  dialogs.answers.push_back(true);  // "You already have results..."
  main.RunModelsClick();
  run.ProblemSelector->Item(6)->click();
  run.NumbInput->clear();
  QTest::keyClicks(run.NumbInput, "3");
  run.NumbInput->Leave();
  run.CoverTypeSelector->Item(0)->click();
  QTest::keyClicks(run.CovAmount, "0.9");
  run.CovAmount->Leave();
  Shoot(&run, "17-run-partial-center");
  run.CloseButton->click();

  // The data editor, both pages.
  auto& editor = *forms.EditorForm;
  main.EditButtonClick();
  Shoot(&editor, "18-editor-nodes");
  editor.Pages->setCurrentIndex(1);
  Shoot(&editor, "19-editor-distances");
  editor.ExitButton->click();
  return 0;
}
