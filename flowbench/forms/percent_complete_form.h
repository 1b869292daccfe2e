#pragma once
// The percent-complete gauge shown while the solver works.
#include <QWidget>

#include "flowbench/forms/form_context.h"

class QLabel;

namespace ui {
class Gauge;
}

namespace flowbench {

class TPercentCompleteForm : public QWidget {
  Q_OBJECT

 public:
  explicit TPercentCompleteForm(FormContext& context);

  ui::Gauge* Gauge;
  QLabel* PercentLabel;
};

}  // namespace flowbench
