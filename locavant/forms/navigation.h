#pragma once
// How a locavant form reaches the other forms: the steps it can open and the main menu's
// enabling table. The program's registry of forms (app/) implements it; forms never name one
// another's classes across subsystems.
#include <string>

namespace locavant {

// The message for a step whose form is not part of this build.
inline constexpr const char* kStepUnavailable = "This step is not available in this version.";

// The forms a step form can open.
enum class Step {
  About,
  LoadData,
  EditData,  // the data editor, edit mode
  ViewData,  // the data editor, view only
  SetParameters,
  ForceNodes,          // over the parameter form
  InitialSolution,     // over the parameter form
  ForcedNodesReport,   // from the initial-solution form
  RunModels,           // from the main menu: the numbers to locate start over
  BackToRunModels,     // back from a settings form: the run form keeps what was entered
  LagrangianSettings,  // for the model chosen on the run form
  IlmParameters,       // parameters of the integrated model
  GeneticSettings,
  Tradeoff,
  Results,
  TradeoffGraph,        // from the results menu: the line chart, drawn in stairs
  BackToTradeoffGraph,  // from the map: the line chart as it was left
  Map,
  Exchange,
  ForceAssignments,          // from the results menu
  LagrangianSettingsReport,  // the settings of the held solution's run, from the basic report
  TradeoffReport,            // the held tradeoff's report
  SaveTradeoffCurve,
  SaveMappingData,
};

class Navigation {
 public:
  virtual ~Navigation() = default;

  // Shows the form of `step` above the others. False, after kStepUnavailable, when the step's
  // form is not part of this build.
  virtual bool Open(Step step) = 0;
  // The step's form is part of this build.
  virtual bool Available(Step step) const = 0;
  // Shows the report of the results ring whose form class is `form` (the ring's entry). False,
  // after kStepUnavailable, when that report is not part of this build.
  virtual bool Open_Report(const std::string& form) = 0;
  // The main menu comes back when a step form closes.
  virtual void Show_Main_Menu() = 0;
  // Hides the diagnostic forms of an earlier run before a new one.
  virtual void Hide_Diagnostics() = 0;

  // Rows of the main menu's enabling table, which is the workflow state.
  virtual void Enable_Parameters(bool enabled) = 0;  // Set Parameters
  virtual void Enable_Data_Views(bool enabled) = 0;  // Edit Data and View Data
  virtual void Enable_Runs(bool enabled) = 0;        // Run Models, Tradeoff Curves
  virtual bool Runs_Enabled() const = 0;
  // Display Results and Map Results follow `results`, Exchange Sites `exchange`.
  virtual void Enable_Results(bool results, bool exchange) = 0;
  void Enable_Results(bool enabled) { Enable_Results(enabled, enabled); }
  virtual bool Results_Enabled() const = 0;
  virtual void Show_Background(bool shown) = 0;

  // New data were loaded: the coverage distance must be entered again.
  virtual void Forget_Coverage() = 0;
};

}  // namespace locavant
