// Walks the locavant workflow on a sample data set with scripted dialogs and saves a picture
// of every form it passes: gui_screenshot_tour [folder] (default "screenshots"). On a real
// display (not the offscreen platform) it also saves the whole screen at a few steps, which
// shows where the window manager put the windows.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <cstdio>

#include "common/gis/point_import.h"
#include "gui_fixture.h"
#include "locavant/app/form_registry.h"
#include "locavant/exchange/forms/exchange_form.h"
#include "locavant/genetic/forms/ga_inputs_form.h"
#include "locavant/genetic/forms/ga_progress_form.h"
#include "locavant/genetic/forms/ga_settings_form.h"
#include "locavant/lagrangian/forms/covering_lagrangian_form.h"
#include "locavant/lagrangian/forms/covering_lagrangian_report_form.h"
#include "locavant/lagrangian/forms/fixed_charge_lagrangian_form.h"
#include "locavant/lagrangian/forms/fixed_charge_lagrangian_report_form.h"
#include "locavant/lagrangian/forms/ilm_parameter_form.h"
#include "locavant/lagrangian/forms/ilm_search_progress_form.h"
#include "locavant/lagrangian/forms/ilm_settings_form.h"
#include "locavant/lagrangian/forms/ilm_settings_report_form.h"
#include "locavant/lagrangian/forms/median_lagrangian_form.h"
#include "locavant/lagrangian/forms/median_lagrangian_report_form.h"
#include "locavant/maps/forms/map_form.h"
#include "locavant/problem/forms/editor_form.h"
#include "locavant/problem/forms/field_mapping_form.h"
#include "locavant/problem/forms/force_assignments_form.h"
#include "locavant/problem/forms/force_nodes_menu_form.h"
#include "locavant/problem/forms/initial_solution_form.h"
#include "locavant/problem/forms/load_data_form.h"
#include "locavant/problem/forms/show_forced_nodes_form.h"
#include "locavant/reports/forms/report_form.h"
#include "locavant/reports/forms/show_results_form.h"
#include "locavant/reports/report_ring.h"
#include "locavant/shell/forms/about_box.h"
#include "locavant/shell/forms/heuristic_progress_form.h"
#include "locavant/shell/forms/lagrangian_progress_form.h"
#include "locavant/shell/forms/main_form.h"
#include "locavant/shell/forms/parameter_form.h"
#include "locavant/shell/forms/run_models_form.h"
#include "locavant/shell/forms/running_form.h"
#include "locavant/tradeoff/forms/run_tradeoff_form.h"
#include "locavant/tradeoff/forms/tradeoff_bar_form.h"
#include "locavant/tradeoff/forms/tradeoff_curves_form.h"
#include "tests/locavant/lagrangian/orlib_instances.h"
#include "ui/chart_view.h"
#include "ui/numeric_edit.h"
#include "ui/qt_dialogs.h"
#include "ui/radio_group.h"
#include "ui/style.h"

namespace {

QDir g_out;  // set once in main before the tour starts

// Saves the widget as it is now, shown or not.
void Grab(QWidget* w, const char* name) {
  const QString path = g_out.filePath(QString::fromLatin1(name) + ".png");
  if (!w->grab().save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

void Shoot(QWidget* w, const char* name) {
  w->show();
  QApplication::processEvents();
  Grab(w, name);
}

// The whole screen as it looks now, on a real display only.
void Shoot_Screen(const char* name) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  // Let the window manager map and place what was just shown.
  for (int i = 0; i < 10; ++i) {
    QApplication::processEvents();
    QTest::qWait(30);
  }
  const QString path = g_out.filePath(QStringLiteral("screen-") + QLatin1String(name) + ".png");
  if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path))
    std::fprintf(stderr, "could not save %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

// Prints where a window is now (frame included), after the window manager had its say.
void Where(QWidget* w, const char* name) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    for (int i = 0; i < 10; ++i) QTest::qWait(30);
  const QRect r = w->frameGeometry();
  std::printf("  %s at %d,%d size %dx%d\n", name, r.x(), r.y(), r.width(), r.height());
}

// A message box as the program shows it over `owner`, pictured while open.
void Shoot_Message(QWidget* owner, suite::MessageKind kind, const char* text, const char* name) {
  const auto box = ui::Make_Message_Box(owner, kind, text,
                                        kind == suite::MessageKind::Confirmation
                                            ? QMessageBox::Yes | QMessageBox::No
                                            : QMessageBox::StandardButtons(QMessageBox::Ok));
  Shoot(box.get(), name);
  Shoot_Screen(name);
  box->hide();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("LOCAVANT"));
  ui::Apply_Suite_Style(app);
  g_out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
  g_out.mkpath(QStringLiteral("."));

