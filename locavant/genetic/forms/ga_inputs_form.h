#pragma once
// The report of the last genetic run's settings and statistics, one form of the results ring.
#include <QWidget>
#include <functional>
#include "ui/step_form.h"

class QFormLayout;
class QPushButton;

namespace locavant {

struct FormContext;

class TShowGAInputs final : public ui::StepForm {
 public:
  explicit TShowGAInputs(FormContext& forms);

  QPushButton* LastReport;
  QPushButton* NextReport;
  QPushButton* CancelButton;
  QPushButton* PrintForm;

  // The results subsystem's side of the ring (the basic report before, the location summary
  // after); without them the buttons return to the results menu.
  std::function<void()> ShowNextReport;
  std::function<void()> ShowLastReport;

  // The fields filled again from the last run.
  void Fill();

 protected:
  void On_Show() override;

 private:
  FormContext& forms_;
  QFormLayout* fields_;
};

}  // namespace locavant
