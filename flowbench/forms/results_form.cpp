/*
 * Builds the results window, with the link and node lists, kilter warnings and total cost on the
 * left and the filter, order, print and quit controls on the right. Every redraw goes through
 * Show_Lists, which asks Results_Lists for the lines in the chosen order and filter and keeps them
 * in lists_. The order buttons pass a new order, while the radios reuse the stored order_.
 */
#include "flowbench/forms/results_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "flowbench/forms/list_style.h"
#include "ui/text_printer.h"

namespace flowbench {

TResultsForm::TResultsForm(FormContext& context) : context_(context) {
  setObjectName(QStringLiteral("ResultsForm"));
  setWindowTitle(QStringLiteral("FLOWBENCH Results Form"));
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(16, 14, 16, 14);
  outer->setSpacing(14);

  auto* lists = new QVBoxLayout;
  LinkHeading = new QLabel(QString::fromLatin1(kResultsLinkHeading), this);
  Use_List_Font(LinkHeading);
  lists->addWidget(LinkHeading);
  LinkList = new QListWidget(this);
  LinkList->setObjectName(QStringLiteral("LinkList"));
  Use_List_Font(LinkList, 78);
  // The link list takes three parts of any spare height to the node list's two.
  lists->addWidget(LinkList, 3);
  KilterNote = new QLabel(QString::fromLatin1(kOutOfKilterNote), this);
  KilterNote->setObjectName(QStringLiteral("KilterNote"));
  KilterNote->setStyleSheet(QStringLiteral("color: #b91c1c;"));
  lists->addWidget(KilterNote);
  NodeHeading = new QLabel(QString::fromLatin1(kResultsNodeHeading), this);
  Use_List_Font(NodeHeading);
  lists->addWidget(NodeHeading);
  NodeList = new QListWidget(this);
  NodeList->setObjectName(QStringLiteral("NodeList"));
  Use_List_Font(NodeList, 30);
  lists->addWidget(NodeList, 2);
  Kilter_Warning = new QLabel(QString::fromLatin1(kNotInKilter), this);
  Kilter_Warning->setObjectName(QStringLiteral("KilterWarning"));
  Kilter_Warning->setStyleSheet(QStringLiteral("color: #b91c1c; font-weight: bold;"));
  lists->addWidget(Kilter_Warning);
  CostLabel = new QLabel(this);
  CostLabel->setObjectName(QStringLiteral("CostLabel"));
  // The total cost is shown bold at 1.3 times the label's default point size.
  QFont big = CostLabel->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  CostLabel->setFont(big);
  lists->addWidget(CostLabel);
  outer->addLayout(lists, 1);

  auto* controls = new QVBoxLayout;
  LinkSelector = new QGroupBox(QStringLiteral("Select Links to Show"), this);
  LinkSelector->setObjectName(QStringLiteral("LinkSelector"));
  auto* radios = new QVBoxLayout(LinkSelector);
  AllLinks = new QRadioButton(QStringLiteral("&All links"), LinkSelector);
  AllLinks->setObjectName(QStringLiteral("AllLinks"));
  NonZeroLinks = new QRadioButton(QStringLiteral("&Non-zero flow links only"), LinkSelector);
  NonZeroLinks->setObjectName(QStringLiteral("NonZeroLinks"));
  // The two radios share a parent, so Qt keeps them mutually exclusive, and the form starts with
  // every link shown.
  AllLinks->setChecked(true);
  radios->addWidget(AllLinks);
  radios->addWidget(NonZeroLinks);
  controls->addWidget(LinkSelector);
  // Creates a button, names it for lookup by object name and appends it to the control column in
  // call order.
  auto button = [&](QPushButton*& b, const char* name, const char* caption) {
    b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    controls->addWidget(b);
  };
  button(InputOrderButton, "InputOrderButton", "Display in &Input Order");
  button(OriginOrderButton, "OriginOrderButton", "Display in &Origin Order");
  button(DestinationOrderButton, "DestinationOrderButton", "Display in &Dest Order");
  controls->addSpacing(12);
  button(PrintButton, "PrintButton", "&Print Lists");
  // The stretch pushes Quit to the bottom, apart from the other buttons.
  controls->addStretch();
  button(QuitButton, "QuitButton", "&Quit");
  outer->addLayout(controls);
  resize(1020, 640);

  // Both radios share one handler, which redraws in the current order and reads the filter state
  // inside Show_Lists.
  connect(AllLinks, &QRadioButton::clicked, this, &TResultsForm::LinkSelectorClick);
  connect(NonZeroLinks, &QRadioButton::clicked, this, &TResultsForm::LinkSelectorClick);
  connect(InputOrderButton, &QPushButton::clicked, this, &TResultsForm::InputOrderButtonClick);
  connect(OriginOrderButton, &QPushButton::clicked, this, &TResultsForm::OriginOrderButtonClick);
  connect(DestinationOrderButton, &QPushButton::clicked, this,
          &TResultsForm::DestinationOrderButtonClick);
  connect(PrintButton, &QPushButton::clicked, this, &TResultsForm::PrintButtonClick);
  connect(QuitButton, &QPushButton::clicked, this, &TResultsForm::QuitButtonClick);
}

// Each showing first reports the network to Results_Shown, then resets the view to origin order,
// whatever order was chosen last time.
void TResultsForm::On_Show() {
  Results_Shown(context_.network);
  Show_Lists(ListOrder::Origin);
}

void TResultsForm::Show_Lists(ListOrder order) {
  // Stored before the rebuild, so a later radio click redraws in this same order.
  order_ = order;
  // Kept in lists_ rather than only on screen, because printing reuses these exact lines.
  lists_ = Results_Lists(context_.network, order, NonZeroLinks->isChecked());
  LinkList->clear();
  for (const auto& l : lists_.links) LinkList->addItem(QString::fromStdString(l));
  NodeList->clear();
  for (const auto& l : lists_.nodes) NodeList->addItem(QString::fromStdString(l));
  CostLabel->setText(QString::fromStdString(lists_.cost_label));
  // Both warnings appear and vanish together on the one flag from the lists.
  KilterNote->setVisible(lists_.Kilter_Warning());
  Kilter_Warning->setVisible(lists_.Kilter_Warning());
}

void TResultsForm::LinkSelectorClick() {
  Show_Lists(order_);
}

void TResultsForm::InputOrderButtonClick() {
  Show_Lists(ListOrder::Input);
}

void TResultsForm::OriginOrderButtonClick() {
  Show_Lists(ListOrder::Origin);
}

void TResultsForm::DestinationOrderButtonClick() {
  Show_Lists(ListOrder::Destination);
}

// Nothing is rebuilt here, so the printout has the order and filter of the last Show_Lists call.
void TResultsForm::PrintButtonClick() {
  context_.printer.Print(Results_Document(lists_));
}

void TResultsForm::QuitButtonClick() {
  // Hides this form before handing control to the main menu through the shared navigation.
  hide();
  context_.navigation.Show_Main_Menu();
}

}  // namespace flowbench
