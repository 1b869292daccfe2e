#pragma once
// A settings form built from rows of the settings table: each row a caption, its field (a
// numeric edit, a check box or a radio group of letters) and its default. Leaving a field stores
// it with the table's range check and message, or keeps the old value; "Restore Default
// &Values" puts the rows back to their defaults. In read-only mode the same rows are shown
// without edits, for the settings reports. Subclasses add the rules of their form.
#include <QWidget>
#include <map>
#include <string>
#include <vector>
#include "ui/step_form.h"

#include "locavant/problem/settings_table.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {
class NumericEdit;
}

namespace locavant {

struct FormContext;

// How a form shows a real value: trimmed (up to 9 decimals, trailing zeros dropped), fixed with
// `decimals`, or with thousands separators, `precision` significant digits and `decimals`.
struct ValueFormat {
  enum Style { Trimmed, Fixed, Grouped } style = Trimmed;
  int precision = 18;
  int decimals = 9;
};

// One row of a form: the setting, the object name of its control, where this form labels the
// setting differently from the table its own caption, the text of its default label where the
// form's label differs from the table's default, and the format of its value.
struct FormRow {
  const char* name;
  const char* control;
  const char* caption = nullptr;
  const char* default_label = nullptr;
  ValueFormat format = {};
};

struct SettingsFormPlan {
  const char* object_name;
  const char* title;
  std::vector<FormRow> rows;             // in the order shown
  const char* read_only_line = nullptr;  // the red line of a report form; null: editable
  const char* restore_caption = "Restore Default &Values";
  const char* quit_caption = nullptr;  // null: the usual caption of the form's kind
};

class SettingsForm : public ui::StepForm {
  Q_OBJECT

 public:
  SettingsForm(FormContext& forms, const SettingsFormPlan& plan);

  // Every value shown again from the settings.
  void Show_Values();
  // Leaves the field of `name` with `text` typed in it (what the user does, for tests).
  void Enter(const std::string& name, const std::string& text);
  // The field of a numeric row, a check box of a flag row; null otherwise.
  ui::NumericEdit* Field(const std::string& name) const;
  QCheckBox* Check(const std::string& name) const;
  QButtonGroup* Letters(const std::string& name) const;
  // Caption, field and default label of a row, for the forms that hide rows.
  void Set_Row_Visible(const std::string& name, bool visible);
  void Set_Row_Enabled(const std::string& name, bool enabled);
  bool Row_Visible(const std::string& name) const;

  QPushButton* RestoreDefaults = nullptr;  // editable forms
  QPushButton* QuitButton = nullptr;
  QPushButton* PrintButton = nullptr;  // report forms

  void RestoreDefaultsClick();
  virtual void QuitClick();
  // The settings as a text document on the printer.
  void Print();

 protected:
  // After a stored change of `row` (the values are shown again afterwards).
  virtual void After_Change(const SettingRow& row) { (void)row; }
  // On activation, before the values are shown.
  virtual void On_Activate() {}
  // Restore: every row of the form back to its default unless the form keeps it.
  virtual bool Keeps_On_Restore(const SettingRow& row) const {
    (void)row;
    return false;
  }
  void On_Show() override;

  FormContext& forms_;
  QVBoxLayout* layout_ = nullptr;

 private:
  struct RowWidgets {
    const SettingRow* row = nullptr;
    QLabel* caption = nullptr;
    QLabel* value_label = nullptr;  // report forms
    ui::NumericEdit* edit = nullptr;
    QCheckBox* check = nullptr;
    QButtonGroup* letters = nullptr;
    QWidget* letters_box = nullptr;
    QLabel* default_label = nullptr;
    ValueFormat format;
  };
  void Add_Row(QGridLayout* grid, int line, const FormRow& form_row, const SettingRow& row,
               bool read_only);
  void Store(const SettingRow& row, const std::string& text);

  std::map<std::string, RowWidgets> rows_;
  std::vector<std::string> order_;
};

// The text of a setting as the forms show it: integers plainly, reals in the row's format (by
// default fixed with up to 9 decimals, trailing zeros dropped), flags "Yes"/"No", letters as they
// are.
std::string Setting_Text(const Problem& p, const SettingRow& row, const ValueFormat& format = {});

}  // namespace locavant
