/*
 * Shows the last genetic run's settings and statistics as label and value rows, with four buttons
 * below them. Fill rebuilds the rows from GA_Inputs_Fields on every show. Last Report and Next
 * Report hide the form and call the neighbouring report, or open the results menu when that
 * callback is empty, while Cancel always opens the results menu. Print Form prints
 * GA_Inputs_Report's lines under the window title.
 */
#include "locavant/genetic/forms/ga_inputs_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "locavant/genetic/ga_report.h"

namespace locavant {

TShowGAInputs::TShowGAInputs(FormContext& forms) : forms_(forms) {
  setObjectName("TShowGAInputs");
  setWindowTitle("Genetic Algorithm Parameters");
  auto* layout = new QVBoxLayout(this);
  fields_ = new QFormLayout;
  layout->addLayout(fields_);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  LastReport = new QPushButton("&Last Report", this);
  NextReport = new QPushButton("Next &Report", this);
  CancelButton = new QPushButton("&Cancel", this);
  PrintForm = new QPushButton("&Print Form", this);
  LastReport->setObjectName(QStringLiteral("LastReport"));
  NextReport->setObjectName(QStringLiteral("NextReport"));
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  PrintForm->setObjectName(QStringLiteral("PrintButton"));
  for (QPushButton* b : {LastReport, NextReport, CancelButton, PrintForm}) buttons->addWidget(b);
  // The neighbouring reports of the chain belong to the results menu.
  const auto go = [this](const std::function<void()>& target) {
    hide();
    if (target)
      target();
    else
      forms_.navigation.Open(Step::Results);
  };
  // The callback is read at click time, so ShowLastReport and ShowNextReport may be set after
  // construction.
  connect(LastReport, &QPushButton::clicked, this, [this, go] { go(ShowLastReport); });
  connect(NextReport, &QPushButton::clicked, this, [this, go] { go(ShowNextReport); });
  connect(CancelButton, &QPushButton::clicked, this, [go] { go(nullptr); });
  connect(PrintForm, &QPushButton::clicked, this, [this] {
    suite::PrintDocument doc;
    doc.title = windowTitle().toStdString();
    for (const auto& line : GA_Inputs_Report(forms_.problem)) doc.lines.push_back({line});
    forms_.printer.Print(doc);
  });
  // Controls appear as the steps enable: their room is kept from the start.
  Keep_Room_For_Later_Steps();
}

void TShowGAInputs::Fill() {
  while (fields_->rowCount() > 0) fields_->removeRow(0);
  for (const ReportField& f : GA_Inputs_Fields(forms_.problem)) {
    auto* value = new QLabel(QString::fromStdString(f.value), this);
    // The unused target keeps its label but hides its empty value.
    value->setVisible(f.value_visible);
    fields_->addRow(QString::fromStdString(f.label), value);
  }
}

void TShowGAInputs::On_Show() {
  Fill();
}

}  // namespace locavant
