// The data editor: cells written back through the grids, node removal, the matrix update from
// the equation fields, and the view mode.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "gui_fixture.h"
#include "locavant/problem/forms/editor_form.h"

using suite::MessageKind;

namespace {

struct Program : gui_test::TestProgram {
  // The editor reference is bound when the fixture is built, so forms.EditorForm must already
  // exist in the base.
  locavant::TEditorForm& editor = *forms.EditorForm;

  // Ten named demand nodes N1..N10 and three unnamed extra sites; DIST[i][j] = 100 i + j off
  // the diagonal, so every cell tells where it came from.
  Program() {
    // Nodes 1..10 are demand nodes and 11..13 are the extra sites.
    problem.Numbnodes = 13;
    problem.NUMB_DEMANDS = 10;
    problem.NAMES_PRESENT = true;
    for (int i = 1; i <= 13; ++i) {
      locavant::Clear_Node(problem, i);
      auto& node = problem.NODE[i];
      if (i <= 10) node.NAME = "N" + std::to_string(i);
      // The long fractional part lets CellsWrittenBack confirm that editing another cell leaves
      // X_COORD exactly as it was.
      node.X_COORD = i + 0.123456789012345678;
      // Every demand node gets 1000/3; ORIG_DEMAND is checked against that value after DEMAND is
      // edited.
      node.DEMAND = node.ORIG_DEMAND = i <= 10 ? 1000.0L / 3 : 0;
      for (int j = 1; j <= 13; ++j) problem.DIST[i][j] = i == j ? 0 : 100 * i + j;
    }
    // Nearest sites are built from DIST before the editor opens.
    locavant::Build_Nearest_Sites(problem);
    main.show();
    // No file is loaded here, so the menu's edit and view buttons are enabled by hand.
    main.EditButton->setEnabled(true);
    main.ViewData->setEnabled(true);
  }
  // Cells with no item give an empty string, so rows past the last node compare equal to
  // QString().
  QString Cell(QTableWidget* grid, int row, int column) const {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
  }
};

}  // namespace

class EditorTest : public QObject {
  Q_OBJECT

 private slots:
  void RemoveNodeThroughTheGrids() {
    Program p;
    p.main.EditButton->click();
    QVERIFY(p.editor.isVisible());
    QVERIFY(p.editor.Edit_Mode());
    QCOMPARE(p.Cell(p.editor.DemandGrid, 10, 0), QString());
    // On the first page, DemandGrid row r shows node r + 1, so row 1 holds N2.
    QCOMPARE(p.Cell(p.editor.DemandGrid, 1, 0), QString("N2"));
    QVERIFY(!p.editor.RemoveNode->isEnabled());

    // The box index is the node number minus one.
    p.editor.RemoveNodeBoxChange(1);  // node 2
    QVERIFY(p.editor.RemoveNode->isEnabled());
    p.editor.RemoveNode->click();

    QCOMPARE(p.dialogs.log,
             (std::vector<suite::LoggedMessage>{{MessageKind::Plain, "Delete No = 2"},
                                                {MessageKind::Plain, "Numbnodes = 12"}}));
    QCOMPARE(int(p.problem.Numbnodes), 12);
    QCOMPARE(int(p.problem.NUMB_DEMANDS), 9);
    // The former node 3 is now node 2, with the former row and column 3.
    QCOMPARE(p.Cell(p.editor.DemandGrid, 1, 0), QString("N3"));
    // Unnamed sites show as "Extra n" with their new number, so the former node 11 is now "Extra
    // 10".
    QCOMPARE(p.Cell(p.editor.DemandGrid, 9, 0), QString("Extra 10"));
    QCOMPARE(p.Cell(p.editor.DistanceGrid, 2, 0), QString("N3"));
    // DistanceGrid row r, column c shows DIST[r][c] with names in column 0, so the former
    // DIST[3][1] = 301 now sits at row 2, column 1.
    QCOMPARE(p.Cell(p.editor.DistanceGrid, 2, 1), QString("301"));
    QCOMPARE(p.Cell(p.editor.DistanceGrid, 1, 2), QString("103"));
    QCOMPARE(p.editor.RemoveNodeBox->count(), 12);
    QVERIFY(!p.editor.RemoveNode->isEnabled());

    // Network data cannot lose nodes.
    p.problem.METRIC = 'N';
    // With METRIC 'N', even selecting node 1 leaves Remove off.
    p.editor.RemoveNodeBoxChange(0);
    QVERIFY(!p.editor.RemoveNode->isEnabled());
  }