  gui_test::TestProgram program;
  locavant::Problem& problem = program.problem;
  suite::RecordingDialogs& dialogs = program.dialogs;
  suite::FixedClock& clock = program.clock;
  locavant::LocavantForms& forms = program.forms;
  auto& main = program.main;
  auto& load = *forms.LoadDataForm;
  auto& params = *forms.ParameterForm;

  main.Start_Splash();
  Shoot(main.Splash.get(), "01-splash");
  main.StopAboutTimer();
  Shoot(&main, "02-main-start");
  Shoot_Screen("02-main-start");
  main.AboutButtonClick();
  Shoot(forms.AboutBox.get(), "03-about");
  forms.AboutBox->OKButton->click();

  main.LoadDataClick();
  Shoot(&load, "04-load-empty");
  Shoot_Screen("04-load-empty");
  // Opened again and again, the load form and the main menu stay where they were.
  for (int i = 0; i < 3; ++i) {
    Where(&load, "load form");
    load.CancelButton->click();
    Where(&main, "main menu");
    main.LoadDataClick();
  }
  // A picture chosen as the demand file: refused at once, and the form stays for another choice.
  {
    const QString png = g_out.filePath(QStringLiteral("not-data.png"));
    forms.AboutBox->grab().save(png);
    load.MetricButtons->button(0)->click();
    dialogs.file_names.push_back(png.toStdString());
    load.SpecifyDemand->click();
    Shoot_Message(&load, suite::MessageKind::Error, dialogs.Texts().back().c_str(),
                  "04-load-refuses-a-picture");
    Shoot(&load, "04-load-after-refusal");
    QFile::remove(png);
  }
  load.MetricButtons->button(0)->click();
  dialogs.file_names.push_back(gui_test::Sample("city25.euc"));
  load.SpecifyDemand->click();
  load.ComputeDistances->click();
  Shoot(&load, "05-load-ready");
  load.ExitAndLoadData->click();
  Shoot(&main, "06-main-loaded");

  main.SetParametersClick();
  // A minus sign is refused: the beep comes with a note under the field saying what it takes.
  params.CovDist->setFocus();
  QTest::keyClicks(params.CovDist, "-");
  Grab(&params, "07-parameters-refused-key");
  Shoot_Screen("07-parameters-refused-key");
  QTest::keyClicks(params.CovDist, "20");
  params.CovDist->Leave();
  QTest::keyClicks(params.CostPerMile, "1");
  params.CostPerMile->Leave();
  Shoot(&params, "07-parameters");
  params.DoneAndRun->click();
  Shoot(&main, "08-main-parameters-set");

  auto& heuristic = *forms.HeuristicProgressForm;
  heuristic.show();
  forms.services.progress.Show_Lines({"Greedy adding: site 12 added", "  Covered demand   4,512.00",
                                      "  Percent covered     61.23"});
  forms.services.progress.Show_Lines(
      {"Greedy adding: site 3 added", "  Covered demand   6,020.00"});
  Shoot(&heuristic, "09-heuristic-progress");
  heuristic.hide();

  Shoot(forms.Running.get(), "10-running");
  forms.Running->hide();

