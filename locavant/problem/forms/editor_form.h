#pragma once
// The data editor: the node data ten nodes at a time and the distance matrix five by five, in
// edit or view mode. In edit mode cells are written back into the problem, a node can be
// removed, the matrix transformed by the four distance equations, and both saved to files.
// The operations are engine calls of locavant/problem/editor_ops.h.
#include <QWidget>
#include <array>
#include "ui/step_form.h"

#include "locavant/problem/editor_ops.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace ui {
class NumericEdit;
}

namespace locavant {

struct FormContext;

class TEditorForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TEditorForm(FormContext& forms);

  QTabWidget* Pages;
  // Node page "Demand &Info".
  QTableWidget* DemandGrid;
  QComboBox* FirstNodeBox;
  QComboBox* RemoveNodeBox;
  QPushButton* RemoveNode;
  QLabel* CoordinateWarning;
  // Distance page "&Distances".
  QTableWidget* DistanceGrid;
  QComboBox* RowNodeBox;
  QComboBox* ColumnNodeBox;
  ui::NumericEdit* CritDist;
  ui::NumericEdit* ScaleDist;
  QCheckBox* ScaleCheck;
  // Equation fields: row e of the table is (Edit[kConstant[e]], ...), see the form's layout.
  std::array<ui::NumericEdit*, 12> Edit{};  // Edit[0] is Edit1, ... Edit[11] is Edit12
  QPushButton* MatrixUpdate;
  // Under both pages.
  QPushButton* SaveDemandData;
  QPushButton* SaveDistances;
  QPushButton* ExitButton;

  // Editor state.
  int FirstShownNode = 1;
  int NodeToRemove = 0;
  int FirstRow = 1;
  int FirstColumn = 1;
  EditorSettings EditSettings;
  bool Edit_Mode() const { return edit_mode_; }

  // The main menu's "Ed&It Data" (true) and "&View Data" (false).
  void Set_Edit_Mode(bool on);
  void Show_Editor(bool edit);

  void FormShow();
  // Fill_in_Demand: nodes first..first + 9 on the node page.
  void Fill_In_Demand(int first);
  void Fill_In_Distances();
  void FirstNodeBoxChange(int index);
  void RemoveNodeBoxChange(int index);
  void RowNodeBoxChange(int index);
  void ColumnNodeBoxChange(int index);
  void DemandGridCellChanged(QTableWidgetItem* item);
  void DistanceGridCellChanged(QTableWidgetItem* item);
  void CritDistExit();
  void ScaleDistExit();
  void EditExit(int field);
  void ScaleCheckClick();
  void MatrixUpdateClick();
  void RemoveNodeClick();
  void SaveDemandDataClick();
  void SaveDistancesClick();
  void ExitButtonClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  QWidget* Build_Node_Page();
  QWidget* Build_Distance_Page();
  void Fill_Node_Boxes();
  void Show_Field_Values();
  void Update_Remove_Button();

  FormContext& forms_;
  bool edit_mode_ = false;
  bool filling_ = false;
};

}  // namespace locavant
