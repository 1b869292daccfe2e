#pragma once
// The cost form of the integrated inventory/location model: its cost inputs on two tabs, the
// plants chosen among the demand nodes on the third. Closing it with Quit derives the model's
// scaled demands and per-site costs.
#include <QWidget>
#include <map>
#include <string>
#include "ui/step_form.h"

#include "locavant/problem/settings_table.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace ui {
class NumericEdit;
}

namespace locavant {

struct FormContext;

class TKovaParamForm final : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TKovaParamForm(FormContext& forms);

  QTabWidget* Tabs = nullptr;
  QListWidget* CityBox = nullptr;         // every demand node, multi-select
  QListWidget* CityBoxDisplay = nullptr;  // the plants, on the shipping tab
  QLabel* TotalCities = nullptr;
  QLabel* SelectedCities = nullptr;
  QLabel* NotSelectedCities = nullptr;
  QLabel* PlantWarning = nullptr;
  QPushButton* SelectCity = nullptr;
  QPushButton* DeselectCity = nullptr;
  QPushButton* SelectAll = nullptr;
  QPushButton* DeselectAll = nullptr;
  QPushButton* RestoreDefaults = nullptr;
  QPushButton* QuitButton = nullptr;

  // The field of a cost input by its setting name.
  ui::NumericEdit* Field(const std::string& name) const;
  // Leaves the field of `name` with `text` typed in it (what the user does, for tests).
  void Enter(const std::string& name, const std::string& text);

  void FormShow();
  void Refresh();
  void CityBoxClick(int line);
  void SelectCityClick();
  void DeselectCityClick();
  void SelectAllClick();
  void DeselectAllClick();
  void RestoreDefaultsClick();
  void QuitClick();

 protected:
  void On_Show() override;

 private:
  QWidget* Field_Tab(std::initializer_list<const char*> names);
  void Field_Left(const SettingRow& row, ui::NumericEdit* edit);
  void Mark_Selected(bool plant);

  FormContext& forms_;
  std::map<std::string, ui::NumericEdit*> fields_;
  int first_touched_ = -1, last_touched_ = -1;  // lines of the last select or deselect
};

}  // namespace locavant