  // Only the edited cell changes its field; text that is no number gives its leading number.
  void CellsWrittenBack() {
    Program p;
    p.main.EditButton->click();
    const double x2 = p.problem.NODE[2].X_COORD;
    // Column 3 is the demand; "12.5kg" stores 12.5 and the cell is rewritten as "12.5".
    p.editor.DemandGrid->item(1, 3)->setText("12.5kg");
    QCOMPARE(p.problem.NODE[2].DEMAND, 12.5L);
    QCOMPARE(p.problem.NODE[2].X_COORD, x2);
    QCOMPARE(p.problem.NODE[2].ORIG_DEMAND, 1000.0L / 3);
    QCOMPARE(p.Cell(p.editor.DemandGrid, 1, 3), QString("12.5"));

    // A name edit is also copied into FirstNodeBox.
    p.editor.DemandGrid->item(0, 0)->setText("Harbour");
    QCOMPARE(p.problem.NODE[1].NAME, std::string("Harbour"));
    QCOMPARE(p.editor.FirstNodeBox->itemText(0), QString("Harbour"));

    // "7 miles" stores 7, and "far" stores 0; neither logs a message.
    p.editor.DistanceGrid->item(1, 2)->setText("7 miles");
    QCOMPARE(p.problem.DIST[1][2], 7);
    p.editor.DistanceGrid->item(2, 1)->setText("far");
    QCOMPARE(p.problem.DIST[2][1], 0);
    QVERIFY(p.dialogs.log.empty());

    // The boxes move the pages; nodes past the last leave their rows empty and fixed.
    p.editor.FirstNodeBoxChange(5);
    // Index 5 starts the page at node 6, so rows 0..7 hold nodes 6..13, and row 8 is past the last
    // node.
    QCOMPARE(p.Cell(p.editor.DemandGrid, 0, 0), QString("N6"));
    QCOMPARE(p.Cell(p.editor.DemandGrid, 7, 0), QString("Extra 13"));
    QCOMPARE(p.Cell(p.editor.DemandGrid, 8, 0), QString());
    QVERIFY(!(p.editor.DemandGrid->item(8, 3)->flags() & Qt::ItemIsEditable));
    p.editor.RowNodeBoxChange(9);
    p.editor.ColumnNodeBoxChange(11);
    // Row index 9 and column index 11 start the pages at nodes 10 and 12, so row 1, column 1 shows
    // DIST[10][12] = 1012; row 0, column 3 would be node 14, past the last node.
    QCOMPARE(p.Cell(p.editor.DistanceGrid, 1, 1), QString("1012"));
    QCOMPARE(p.Cell(p.editor.DistanceGrid, 0, 3), QString());
  }

  // Row 3 of the equations set to (5, 1, 1): off-diagonal distances above the critical
  // distance grow by 5, the diagonal stays 0.
  void MatrixUpdateFromTheEquationFields() {
    Program p;
    p.main.EditButton->click();
    // A distance equal to the critical distance of 10 stays unchanged.
    p.problem.DIST[1][2] = 10;  // at the critical distance: row 1, unchanged
    p.editor.Edit[5]->setFocus();
    p.editor.Edit[5]->selectAll();
    QTest::keyClicks(p.editor.Edit[5], "5");
    // Exit stays off while the field is being typed, until Leave commits the value and formats it
    // as "5.000".
    QVERIFY(!p.editor.ExitButton->isEnabled());
    p.editor.Edit[5]->Leave();
    QVERIFY(p.editor.ExitButton->isEnabled());
    QCOMPARE(p.editor.EditSettings.equations[3].constant, 5.0);
    QCOMPARE(p.editor.Edit[5]->text(), QString("5.000"));

    p.editor.MatrixUpdate->click();
    QCOMPARE(p.dialogs.log,
             (std::vector<suite::LoggedMessage>{
                 {MessageKind::Plain, "Cover Dist Local = 10"},
                 {MessageKind::Information,
                  "<<< NO SCALING OF DISTANCES IS NEEDED.  NONE WILL BE DONE >>>"}}));
    QCOMPARE(p.problem.DIST[1][2], 10);
    // 103 + 5 = 108, and DIST[13][12] goes from 1312 to 1317; the grid shows DIST[2][1] going from
    // 201 to 206.
    QCOMPARE(p.problem.DIST[1][3], 108);
    QCOMPARE(p.problem.DIST[13][12], 1317);
    QCOMPARE(p.problem.DIST[4][4], 0);
    QCOMPARE(p.Cell(p.editor.DistanceGrid, 2, 1), QString("206"));
    // The diagonal stays 0, so node 1 is still its own nearest site.
    QCOMPARE(p.problem.NEAREST_SITES[1][1], 1);
  }

