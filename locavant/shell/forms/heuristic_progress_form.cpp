/*
 * Builds the window that lists the lines of a heuristic run: a styled list fills the window, with
 * a close note, a status label and an OK button beneath it. The progress object writes its lines
 * straight into this list (see LocavantForms). FormShow empties the list on each show. The close
 * box is refused while the progress reports a run.
 */
#include "locavant/shell/forms/heuristic_progress_form.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "ui/progress_window.h"

namespace locavant {

THeuristicProgressForm::THeuristicProgressForm(FormContext& forms)
    : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("HeuristicProgressForm"));
  setWindowTitle(QStringLiteral("Heuristic Progress Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 14, 14, 12);
  ProgressBox = new QListWidget(this);
  ProgressBox->setObjectName(QStringLiteral("ProgressBox"));
  ProgressBox->setFont(ui::Fixed_Font(true));
  ProgressBox->setStyleSheet(QStringLiteral(
      "QListWidget { background: #000080; color: yellow; border-radius: 4px; padding: 4px; }"
      "QListWidget::item:selected { background: #1d4ed8; color: yellow; }"));
  ProgressBox->setMinimumSize(640, 360);
  column->addWidget(ProgressBox, 1);
  CloseNote = ui::Make_Close_Note(this);
  column->addWidget(CloseNote);
  auto* bottom = new QHBoxLayout;
  StatusLabel = new QLabel(this);
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  OKButton = new QPushButton(QStringLiteral("&Ok"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  bottom->addWidget(StatusLabel, 1);
  bottom->addWidget(OKButton);
  column->addLayout(bottom);
  connect(OKButton, &QPushButton::clicked, this, &THeuristicProgressForm::OKButtonClick);
  // Status and OK start hidden, and FormShow hides them again on each show; this form never shows
  // them itself.
  StatusLabel->hide();
  OKButton->hide();
}

void THeuristicProgressForm::On_Show() {
  FormShow();
}

bool THeuristicProgressForm::On_Close_Box() {
  // With no run the close goes ahead; during one, Refuse_Close shows kHeuristicCloseNote and the
  // window stays.
  if (!forms_.progress.Running()) return true;
  ui::Refuse_Close(*this, CloseNote, kHeuristicCloseNote, forms_.dialogs);
  return false;
}

void THeuristicProgressForm::FormShow() {
  CloseNote->hide();
  ProgressBox->clear();
  // Row -1 leaves no item current, so no row stays highlighted from an earlier run.
  ProgressBox->setCurrentRow(-1);
  StatusLabel->setStyleSheet(QStringLiteral("color: white;"));
  StatusLabel->hide();
  OKButton->hide();
}

void THeuristicProgressForm::OKButtonClick() {
  hide();
}

}  // namespace locavant
