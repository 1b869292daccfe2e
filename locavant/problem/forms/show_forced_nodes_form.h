#pragma once
// The forced-nodes report: the nodes forced into the solution, excluded from it and in the
// initial solution. Part of the results ring, and also opened from the initial-solution form.
#include <QWidget>
#include <functional>
#include "ui/step_form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace locavant {

struct FormContext;

class TShowForcedNodes : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TShowForcedNodes(FormContext& forms);

  QLabel* ForcedLabel;
  QListWidget* ForcedList;
  QLabel* ExcludedLabel;
  QListWidget* ExcludedList;
  QLabel* InitialLabel;
  QListWidget* InitialList;
  QPushButton* NextReport;
  QPushButton* LastReport;
  QPushButton* CancelButton;
  QPushButton* PrintButton;

  // 'S' when opened from the results ring, 'I' when from the initial-solution form.
  char FORCED_REPORT_CALLER = 'S';

  // The results subsystem's side of the ring; this report has already hidden itself.
  std::function<void()> ShowNextReport;
  std::function<void()> ShowLastReport;

  void FormActivate();
  void NextReportClick();
  void LastReportClick();
  void CancelButtonClick();
  void PrintButtonClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  void Go(const std::function<void()>& target);

  FormContext& forms_;
};

}  // namespace locavant
