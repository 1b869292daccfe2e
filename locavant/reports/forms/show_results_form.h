#pragma once
// The results menu: every report of the held solution, the tradeoff report and graph, the
// forced-assignment form and the files written from the results.
#include <QWidget>
#include "ui/step_form.h"

class QMenuBar;
class QPushButton;

namespace locavant {

struct FormContext;
enum class Step;

class TShowResultsForm final : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TShowResultsForm(FormContext& forms);

  QPushButton* BasicSummary;
  QPushButton* ForceSummary;
  QPushButton* LocationSummary;
  QPushButton* ExtendedSummary;
  QPushButton* TradeoffCurve;
  QPushButton* UncoveredSummary;
  QPushButton* AssignedSummary;
  QPushButton* CoverageSummary;
  QPushButton* NTimesSummary;
  QPushButton* GraphTradeoff;
  QPushButton* DominatedNodes;
  QPushButton* AssignmentSummary;
  QPushButton* FixedButton;
  QPushButton* NodeToFacility;
  QPushButton* CoverList;
  QPushButton* UtilizationSummary;
  QPushButton* RequireAssignments;
  QPushButton* SaveSolutionBitBtn;
  QPushButton* SaveTradeoffBitBtn;
  QPushButton* SaveMapBitBtn;
  QPushButton* ExportLayersBitBtn;
  QPushButton* Quit;
  QMenuBar* MainMenu;

  void FormShow();
  // A report button: hides the menu and shows the report whose form class is `form`.
  void ReportClick(const char* form);
  void TradeoffCurveClick();
  void GraphTradeoffClick();
  void RequireAssignmentsClick();
  void SaveSolutionBitBtnClick();
  void SaveTradeoffBitBtnClick();
  void SaveMapBitBtnClick();
  void ExportLayersBitBtnClick();
  void QuitClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  // Hides the menu for the form of `step`; the menu stays when that form is not built.
  void Leave_For(Step step);

  FormContext& forms_;
};

}  // namespace locavant
