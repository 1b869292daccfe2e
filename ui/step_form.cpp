#include "ui/step_form.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace ui {

void StepForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) On_Show();
}

void StepForm::closeEvent(QCloseEvent* event) {
  if (On_Close_Box())
    event->accept();
  else
    event->ignore();
}

}  // namespace ui
