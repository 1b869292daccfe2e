#pragma once
// Every form of locavant, created once at program start (the main form first) and kept until
// the program ends, with what the forms share: the problem, the dialogs, the progress, the
// printer, the clock and the hints switch. Forms reach each other through this object.
#include <functional>
#include <memory>
#include <string>

#include "common/interaction.h"
#include "locavant/problem/problem.h"
#include "locavant/shell/run_context.h"
#include "ui/hints.h"
#include "ui/qt_progress.h"
#include "ui/text_printer.h"

namespace locavant {

class TLocavantMain;
class TLoadDataForm;
class TAboutBox;
class TParameterForm;
class TLagProgForm;
class THeuristicProgressForm;
class TRunning;
class TRunModelsForm;
class TShowForcedNodes;
class TForceNodesMenu;
class TInitialSolutionForm;
class TEditorForm;

class LocavantForms {
 public:
  LocavantForms(Problem& problem, suite::Dialogs& dialogs, suite::Clock& clock);
  ~LocavantForms();
  LocavantForms(const LocavantForms&) = delete;
  LocavantForms& operator=(const LocavantForms&) = delete;

  Problem& problem;
  suite::Dialogs& dialogs;
  suite::Clock& clock;
  ui::QtProgress progress;
  ui::QtPrinter printer;
  ui::Hints hints;
  RunContext Context() { return {dialogs, progress, clock}; }

  std::unique_ptr<TLocavantMain> LocavantMain;
  std::unique_ptr<TLoadDataForm> LoadDataForm;
  std::unique_ptr<TAboutBox> AboutBox;
  std::unique_ptr<TParameterForm> ParameterForm;
  std::unique_ptr<TLagProgForm> LagProgForm;
  std::unique_ptr<THeuristicProgressForm> HeuristicProgressForm;
  std::unique_ptr<TRunning> Running;
  std::unique_ptr<TRunModelsForm> RunModelsForm;
  std::unique_ptr<TShowForcedNodes> ShowForcedNodes;
  std::unique_ptr<TForceNodesMenu> ForceNodesMenu;
  std::unique_ptr<TInitialSolutionForm> InitialSolutionForm;
  std::unique_ptr<TEditorForm> EditorForm;

  // The steps whose forms belong to other subsystems. Each is set when its form is created;
  // the main menu hides itself and calls it. A step left unset is reported as unavailable.
  struct Steps {
    std::function<void()> ShowRunModels;        // TRunModelsForm
    std::function<void()> ShowTradeoff;         // TRunTradeoffForm
    std::function<void()> ShowResults;          // TShowResultsForm
    std::function<void()> ShowMap;              // TMap, opened from the main menu
    std::function<void()> ShowExchange;         // TExchangeForm
    std::function<void(bool edit)> ShowEditor;  // TEditorForm, edit or view only
    std::function<void()> ShowForceNodes;       // TForceNodesMenu, over the parameter form
    std::function<void()> ShowInitialSolution;  // TInitialSolutionForm, over the parameter form
    std::function<void()> HideDiagnostics;      // TErrorForm and TMessageForm
    // Read_Border_File: the chosen border file, empty when the dialog was cancelled.
    std::function<void(const std::string& name)> ReadBorderFile;
  } steps;
};

// The message for a step whose form is not part of this build.
inline constexpr const char* kStepUnavailable = "This step is not available in this version.";

}  // namespace locavant
