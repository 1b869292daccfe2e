#pragma once
// The add menu: nodes or links by hand.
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

class TAddMenuForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TAddMenuForm(FormContext& context);

  QPushButton* NodeButton;
  QPushButton* LinkButton;
  QPushButton* QuitButton;

  // "Add &Link" enabled exactly when there are two nodes or more.
  void Update_Link_Button();

  void NodeButtonClick();
  void LinkButtonClick();
  void QuitButtonClick();

 protected:
  void On_Show() override;

 private:
  FormContext& context_;
};

}  // namespace flowbench
