/*
 * Presents the loaded problem for browsing or editing on two pages. The first is a ten-row window
 * of node records starting at FirstShownNode; the second is a 5×5 window of DIST at FirstRow and
 * FirstColumn, with the critical distance, scaling and four distance equations held in
 * EditSettings. A grid edit goes through Store_Node_Cells or Store_Distance_Cell into
 * forms_.problem, and the grid is then refilled with what was stored. While a refill runs,
 * filling_ makes the change handlers ignore any change signals it raises. Set_Edit_Mode switches
 * between read-only and editing, FormShow resets windows, selections and settings, and the buttons
 * hand their work to editor_ops.
 */
#include "locavant/problem/forms/editor_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <climits>

#include "common/format.h"
#include "locavant/forms/form_context.h"
#include "ui/field_check.h"
#include "ui/numeric_edit.h"

namespace locavant {

namespace {

// Node rows shown at once on the demand page.
constexpr int kNodeRows = 10;
// Matrix rows and columns shown at once; the distance grid adds one heading row and one heading
// column.
constexpr int kMatrixCells = 5;

// Which equation row and which of its three numbers each field Edit1..Edit12 holds.
enum Part { kConstant, kCoefficient, kExponent };
// Field f belongs to equation row kFieldRow[f] and holds part kFieldPart[f]. Fields 0..2 are row
// 0's three numbers, and the rest are grouped by part across rows 1..3. For example, field 4
// (Edit5) is row 2's constant.
constexpr int kFieldRow[12] = {0, 0, 0, 1, 2, 3, 1, 2, 3, 1, 2, 3};
constexpr Part kFieldPart[12] = {kConstant,    kCoefficient, kExponent,    kConstant,
                                 kConstant,    kConstant,    kCoefficient, kCoefficient,
                                 kCoefficient, kExponent,    kExponent,    kExponent};
// The fields of each equation row, in the order constant, coefficient, exponent (0-based).
constexpr int kRowFields[4][3] = {{0, 1, 2}, {3, 6, 9}, {4, 7, 10}, {5, 8, 11}};
constexpr const char* kRowLabels[4] = {"Dist <= Crit Dist; Diagonal", "Dist <= Crit Dist; Off Diag",
                                       "Dist >  Crit Dist; Diagonal",
                                       "Dist >  Crit Dist; Off Diag"};

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// A shown number without its thousands separators.
std::string Field_Text(const QString& text) {
  QString t = text.trimmed();
  // "1,000,000" becomes "1000000" before the field check parses it.
  t.remove(QLatin1Char(','));
  return t.toStdString();
}

// Returns a reference, so Show_Field_Values reads through it and EditExit writes an accepted value
// through the same mapping.
double& Equation_Value(suite::EquationTable& table, int field) {
  suite::DistanceEquation& e = table[static_cast<std::size_t>(kFieldRow[field])];
  switch (kFieldPart[field]) {
    case kConstant:
      return e.constant;
    case kCoefficient:
      return e.coefficient;
    default:
      return e.exponent;
  }
}

QTableWidgetItem* Heading_Item(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // With only ItemIsEnabled, the heading cells cannot be selected or edited.
  item->setFlags(Qt::ItemIsEnabled);
  QFont bold = item->font();
  bold.setBold(true);
  item->setFont(bold);
  item->setBackground(QColor(0xe5, 0xe7, 0xeb));
  return item;
}

}  // namespace

TEditorForm::TEditorForm(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("EditorForm"));
  setWindowTitle(QStringLiteral("Edit Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 14, 16, 14);
  column->setSpacing(10);

  // The buttons under the pages come first: the fields of the distance page name Exit as the
  // button they hold while typed into.
  SaveDemandData = new QPushButton(QStringLiteral("&Save Demand Data"), this);
  SaveDemandData->setObjectName(QStringLiteral("SaveDemandData"));
  SaveDistances = new QPushButton(QStringLiteral("Save Distances to Dis&K"), this);
  SaveDistances->setObjectName(QStringLiteral("SaveDistances"));
  ExitButton = new QPushButton(QStringLiteral("E&Xit"), this);
  ExitButton->setObjectName(QStringLiteral("ExitButton"));

  Pages = new QTabWidget(this);
  Pages->setObjectName(QStringLiteral("Pages"));
  Pages->addTab(Build_Node_Page(), QStringLiteral("Demand &Info"));
  Pages->addTab(Build_Distance_Page(), QStringLiteral("&Distances"));
  column->addWidget(Pages, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SaveDemandData);
  buttons->addWidget(SaveDistances);
  buttons->addStretch();
  buttons->addWidget(ExitButton);
  column->addLayout(buttons);
  resize(860, 600);

  // These connections come after both pages are built because the pages create the widgets
  // connected here. activated is emitted only for user choices, so setting a box's index in code
  // does not refill the grids.
  connect(FirstNodeBox, &QComboBox::activated, this, &TEditorForm::FirstNodeBoxChange);
  connect(RemoveNodeBox, &QComboBox::activated, this, &TEditorForm::RemoveNodeBoxChange);
  connect(RowNodeBox, &QComboBox::activated, this, &TEditorForm::RowNodeBoxChange);
  connect(ColumnNodeBox, &QComboBox::activated, this, &TEditorForm::ColumnNodeBoxChange);
  connect(DemandGrid, &QTableWidget::itemChanged, this, &TEditorForm::DemandGridCellChanged);
  connect(DistanceGrid, &QTableWidget::itemChanged, this, &TEditorForm::DistanceGridCellChanged);
  connect(CritDist, &ui::NumericEdit::Left, this, &TEditorForm::CritDistExit);
  connect(ScaleDist, &ui::NumericEdit::Left, this, &TEditorForm::ScaleDistExit);
  for (int f = 0; f < 12; ++f)
    connect(Edit[static_cast<std::size_t>(f)], &ui::NumericEdit::Left, this,
            [this, f] { EditExit(f); });
  connect(ScaleCheck, &QCheckBox::clicked, this, &TEditorForm::ScaleCheckClick);
  connect(MatrixUpdate, &QPushButton::clicked, this, &TEditorForm::MatrixUpdateClick);
  connect(RemoveNode, &QPushButton::clicked, this, &TEditorForm::RemoveNodeClick);
  connect(SaveDemandData, &QPushButton::clicked, this, &TEditorForm::SaveDemandDataClick);
  connect(SaveDistances, &QPushButton::clicked, this, &TEditorForm::SaveDistancesClick);
  connect(ExitButton, &QPushButton::clicked, this, &TEditorForm::ExitButtonClick);
  // The form starts read-only until Show_Editor asks for editing.
  Set_Edit_Mode(false);
}

QWidget* TEditorForm::Build_Node_Page() {
  auto* page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  column->setSpacing(8);

  DemandGrid = new QTableWidget(kNodeRows, 5, page);
  // The arrow keys move from cell to cell; Tab goes on to the next control, as everywhere.
  DemandGrid->setTabKeyNavigation(false);
  DemandGrid->setObjectName(QStringLiteral("DemandGrid"));
  DemandGrid->setHorizontalHeaderLabels({QStringLiteral("Node Name"), QStringLiteral("Longitude"),
                                         QStringLiteral("Latitude"), QStringLiteral("Demand"),
                                         QStringLiteral("Fixed Cost")});
  DemandGrid->verticalHeader()->hide();
  DemandGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  DemandGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  // Sized so the header and all kNodeRows rows show without scrolling.
  DemandGrid->setMinimumHeight(DemandGrid->horizontalHeader()->sizeHint().height() +
                               kNodeRows * DemandGrid->verticalHeader()->defaultSectionSize() + 4);
  column->addWidget(DemandGrid);

  CoordinateWarning = new QLabel(
      QStringLiteral("WARNING:  Changing Longitude (X) or Latitude (Y) does NOT change distances "
                     "automatically.\nSave Demand Data and reload data to recompute distances."),
      page);
  CoordinateWarning->setObjectName(QStringLiteral("CoordinateWarning"));
  CoordinateWarning->setStyleSheet(QStringLiteral("color: #b91c1c; font-weight: bold;"));
  column->addWidget(CoordinateWarning);

  auto* boxes = new QFormLayout;
  boxes->setHorizontalSpacing(12);
  FirstNodeBox = new QComboBox(page);
  FirstNodeBox->setObjectName(QStringLiteral("FirstNodeBox"));
  FirstNodeBox->setPlaceholderText(QStringLiteral("Select Desired First Node"));
  auto* first_label = new QLabel(QStringLiteral("Select &First Node To Show"), page);
  first_label->setBuddy(FirstNodeBox);
  boxes->addRow(first_label, FirstNodeBox);

  RemoveNodeBox = new QComboBox(page);
  RemoveNodeBox->setObjectName(QStringLiteral("RemoveNodeBox"));
  RemoveNodeBox->setPlaceholderText(QStringLiteral("Select Node to DELETE"));
  auto* remove_label = new QLabel(QStringLiteral("Select Node to Remo&Ve"), page);
  remove_label->setBuddy(RemoveNodeBox);
  RemoveNode = new QPushButton(QStringLiteral("&Remove Node"), page);
  RemoveNode->setObjectName(QStringLiteral("RemoveNode"));
  auto* remove_row = new QHBoxLayout;
  remove_row->setSpacing(8);
  remove_row->addWidget(RemoveNodeBox, 1);
  remove_row->addWidget(RemoveNode);
  boxes->addRow(remove_label, remove_row);
  column->addLayout(boxes);
  column->addStretch();
  return page;
}

QWidget* TEditorForm::Build_Distance_Page() {
  auto* page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  column->setSpacing(8);

  auto* boxes = new QHBoxLayout;
  RowNodeBox = new QComboBox(page);
  RowNodeBox->setObjectName(QStringLiteral("RowNodeBox"));
  RowNodeBox->setPlaceholderText(QStringLiteral("Demand (To) Node"));
  ColumnNodeBox = new QComboBox(page);
  ColumnNodeBox->setObjectName(QStringLiteral("ColumnNodeBox"));
  ColumnNodeBox->setPlaceholderText(QStringLiteral("Facility (From) Node"));
  boxes->addWidget(RowNodeBox, 1);
  boxes->addWidget(ColumnNodeBox, 1);
  column->addLayout(boxes);

  // Row 0 and column 0 hold the node headings; cell (a, b) for a, b ≥ 1 shows one matrix entry.
  DistanceGrid = new QTableWidget(kMatrixCells + 1, kMatrixCells + 1, page);
  // The arrow keys move from cell to cell; Tab goes on to the next control, as everywhere.
  DistanceGrid->setTabKeyNavigation(false);
  DistanceGrid->setObjectName(QStringLiteral("DistanceGrid"));
  DistanceGrid->horizontalHeader()->hide();
  DistanceGrid->verticalHeader()->hide();
  DistanceGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  DistanceGrid->setMinimumHeight(
      (kMatrixCells + 1) * DistanceGrid->verticalHeader()->defaultSectionSize() + 4);
  column->addWidget(DistanceGrid);

  auto* settings = new QHBoxLayout;
  settings->setSpacing(12);
  // Every numeric field (critical distance, scale distance and the twelve equation fields) is
  // built the same way and lists Exit as a leave button.
  auto field = [this, page](const char* name) {
    auto* e = new ui::NumericEdit(forms_.dialogs, page);
    e->setObjectName(QString::fromLatin1(name));
    e->Set_Keys(true, true);
    e->Set_Leave_Buttons({ExitButton});
    e->setMinimumWidth(80);
    e->setMaximumWidth(130);
    return e;
  };
  CritDist = field("CritDist");
  auto* crit_label = new QLabel(QStringLiteral("&Critical Distance"), page);
  crit_label->setBuddy(CritDist);
  ScaleDist = field("ScaleDist");
  auto* scale_label = new QLabel(QStringLiteral("Max. Scale Dis&Tance"), page);
  scale_label->setBuddy(ScaleDist);
  ScaleCheck = new QCheckBox(QStringLiteral("C&Heck to scale dist"), page);
  ScaleCheck->setObjectName(QStringLiteral("ScaleCheck"));
  ScaleCheck->setToolTip(QStringLiteral("Check if you want to scale distances"));
  settings->addWidget(crit_label);
  settings->addWidget(CritDist);
  settings->addSpacing(10);
  settings->addWidget(scale_label);
  settings->addWidget(ScaleDist);
  settings->addSpacing(10);
  settings->addWidget(ScaleCheck);
  settings->addStretch();
  column->addLayout(settings);

  auto* equations = new QGridLayout;
  equations->setHorizontalSpacing(8);
  equations->setVerticalSpacing(6);
  for (int f = 0; f < 12; ++f)
    Edit[static_cast<std::size_t>(f)] = field(("Edit" + std::to_string(f + 1)).c_str());
  // Each row reads on screen as New Dist = constant + coefficient * Old Dist ^ exponent, using the
  // fields kRowFields names for that row.
  for (int row = 0; row < 4; ++row) {
    equations->addWidget(new QLabel(QString::fromLatin1(kRowLabels[row]), page), row, 0);
    equations->addWidget(new QLabel(QStringLiteral("New Dist = "), page), row, 1);
    equations->addWidget(Edit[static_cast<std::size_t>(kRowFields[row][0])], row, 2);
    equations->addWidget(new QLabel(QStringLiteral("+"), page), row, 3);
    equations->addWidget(Edit[static_cast<std::size_t>(kRowFields[row][1])], row, 4);
    equations->addWidget(new QLabel(QStringLiteral("* Old Dist ^"), page), row, 5);
    equations->addWidget(Edit[static_cast<std::size_t>(kRowFields[row][2])], row, 6);
  }
  MatrixUpdate = new QPushButton(QStringLiteral("&Matrix Update"), page);
  MatrixUpdate->setObjectName(QStringLiteral("MatrixUpdate"));
  // Placed in a fifth grid row, under the exponent column.
  equations->addWidget(MatrixUpdate, 4, 6);
  column->addLayout(equations);
  column->addStretch();
  return page;
}

void TEditorForm::On_Show() {
  FormShow();
}

bool TEditorForm::On_Close_Box() {
  // Closing the window acts as Exit, which shows the main menu and hides the form, whenever Exit
  // is enabled.
  if (ExitButton->isEnabled()) ExitButtonClick();
  return false;
}

void TEditorForm::Set_Edit_Mode(bool on) {
  edit_mode_ = on;
  // In read-only mode the saving, updating and removal controls and the setting fields are
  // disabled. The node-choice boxes used for paging stay enabled.
  for (QWidget* w : {static_cast<QWidget*>(SaveDistances), static_cast<QWidget*>(SaveDemandData),
                     static_cast<QWidget*>(MatrixUpdate), static_cast<QWidget*>(RemoveNodeBox),
                     static_cast<QWidget*>(CritDist), static_cast<QWidget*>(ScaleDist),
                     static_cast<QWidget*>(ScaleCheck)})
    w->setEnabled(on);
  for (ui::NumericEdit* e : Edit) e->setEnabled(on);
  const auto triggers = on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers;
  // Without edit triggers, grid cells cannot be opened for typing, so read-only mode needs no
  // change checks in the handlers.
  DemandGrid->setEditTriggers(triggers);
  DistanceGrid->setEditTriggers(triggers);
  // Remove Node also needs a chosen node and a removable problem, so its state is set separately.
  Update_Remove_Button();
}

void TEditorForm::Show_Editor(bool edit) {
  Set_Edit_Mode(edit);
  // A form that is already visible is refilled directly; otherwise it is shown.
  if (isVisible())
    FormShow();
  else
    show();
  raise();
  activateWindow();
}

void TEditorForm::FormShow() {
  FirstShownNode = 1;
  NodeToRemove = 0;
  FirstRow = 1;
  FirstColumn = 1;
  // Settings typed earlier are replaced by the defaults each time the form is refilled this way.
  EditSettings = EditorSettings{};
  ScaleCheck->setChecked(EditSettings.EDIT_SCALE_FLAG);
  Fill_Node_Boxes();
  Fill_In_Demand(1);
  Fill_In_Distances();
  Show_Field_Values();
  Update_Remove_Button();
}

void TEditorForm::Fill_Node_Boxes() {
  const Problem& p = forms_.problem;
  QStringList labels;
  // Box index i - 1 stands for node i; the handlers add 1 to turn a chosen index back into a node
  // number.
  for (int i = 1; i <= p.Numbnodes; ++i) labels << Text(Editor_Node_Label(p, i));
  for (QComboBox* box : {FirstNodeBox, RemoveNodeBox, RowNodeBox, ColumnNodeBox}) {
    box->clear();
    box->addItems(labels);
    // Index -1 leaves every box on its placeholder text.
    box->setCurrentIndex(-1);
  }
}

void TEditorForm::Update_Remove_Button() {
  // NodeToRemove is 0 after FormShow and after a cleared choice (index -1 plus 1), which keeps the
  // button disabled.
  RemoveNode->setEnabled(edit_mode_ && NodeToRemove >= 1 && Can_Remove_Node(forms_.problem));
}

void TEditorForm::Fill_In_Demand(int first) {
  const Problem& p = forms_.problem;
  // An out-of-range start is refused with a warning and the grid is left as it was. With no nodes,
  // any start passes and every row comes out blank.
  if (p.Numbnodes > 0 && (first < 1 || first > p.Numbnodes)) {
    forms_.dialogs.Warning(
        "Serious Error going into Fill_in_Demand\rStart Pos = " + std::to_string(first) + "\r" +
        "Numbnodes = " + std::to_string(p.Numbnodes));
    return;
  }
  FirstShownNode = first;
  filling_ = true;
  for (int k = 0; k < kNodeRows; ++k) {
    // Rows past the last node come out blank and disabled. For example, with 12 nodes and first =
    // 8, grid rows 0..4 show nodes 8..12 and rows 5..9 are empty.
    const int i = first + k;
    const bool present = i >= 1 && i <= p.Numbnodes;
    for (int c = 0; c < 5; ++c) {
      QString text;
      if (present) {
        const NODE_RECORD& node = p.NODE[static_cast<std::size_t>(i)];
        switch (c) {
          case 0:
            text = Text(Editor_Node_Label(p, i));
            break;
          case 1:
            text = Text(suite::Format_General(node.X_COORD));
            break;
          case 2:
            text = Text(suite::Format_General(node.Y_COORD));
            break;
          case 3:
            text = Text(suite::Format_General(node.DEMAND));
            break;
          default:
            text = Text(suite::Format_General(node.FIXED_COST));
            break;
        }
      }
      auto* item = new QTableWidgetItem(text);
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (!present) item->setFlags(Qt::NoItemFlags);
      DemandGrid->setItem(k, c, item);
    }
  }
  filling_ = false;
}

void TEditorForm::Fill_In_Distances() {
  const Problem& p = forms_.problem;
  filling_ = true;
  DistanceGrid->setItem(0, 0, Heading_Item(QStringLiteral("To  \\  From")));
  for (int k = 1; k <= kMatrixCells; ++k) {
    // Heading k on the left names matrix row FirstRow + k - 1, and heading k on top names column
    // FirstColumn + k - 1; headings past the last node are blank.
    const int r = FirstRow + k - 1;
    const int c = FirstColumn + k - 1;
    DistanceGrid->setItem(
        k, 0, Heading_Item(r <= p.Numbnodes ? Text(Editor_Node_Label(p, r)) : QString()));
    DistanceGrid->setItem(
        0, k, Heading_Item(c <= p.Numbnodes ? Text(Editor_Node_Label(p, c)) : QString()));
  }
  for (int a = 1; a <= kMatrixCells; ++a) {
    for (int b = 1; b <= kMatrixCells; ++b) {
      const int r = FirstRow + a - 1;
      const int c = FirstColumn + b - 1;
      // With FirstRow = 3 and FirstColumn = 7, grid cell (2, 4) shows DIST[4][10]. A cell whose
      // row or column passes Numbnodes is blank and disabled.
      const bool present = r <= p.Numbnodes && c <= p.Numbnodes;
      auto* item = new QTableWidgetItem(
          present
              ? QString::number(p.DIST[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
              : QString());
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (!present) item->setFlags(Qt::NoItemFlags);
      DistanceGrid->setItem(a, b, item);
    }
  }
  filling_ = false;
}

void TEditorForm::Show_Field_Values() {
  CritDist->setText(QString::number(EditSettings.EDIT_CRIT_DIST));
  ScaleDist->setText(QString::number(EditSettings.EDIT_SCALE_DIST));
  for (int f = 0; f < 12; ++f) {
    const double v = Equation_Value(EditSettings.equations, f);
    // Exponents are shown with six decimals and constants and coefficients with three, each in an
    // 18-character field.
    const int decimals = kFieldPart[f] == kExponent ? 6 : 3;
    Edit[static_cast<std::size_t>(f)]->setText(Text(suite::Format_Number(v, 18, decimals)));
  }
}

void TEditorForm::FirstNodeBoxChange(int index) {
  if (index >= 0) Fill_In_Demand(index + 1);
}

void TEditorForm::RemoveNodeBoxChange(int index) {
  // A cleared box gives index -1, so NodeToRemove becomes 0 and removal stays disabled.
  NodeToRemove = index + 1;
  Update_Remove_Button();
}

void TEditorForm::RowNodeBoxChange(int index) {
  if (index < 0) return;
  FirstRow = index + 1;
  Fill_In_Distances();
}

void TEditorForm::ColumnNodeBoxChange(int index) {
  if (index < 0) return;
  FirstColumn = index + 1;
  Fill_In_Distances();
}

void TEditorForm::DemandGridCellChanged(QTableWidgetItem* item) {
  if (filling_ || !item) return;
  Problem& p = forms_.problem;
  const int i = FirstShownNode + item->row();
  if (i < 1 || i > p.Numbnodes) return;
  // Only the edited cell changes its field: the others are shown rounded and would lose digits
  // if they were read back.
  NODE_RECORD& node = p.NODE[static_cast<std::size_t>(i)];
  const NODE_RECORD before = node;
  std::array<std::string, 5> cells;
  for (int c = 0; c < 5; ++c) {
    // Store_Node_Cells takes the whole row, so all five cells of the edited row are read; a
    // missing item counts as empty text.
    const QTableWidgetItem* cell = DemandGrid->item(item->row(), c);
    cells[static_cast<std::size_t>(c)] = cell ? cell->text().toStdString() : std::string();
  }
  Store_Node_Cells(p, i, cells);
  const int edited = item->column();
  if (edited != 0) node.NAME = before.NAME;
  if (edited != 1) node.X_COORD = before.X_COORD;
  if (edited != 2) node.Y_COORD = before.Y_COORD;
  if (edited != 3) node.DEMAND = before.DEMAND;
  if (edited != 4) node.FIXED_COST = before.FIXED_COST;
  // Show what was stored, and the new names in the boxes.
  Fill_In_Demand(FirstShownNode);
  // Refilling the boxes clears their choices, so the indices are saved here and put back.
  // setCurrentIndex does not raise activated, so the shown windows stay where they were.
  const int first = FirstNodeBox->currentIndex();
  const int remove = RemoveNodeBox->currentIndex();
  const int row = RowNodeBox->currentIndex();
  const int column = ColumnNodeBox->currentIndex();
  Fill_Node_Boxes();
  FirstNodeBox->setCurrentIndex(first);
  RemoveNodeBox->setCurrentIndex(remove);
  RowNodeBox->setCurrentIndex(row);
  ColumnNodeBox->setCurrentIndex(column);
  // A renamed node's label also appears in the distance grid's headings.
  Fill_In_Distances();
}

void TEditorForm::DistanceGridCellChanged(QTableWidgetItem* item) {
  // Heading cells sit in row 0 and column 0 and are not matrix entries.
  if (filling_ || !item || item->row() < 1 || item->column() < 1) return;
  Problem& p = forms_.problem;
  const int r = FirstRow + item->row() - 1;
  const int c = FirstColumn + item->column() - 1;
  Store_Distance_Cell(p, r, c, item->text().toStdString());
  // The refill shows the stored integer, so text such as "12.7" shows as 12 afterwards.
  Fill_In_Distances();
}

void TEditorForm::CritDistExit() {
  // The check runs only when the text was edited since the field was last left. An accepted value
  // updates EditSettings; otherwise the setting keeps its old value.
  if (CritDist->Edited_Since_Left()) {
    const ui::FieldCheck r =
        ui::Check_Integer_Field(Field_Text(CritDist->text()), INT32_MIN, INT32_MAX, 10);
    if (r.beep) forms_.dialogs.Beep();
    for (const std::string& w : r.warnings) forms_.dialogs.Warning(w);
    if (r.outcome == ui::FieldCheck::Outcome::Accepted)
      EditSettings.EDIT_CRIT_DIST = static_cast<Int32>(r.value);
  }
  // The fields are refilled from EditSettings either way, so a rejected entry is replaced by the
  // stored value.
  Show_Field_Values();
}

void TEditorForm::ScaleDistExit() {
  if (ScaleDist->Edited_Since_Left()) {
    // The scale distance must lie in 0..kEditScaleMax.
    const ui::FieldCheck r = ui::Check_Integer_Field(Field_Text(ScaleDist->text()), 0,
                                                     kEditScaleMax, EditSettings.EDIT_SCALE_DIST);
    if (r.beep) forms_.dialogs.Beep();
    for (const std::string& w : r.warnings) forms_.dialogs.Warning(w);
    if (r.outcome == ui::FieldCheck::Outcome::Accepted)
      EditSettings.EDIT_SCALE_DIST = static_cast<Int32>(r.value);
  }
  Show_Field_Values();
}

void TEditorForm::EditExit(int field) {
  ui::NumericEdit* e = Edit[static_cast<std::size_t>(field)];
  if (e->Edited_Since_Left()) {
    const bool exponent = kFieldPart[field] == kExponent;
    // Exponents must lie in -kExponentLimit..kExponentLimit, while constants and coefficients must
    // lie in 0..kEquationValueMax.
    const ui::FieldCheck r =
        ui::Check_Real_Field(Field_Text(e->text()), exponent ? -kExponentLimit : 0,
                             exponent ? kExponentLimit : kEquationValueMax);
    if (r.beep) forms_.dialogs.Beep();
    for (const std::string& w : r.warnings) forms_.dialogs.Warning(w);
    if (r.outcome == ui::FieldCheck::Outcome::Accepted)
      Equation_Value(EditSettings.equations, field) = static_cast<double>(r.value);
  }
  Show_Field_Values();
}

void TEditorForm::ScaleCheckClick() {
  EditSettings.EDIT_SCALE_FLAG = ScaleCheck->isChecked();
}

void TEditorForm::MatrixUpdateClick() {
  // The result is not checked: a refused update leaves DIST unchanged, so the grid is refilled
  // either way.
  Matrix_Update(forms_.problem, EditSettings, forms_.dialogs);
  Fill_In_Distances();
}

void TEditorForm::RemoveNodeClick() {
  if (!Remove_Node(forms_.problem, NodeToRemove, forms_.dialogs)) return;
  // After a removal, the whole form is reset. The boxes get the shorter node list, the windows
  // start at node 1, and EditSettings returns to its defaults.
  FormShow();
}

void TEditorForm::SaveDemandDataClick() {
  Save_Demand_Data(forms_.problem, forms_.dialogs);
}

void TEditorForm::SaveDistancesClick() {
  Save_Distances(forms_.problem, forms_.dialogs);
}

void TEditorForm::ExitButtonClick() {
  // The main menu is shown before this form is hidden.
  forms_.navigation.Show_Main_Menu();
  hide();
}

}  // namespace locavant
