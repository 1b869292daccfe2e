/*
 * Creates and wires every locavant window and serves the Navigation calls that move between them.
 * The constructor builds the forms in a fixed order, because some take references to forms built
 * earlier. It then joins report buttons into the results ring, links the tradeoff, map and
 * exchange forms to each other, registers each window with placement, and routes services.progress
 * to the progress forms. Opener maps each Step to the action that shows its form, with StandIns
 * taking precedence; Open and Available both go through it. The destructor takes the forms down in
 * roughly reverse order, clearing the progress views and services.genetic before the forms they
 * point at.
 */
#include "locavant/app/form_registry.h"

#include <QPushButton>
#include <string_view>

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
#include "locavant/maps/border_file.h"
#include "locavant/maps/forms/map_form.h"
#include "locavant/problem/forms/editor_form.h"
#include "locavant/problem/forms/force_assignments_form.h"
#include "locavant/problem/forms/force_nodes_menu_form.h"
#include "locavant/problem/forms/initial_solution_form.h"
#include "locavant/problem/forms/load_data_form.h"
#include "locavant/problem/forms/show_forced_nodes_form.h"
#include "locavant/problem/model_table.h"
#include "locavant/reports/forms/ilm_costs_form.h"
#include "locavant/reports/forms/report_form.h"
#include "locavant/reports/forms/show_results_form.h"
#include "locavant/reports/report_ring.h"
#include "locavant/reports/tradeoff_files.h"
#include "locavant/reports/tradeoff_reports.h"
#include "locavant/shell/forms/about_box.h"
#include "locavant/shell/forms/heuristic_progress_form.h"
#include "locavant/shell/forms/lagrangian_progress_form.h"
#include "locavant/shell/forms/main_form.h"
#include "locavant/shell/forms/parameter_form.h"
#include "locavant/shell/forms/run_models_form.h"
#include "locavant/shell/forms/running_form.h"
#include "locavant/tradeoff/covering_median.h"
#include "locavant/tradeoff/forms/run_tradeoff_form.h"
#include "locavant/tradeoff/forms/tradeoff_bar_form.h"
#include "locavant/tradeoff/forms/tradeoff_curves_form.h"

