/*
 * Edits the integrated inventory/location model's cost inputs and its plants among the demand
 * nodes, writing both straight into the shared Problem. Field_Tab builds each cost field from its
 * settings-table row. Leaving a field range-checks the text, stores it, and then Refresh redraws
 * every field and both city lists from the Problem, so a rejected entry reverts to the stored
 * value. City list lines map to nodes as line + 1. first_touched_ and last_touched_ keep the last
 * changed lines so Refresh can reselect them after rebuilding the list. Quit derives the model's
 * costs before hiding the form.
 */
#include "locavant/lagrangian/forms/ilm_parameter_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/convert.h"
#include "common/format.h"
#include "locavant/forms/form_context.h"
#include "locavant/problem/ilm_model.h"
#include "ui/numeric_edit.h"

namespace locavant {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// Fixed notation with width 15 and 9 decimals serves both the edit text and the default caption,
// so an untouched field reads the same as its default.
std::string Fixed(Extended x) {
  return suite::Format_Fixed(x, 15, 9);
}

}  // namespace

TKovaParamForm::TKovaParamForm(FormContext& forms) : forms_(forms) {
  setObjectName("TKovaParamForm");
  setWindowTitle("Parameter Setting Form for ILM Inventory Location Model");
  // Only the title hint under CustomizeWindowHint gives a title bar without the system buttons,
  // leaving Quit, which derives the costs, as the way to close.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  Tabs = new QTabWidget(this);
  layout->addWidget(Tabs);

  // Field_Tab fills fields_, so all fourteen cost fields exist before the constructor's last loop
  // wires their leave buttons.
  Tabs->addTab(
      Field_Tab({"DEMAND_PER_POP", "LEAD_TIME", "VAR_TO_MEAN", "Z_ALPHA", "HOLDING_COST",
                 "ORDER_COST", "TRANS_WEIGHT", "INV_WEIGHT", "DELIVERY_RATE", "DAYS_PER_YEAR"}),
      "&Basic Inputs");

  auto* shipping = new QWidget(this);
  auto* ship = new QVBoxLayout(shipping);
  for (const char* line :
       {"Cost per shipment from a plant to a DC = (Constant + Mileage Term*Distance) + [Demand * "
        "(Constant + Mileage Term*Distance)]",
        "Distance is measured from the plant that is nearest to the DC",
        "Input the coefficients for the FIXED shipping cost to a DC"})
    ship->addWidget(new QLabel(line, shipping));
  ship->addWidget(Field_Tab({"SHIP_CONST", "SHIP_MILEAGE"}));
  ship->addWidget(
      new QLabel("Input the coefficients for the shipping cost to a DC PER UNIT DEMAND", shipping));
  ship->addWidget(Field_Tab({"UNIT_SHIP_CONST", "UNIT_SHIP_MILEAGE"}));
  // Its text is set by Refresh, depending on whether any plant is chosen.
  PlantWarning = new QLabel(shipping);
  PlantWarning->setObjectName("PlantWarning");
  ship->addWidget(PlantWarning);
  CityBoxDisplay = new QListWidget(shipping);
  CityBoxDisplay->setObjectName("CityBoxDisplay");
  ship->addWidget(CityBoxDisplay);
  Tabs->addTab(shipping, "&Shipping Costs to DC");

  auto* cities = new QWidget(this);
  auto* city = new QVBoxLayout(cities);
  auto* prompt = new QLabel("Select or Deselect a city or cities from the &Window below", cities);
  city->addWidget(prompt);
  CityBox = new QListWidget(cities);
  CityBox->setObjectName("CityBox");
  // Extended selection lets several lines be picked for Mark_Selected. The monospace font keeps
  // the padded node numbers and status columns aligned.
  CityBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  CityBox->setFont(QFont("Monospace"));
  prompt->setBuddy(CityBox);
  city->addWidget(CityBox);
  auto* counts = new QHBoxLayout;
  TotalCities = new QLabel(cities);
  SelectedCities = new QLabel(cities);
  NotSelectedCities = new QLabel(cities);
  for (QLabel* l : {TotalCities, SelectedCities, NotSelectedCities}) counts->addWidget(l);
  city->addLayout(counts);
  auto* picks = new QHBoxLayout;
  SelectCity = new QPushButton("Select &City", cities);
  DeselectCity = new QPushButton("&Deselect City", cities);
  SelectAll = new QPushButton("Select A&LL Cities", cities);
  DeselectAll = new QPushButton("Deselect &All Cities", cities);
  for (QPushButton* b : {SelectCity, DeselectCity, SelectAll, DeselectAll}) picks->addWidget(b);
  city->addLayout(picks);
  Tabs->addTab(cities, "&Identify Cities");

  auto* buttons = new QHBoxLayout;
  RestoreDefaults = new QPushButton("&Restore Default Values", this);
  QuitButton = new QPushButton("&Quit (No More Changes)", this);
  RestoreDefaults->setObjectName("RestoreDefaults");
  QuitButton->setObjectName("QuitButton");
  buttons->addWidget(RestoreDefaults);
  buttons->addWidget(QuitButton);
  layout->addLayout(buttons);

  // A click toggles that node at once; the list row is the node number minus one.
  connect(CityBox, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { CityBoxClick(CityBox->row(item)); });
  connect(SelectCity, &QPushButton::clicked, this, &TKovaParamForm::SelectCityClick);
  connect(DeselectCity, &QPushButton::clicked, this, &TKovaParamForm::DeselectCityClick);
  connect(SelectAll, &QPushButton::clicked, this, &TKovaParamForm::SelectAllClick);
  connect(DeselectAll, &QPushButton::clicked, this, &TKovaParamForm::DeselectAllClick);
  connect(RestoreDefaults, &QPushButton::clicked, this, &TKovaParamForm::RestoreDefaultsClick);
  connect(QuitButton, &QPushButton::clicked, this, &TKovaParamForm::QuitClick);
  // This loop must follow all Field_Tab calls, since fields_ is only complete then.
  for (auto& [name, edit] : fields_) edit->Set_Leave_Buttons({QuitButton});
  // Controls appear as the steps enable: their room is kept from the start.
  Keep_Room_For_Later_Steps();
}

