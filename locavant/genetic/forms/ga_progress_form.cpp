/*
 * Shows a genetic run as it goes: the generation lines, a percent gauge, the best fitness so far
 * and a closing line on how the run ended. The run calls Start, then Generation once per
 * generation, then Finish. Start clears the previous run and brings the window forward, and
 * Generation only appends, so the list keeps the whole run.
 */
#include "locavant/genetic/forms/ga_progress_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/gauge.h"

namespace locavant {

TGAProgForm::TGAProgForm(QWidget* parent) : QWidget(parent) {
  setObjectName("TGAProgForm");
  setWindowTitle("GA Progress Form");
  auto* layout = new QVBoxLayout(this);
  GAProgBox = new QListWidget(this);
  GAProgBox->setObjectName("GAProgBox");
  GAProgBox->setMinimumSize(360, 260);
  layout->addWidget(GAProgBox);
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  auto* gauge_box = new QVBoxLayout;
  row->addLayout(gauge_box);
  gauge_box->addWidget(new QLabel("Percent Done", this));
  GAProgress = new ui::Gauge(this);
  GAProgress->setObjectName("GAProgress");
  gauge_box->addWidget(GAProgress);
  auto* best_box = new QVBoxLayout;
  row->addLayout(best_box);
  best_box->addWidget(new QLabel("Best GA Value:", this));
  BestGALabel = new QLabel(this);
  BestGALabel->setObjectName("BestGALabel");
  best_box->addWidget(BestGALabel);
  EndLabel = new QLabel(this);
  EndLabel->setObjectName("EndLabel");
  EndLabel->setWordWrap(true);
  layout->addWidget(EndLabel);
}

void TGAProgForm::Start() {
  GAProgBox->clear();
  GAProgress->Set_Percent(0);
  BestGALabel->clear();
  EndLabel->setText("Running ...");
  show();
  raise();
}

void TGAProgForm::Finish(const std::string& text) {
  // The gauge is set to 100 even when the no-improvement or target rule stopped the run short of
  // its limit.
  GAProgress->Set_Percent(100);
  EndLabel->setText(QString::fromStdString(text));
}

void TGAProgForm::Generation(const std::vector<std::string>& lines, int percent,
                             const std::string& best) {
  for (const auto& line : lines) GAProgBox->addItem(QString::fromStdString(line));
  // Making the last row current keeps the newest lines in view.
  GAProgBox->setCurrentRow(GAProgBox->count() - 1);
  GAProgress->Set_Percent(percent);
  BestGALabel->setText(QString::fromStdString(best));
}

}  // namespace locavant
