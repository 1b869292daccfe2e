#include "locavant/shell/forms/running_form.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "ui/progress_window.h"

namespace locavant {

TRunning::TRunning(FormContext& forms) : QWidget(nullptr), forms_(forms) {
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

void TRunning::closeEvent(QCloseEvent* event) {
  if (!forms_.progress.Running()) {
    event->accept();
    return;
  }
  event->ignore();
  ui::Refuse_Close(*this, nullptr, "", forms_.dialogs);
}

}  // namespace locavant