namespace locavant {

namespace {

// Raising after show brings a form that is already open to the front.
void Show_On_Top(QWidget& form) {
  form.show();
  form.raise();
}

}  // namespace

// services gets this registry as its navigation; it is declared first among the members, so it
// exists before any form that takes it.
LocavantForms::LocavantForms(Problem& problem_in, suite::Dialogs& dialogs_in,
                             suite::Clock& clock_in)
    : services(problem_in, dialogs_in, clock_in, *this), problem(problem_in), dialogs(dialogs_in) {
  // Main form first, then the others in the order of program start.
  LocavantMain = std::make_unique<TLocavantMain>(services);
  LoadDataForm = std::make_unique<TLoadDataForm>(services);
  AboutBox = std::make_unique<TAboutBox>(services);
  ParameterForm = std::make_unique<TParameterForm>(services);
  LagProgForm = std::make_unique<TLagProgForm>(services);
  HeuristicProgressForm = std::make_unique<THeuristicProgressForm>(services);
  Running = std::make_unique<TRunning>(services);
  // The run form takes references to the three progress forms, so they must be built before it;
  // the same holds for RunTradeoffForm below.
  RunModelsForm = std::make_unique<TRunModelsForm>(
      services, ProgressForms{*LagProgForm, *HeuristicProgressForm, *Running});
  ShowForcedNodes = std::make_unique<TShowForcedNodes>(services);
  ForceNodesMenu = std::make_unique<TForceNodesMenu>(services);
  InitialSolutionForm = std::make_unique<TInitialSolutionForm>(services);
  EditorForm = std::make_unique<TEditorForm>(services);
  LagCovSetting = std::make_unique<TLagCovSetting>(services);
  MedCovSetting = std::make_unique<TMedCovSetting>(services);
  FixCovSetting = std::make_unique<TFixCovSetting>(services);
  ShowLagCovSettings = std::make_unique<TShowLagCovSettings>(services);
  ShowMedLagSettings = std::make_unique<TShowMedLagSettings>(services);
  ShowFixLagSettings = std::make_unique<TShowFixLagSettings>(services);
  GAForm = std::make_unique<TGAForm>(services);
  GAProgForm = std::make_unique<TGAProgForm>();
  ShowGAInputs = std::make_unique<TShowGAInputs>(services);
  // From here on services.genetic points at the GA progress form; the destructor clears it before
  // that form is destroyed.
  services.genetic = GAProgForm.get();
  KovaParamForm = std::make_unique<TKovaParamForm>(services);
  KovexCovSetting = std::make_unique<TKovexCovSetting>(services);
  ShowKovexLagSettings = std::make_unique<TShowKovexLagSettings>(services);
  SearchProgressForm = std::make_unique<TProgressForm>();
  ExchangeForm = std::make_unique<TExchangeForm>(services);
  RunTradeoffForm = std::make_unique<TRunTradeoffForm>(
      services, ProgressForms{*LagProgForm, *HeuristicProgressForm, *Running});
  // The run form frees the tradeoff list through this callback, on the problem the registry holds.
  RunModelsForm->FreeTradeoffs = [this] { Free_Tradeoff_List(problem); };
  ShowResultsForm = std::make_unique<TShowResultsForm>(services);
  KovexReport = std::make_unique<TKovexReport>(services);
  // KovexReport is built just above, so Report_Form already finds it, ShowForcedNodes and
  // ShowGAInputs. A ReportForm is made only for a class that no form serves yet, so ring entries
  // of one class share a single ReportForm.
  for (const RingEntry& entry : Report_Ring())
    if (Report_Form(entry.form) == nullptr)
      ReportForms[entry.form] = std::make_unique<ReportForm>(services, entry);
  ForceAssignments = std::make_unique<TForceAssignments>(services);

  // The reports of other subsystems take their places in the ring.
  ShowForcedNodes->ShowNextReport = [this] { Ring_Step("TShowForcedNodes", 1); };
  ShowForcedNodes->ShowLastReport = [this] { Ring_Step("TShowForcedNodes", -1); };
  ShowGAInputs->ShowNextReport = [this] { Ring_Step("TShowGAInputs", 1); };
  ShowGAInputs->ShowLastReport = [this] { Ring_Step("TShowGAInputs", -1); };
  QWidget* kovex = KovexReport.get();
  // The report is the connection's context, so Qt drops the connection when the form is destroyed;
  // the report hides itself before the neighbouring report opens.
  QObject::connect(KovexReport->NextReport, &QPushButton::clicked, kovex, [this] {
    KovexReport->hide();
    Ring_Step("TKovexReport", 1);
  });
  QObject::connect(KovexReport->LastReport, &QPushButton::clicked, kovex, [this] {
    KovexReport->hide();
    Ring_Step("TKovexReport", -1);
  });
  // Cancel returns to the results form before hiding the report.
  QObject::connect(KovexReport->CancelButton, &QPushButton::clicked, kovex, [this] {
    Show_On_Top(*ShowResultsForm);
    KovexReport->hide();
  });
  // The settings of the held solution's run go back to the basic report.
  for (SettingsForm* show :
       std::initializer_list<SettingsForm*>{ShowLagCovSettings.get(), ShowMedLagSettings.get(),
                                            ShowFixLagSettings.get(), ShowKovexLagSettings.get()})
    QObject::connect(show->QuitButton, &QPushButton::clicked, show,
                     [this] { Open_Report("TBasicResultsForm"); });
  Trades = std::make_unique<TTrades>(services);
  TradesBar = std::make_unique<TTradesBar>(services);
  // Each tradeoff view opens the other on top.
  Trades->ShowOther = [this] { Show_On_Top(*TradesBar); };
  TradesBar->ShowOther = [this] { Show_On_Top(*Trades); };
  Map = std::make_unique<TMap>(services);
  // A changed solution redraws the map only while the map is visible.
  ExchangeForm->SolutionChanged = [this] {
    if (Map->isVisible()) Map->Redraw();
  };
  Trades->Ask_About_Border = [this] {
    LocavantMain->Ask_About_Border();
    // After the main form's border question the map goes back to the normal map type.
    Map->state.Map_Type = kNormalMap;
  };
  // The flag is set before the map is shown and the solution line chosen after; the Map step
  // clears the flag again.
  Trades->ShowSolutionMap = [this](int number) {
    Map->state.From_Tradeoff_Graph = true;
    Show_On_Top(*Map);
    Map->Choose_Solution_Line(number);
  };
  LocavantMain->ReadBorderFile = [this](const std::string& name) {
    // The border file is read into the problem with an empty second argument; failures go through
    // dialogs.
    Read_Border_Source(problem, name, "", dialogs);
  };

  // The main form is set as the anchor first; then every window, the splash included, is managed
  // in creation order.
  placement.Set_Anchor(LocavantMain.get());
  for (QWidget* form : std::initializer_list<QWidget*>{LocavantMain.get(),
                                                       LocavantMain->Splash.get(),
                                                       LoadDataForm.get(),
                                                       AboutBox.get(),
                                                       ParameterForm.get(),
                                                       LagProgForm.get(),
                                                       HeuristicProgressForm.get(),
                                                       Running.get(),
                                                       RunModelsForm.get(),
                                                       ShowForcedNodes.get(),
                                                       ForceNodesMenu.get(),
                                                       InitialSolutionForm.get(),
                                                       EditorForm.get(),
                                                       LagCovSetting.get(),
                                                       MedCovSetting.get(),
                                                       FixCovSetting.get(),
                                                       ShowLagCovSettings.get(),
                                                       ShowMedLagSettings.get(),
                                                       ShowFixLagSettings.get(),
                                                       GAForm.get(),
                                                       GAProgForm.get(),
                                                       ShowGAInputs.get(),
                                                       KovexReport.get(),
                                                       ExchangeForm.get(),
                                                       RunTradeoffForm.get(),
                                                       ShowResultsForm.get(),
                                                       ForceAssignments.get(),
                                                       KovaParamForm.get(),
                                                       KovexCovSetting.get(),
                                                       ShowKovexLagSettings.get(),
                                                       SearchProgressForm.get(),
                                                       Trades.get(),
                                                       TradesBar.get(),
                                                       Map.get()})
    placement.Manage(form);
  // Each ring ReportForm is managed as well.
  for (auto& [name, form] : ReportForms) placement.Manage(form.get());

  // Progress routing: the heuristic form's box takes the text lines, the Lagrangian form shows
  // Lagrangian and exchange displays and holds the gauge, and the search form shows search
  // displays.
  ui::QtProgress& progress = services.progress;
  progress.Set_Line_List(HeuristicProgressForm->ProgressBox);
  progress.Set_Lagrangian_View(
      [this](const suite::LagrangianDisplay& d) { LagProgForm->Show_Display(d); });
  progress.Set_Gauge_Widget(LagProgForm->Gauge);
  progress.Set_Exchange_View(
      [this](const suite::ExchangeDisplay& d) { LagProgForm->Show_Exchange(d); });
  progress.Set_Search_View(
      [this](const suite::SearchDisplay& d) { SearchProgressForm->Show_Search(d); });
}

// Each lambda held by services.progress calls a form, so its view is set to null before that form
// goes: the search view before SearchProgressForm, and the Lagrangian and exchange views before
// LagProgForm.
LocavantForms::~LocavantForms() {
  RunTradeoffForm.reset();
  services.genetic = nullptr;
  Map.reset();
  TradesBar.reset();
  Trades.reset();
  ExchangeForm.reset();
  ForceAssignments.reset();
  // The ring ReportForms go before the results form and the forms built ahead of them.
  ReportForms.clear();
  KovexReport.reset();
  ShowResultsForm.reset();
  services.progress.Set_Search_View(nullptr);
  SearchProgressForm.reset();
  ShowKovexLagSettings.reset();
  KovexCovSetting.reset();
  KovaParamForm.reset();
  ShowGAInputs.reset();
  GAProgForm.reset();
  GAForm.reset();
  ShowFixLagSettings.reset();
  ShowMedLagSettings.reset();
  ShowLagCovSettings.reset();
  FixCovSetting.reset();
  MedCovSetting.reset();
  LagCovSetting.reset();
  services.progress.Set_Lagrangian_View(nullptr);
  services.progress.Set_Exchange_View(nullptr);
  EditorForm.reset();
  InitialSolutionForm.reset();
  ForceNodesMenu.reset();
  ShowForcedNodes.reset();
  RunModelsForm.reset();
  Running.reset();
  HeuristicProgressForm.reset();
  LagProgForm.reset();
  ParameterForm.reset();
  AboutBox.reset();
  LoadDataForm.reset();
  // The main form is destroyed last, after every form that could call back into it.
  LocavantMain.reset();
}

std::function<void()> LocavantForms::Opener(Step step) const {
  if (const auto it = StandIns.find(step); it != StandIns.end()) return it->second;
  switch (step) {
    case Step::About:
      return [this] { AboutBox->show(); };
    case Step::LoadData:
      return [this] { LoadDataForm->show(); };
    case Step::EditData:
      return [this] { EditorForm->Show_Editor(true); };
    case Step::ViewData:
      return [this] { EditorForm->Show_Editor(false); };
    case Step::SetParameters:
      return [this] { ParameterForm->show(); };
    case Step::ForceNodes:
      return [this] { Show_On_Top(*ForceNodesMenu); };
    case Step::InitialSolution:
      return [this] { Show_On_Top(*InitialSolutionForm); };
    case Step::ForcedNodesReport:
      return [this] {
        // The forced-nodes report's caller is set to 'I' here, and to 'S' when the results step or
        // Open_Report opens it.
        ShowForcedNodes->FORCED_REPORT_CALLER = 'I';
        Show_On_Top(*ShowForcedNodes);
      };
    case Step::RunModels:
      return [this] {
        // The flag is set before show, so it is already in effect when the form opens.
        RunModelsForm->RebuildOnShow = true;
        RunModelsForm->show();
      };
    case Step::BackToRunModels:
      return [this] { Show_On_Top(*RunModelsForm); };
    case Step::LagrangianSettings:
      // The settings of the model chosen on the run form; the integrated model has its own.
      switch (problem.MODEL_CODE) {
        case kPMedian:
        case kCoveringMedianTradeoff:
          return [this] { Show_On_Top(*MedCovSetting); };
        case kFixedCharge:
          return [this] { Show_On_Top(*FixCovSetting); };
        case kIlm:
          return [this] { Show_On_Top(*KovexCovSetting); };
        default:
          return [this] { Show_On_Top(*LagCovSetting); };
      }
    case Step::GeneticSettings:
      return [this] { Show_On_Top(*GAForm); };
    case Step::Results:
      return [this] {
        ShowForcedNodes->FORCED_REPORT_CALLER = 'S';
        Show_On_Top(*ShowResultsForm);
      };
    case Step::ForceAssignments:
      return [this] { Show_On_Top(*ForceAssignments); };
    case Step::LagrangianSettingsReport:
      // The settings of the model that made the held solution.
      switch (problem.SOLVED_MODEL) {
        case kPMedian:
        case kCoveringMedianTradeoff:
          return [this] { Show_On_Top(*ShowMedLagSettings); };
        case kFixedCharge:
          return [this] { Show_On_Top(*ShowFixLagSettings); };
        case kIlm:
          return [this] { Show_On_Top(*ShowKovexLagSettings); };
        default:
          return [this] { Show_On_Top(*ShowLagCovSettings); };
      }
    case Step::Tradeoff:
      return [this] { RunTradeoffForm->show(); };
    case Step::TradeoffReport:
      return [this] {
        // The held model's tradeoff report; the results menu refuses when there is none.
        for (const RingEntry& e : Report_Ring())
          if (std::string_view(e.cli_name) == "tradeoff" && e.present(problem)) {
            if (QWidget* report = Report_Form(e.form)) Show_On_Top(*report);
            return;
          }
        // Each refusal line becomes its own warning.
        for (const std::string& warning : Tradeoff_Refusal(problem)) dialogs.Warning(warning);
      };
    case Step::SaveTradeoffCurve:
      return [this] { Save_Tradeoff_Curve(problem, dialogs, Program_File()); };
    case Step::SaveMappingData:
      return [this] { Save_Mapping_Data(problem, dialogs); };
    case Step::IlmParameters:
      return [this] { Show_On_Top(*KovaParamForm); };
    case Step::TradeoffGraph:
      return [this] { Trades->Open_From_Results(); };
    case Step::BackToTradeoffGraph:
      return [this] { Show_On_Top(*Trades); };
    case Step::Map:
      return [this] {
        Map->state.From_Tradeoff_Graph = false;
        Map->state.Map_Type = kNormalMap;
        Show_On_Top(*Map);
      };
    case Step::Exchange:
      return [this] { Show_On_Top(*ExchangeForm); };
  }
  // Every case returns, so only a Step value outside the enumerators reaches here; the empty
  // function makes Available false and Open report the step unavailable.
  return {};
}

bool LocavantForms::Available(Step step) const {
  // The opener is built only to test it; nothing is shown.
  return static_cast<bool>(Opener(step));
}

bool LocavantForms::Open(Step step) {
  const std::function<void()> open = Opener(step);
  if (!open) {
    // An unavailable step gives an information message instead of opening anything.
    dialogs.Information(kStepUnavailable);
    return false;
  }
  open();
  return true;
}

QWidget* LocavantForms::Report_Form(const std::string& form) const {
  // Three classes are served by their own forms; any other class is looked up in ReportForms.
  if (form == "TShowForcedNodes") return ShowForcedNodes.get();
  if (form == "TShowGAInputs") return ShowGAInputs.get();
  if (form == "TKovexReport") return KovexReport.get();
  const auto it = ReportForms.find(form);
  return it == ReportForms.end() ? nullptr : it->second.get();
}

bool LocavantForms::Open_Report(const std::string& form) {
  QWidget* report = Report_Form(form);
  // An unknown class reports the step unavailable and brings the results form back on top.
  if (report == nullptr) {
    dialogs.Information(kStepUnavailable);
    Show_On_Top(*ShowResultsForm);
    return false;
  }
  // Any route through here marks the forced-nodes report as called from the results.
  if (report == ShowForcedNodes.get()) ShowForcedNodes->FORCED_REPORT_CALLER = 'S';
  Show_On_Top(*report);
  return true;
}

// Finds the entry of class form, asks Next_Report for a positive direction or Last_Report
// otherwise, and opens that entry's form; a class not in the ring does nothing.
void LocavantForms::Ring_Step(const char* form, int direction) {
  for (const RingEntry& entry : Report_Ring())
    if (std::string(entry.form) == form) {
      const ReportId next =
          direction > 0 ? Next_Report(problem, entry.id) : Last_Report(problem, entry.id);
      Open_Report(Ring_Entry(next).form);
      return;
    }
}

void LocavantForms::Show_Main_Menu() {
  LocavantMain->Show_Menu();
}

// Nothing to hide in this registry.
void LocavantForms::Hide_Diagnostics() {}

void LocavantForms::Enable_Parameters(bool enabled) {
  LocavantMain->SetParameters->setEnabled(enabled);
}

// Editing and viewing data are enabled and disabled together.
void LocavantForms::Enable_Data_Views(bool enabled) {
  LocavantMain->EditButton->setEnabled(enabled);
  LocavantMain->ViewData->setEnabled(enabled);
}

void LocavantForms::Enable_Runs(bool enabled) {
  LocavantMain->Enable_Runs(enabled);
}

// The answer is the RunModels button's own state, not a separate flag.
bool LocavantForms::Runs_Enabled() const {
  return LocavantMain->RunModels->isEnabled();
}

// The exchange button is set apart from the other results controls.
void LocavantForms::Enable_Results(bool results, bool exchange) {
  LocavantMain->Enable_Results(results);
  LocavantMain->ExchangeSites->setEnabled(exchange);
}

// The answer is the DisplayResults button's state.
bool LocavantForms::Results_Enabled() const {
  return LocavantMain->DisplayResults->isEnabled();
}

void LocavantForms::Show_Background(bool shown) {
  LocavantMain->Show_Background(shown);
}

void LocavantForms::Forget_Coverage() {
  // Clearing the flag makes the parameter form treat coverage as not entered.
  ParameterForm->CoverageEntered = false;
}

}  // namespace locavant
