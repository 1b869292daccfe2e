#pragma once
// Every form of locavant, created once at program start (the main form first) and kept until
// the program ends, and the navigation between them: a form asks for a step, the registry
// shows the form that serves it.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/interaction.h"
#include "locavant/forms/form_context.h"
#include "locavant/problem/problem.h"
#include "ui/placement.h"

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
class TLagCovSetting;
class TMedCovSetting;
class TFixCovSetting;
class TShowLagCovSettings;
class TShowMedLagSettings;
class TShowFixLagSettings;
class TGAForm;
class TGAProgForm;
class TShowGAInputs;
class TKovexReport;
class TExchangeForm;
class TRunTradeoffForm;
class TShowResultsForm;
class TForceAssignments;
class ReportForm;
class TKovaParamForm;
class TKovexCovSetting;
class TShowKovexLagSettings;
class TProgressForm;
class TMap;
class TTrades;
class TTradesBar;

class LocavantForms : public Navigation {
 public:
  LocavantForms(Problem& problem, suite::Dialogs& dialogs, suite::Clock& clock);
  ~LocavantForms() override;
  LocavantForms(const LocavantForms&) = delete;
  LocavantForms& operator=(const LocavantForms&) = delete;

  FormContext services;
  Problem& problem;
  suite::Dialogs& dialogs;
  // Where every window opens: centred over the main form, then where the user left it.
  ui::FormPlacement placement;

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
  std::unique_ptr<TLagCovSetting> LagCovSetting;
  std::unique_ptr<TMedCovSetting> MedCovSetting;
  std::unique_ptr<TFixCovSetting> FixCovSetting;
  // The read-only settings reports, opened from the results.
  std::unique_ptr<TShowLagCovSettings> ShowLagCovSettings;
  std::unique_ptr<TShowMedLagSettings> ShowMedLagSettings;
  std::unique_ptr<TShowFixLagSettings> ShowFixLagSettings;
  std::unique_ptr<TGAForm> GAForm;
  std::unique_ptr<TGAProgForm> GAProgForm;
  std::unique_ptr<TShowGAInputs> ShowGAInputs;
  std::unique_ptr<TExchangeForm> ExchangeForm;
  std::unique_ptr<TRunTradeoffForm> RunTradeoffForm;
  std::unique_ptr<TShowResultsForm> ShowResultsForm;
  // The list reports of the results ring, one per ring entry that no other form serves, by
  // form class name.
  std::map<std::string, std::unique_ptr<ReportForm>> ReportForms;
  std::unique_ptr<TForceAssignments> ForceAssignments;
  // The integrated inventory/location model: cost form, settings, settings report and the
  // progress form of its end searches.
  std::unique_ptr<TKovaParamForm> KovaParamForm;
  std::unique_ptr<TKovexCovSetting> KovexCovSetting;
  std::unique_ptr<TShowKovexLagSettings> ShowKovexLagSettings;
  std::unique_ptr<TProgressForm> SearchProgressForm;
  // The integrated model's cost summary, its own two-panel report in the ring.
  std::unique_ptr<TKovexReport> KovexReport;
  std::unique_ptr<TTrades> Trades;
  std::unique_ptr<TTradesBar> TradesBar;
  std::unique_ptr<TMap> Map;

  // A step served by a stand-in instead of its form (tests watch the navigation this way; a
  // stand-in also makes a step available whose form is not built).
  std::map<Step, std::function<void()>> StandIns;

  bool Open(Step step) override;
  bool Available(Step step) const override;
  bool Open_Report(const std::string& form) override;
  // The form that shows the ring's report of class `form`, or null.
  QWidget* Report_Form(const std::string& form) const;
  void Show_Main_Menu() override;
  void Hide_Diagnostics() override;
  void Enable_Parameters(bool enabled) override;
  void Enable_Data_Views(bool enabled) override;
  void Enable_Runs(bool enabled) override;
  bool Runs_Enabled() const override;
  using Navigation::Enable_Results;
  void Enable_Results(bool results, bool exchange) override;
  bool Results_Enabled() const override;
  void Show_Background(bool shown) override;
  void Forget_Coverage() override;

 private:
  // The form that serves a step, or nothing when the step's form is not part of this build.
  std::function<void()> Opener(Step step) const;
  // The report after (+1) or before (-1) the report of class `form` in the results ring.
  void Ring_Step(const char* form, int direction);
};

}  // namespace locavant