  // A P-median by Lagrangian relaxation with a short root, so the tree is searched: the
  // progress form in the middle of the run and as the last refresh left it.
  auto& lag = *forms.LagProgForm;
  bool mid_run_shot = false;
  forms.services.progress.Set_Lagrangian_View([&](const suite::LagrangianDisplay& d) {
    lag.Show_Display(d);
    // Once part of the tree is done: a path with an include branch below level two.
    if (!mid_run_shot && d.tree_path.size() >= 3 && d.tree_path.find('+') != std::string::npos) {
      mid_run_shot = true;
      Shoot(&lag, "11-lagrangian-running");
      // The close box asks whether to abort; the question stays open half a minute and is
      // answered No: the time at the end leaves that half minute out.
      program.slow_answers.answer_seconds = 30;
      dialogs.answers.push_back(false);
      lag.close();
      program.slow_answers.answer_seconds = 0;
    }
  });
  clock.step = 0.0137;  // each reading a little later, so the time so far moves
  auto& run = *forms.RunModelsForm;
  main.RunModelsClick();
  run.ProblemSelector->Item(1)->click();
  run.CoveringAlg->Item(3)->click();
  problem.SETTINGS.LAG_REFRESH_PAUSE = 0;
  problem.SETTINGS.ROOT_ITER = problem.SETTINGS.MAX_ITER = 10;
  problem.SETTINGS.MED_REFRESH_EVERY = 10;
  gui_test::Enter(run.NumbInput, "3");
  run.Execute->click();
  Grab(&lag, "12-lagrangian-end");
  std::printf("  run time %.2f s, of which the abort question waited 30 s outside the run\n",
              suite::Elapsed_Fix(problem.RUN_NOW_TIME - problem.RUN_START_TIME));
  // A maximum covering run as its last refresh left the form: the covering rows.
  dialogs.answers.push_back(true);  // "You already have results..."
  main.RunModelsClick();
  run.ProblemSelector->Item(0)->click();
  run.CoveringAlg->Item(2)->click();
  gui_test::Enter(run.NumbInput, "4");
  run.Execute->click();
  Grab(&lag, "13-lagrangian-covering");
  forms.services.progress.Set_Lagrangian_View(
      [&](const suite::LagrangianDisplay& d) { lag.Show_Display(d); });
  clock.step = 0;

  // Node statuses from the parameter form.
  params.show();
  auto& menu = *forms.ForceNodesMenu;
  params.ForceNodes->click();
  menu.Select_Nodes(3, 3);
  menu.Force->click();
  menu.Select_Nodes(7, 9);
  menu.Exclude->click();
  Shoot(&menu, "14-force-nodes");
  Shoot_Screen("14-force-nodes");
  menu.Cancel->click();
  auto& initial = *forms.InitialSolutionForm;
  params.InitializeNodes->click();
  Shoot(&initial, "15-initial-solution");
  initial.ShowStatusButton->click();
  Shoot(forms.ShowForcedNodes.get(), "16-forced-nodes");
  forms.ShowForcedNodes->CancelButton->click();
  initial.Close_Button->click();
  params.hide();

  // The run form: a P-median by exchange, run; then a partial P-center being set up.
  dialogs.answers.push_back(true);  // "You already have results..."
  main.RunModelsClick();
  // Before a model is chosen: the form already has the size of its last step.
  Shoot(&run, "17-run-start");
  run.ProblemSelector->Item(1)->click();
  run.CoveringAlg->Item(1)->click();
  run.NumbInput->clear();
  QTest::keyClicks(run.NumbInput, "4");
  Shoot(&run, "17-run-median");
  run.NumbInput->Leave();
  run.Execute->click();
  Shoot(&main, "18-main-results");

  // The exchange form on that solution: a site added by hand, then the best exchange offered
  // and made.
  {
    locavant::TExchangeForm& exchange = *forms.ExchangeForm;
    main.ExchangeSites->click();
    Shoot(&exchange, "50-exchange-before");
    for (int n = 1; n <= problem.Numbnodes; ++n)
      if (!problem.NODE[n].LOCATED) {
        exchange.Select_Node(n);
        break;
      }
    exchange.AddSiteButton->click();
    Shoot(&exchange, "51-exchange-after-adding");
    dialogs.answers.push_back(true);  // "Do you want to make this change?"
    exchange.FindGoodButton->click();
    Shoot(&exchange, "52-exchange-after-best-exchange");
    exchange.Close_Button->click();
  }

  dialogs.answers.push_back(true);  // "You already have results..."
  main.RunModelsClick();
  run.ProblemSelector->Item(6)->click();
  run.NumbInput->clear();
  QTest::keyClicks(run.NumbInput, "3");
  run.NumbInput->Leave();
  run.CoverTypeSelector->Item(0)->click();
  QTest::keyClicks(run.CovAmount, "0.9");
  run.CovAmount->Leave();
  Shoot(&run, "19-run-partial-center");
  run.Close_Button->click();