QWidget* TKovaParamForm::Field_Tab(std::initializer_list<const char*> names) {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  int line = 0;
  for (const char* name : names) {
    // The lookup is dereferenced unchecked, so every name passed must be in the settings table.
    const SettingRow& row = *Find_Setting(name);
    auto* caption = new QLabel(row.caption, tab);
    auto* edit = new ui::NumericEdit(forms_.dialogs, tab);
    edit->setObjectName(name);
    edit->Set_Keys(true, false);
    caption->setBuddy(edit);
    auto* default_label = new QLabel(Text(Fixed(row.default_value)), tab);
    default_label->setObjectName(QString(name) + "Def");
    grid->addWidget(caption, line, 0);
    grid->addWidget(edit, line, 1);
    grid->addWidget(default_label, line, 2);
    ++line;
    fields_[name] = edit;
    // Each edit hands its own row to Field_Left when left, so no lookup by name is needed then.
    connect(edit, &ui::NumericEdit::Left, this, [this, &row, edit] { Field_Left(row, edit); });
  }
  return tab;
}

// Returns nullptr for any name that is not one of the fourteen cost fields.
ui::NumericEdit* TKovaParamForm::Field(const std::string& name) const {
  const auto it = fields_.find(name);
  return it == fields_.end() ? nullptr : it->second;
}

void TKovaParamForm::Enter(const std::string& name, const std::string& text) {
  // An unknown name is ignored; known ones go through the same check as a user leaving the field.
  if (ui::NumericEdit* edit = Field(name)) {
    edit->setText(Text(text));
    Field_Left(*Find_Setting(name), edit);
  }
}

// The real-field rule with the bounds printed in fixed notation (12 digits, 4 decimals); an empty
// field changes nothing.
void TKovaParamForm::Field_Left(const SettingRow& row, ui::NumericEdit* edit) {
  // Trimmed so that surrounding spaces still convert. A blank field stores nothing, and the
  // Refresh below puts the stored value back.
  const std::string text = edit->text().trimmed().toStdString();
  if (!text.empty()) {
    const auto value = suite::Text_To_Float(text);
    if (!value) {
      forms_.dialogs.Warning("Conversion Error");
    } else if (*value < row.low || *value > row.high) {
      forms_.dialogs.Warning("Invalid Parameter Value.  Must have " +
                             suite::Format_Fixed(row.low, 12, 4) +
                             " <= X <= " + suite::Format_Fixed(row.high, 12, 4));
    } else {
      std::string error;
      Set_Setting_From_Text(forms_.problem, row.name, text, error);
    }
  }
  // Runs after every leave, even an empty or rejected one, so the field always ends showing the
  // stored value in Fixed form.
  Refresh();
}

void TKovaParamForm::On_Show() {
  FormShow();
}

void TKovaParamForm::FormShow() {
  Refresh();
}

