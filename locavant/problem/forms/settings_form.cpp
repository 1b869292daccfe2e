/*
 * Builds settings forms from a plan of rows looked up in the settings table, and formats setting
 * values as text. The constructor lays out one grid line per plan row that Find_Setting knows, and
 * Add_Row picks a value label (read-only), a check box, a radio group or a numeric edit by the
 * row's kind. Every edit goes through Store, which writes the text with Set_Setting_From_Text,
 * then calls After_Change on success or warns with the table's message. It then redraws every row
 * with Show_Values, so refused input reverts on screen. rows_ finds widgets by name, while order_
 * keeps the plan's order for restore, print and the After_Change calls.
 */
#include "locavant/problem/forms/settings_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/format.h"
#include "locavant/forms/form_context.h"
#include "ui/numeric_edit.h"

namespace locavant {

namespace {

// Known letters get a word caption with an accelerator; any other letter is shown as itself, with
// no accelerator.
QString Letter_Caption(char letter) {
  switch (letter) {
    case 'E':
      return "E&Xchange";
    case 'N':
      return "Neighbor&Hood";
    case 'R':
      return "&Rank";
    case 'F':
      return "&Fitness";
  }
  return QString(QChar(letter));
}

// The cast drops any fraction of an integer row. Only the default Trimmed style reaches the
// trimming below.
std::string Number_Text(const SettingRow& row, Extended v, const ValueFormat& format = {}) {
  if (row.kind == SettingKind::Integer) return std::to_string(static_cast<long long>(v));
  if (format.style == ValueFormat::Fixed)
    return suite::Format_Fixed(v, format.precision, format.decimals);
  if (format.style == ValueFormat::Grouped)
    return suite::Format_Number(v, format.precision, format.decimals);
  // Trimmed style prints 9 decimals, then drops trailing zeros and a bare point: 2.5 gives
  // "2.500000000" and then "2.5"; 3 gives "3." and then "3"; 0 stops at "0." and gives "0".
  std::string t = suite::Format_Fixed(v, 18, 9);
  while (t.size() > 1 && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

}  // namespace

// A letter row stores the letter's character code as its value, so it is cast back to a single
// character.
std::string Setting_Text(const Problem& p, const SettingRow& row, const ValueFormat& format) {
  const Extended v = Setting_Value(p, row);
  switch (row.kind) {
    case SettingKind::Flag:
      return v != 0 ? "Yes" : "No";
    case SettingKind::Letter:
      return std::string(1, static_cast<char>(v));
    default:
      return Number_Text(row, v, format);
  }
}

SettingsForm::SettingsForm(FormContext& forms, const SettingsFormPlan& plan) : forms_(forms) {
  setObjectName(plan.object_name);
  setWindowTitle(plan.title);
  // A plan with a red line makes the form a report: values are shown as labels, and Print replaces
  // Restore.
  const bool read_only = plan.read_only_line != nullptr;
  layout_ = new QVBoxLayout(this);
  if (read_only) {
    auto* line = new QLabel(plan.read_only_line, this);
    line->setStyleSheet("color: red; font-weight: bold;");
    layout_->addWidget(line);
  }
  auto* grid = new QGridLayout;
  layout_->addLayout(grid);
  int line = 0;
  // Plan rows whose name the table lacks are skipped without a grid line, so the lines stay
  // contiguous.
  for (const FormRow& r : plan.rows) {
    const SettingRow* row = Find_Setting(r.name);
    if (row != nullptr) Add_Row(grid, line++, r, *row, read_only);
  }
  auto* buttons = new QHBoxLayout;
  layout_->addLayout(buttons);
  if (read_only) {
    PrintButton = new QPushButton("&/ Print Settings /", this);
    PrintButton->setObjectName("PrintButton");
    QuitButton =
        new QPushButton(plan.quit_caption ? plan.quit_caption : "&Quit (Return to Basic)", this);
    buttons->addWidget(PrintButton);
    connect(PrintButton, &QPushButton::clicked, this, [this] { Print(); });
  } else {
    RestoreDefaults = new QPushButton(plan.restore_caption, this);
    RestoreDefaults->setObjectName("RestoreDefaults");
    QuitButton =
        new QPushButton(plan.quit_caption ? plan.quit_caption : "&Quit (No More Changes)", this);
    buttons->addWidget(RestoreDefaults);
    connect(RestoreDefaults, &QPushButton::clicked, this, &SettingsForm::RestoreDefaultsClick);
  }
  QuitButton->setObjectName("QuitButton");
  buttons->addWidget(QuitButton);
  connect(QuitButton, &QPushButton::clicked, this, [this] { QuitClick(); });
  std::vector<QWidget*> leave = {QuitButton};
  for (auto& [name, w] : rows_)
    if (w.edit != nullptr) w.edit->Set_Leave_Buttons(leave);
  // Controls appear as the steps enable: their room is kept from the start.
  Keep_Room_For_Later_Steps();
}

void SettingsForm::Add_Row(QGridLayout* grid, int line, const FormRow& form_row,
                           const SettingRow& row, bool read_only) {
  RowWidgets w;
  w.row = &row;
  w.format = form_row.format;
  // The form's own caption, where given, overrides the table's caption.
  w.caption = new QLabel(form_row.caption != nullptr ? form_row.caption : row.caption, this);
  grid->addWidget(w.caption, line, 0);
  if (read_only) {
    w.value_label = new QLabel(this);
    w.value_label->setObjectName(form_row.control);
    grid->addWidget(w.value_label, line, 1);
  } else if (row.kind == SettingKind::Flag) {
    w.check = new QCheckBox(this);
    w.check->setObjectName(form_row.control);
    grid->addWidget(w.check, line, 1);
    // A flag is stored as the text "1" or "0", through the same range check and message as typed
    // values.
    connect(w.check, &QCheckBox::clicked, this,
            [this, &row](bool on) { Store(row, on ? "1" : "0"); });
  } else if (row.kind == SettingKind::Letter) {
    w.letters_box = new QWidget(this);
    auto* box = new QHBoxLayout(w.letters_box);
    box->setContentsMargins(0, 0, 0, 0);
    w.letters = new QButtonGroup(w.letters_box);
    w.letters_box->setObjectName(form_row.control);
    // Each radio button's id is its index in row.letters, so idClicked maps straight back to the
    // letter stored.
    const std::string letters = row.letters;
    for (int k = 0; k < static_cast<int>(letters.size()); ++k) {
      auto* b = new QRadioButton(Letter_Caption(letters[k]), w.letters_box);
      box->addWidget(b);
      w.letters->addButton(b, k);
    }
    grid->addWidget(w.letters_box, line, 1);
    connect(w.letters, &QButtonGroup::idClicked, this,
            [this, &row](int id) { Store(row, std::string(1, row.letters[id])); });
  } else {
    w.edit = new ui::NumericEdit(forms_.dialogs, this);
    w.edit->setObjectName(form_row.control);
    w.edit->Set_Keys(row.kind == SettingKind::Real, true);
    grid->addWidget(w.edit, line, 1);
    // On leaving the field, the text is stored only if it was edited since it was last left;
    // otherwise the redraw puts back the stored value.
    connect(w.edit, &ui::NumericEdit::Left, this, [this, &row, edit = w.edit] {
      if (edit->Edited_Since_Left())
        Store(row, edit->text().toStdString());
      else
        Show_Values();
    });
  }
  // Flags and report rows get no default label. The text is the form's label if given, else the
  // letter, else the default in Trimmed style, not the row's format.
  if (!read_only && row.kind != SettingKind::Flag) {
    const std::string text = form_row.default_label != nullptr ? form_row.default_label
                             : row.kind == SettingKind::Letter
                                 ? std::string(1, static_cast<char>(row.default_value))
                                 : Number_Text(row, row.default_value);
    w.default_label = new QLabel(QString::fromStdString(text), this);
    w.default_label->setObjectName(QString(form_row.control) + "Def");
    grid->addWidget(w.default_label, line, 2);
  }
  // The caption's accelerator moves to its field.
  QWidget* field = w.edit != nullptr      ? static_cast<QWidget*>(w.edit)
                   : w.check != nullptr   ? static_cast<QWidget*>(w.check)
                   : w.letters != nullptr ? w.letters->buttons().value(0)
                                          : nullptr;
  if (field != nullptr)
    w.caption->setBuddy(field);
  else
    w.caption->setText(w.caption->text().remove('&'));
  // A name given twice replaces the earlier widgets in rows_ but is listed twice in order_.
  rows_[row.name] = w;
  order_.push_back(row.name);
}

void SettingsForm::Store(const SettingRow& row, const std::string& text) {
  std::string error;
  if (Set_Setting_From_Text(forms_.problem, row.name, text, error))
    After_Change(row);
  else
    forms_.dialogs.Warning(error);
  // The redraw runs in every case, so a refused value goes back to the stored one.
  Show_Values();
}

void SettingsForm::Enter(const std::string& name, const std::string& text) {
  const auto it = rows_.find(name);
  // A name with no row is ignored.
  if (it != rows_.end()) Store(*it->second.row, text);
}

// Every row is redrawn from the problem, in name order, in whichever widget the row has.
void SettingsForm::Show_Values() {
  for (auto& [name, w] : rows_) {
    const Extended v = Setting_Value(forms_.problem, *w.row);
    if (w.value_label != nullptr) {
      w.value_label->setText(
          QString::fromStdString(Setting_Text(forms_.problem, *w.row, w.format)));
    } else if (w.check != nullptr) {
      w.check->setChecked(v != 0);
    } else if (w.letters != nullptr) {
      // A value that is not among the row's letters gives npos, which becomes -1, so no button
      // matches and the checked button stays as it was.
      const int id = static_cast<int>(std::string(w.row->letters).find(static_cast<char>(v)));
      if (auto* b = w.letters->button(id)) b->setChecked(true);
    } else if (w.edit != nullptr) {
      w.edit->setText(QString::fromStdString(Number_Text(*w.row, v, w.format)));
    }
  }
  if (QuitButton != nullptr) QuitButton->setEnabled(true);
}

// These lookups return null for an unknown name or for a row of another kind.
ui::NumericEdit* SettingsForm::Field(const std::string& name) const {
  const auto it = rows_.find(name);
  return it == rows_.end() ? nullptr : it->second.edit;
}

QCheckBox* SettingsForm::Check(const std::string& name) const {
  const auto it = rows_.find(name);
  return it == rows_.end() ? nullptr : it->second.check;
}

QButtonGroup* SettingsForm::Letters(const std::string& name) const {
  const auto it = rows_.find(name);
  return it == rows_.end() ? nullptr : it->second.letters;
}

// Only the widgets the row has are touched. Set_Row_Enabled below leaves the value and default
// labels as they are.
void SettingsForm::Set_Row_Visible(const std::string& name, bool visible) {
  const auto it = rows_.find(name);
  if (it == rows_.end()) return;
  for (QWidget* w : std::initializer_list<QWidget*>{
           it->second.caption, it->second.value_label, it->second.edit, it->second.check,
           it->second.letters_box, it->second.default_label})
    if (w != nullptr) w->setVisible(visible);
}

void SettingsForm::Set_Row_Enabled(const std::string& name, bool enabled) {
  const auto it = rows_.find(name);
  if (it == rows_.end()) return;
  for (QWidget* w : std::initializer_list<QWidget*>{it->second.caption, it->second.edit,
                                                    it->second.check, it->second.letters_box})
    if (w != nullptr) w->setEnabled(enabled);
}

bool SettingsForm::Row_Visible(const std::string& name) const {
  const auto it = rows_.find(name);
  // Hidden means the caption was hidden explicitly; it does not depend on whether the form itself
  // is shown.
  return it != rows_.end() && !it->second.caption->isHidden();
}

// Refused defaults are dropped silently. For example, if B's bound follows A, the first pass may
// refuse B's default while A still has its old value, and the second pass accepts it.
void SettingsForm::RestoreDefaultsClick() {
  // Bounds that follow other rows may refuse a default until those are back: two passes.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& name : order_) {
      const SettingRow& row = *rows_.at(name).row;
      if (Keeps_On_Restore(row)) continue;
      std::string error;
      Set_Setting_From_Text(forms_.problem, row.name,
                            row.kind == SettingKind::Letter
                                ? std::string(1, static_cast<char>(row.default_value))
                                : Number_Text(row, row.default_value),
                            error);
    }
  }
  // After_Change runs once per row after both passes, including rows that Keeps_On_Restore kept.
  for (const auto& name : order_) After_Change(*rows_.at(name).row);
  Show_Values();
}

// One line per row in plan order, with the caption's '&' removed and the value in the row's
// format.
void SettingsForm::Print() {
  suite::PrintDocument doc;
  doc.title = windowTitle().toStdString();
  for (const auto& name : order_) {
    const RowWidgets& w = rows_.at(name);
    std::string caption = w.caption->text().toStdString();
    std::erase(caption, '&');
    doc.lines.push_back({caption + ": " + Setting_Text(forms_.problem, *w.row, w.format)});
  }
  forms_.printer.Print(doc);
}

void SettingsForm::QuitClick() {
  hide();
}

// The subclass hook runs first, so the values it changes are the ones shown.
void SettingsForm::On_Show() {
  On_Activate();
  Show_Values();
}

}  // namespace locavant