  // The run-tradeoff form: the median curve by exchange, then the covering-median tradeoff
  // with its number to locate.
  auto& tradeoff = *forms.RunTradeoffForm;
  main.TradeoffCurvesClick();
  tradeoff.ProblemButtons->button(1)->click();
  tradeoff.AlgorithmButtons->button(1)->click();
  Shoot(&tradeoff, "53-run-tradeoff-median");
  tradeoff.Close_Button->click();
  main.TradeoffCurvesClick();
  tradeoff.ProblemButtons->button(3)->click();
  gui_test::Enter(tradeoff.NumbInput, "3");
  Shoot(&tradeoff, "54-run-tradeoff-covering-median");
  tradeoff.Close_Button->click();

  // The data editor, both pages.
  auto& editor = *forms.EditorForm;
  main.EditButtonClick();
  Shoot(&editor, "20-editor-nodes");
  Shoot_Screen("20-editor-nodes");
  editor.Pages->setCurrentIndex(1);
  Shoot(&editor, "21-editor-distances");
  editor.ExitButton->click();

  // Message boxes and dialogs opened from the main menu, in the program's style.
  main.Show_Menu();
  Shoot_Message(&main, suite::MessageKind::Error,
                "File [/data/missing.euc] does not exist... Try again.", "22-message-main-error");
  Shoot_Message(&main, suite::MessageKind::Confirmation,
                "You are about to LOAD new data.\rAre you sure you want to delete current data and "
                "solutions?",
                "23-message-main-confirmation");
  Shoot_Message(&main, suite::MessageKind::Information, locavant::kStepUnavailable,
                "24-message-main-information");
  {
    QPrinter printer;
    QPrintDialog print(&printer, &main);
    print.setWindowTitle(QStringLiteral("Print Setup"));
    Shoot(&print, "25-print-setup");
    print.hide();
  }

  // The settings forms of the three Lagrangians, opened from the run form, and their reports.
  const std::pair<int, int> lagrangian_runs[] = {{0, 2}, {1, 3}, {2, 4}};
  const char* lagrangian_shots[] = {"28-settings-covering", "29-settings-median",
                                    "30-settings-fixed-charge"};
  for (int k = 0; k < 3; ++k) {
    dialogs.answers.push_back(true);  // "You already have results..."
    main.RunModelsClick();
    run.ProblemSelector->Item(lagrangian_runs[k].first)->click();
    run.CoveringAlg->Item(lagrangian_runs[k].second)->click();
    run.ViewLag->click();
    QWidget* settings = QApplication::activeWindow();
    for (QWidget* w : std::initializer_list<QWidget*>{
             forms.LagCovSetting.get(), forms.MedCovSetting.get(), forms.FixCovSetting.get()})
      if (w->isVisible()) settings = w;
    if (settings == forms.MedCovSetting.get()) {
      // Leaving a field applies the percentage-difference rule; the form says what it changed.
      problem.SETTINGS.PCT_DIFF_COVER = 0;
      forms.MedCovSetting->Enter("MAX_ITER", std::to_string(problem.SETTINGS.MAX_ITER));
    }
    Shoot(settings, lagrangian_shots[k]);
    settings->hide();
    run.Close_Button->click();
  }
  Shoot(forms.ShowLagCovSettings.get(), "31-show-settings-covering");
  forms.ShowLagCovSettings->hide();
  Shoot(forms.ShowMedLagSettings.get(), "32-show-settings-median");
  forms.ShowMedLagSettings->hide();
  Shoot(forms.ShowFixLagSettings.get(), "33-show-settings-fixed-charge");
  forms.ShowFixLagSettings->hide();

