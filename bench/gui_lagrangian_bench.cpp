// Where the time of a GUI run goes: pmed12 (P = 10) by Lagrangian relaxation started from the
// run form, with the forms' own progress and its pauses (offscreen), beside the same run of the
// engine alone. Counters: gui_s (the run form's run), engine_s (the run without forms),
// pauses_s (the pauses the progress display asks for: each refresh's LAG_REFRESH_PAUSE),
// limit_s = 2 x (pauses_s + engine_s), refreshes. Skipped when the shared data folder is absent.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>
#include <filesystem>

#include "common/recording.h"
#include "locavant/app/form_registry.h"
#include "locavant/problem/forms/load_data_form.h"
#include "locavant/shell/forms/heuristic_progress_form.h"
#include "locavant/shell/forms/lagrangian_progress_form.h"
#include "locavant/shell/forms/main_form.h"
#include "locavant/shell/forms/parameter_form.h"
#include "locavant/shell/forms/run_models_form.h"
#include "locavant/shell/forms/running_form.h"
#include "locavant/shell/solve.h"
#include "tests/locavant/lagrangian/orlib_instances.h"
#include "ui/numeric_edit.h"
#include "ui/style.h"

namespace {

using namespace locavant;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Enter(ui::NumericEdit* field, const char* text) {
  field->setText(QString::fromLatin1(text));
  field->Leave();
}

void Gui_Median_Run(benchmark::State& state, const std::string& name, int P) {
  const auto data =
      orlib::Converted(SUITE_SHARED_DIR,
                       std::filesystem::temp_directory_path() / "locavant-orlib-gui-bench", {name});
  if (!data) {
    state.SkipWithError("OR-Library data not available");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    Problem problem;
    suite::RecordingDialogs dialogs;
    suite::SystemClock clock;
    LocavantForms forms(problem, dialogs, clock);
    int displays = 0;
    forms.services.progress.Set_Lagrangian_View([&](const suite::LagrangianDisplay& d) {
      ++displays;
      forms.LagProgForm->Show_Display(d);
    });
    TLocavantMain& main = *forms.LocavantMain;
    main.show();
    main.LoadDataClick();
    TLoadDataForm& load = *forms.LoadDataForm;
    load.MetricButtons->button(3)->click();  // network
    dialogs.file_names.push_back((*data / (name + ".net")).string());
    load.SpecifyDemand->click();
    dialogs.file_names.push_back((*data / (name + ".ned")).string());
    load.SpecifyDistanceFile->click();
    load.ExitAndLoadData->click();
    main.SetParametersClick();
    Enter(forms.ParameterForm->CovDist, "20");
    Enter(forms.ParameterForm->CostPerMile, "1");
    forms.ParameterForm->DoneAndRun->click();
    main.RunModelsClick();
    TRunModelsForm& run = *forms.RunModelsForm;
    run.ProblemSelector->Item(1)->click();  // P-median
    run.CoveringAlg->Item(3)->click();      // Lagrangian relaxation
    Enter(run.NumbInput, std::to_string(P).c_str());
    const Problem before = problem;
    QApplication::processEvents();

    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    run.Execute->click();
    const double gui = Seconds(start);
    state.PauseTiming();

    // The same run without forms: its time, and the pauses its progress asks for.
    auto alone = std::make_unique<Problem>(before);
    alone->MODEL_CODE = 'M';
    alone->MEDIAN_ALG = 'L';
    alone->RUN_ALG_CLASS = 2;
    alone->NUMB_TO_LOCATE = static_cast<Word>(P);
    suite::RecordingDialogs quiet;
    suite::RecordingProgress progress;
    RunContext ctx{quiet, progress, clock};
    const auto engine_start = std::chrono::steady_clock::now();
    Run_Model(*alone, ctx);
    const double engine = Seconds(engine_start);
    const double pauses = progress.paused_ms / 1000.0;

    state.counters["gui_s"] = gui;
    state.counters["engine_s"] = engine;
    state.counters["pauses_s"] = pauses;
    state.counters["limit_s"] = 2 * (pauses + engine);
    state.counters["refreshes"] = progress.pauses;
    state.counters["displays"] = displays;
    state.counters["same_result"] = alone->BEST_UB_DD == problem.BEST_UB_DD ? 1 : 0;
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::Apply_Suite_Style(app);
  benchmark::RegisterBenchmark("gui_median_lagrangian/pmed12_p10", Gui_Median_Run, "pmed12", 10)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