  void FieldRules_data() {
    QTest::addColumn<int>("field");  // 0..11 Edit1..Edit12, 12 critical, 13 scale distance
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("warnings");
    // An out-of-range value warns and restores the previous text, shown here with six decimals.
    QTest::newRow("exponent above 10")
        << 2 << "11"
        << "1.000000" << QStringList{"Invalid Parameter Value.  Must have -10.00 <= X <= 10.00"};
    QTest::newRow("negative coefficient")
        << 1 << "-2"
        << "1.000" << QStringList{"Invalid Parameter Value.  Must have 0.00 <= X <= 1000000000.00"};
    QTest::newRow("no number") << 0 << "1-2"
                               << "0.000" << QStringList{"Conversion Error"};
    // A large accepted value is shown with thousands separators and gives no warning.
    QTest::newRow("large constant") << 3 << "2500000"
                                    << "2,500,000.000" << QStringList{};
    // A critical distance that is not a whole number falls back to the shown default of 10.
    QTest::newRow("critical not whole")
        << 12 << "12.5"
        << "10"
        << QStringList{
               "Specified value did not convert correctly... Warning\rDefault value used "
               "and shown"};
    QTest::newRow("scale below 0")
        << 13 << "-5"
        << "1000000000" << QStringList{"Invalid Parameter Value.  Must have 0 <= X <= 1000000000"};
    QTest::newRow("scale") << 13 << "5000"
                           << "5000" << QStringList{};
  }
  void FieldRules() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, warnings);
    Program p;
    p.main.EditButton->click();
    // Field indices 0..11 pick Edit[field], 12 picks CritDist, and 13 picks ScaleDist.
    ui::NumericEdit* e = field < 12 ? p.editor.Edit[static_cast<std::size_t>(field)]
                                    : (field == 12 ? p.editor.CritDist : p.editor.ScaleDist);
    // Enter types the text and commits it; every dialog text must then match the expected warnings
    // in order.
    gui_test::Enter(e, typed);
    QStringList seen;
    for (const auto& t : p.dialogs.Texts()) seen << QString::fromStdString(t);
    QCOMPARE(seen, warnings);
    QCOMPARE(e->text(), shown);
  }

  void ViewModeIsReadOnly() {
    Program p;
    p.main.ViewData->click();
    QVERIFY(p.editor.isVisible());
    QVERIFY(!p.editor.Edit_Mode());
    for (QWidget* w :
         {static_cast<QWidget*>(p.editor.SaveDemandData),
          static_cast<QWidget*>(p.editor.SaveDistances),
          static_cast<QWidget*>(p.editor.MatrixUpdate),
          static_cast<QWidget*>(p.editor.RemoveNodeBox), static_cast<QWidget*>(p.editor.CritDist),
          static_cast<QWidget*>(p.editor.ScaleCheck), static_cast<QWidget*>(p.editor.Edit[11])})
      QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // Both grids have edit triggers off, so no cell can be opened for editing.
    QCOMPARE(p.editor.DemandGrid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(p.editor.DistanceGrid->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Selecting a node still leaves Remove off in view mode.
    p.editor.RemoveNodeBoxChange(1);
    QVERIFY(!p.editor.RemoveNode->isEnabled());

    // Exit hides the editor and brings back the main menu.
    p.editor.ExitButton->click();
    QVERIFY(p.editor.isHidden());
    QVERIFY(p.main.isVisible());
  }
};

QTEST_MAIN(EditorTest)
#include "editor_test.moc"
