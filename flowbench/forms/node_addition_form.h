#pragma once
// Adding and removing nodes by hand.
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

class TNodeAdditionForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TNodeAdditionForm(FormContext& context);
  ~TNodeAdditionForm() override;

  QLineEdit* NameEdit;
  QPushButton* AddNodeButton;
  QPushButton* RemoveNodeButton;
  QPushButton* QuitButton;
  QListWidget* NodeList;
  QLabel* CountLabel;

  // The name typed so far becomes the pending name (its first 10 characters).
  void NameEditExit();
  void AddNodeButtonClick();
  void RemoveNodeButtonClick();
  void QuitButtonClick();
  void Refresh();

 protected:
  void On_Show() override;

 private:
  FormContext& context_;
  std::string pending_name_;
};

}  // namespace flowbench
