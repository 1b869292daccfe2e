#pragma once
// Changing or removing links: a link chosen from the list shows its data and kilter state; its
// ends, bounds and cost can be changed and it can be marked for removal at quitting.
#include <QWidget>
#include "ui/step_form.h"

#include "flowbench/forms/form_context.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class NumericEdit;
}

namespace flowbench {

class TChangeForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TChangeForm(FormContext& context);

  QLabel* ListHeading;
  QComboBox* LinkSelector;
  // Read-only fields of the chosen link.
  QLineEdit* LinkNumber;
  QLineEdit* OriginName;
  QLineEdit* DestinationName;
  QLineEdit* LowerBound;
  QLineEdit* ActualFlow;
  QLineEdit* UpperBound;
  QLineEdit* UnitCost;
  QLineEdit* ReducedCost;
  QLineEdit* InKilter;
  QComboBox* NewOrigin;
  QComboBox* NewDestination;
  ui::NumericEdit* LowerEdit;
  ui::NumericEdit* UpperEdit;
  ui::NumericEdit* CostEdit;
  QLabel* RemovalLabel;  // "Link will be removed when you quit"
  QLabel* MarkedLabel;   // "<n> Links Designated for Removal"
  QPushButton* RemoveButton;
  QPushButton* QuitButton;

  bool Something_Changed() const { return something_changed_; }
  bool Removal_Pending() const { return removal_pending_; }

  void LinkSelectorChange();
  void NewOriginChange();
  void NewDestinationChange();
  void RemoveButtonClick();
  void LowerEditExit();
  void UpperEditExit();
  void CostEditExit();
  void QuitButtonClick();

 protected:
  void On_Show() override;

 private:
  int Current() const;  // the chosen link, 0 for none
  void Rebuild_List();
  void Show_Link();
  void Changed();
  FormContext& context_;
  bool something_changed_ = false;
  bool removal_pending_ = false;
  bool filling_ = false;
};

}  // namespace flowbench
