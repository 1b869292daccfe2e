/*
 * A Qt form for changing the open facility sites of the current solution, by hand or by search. It
 * holds the shared FormContext and passes each button's work to the site-exchange functions with
 * the problem, dialogs and a run context. It then redraws through Show_Changed_State, which also
 * notifies SolutionChanged. A hand exchange takes three clicks in order: ExchangeSitesClick lists
 * closed nodes, AddNodeButtonClick keeps the add node and lists open ones, and DropNodeButtonClick
 * keeps the drop node and offers the swap. listed_ maps list rows to node numbers through each
 * relisting.
 */
#include "locavant/exchange/forms/exchange_form.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "locavant/exchange/site_exchange.h"
#include "locavant/forms/form_context.h"
#include "locavant/problem/coverage.h"
#include "ui/numeric_edit.h"

namespace locavant {

// The form has no parent; the two lists stack above a grid of buttons and the limit field.
TExchangeForm::TExchangeForm(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("ExchangeForm"));
  setWindowTitle(QStringLiteral("Exchange Facilities Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 16, 18, 14);
  column->setSpacing(8);
  // Captions are bold and lists use a fixed-width font. Minimum sizes come from font metrics:
  // `rows` lines plus 8 pixels high and 64 digit widths wide. `rows` is also the stretch factor,
  // so the facilities list (14) grows more than the message area (5).
  auto list = [this, column](QLabel*& label, QListWidget*& widget, const char* name,
                             const char* caption, int rows) {
    label = new QLabel(QString::fromUtf8(caption), this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    widget = new QListWidget(this);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    widget->setMinimumHeight(rows * widget->fontMetrics().height() + 8);
    widget->setMinimumWidth(64 * widget->fontMetrics().horizontalAdvance('0'));
    column->addWidget(label);
    column->addWidget(widget, rows);
  };
  list(FacilitiesLabel, FacilitiesList, "FacilitiesList", "List of Facilities", 14);
  list(MessageLabel, MessageArea, "MessageArea", "Message Area", 5);
  // The message area is for display only.
  MessageArea->setSelectionMode(QAbstractItemView::NoSelection);

  auto* grid = new QGridLayout;
  grid->setSpacing(6);
  auto make = [this](QPushButton*& b, const char* name, const char* caption) {
    b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
  };
  make(AddSiteButton, "AddSiteButton", "&Add Site to Solution");
  make(DeleteButton, "DeleteButton", "&Delete Site from Solution");
  make(ExchangeSites, "ExchangeSites", "&Exchange 2 Sites");
  make(AddNodeButton, "AddNodeButton", "Pick node to &Add");
  make(DropNodeButton, "DropNodeButton", "Pick node to &Drop");
  make(CancelExchange, "CancelExchange", "&Cancel Exchange");
  make(FindGoodButton, "FindGoodButton", "&Find Best Exchange");
  make(TryAllButton, "TryAllButton", "&Try and Do All Subs.");
  make(LimitedButton, "LimitedButton", "&Limited # of Exchanges");
  make(Close_Button, "CloseButton", "&Close");
  NoToExchangeLabel = new QLabel(QStringLiteral("&Input # to Exchange"), this);
  NoToExchange = new ui::NumericEdit(forms_.dialogs, this);
  NoToExchange->setObjectName(QStringLiteral("NoToExchange"));
  NoToExchange->Set_Keys(false, false);
  NoToExchangeLabel->setBuddy(NoToExchange);
  grid->addWidget(AddSiteButton, 0, 0);
  grid->addWidget(DeleteButton, 0, 1);
  grid->addWidget(ExchangeSites, 0, 2);
  grid->addWidget(FindGoodButton, 1, 0);
  grid->addWidget(TryAllButton, 1, 1);
  grid->addWidget(LimitedButton, 1, 2);
  grid->addWidget(AddNodeButton, 2, 0);
  grid->addWidget(DropNodeButton, 2, 1);
  grid->addWidget(CancelExchange, 2, 2);
  auto* limit = new QHBoxLayout;
  limit->addWidget(NoToExchangeLabel);
  limit->addWidget(NoToExchange);
  grid->addLayout(limit, 3, 0, 1, 2);
  grid->addWidget(Close_Button, 3, 2);
  column->addLayout(grid);

  connect(AddSiteButton, &QPushButton::clicked, this, &TExchangeForm::AddSiteButtonClick);
  connect(DeleteButton, &QPushButton::clicked, this, &TExchangeForm::DeleteButtonClick);
  connect(ExchangeSites, &QPushButton::clicked, this, &TExchangeForm::ExchangeSitesClick);
  connect(AddNodeButton, &QPushButton::clicked, this, &TExchangeForm::AddNodeButtonClick);
  connect(DropNodeButton, &QPushButton::clicked, this, &TExchangeForm::DropNodeButtonClick);
  connect(CancelExchange, &QPushButton::clicked, this, &TExchangeForm::CancelExchangeClick);
  connect(FindGoodButton, &QPushButton::clicked, this, &TExchangeForm::FindGoodButtonClick);
  connect(TryAllButton, &QPushButton::clicked, this, &TExchangeForm::TryAllButtonClick);
  connect(LimitedButton, &QPushButton::clicked, this, &TExchangeForm::LimitedButtonClick);
  // The edit's Left signal, not a button, starts a limited exchange run.
  connect(NoToExchange, &ui::NumericEdit::Left, this, &TExchangeForm::NoToExchangeExit);
  connect(Close_Button, &QPushButton::clicked, this, &TExchangeForm::CloseButtonClick);
  // Controls appear as the steps enable: their room is kept from the start.
  Keep_Room_For_Later_Steps();
}

void TExchangeForm::On_Show() {
  FormActivate();
}

// While CloseButtonClick hides the form, closing_ is set and the close box is let through.
// Otherwise the box runs CloseButtonClick and returns false, leaving the hiding and the return to
// the main menu to that method.
bool TExchangeForm::On_Close_Box() {
  // The window's close box leaves the form the way "&Close" does.
  if (closing_) return true;
  CloseButtonClick();
  return false;
}

// SUBSTITUTION_MADE is reset each time the form is shown. When Accept_Far_Constant declines, the
// six exchange actions are disabled and hidden, leaving only Close.
void TExchangeForm::FormActivate() {
  Problem& p = forms_.problem;
  p.SUBSTITUTION_MADE = false;
  Show_State();
  if (!Accept_Far_Constant(p, forms_.dialogs)) {
    for (QPushButton* b : {AddSiteButton, DeleteButton, ExchangeSites, FindGoodButton, TryAllButton,
                           LimitedButton}) {
      b->setEnabled(false);
      b->hide();
    }
    forms_.dialogs.Information("Click CLOSE to return to Main Menu...");
  }
  MessageArea->clear();
}

// Relists every node 1..Numbnodes so rows map one to one in listed_. It then resets visibility:
// the hand-pick buttons and limit field are hidden, and the search buttons appear only when
// Exchange_Searches_Offered allows them.
void TExchangeForm::Show_State() {
  Problem& p = forms_.problem;
  List_Open_Sites(p);
  FacilitiesList->clear();
  listed_.clear();
  for (int n = 1; n <= p.Numbnodes; ++n) {
    FacilitiesList->addItem(QString::fromStdString(Facility_Line(p, n)));
    listed_.push_back(n);
  }
  NoToExchange->hide();
  NoToExchangeLabel->hide();
  for (QPushButton* b : {Close_Button, AddSiteButton, DeleteButton, ExchangeSites}) {
    b->show();
    b->setEnabled(true);
  }
  const bool searches = Exchange_Searches_Offered(p);
  for (QPushButton* b : {FindGoodButton, TryAllButton, LimitedButton}) {
    b->setVisible(searches);
    b->setEnabled(searches);
  }
  for (QPushButton* b : {AddNodeButton, DropNodeButton, CancelExchange}) b->hide();
}

void TExchangeForm::Show_Changed_State() {
  Show_State();
  // The callback is called only when one is set.
  if (SolutionChanged) SolutionChanged();
}

void TExchangeForm::Show_Messages(const std::vector<std::string>& lines) {
  MessageArea->clear();
  for (const std::string& line : lines) MessageArea->addItem(QString::fromStdString(line));
}

// Gives 0 when there is no current row, the row is out of range, or the current item is not
// selected. Rows map through listed_ because the list may show only closed or only open nodes.
int TExchangeForm::Selected_Node() const {
  const int row = FacilitiesList->currentRow();
  return row >= 0 && row < static_cast<int>(listed_.size()) &&
                 FacilitiesList->currentItem() != nullptr &&
                 FacilitiesList->currentItem()->isSelected()
             ? listed_[static_cast<size_t>(row)]
             : 0;
}

// Restores the pick after a redraw; nothing changes if the node is not listed.
void TExchangeForm::Select_Node(int n) {
  for (size_t row = 0; row < listed_.size(); ++row)
    if (listed_[row] == n) FacilitiesList->setCurrentRow(static_cast<int>(row));
}

// Add_Site gets the node even when it is 0. Previous messages stay unless new lines come back, and
// the node is reselected because Show_State rebuilt the list.
void TExchangeForm::AddSiteButtonClick() {
  const int n = Selected_Node();
  RunContext ctx = forms_.Context();
  const std::vector<std::string> lines = Add_Site(forms_.problem, ctx, n);
  if (!lines.empty()) Show_Messages(lines);
  Show_Changed_State();
  if (n > 0) Select_Node(n);
}

void TExchangeForm::DeleteButtonClick() {
  const int n = Selected_Node();
  RunContext ctx = forms_.Context();
  const std::vector<std::string> lines = Delete_Site(forms_.problem, ctx, n);
  if (!lines.empty()) Show_Messages(lines);
  Show_Changed_State();
  if (n > 0) Select_Node(n);
}

// While a pick or limit entry is in progress these actions, Close included, are off, so only the
// pick buttons or the field can act.
void TExchangeForm::Enable_Actions(bool enabled) {
  for (QPushButton* b : {AddSiteButton, DeleteButton, ExchangeSites, FindGoodButton, TryAllButton,
                         LimitedButton, Close_Button})
    b->setEnabled(enabled);
}

// Replaces listed_ along with the items so that Selected_Node maps rows to the nodes now shown.
void TExchangeForm::List_Picks(bool adding) {
  const Problem& p = forms_.problem;
  listed_ = adding ? Closed_Nodes(p) : Open_Nodes(p);
  FacilitiesList->clear();
  for (int n : listed_) FacilitiesList->addItem(QString::fromStdString(Pick_Line(p, n, adding)));
}

// First step of a hand exchange: both picks are cleared, and Drop stays disabled until a valid add
// node is picked.
void TExchangeForm::ExchangeSitesClick() {
  Enable_Actions(false);
  AddNodeButton->show();
  AddNodeButton->setEnabled(true);
  DropNodeButton->show();
  DropNodeButton->setEnabled(false);
  CancelExchange->show();
  CancelExchange->setEnabled(true);
  add_node_ = drop_node_ = 0;
  List_Picks(true);
}

void TExchangeForm::AddNodeButtonClick() {
  const int n = Selected_Node();
  // A refused pick changes nothing, so another node can be chosen.
  if (!Pick_Node_To_Add(forms_.problem, forms_.dialogs, n)) return;
  add_node_ = n;
  List_Picks(false);
  AddNodeButton->setEnabled(false);
  DropNodeButton->setEnabled(true);
}

void TExchangeForm::DropNodeButtonClick() {
  const int n = Selected_Node();
  if (!Pick_Node_To_Drop(forms_.problem, forms_.dialogs, n)) return;
  drop_node_ = n;
  AddNodeButton->hide();
  DropNodeButton->hide();
  RunContext ctx = forms_.Context();
  // The offer is built from both picks; Offer_Exchange reports through the message area before the
  // actions are restored and the full list is redrawn.
  const ExchangeOffer offer = Hand_Exchange_Offer(forms_.problem, add_node_, drop_node_);
  Offer_Exchange(forms_.problem, ctx, offer, [this](const auto& lines) { Show_Messages(lines); });
  Enable_Actions(true);
  Show_Changed_State();
}

// The picks are left as they are; ExchangeSitesClick clears them before the next exchange.
void TExchangeForm::CancelExchangeClick() {
  Enable_Actions(true);
  Show_State();
}

void TExchangeForm::FindGoodButtonClick() {
  RunContext ctx = forms_.Context();
  const auto offer = Best_Exchange_Offer(forms_.problem);
  // With no improving exchange only an information message appears; the form is redrawn either
  // way.
  if (!offer) {
    forms_.dialogs.Information(kNoImprovingExchange);
  } else {
    Offer_Exchange(forms_.problem, ctx, *offer,
                   [this](const auto& lines) { Show_Messages(lines); });
  }
  Show_Changed_State();
}

void TExchangeForm::TryAllButtonClick() {
  RunContext ctx = forms_.Context();
  Try_All_Exchanges(forms_.problem, ctx);
  Show_Changed_State();
}

// Clears the limit and disables the actions until the field is left, which triggers
// NoToExchangeExit.
void TExchangeForm::LimitedButtonClick() {
  NoToExchangeLabel->show();
  NoToExchange->show();
  NoToExchange->setEnabled(true);
  NoToExchange->clear();
  Exchange_Limit = 0;
  Enable_Actions(false);
  NoToExchange->setFocus();
}

void TExchangeForm::NoToExchangeExit() {
  // Leaving the field while it is hidden does nothing, so a run starts only after
  // LimitedButtonClick shows it.
  if (NoToExchange->isHidden()) return;
  Exchange_Limit =
      Read_Exchange_Limit(forms_.problem, forms_.dialogs, NoToExchange->text().toStdString());
  // Shows the limit actually read, which can differ from the typed text.
  NoToExchange->setText(QString::number(Exchange_Limit));
  NoToExchange->hide();
  NoToExchangeLabel->hide();
  Enable_Actions(true);
  MessageArea->clear();
  RunContext ctx = forms_.Context();
  Limited_Exchanges(forms_.problem, ctx, Exchange_Limit);
  Show_Changed_State();
}

void TExchangeForm::CloseButtonClick() {
  Close_Exchange(forms_.problem);
  // closing_ is true only during hide, so On_Close_Box lets that close through without re-entering
  // this method.
  closing_ = true;
  hide();
  closing_ = false;
  forms_.navigation.Show_Main_Menu();
}

}  // namespace locavant