void TKovaParamForm::Refresh() {
  const Problem& p = forms_.problem;
  for (auto& [name, edit] : fields_)
    edit->setText(Text(Fixed(Setting_Value(p, *Find_Setting(name)))));
  // Clearing drops the user's selection; the touched range restores it at the end.
  CityBox->clear();
  CityBoxDisplay->clear();
  int plants = 0;
  for (int n = 1; n <= p.NUMB_DEMANDS; ++n) {
    const bool plant = p.NODE[n].PLANT_SELECTED;
    CityBox->addItem(Text(suite::Int_Pad(n, 4) + "   " +
                          (plant ? "    SELECTED " : "NOT SELECTED ") + "   " + p.NODE[n].NAME));
    if (plant) {
      ++plants;
      CityBoxDisplay->addItem(Text(suite::Int_Pad(n, 4) + "   " + p.NODE[n].NAME));
    }
  }
  TotalCities->setText(Text(suite::Int_Pad(p.NUMB_DEMANDS, 4) + " Cities"));
  SelectedCities->setText(Text(suite::Int_Pad(plants, 4) + " SELECTED Cities"));
  NotSelectedCities->setText(
      Text(suite::Int_Pad(p.NUMB_DEMANDS - plants, 4) + " NOT Selected Cities"));
  // With no plants the list is hidden and the warning says mileage costs will be ignored.
  CityBoxDisplay->setVisible(plants > 0);
  PlantWarning->setText(
      plants > 0 ? Text("Costs will be based on the nearest of " + std::to_string(plants) +
                        " selected cities (shown below) to the DCs")
                 : "No Cities Selected Yet... Mileage Related Costs above will be ignored... "
                   "Warning");
  QuitButton->setEnabled(true);
  // The count check skips a range the current list cannot hold. The whole range first..last is
  // reselected, including lines between them that were not selected. NoUpdate moves the current
  // row without changing that selection.
  if (first_touched_ >= 0 && last_touched_ < CityBox->count()) {
    for (int k = first_touched_; k <= last_touched_; ++k) CityBox->item(k)->setSelected(true);
    CityBox->setCurrentRow(last_touched_, QItemSelectionModel::NoUpdate);
  }
}

void TKovaParamForm::CityBoxClick(int line) {
  // Ignores rows outside 0..NUMB_DEMANDS-1.
  if (line < 0 || line >= forms_.problem.NUMB_DEMANDS) return;
  NODE_RECORD& n = forms_.problem.NODE[line + 1];
  n.PLANT_SELECTED = !n.PLANT_SELECTED;
  // The toggled line becomes the range that Refresh reselects.
  first_touched_ = last_touched_ = line;
  Refresh();
}

void TKovaParamForm::Mark_Selected(bool plant) {
  Problem& p = forms_.problem;
  const int current = CityBox->currentRow();
  // A valid current row is required, but the loop below acts on every selected line, not only the
  // current one.
  if (current < 0 || current >= p.NUMB_DEMANDS) {
    forms_.dialogs.Warning("You must select a node");
    return;
  }
  // Reset so the range spans only the lines selected in this pass.
  first_touched_ = last_touched_ = -1;
  for (int line = 0; line < CityBox->count(); ++line) {
    if (!CityBox->item(line)->isSelected()) continue;
    const int n = line + 1;
    if (first_touched_ < 0) first_touched_ = line;
    last_touched_ = line;
    if (p.NODE[n].PLANT_SELECTED == plant)
      forms_.dialogs.Warning("Node " + std::to_string(n) +
                             (plant ? " already selected... Request Ignored"
                                    : " already not selected... Request Ignored"));
    else
      p.NODE[n].PLANT_SELECTED = plant;
  }
  Refresh();
}

void TKovaParamForm::SelectCityClick() {
  Mark_Selected(true);
}

void TKovaParamForm::DeselectCityClick() {
  Mark_Selected(false);
}

void TKovaParamForm::SelectAllClick() {
  // The touched range is left as it was, so Refresh reselects the last range.
  for (int n = 1; n <= forms_.problem.NUMB_DEMANDS; ++n)
    forms_.problem.NODE[n].PLANT_SELECTED = true;
  Refresh();
}

void TKovaParamForm::DeselectAllClick() {
  for (int n = 1; n <= forms_.problem.NUMB_DEMANDS; ++n)
    forms_.problem.NODE[n].PLANT_SELECTED = false;
  Refresh();
}

void TKovaParamForm::RestoreDefaultsClick() {
  Problem& p = forms_.problem;
  for (const SettingRow& row : Settings_Table()) {
    // Only rows of the "ILM costs" family are reset. Each such row's target must hold a double
    // member of Settings, or std::get throws std::bad_variant_access.
    if (std::string_view(row.family) != "ILM costs") continue;
    p.SETTINGS.*std::get<double Settings::*>(row.target) = static_cast<double>(row.default_value);
  }
  // Plants are cleared too, and the touched range is dropped with them.
  for (int n = 1; n <= p.NUMB_DEMANDS; ++n) p.NODE[n].PLANT_SELECTED = false;
  first_touched_ = last_touched_ = -1;
  Refresh();
}

void TKovaParamForm::QuitClick() {
  // Costs come from the values held at this moment, so later edits take effect only after another
  // Quit.
  ILM_Derive_Costs(forms_.problem);
  hide();
}

}  // namespace locavant