  // The genetic algorithm: its settings form, its progress form half way through a run of 20
  // generations, and the parameters report afterwards.
  struct MidRunShot final : locavant::GeneticDisplay {
    locavant::TGAProgForm& form;
    int generations = 0;
    explicit MidRunShot(locavant::TGAProgForm& f) : form(f) {}
    void Start() override { form.Start(); }
    void Generation(const std::vector<std::string>& lines, int percent,
                    const std::string& best) override {
      form.Generation(lines, percent, best);
      if (++generations == 10) Shoot(&form, "35-genetic-progress-mid-run");
    }
    void Finish(const std::string& text) override {
      form.Finish(text);
      Shoot(&form, "35-genetic-progress-ended");
    }
  } mid_run(*forms.GAProgForm);
  dialogs.answers.push_back(true);  // "You already have results..."
  main.RunModelsClick();
  run.ProblemSelector->Item(1)->click();
  run.CoveringAlg->Item(4)->click();
  auto& ga = *forms.GAForm;
  gui_test::Enter(ga.Field("max_GA_Iteration"), "20");
  gui_test::Enter(ga.Field("GA_gen_no_improvement"), "20");
  Shoot(&ga, "34-genetic-settings");
  ga.QuitButton->click();
  gui_test::Enter(run.NumbInput, "4");
  forms.services.genetic = &mid_run;
  run.Execute->click();
  forms.services.genetic = forms.GAProgForm.get();
  forms.GAProgForm->hide();
  Shoot(forms.ShowGAInputs.get(), "36-genetic-parameters-report");
  forms.ShowGAInputs->hide();

