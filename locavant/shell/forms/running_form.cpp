/*
 * Builds the running notice as one centered, bold label at one and a half times the default font
 * size, and refuses its close box while a run is in progress.
 */
#include "locavant/shell/forms/running_form.h"

#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "ui/progress_window.h"

namespace locavant {

TRunning::TRunning(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("Running"));
  setWindowTitle(QStringLiteral("Locavant is Running ... Hang on ..."));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(36, 28, 36, 28);
  RunningLabel = new QLabel(QStringLiteral("LOCAVANT is Running ..."), this);
  RunningLabel->setObjectName(QStringLiteral("RunningLabel"));
  QFont f = RunningLabel->font();
  f.setPointSizeF(f.pointSizeF() * 1.5);
  f.setBold(true);
  RunningLabel->setFont(f);
  RunningLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(RunningLabel);
}

bool TRunning::On_Close_Box() {
  // With no run in progress the close goes ahead; otherwise the close is passed to Refuse_Close
  // and returning false keeps the notice open.
  if (!forms_.progress.Running()) return true;
  ui::Refuse_Close(*this, nullptr, "", forms_.dialogs);
  return false;
}

}  // namespace locavant
