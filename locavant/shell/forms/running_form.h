#pragma once
// The small "running" notice shown during a run that has no progress display.
#include <QLabel>
#include <QWidget>
#include "ui/step_form.h"

class QCloseEvent;

namespace locavant {

struct FormContext;

class TRunning : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TRunning(FormContext& forms);
  QLabel* RunningLabel;

 protected:
  // Nothing can stop such a run: the notice stays until it ends.
  bool On_Close_Box() override;

 private:
  FormContext& forms_;
};

}  // namespace locavant