  // The results of the genetic run: the menu, every report of the ring (the selector reports
  // with their first item chosen) and the forced-assignment form.
  main.DisplayResultsClick();
  Shoot(forms.ShowResultsForm.get(), "37-results-menu");
  Shoot_Screen("37-results-menu");
  forms.ShowResultsForm->hide();
  int report_number = 0;
  for (const locavant::RingEntry& entry : locavant::Report_Ring()) {
    forms.Open_Report(entry.form);
    QWidget* report = forms.Report_Form(entry.form);
    if (const auto it = forms.ReportForms.find(entry.form);
        it != forms.ReportForms.end() && it->second->Selector != nullptr) {
      it->second->Selector->setCurrentIndex(0);
      emit it->second->Selector->activated(0);
    }
    ++report_number;
    const std::string name = "38-report-" + std::string(report_number < 10 ? "0" : "") +
                             std::to_string(report_number) + "-" + entry.form;
    Shoot(report, name.c_str());
    // The first report of the ring, the basic results, on the whole screen: all of it inside.
    if (report_number == 1) {
      Shoot_Screen(name.c_str());
      Where(report, name.c_str());
    }
    report->hide();
  }
  forms.Open(locavant::Step::ForceAssignments);
  Shoot(forms.ForceAssignments.get(), "39-force-assignments");
  forms.ForceAssignments->hide();
  // The integrated inventory/location model: the three tabs of its cost form with two plants,
  // its settings form, a run with the search progress form and its settings report.
  dialogs.answers.push_back(true);  // "You already have results..."
  main.RunModelsClick();
  run.ProblemSelector->Item(7)->click();
  auto& ilm = *forms.KovaParamForm;
  ilm.Enter("DEMAND_PER_POP", "0.01");
  ilm.Enter("DELIVERY_RATE", "0.1");
  ilm.CityBoxClick(2);
  ilm.CityBoxClick(6);
  for (int tab = 0; tab < 3; ++tab) {
    ilm.Tabs->setCurrentIndex(tab);
    Shoot(&ilm,
          std::array{"40-ilm-cost-inputs", "41-ilm-cost-shipping", "42-ilm-cost-cities"}[tab]);
  }
  ilm.QuitButton->click();
  run.ViewLag->click();
  Shoot(forms.KovexCovSetting.get(), "43-ilm-settings");
  forms.KovexCovSetting->QuitButton->click();
  gui_test::Enter(run.NumbInput, "-1");
  Shoot(&run, "44-run-ilm");
  forms.SearchProgressForm->Show_Search({true, 40, 75, "FOUND SWAP"});
  Shoot(forms.SearchProgressForm.get(), "45-ilm-search-progress");
  forms.SearchProgressForm->hide();
  run.Execute->click();
  lag.hide();
  Shoot(forms.ShowKovexLagSettings.get(), "46-ilm-settings-report");
  forms.ShowKovexLagSettings->hide();
  for (const char* report : {"TKovexReport", "TkovaParamReport", "TkovaOrderFrequency"}) {
    forms.Open_Report(report);
    Shoot(forms.Report_Form(report), ("47-ilm-report-" + std::string(report)).c_str());
    forms.Report_Form(report)->hide();
  }
  // The integrated model's solution on the map: plants, their links and names.
  dialogs.answers.push_back(false);  // "Do you want to read a border file?"
  main.MapResults->click();
  forms.Map->resize(1280, 820);
  forms.Map->FacNamesGroup->Item(locavant::kFacNames)->click();
  Shoot(forms.Map.get(), "63-map-ilm-plants");
  forms.Map->ReturnButton->click();
  // The island sample with its border: the map of a five-facility median solution, with
  // names, then the demand and coverage maps.
  // A sample with Euclidean distances computed, coverage 30 and the five-median solved by the
  // first algorithm; the load form is pictured before "E&xit and Load Data" when a name is given.
  const auto solve_five_median = [&](const char* sample, const char* load_shot) {
    main.LoadDataClick();
    load.MetricButtons->button(0)->click();
    dialogs.file_names.push_back(gui_test::Sample(sample));
    load.SpecifyDemand->click();
    load.ComputeDistances->click();
    if (load_shot) Shoot(&load, load_shot);
    dialogs.answers.push_back(false);  // "Do you want to save distances?"
    load.ExitAndLoadData->click();
    main.SetParametersClick();
    gui_test::Enter(params.CovDist, "30");
    gui_test::Enter(params.CostPerMile, "1");
    params.DoneAndRun->click();
    main.RunModelsClick();
    run.ProblemSelector->Item(1)->click();
    run.CoveringAlg->Item(0)->click();
    gui_test::Enter(run.NumbInput, "5");
    run.Execute->click();
  };
  {
    dialogs.answers.push_back(true);  // "You are about to LOAD new data..."
    solve_five_median("island36.euc", nullptr);
    dialogs.answers.push_back(true);   // "Do you want to read a border file?"
    dialogs.answers.push_back(false);  // "Should I ask again with this dataset?"
    dialogs.file_names.push_back(gui_test::Sample("island36.brd"));
    main.MapResults->click();
    auto& map = *forms.Map;
    map.resize(1280, 820);
    Shoot(&map, "55-map-normal");
    map.DemNamesGroup->Item(locavant::kDemAllNames)->click();
    map.FacNamesGroup->Item(locavant::kFacNames)->click();
    Shoot(&map, "56-map-names");
    map.MapTypeRadio->Item(locavant::kDemandMap)->click();
    Shoot(&map, "57-map-demand");
    map.MapTypeRadio->Item(locavant::kCoverageMap)->click();
    Shoot(&map, "58-map-coverage");
    map.MapTypeRadio->Item(locavant::kNormalMap)->click();
    map.ReturnButton->click();

    // The island's tradeoff curves: the median curve as line and bar chart, then the
    // covering-median curve of four facilities and the map of one of its points.
    dialogs.answers = {true};  // "You already have results..."
    main.TradeoffCurvesClick();
    tradeoff.ProblemButtons->button(1)->click();
    tradeoff.AlgorithmButtons->button(1)->click();
    tradeoff.Execute->click();
    forms.Open(locavant::Step::TradeoffGraph);
    auto& line = *forms.Trades;
    line.resize(1100, 760);
    Shoot(&line, "59-tradeoff-median-line");
    line.SwithButton->click();
    forms.TradesBar->resize(1100, 760);
    Shoot(forms.TradesBar.get(), "60-tradeoff-median-bars");
    forms.TradesBar->Close_Button->click();
    dialogs.answers = {true};  // "You already have results..."
    main.TradeoffCurvesClick();
    tradeoff.ProblemButtons->button(3)->click();
    gui_test::Enter(tradeoff.NumbInput, "4");
    tradeoff.Execute->click();
    forms.Open(locavant::Step::TradeoffGraph);
    line.resize(1100, 760);
    Shoot(&line, "61-tradeoff-covering-median");
    const auto& points = line.TradeoffGraph->Chart().series.front().points;
    if (!points.empty()) {
      line.TradeoffGraphClickSeries(0, static_cast<int>(points.size() / 2));
      Shoot(&map, "62-map-covering-median-solution");
      map.ReturnButton->click();
    }
    line.Close_Button->click();
  }

