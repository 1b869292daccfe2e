/*
 * Builds the two windows around a run. One lists the network check's messages, with an Ok button
 * back to the main menu. The other shows a percent gauge with its label. The gauge form registers
 * both widgets with the context's progress object when it is built, so updates sent through the
 * context land on them.
 */
#include "flowbench/forms/run_forms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "flowbench/forms/list_style.h"
#include "ui/gauge.h"
#include "ui/qt_progress.h"

namespace flowbench {

TConnectivityErrorForm::TConnectivityErrorForm(FlowbenchContext& context) : context_(context) {
  setObjectName(QStringLiteral("ConnectivityErrorForm"));
  setWindowTitle(QStringLiteral("Connectivity Error List Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 16, 18, 16);
  auto* note = new QLabel(QStringLiteral("The network cannot be solved as it stands:"), this);
  column->addWidget(note);
  ErrorList = new QListWidget(this);
  ErrorList->setObjectName(QStringLiteral("ErrorList"));
  UseListFont(ErrorList, 72);
  column->addWidget(ErrorList, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OkButton = new QPushButton(QStringLiteral("&Ok"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  buttons->addWidget(OkButton);
  column->addLayout(buttons);
  resize(720, 320);
  connect(OkButton, &QPushButton::clicked, this, &TConnectivityErrorForm::OkButtonClick);
}

// Replaces any earlier messages, and an empty vector leaves the list blank.
void TConnectivityErrorForm::ShowMessages(const std::vector<std::string>& messages) {
  ErrorList->clear();
  for (const auto& m : messages) ErrorList->addItem(QString::fromStdString(m));
}

void TConnectivityErrorForm::OkButtonClick() {
  // Hides the error list, then returns to the main menu through the shared navigation.
  hide();
  context_.navigation.ShowMainMenu();
}

TPercentCompleteForm::TPercentCompleteForm(FlowbenchContext& context) {
  setObjectName(QStringLiteral("PercentCompleteForm"));
  setWindowTitle(QStringLiteral("Percent Complete Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 20, 24, 20);
  Gauge = new ui::Gauge(this);
  Gauge->setObjectName(QStringLiteral("Gauge"));
  Gauge->setMinimumWidth(320);
  column->addWidget(Gauge);
  // Starts at zero percent in five decimals, the text shown before any update arrives.
  PercentLabel = new QLabel(QStringLiteral("0.00000% Complete"), this);
  PercentLabel->setObjectName(QStringLiteral("PercentLabel"));
  PercentLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(PercentLabel);
  context.progress.SetGaugeWidget(Gauge);
  context.progress.SetGaugeLabel(PercentLabel);
}

}  // namespace flowbench
