/*
 * Shows the messages from the network check before a run, one list row per message, and returns to
 * the main menu on Ok. Show_Messages replaces the whole list on each call, so messages from an
 * earlier check never remain. Ok hides this form before it asks the navigation for the menu.
 */
#include "flowbench/forms/connectivity_error_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "flowbench/forms/list_style.h"

namespace flowbench {

TConnectivityErrorForm::TConnectivityErrorForm(FormContext& context) : context_(context) {
  setObjectName(QStringLiteral("ConnectivityErrorForm"));
  setWindowTitle(QStringLiteral("Connectivity Error List Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 16, 18, 16);
  auto* note = new QLabel(QStringLiteral("The network cannot be solved as it stands:"), this);
  column->addWidget(note);
  ErrorList = new QListWidget(this);
  ErrorList->setObjectName(QStringLiteral("ErrorList"));
  // 72 columns of the fixed-pitch font set the list's minimum width, so a message line of that
  // length fits without scrolling sideways.
  Use_List_Font(ErrorList, 72);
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

void TConnectivityErrorForm::Show_Messages(const std::vector<std::string>& messages) {
  // Cleared first, so only the given messages show; an empty vector leaves an empty list.
  ErrorList->clear();
  for (const auto& m : messages) ErrorList->addItem(QString::fromStdString(m));
}

void TConnectivityErrorForm::OkButtonClick() {
  hide();
  context_.navigation.Show_Main_Menu();
}

}  // namespace flowbench
