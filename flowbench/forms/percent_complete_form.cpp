/*
 * Builds the gauge and its centred percent label in one column. It then hands both widgets to the
 * context's progress object, so progress updates sent through the context land on them.
 */
#include "flowbench/forms/percent_complete_form.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/gauge.h"
#include "ui/qt_progress.h"

namespace flowbench {

TPercentCompleteForm::TPercentCompleteForm(FormContext& context) {
  setObjectName(QStringLiteral("PercentCompleteForm"));
  setWindowTitle(QStringLiteral("Percent Complete Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 20, 24, 20);
  Gauge = new ui::Gauge(this);
  Gauge->setObjectName(QStringLiteral("Gauge"));
  Gauge->setMinimumWidth(320);
  column->addWidget(Gauge);
  PercentLabel = new QLabel(QStringLiteral("0.00000% Complete"), this);
  PercentLabel->setObjectName(QStringLiteral("PercentLabel"));
  PercentLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(PercentLabel);
  // Until these two calls run, the context's progress object has no widgets from this form to
  // update.
  context.progress.Set_Gauge_Widget(Gauge);
  context.progress.Set_Gauge_Label(PercentLabel);
}

}  // namespace flowbench