  // pmed15 with P = 100 loaded through the load form and solved by Lagrangian relaxation with
  // the default settings: the progress form as the run left it.
  const auto data = locavant::orlib::Convert(
      std::filesystem::path(SUITE_TEST_DATA_DIR) / "orlib",
      QDir::temp().filePath(QStringLiteral("locavant-orlib-tour")).toStdString(), {"pmed15"});
  if (!data) {
    std::fprintf(stderr, "tests/data/orlib could not be converted (pmed15)\n");
    return 1;
  }
  dialogs.answers.push_back(true);  // "You are about to LOAD new data..."
  main.LoadDataClick();
  load.MetricButtons->button(3)->click();  // network
  dialogs.file_names.push_back((*data / "pmed15.net").string());
  load.SpecifyDemand->click();
  dialogs.file_names.push_back((*data / "pmed15.ned").string());
  load.SpecifyDistanceFile->click();
  load.ExitAndLoadData->click();
  main.SetParametersClick();
  gui_test::Enter(params.CovDist, "20");
  gui_test::Enter(params.CostPerMile, "1");
  params.DoneAndRun->click();
  // Loading reset every setting to its default.
  main.RunModelsClick();
  run.ProblemSelector->Item(1)->click();
  run.CoveringAlg->Item(3)->click();
  gui_test::Enter(run.NumbInput, "100");
  dialogs.log.clear();
  run.Execute->click();
  Grab(&lag, "26-lagrangian-pmed15-end");
  for (const auto& m : dialogs.log) std::printf("  message: %s\n", m.text.c_str());
  // After a network load the load form opens again at its own size, not stretched.
  dialogs.answers.push_back(true);  // "You are about to LOAD new data..."
  main.LoadDataClick();
  Where(&load, "load form after a network load");
  Shoot(&load, "27-load-after-network");
  load.CancelButton->click();

  // GIS layers: the island sample as a GeoPackage (a towns layer and a coastline layer), the
  // field-mapping form of a CSV file whose names are not recognised, the export of the results
  // (GeoJSON refused for planar data, then a GeoPackage) and the map over the coastline layer.
  {
    solve_five_median("island36.gpkg", "64-load-geopackage");

    const QString csv = g_out.filePath(QStringLiteral("stores.csv"));
    {
      QFile f(csv);
      f.open(QIODevice::WriteOnly);
      f.write(
          "east,north,store,customers,rent\n12.5,40.0,Harbour,120,900\n30.0,22.5,Mill,80,650\n");
    }
    std::vector<suite::gis::LayerFields> layers;
    std::string error;
    if (suite::gis::Read_Layer_Fields(csv.toStdString(), layers, error)) {
      locavant::TFieldMappingForm mapping(layers, "stores.csv", &load);
      Shoot(&mapping, "65-field-mapping");
      Shoot_Screen("65-field-mapping");
      mapping.hide();
    } else {
      std::fprintf(stderr, "%s\n", error.c_str());
    }
    QFile::remove(csv);

    main.DisplayResultsClick();
    auto& results = *forms.ShowResultsForm;
    Shoot(&results, "66-results-export");
    for (const char* file : {"island36-solution.geojson", "island36-solution.gpkg"}) {
      const QString path = g_out.filePath(QString::fromLatin1(file));
      dialogs.file_names.push_back(path.toStdString());
      dialogs.log.clear();
      results.ExportLayersBitBtn->click();
      if (dialogs.log.empty()) continue;
      const bool refused = dialogs.log.back().kind == suite::MessageKind::Error;
      Shoot_Message(&results, dialogs.log.back().kind, dialogs.Texts().back().c_str(),
                    refused ? "67-export-geojson-refused" : "68-export-geopackage");
      QFile::remove(path);
    }
    results.Quit->click();
    dialogs.answers.push_back(true);   // "Do you want to read a border file?"
    dialogs.answers.push_back(false);  // "Should I ask again with this dataset?"
    dialogs.file_names.push_back(gui_test::Sample("island36.gpkg"));
    main.MapResults->click();
    auto& map = *forms.Map;
    map.resize(1280, 820);
    Shoot(&map, "69-map-geopackage-coastline");
    map.ReturnButton->click();
  }
  return 0;
}
