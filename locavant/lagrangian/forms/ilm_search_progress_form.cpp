/*
 * Shows the integrated model's end-search progress, a swap message and two gauges, all set
 * together by Show_Search from one SearchDisplay.
 */
#include "locavant/lagrangian/forms/ilm_search_progress_form.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/gauge.h"

namespace locavant {

TProgressForm::TProgressForm() {
  setObjectName("TProgressForm");
  setWindowTitle("Search Progress Form");
  auto* grid = new QGridLayout(this);
  FoundSwap = new QLabel(this);
  FoundSwap->setObjectName("FoundSwap");
  Prog1 = new ui::Gauge(this);
  Prog1->setObjectName("Prog1");
  Prog2 = new ui::Gauge(this);
  Prog2->setObjectName("Prog2");
  grid->addWidget(FoundSwap, 0, 0, 1, 2);
  grid->addWidget(new QLabel("Nodes IN solution", this), 1, 0);
  grid->addWidget(Prog1, 1, 1);
  grid->addWidget(new QLabel("Nodes OUT of solution", this), 2, 0);
  grid->addWidget(Prog2, 2, 1);
}

void TProgressForm::Show_Search(const suite::SearchDisplay& display) {
  // A display that is not visible hides the form and leaves its old texts and gauges as they were.
  if (!display.visible) {
    hide();
    return;
  }
  FoundSwap->setText(QString::fromStdString(display.found_swap));
  Prog1->Set_Percent(display.in_percent);
  Prog2->Set_Percent(display.out_percent);
  // show is called only when hidden, so repeated updates just refresh the values.
  if (!isVisible()) show();
}

}  // namespace locavant
