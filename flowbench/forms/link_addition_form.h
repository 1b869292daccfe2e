/*
 * Declares the link addition form. Its widgets are public members used by the layout code and the
 * handlers. The last values taken from the three integer fields are kept between leaving a field
 * and clicking Add Link.
 */
#pragma once
// Adding and removing links by hand.
#include <QWidget>
#include "ui/step_form.h"

#include "flowbench/forms/form_context.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class NumericEdit;
}

namespace flowbench {

class TLinkAdditionForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TLinkAdditionForm(FormContext& context);

  QListWidget* OriginList;
  QListWidget* DestinationList;
  ui::NumericEdit* CostEdit;
  ui::NumericEdit* LowerEdit;
  ui::NumericEdit* UpperEdit;
  QPushButton* AddLinkButton;
  QPushButton* RemoveLinkButton;
  QPushButton* QuitButton;
  QLabel* LinkHeading;
  QListWidget* LinkTable;

  void CostEditExit();
  void LowerEditExit();
  void UpperEditExit();
  void AddLinkButtonClick();
  void RemoveLinkButtonClick();
  void QuitButtonClick();
  void Refresh();

 protected:
  void On_Show() override;

 private:
  FormContext& context_;
  // Set when a field is left and read by AddLinkButtonClick; On_Show resets all three to 0.
  std::int64_t cost_ = 0, lower_ = 0, upper_ = 0;
};

}  // namespace flowbench
