// The matrifix forms driven the way the user does, with scripted dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text_file.h"
#include "matrifix/forms/about_box.h"
#include "matrifix/forms/cell_form.h"
#include "matrifix/forms/equation_form.h"
#include "program_fixture.h"
#include "tests/support/files.h"

using matrifix_test::Enter;
using matrifix_test::kSamples;
using matrifix_test::Program;

namespace {

// Qt's process id keeps parallel runs of this program apart; any leftover file is removed, so a
// test can check that the file was written.
std::string Temp_File(const char* name) {
  const auto p = std::filesystem::temp_directory_path() /
                 (std::string("matrifix_gui_") +
                  std::to_string(QCoreApplication::applicationPid()) + "_" + name);
  std::filesystem::remove(p);
  return p.string();
}

}  // namespace

class MatrifixFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // Before any data is loaded, only Load Data is usable, and the hint toggle and About box work on
  // their own.
  void MainFormStartsWithTheMatrixStepsDisabled() {
    Program p;
    QCOMPARE(p.main.windowTitle(), QStringLiteral("Modify Distances Program"));
    QVERIFY(p.main.LoadData->isEnabled());
    QVERIFY(!p.main.Equations->isEnabled());
    QVERIFY(!p.main.Cells->isEnabled());
    QCOMPARE(p.main.HintShow->text(), QStringLiteral("Show &Hints"));
    // One click turns hints on and flips the button text from Show to Hide.
    p.main.HintShowClick();
    QVERIFY(p.forms.hints.Shown());
    QCOMPARE(p.main.HintShow->text(), QStringLiteral("Hide &Hints"));
    QCOMPARE(p.main.HintLabel->text(), QStringLiteral("Hints will be shown... Click to Hide"));
    QCOMPARE(p.forms.AboutBox->windowTitle(), QStringLiteral("MATRIFIX About Box"));
    QVERIFY(p.forms.AboutBox->Version->text().startsWith(QStringLiteral("Version ")));
    // The 700 shown here is the node limit that LoadFormRefusesTooManyNodesAndCancels crosses with
    // 701 rows.
    QCOMPARE(p.forms.AboutBox->MaxNodes->text(), QStringLiteral("Max Nodes = 700"));
    p.main.show();
    p.main.AboutButtonClick();
    // The About box replaces the main window while it is open, and its OK button brings the main
    // window back.
    QVERIFY(p.forms.AboutBox->isVisible() && !p.main.isVisible());
    p.forms.AboutBox->OKButton->click();
    QVERIFY(!p.forms.AboutBox->isVisible() && p.main.isVisible());
  }

  void LoadEquationsSaveAndExit() {
    Program p;
    p.Load_Network();
    QVERIFY(!p.load.isVisible());
    QVERIFY(p.main.isVisible());
    QVERIFY(p.main.Equations->isEnabled() && p.main.Cells->isEnabled());
    QCOMPARE(p.state.Numbnodes, 8);
    // The log is still empty after the whole load, so loading from files asks no question and
    // shows no message.
    QVERIFY(p.dialogs.log.empty());  // read distances are not offered for saving
    // A copy of the matrix as loaded, used below to compute what each cell must become.
    const auto before = p.state.DIST;

    // The equation form opens with the equations disabled until the coverage distance is left.
    matrifix::TEquationForm& eq = *p.forms.EquationForm;
    p.main.EquationsClick();
    QVERIFY(eq.isVisible() && !p.main.isVisible());
    // Both the coefficient fields and QuitSave stay disabled until CovDist holds a valid value.
    QVERIFY(!eq.Values[0]->isEnabled());
    QVERIFY(!eq.QuitSave->isEnabled());
    QCOMPARE(eq.ScaleDist->text(), QStringLiteral("10000.00"));
    QCOMPARE(eq.Values[1]->text(), QStringLiteral("1.000"));
    QCOMPARE(eq.Values[2]->text(), QStringLiteral("1.000000"));
    Enter(eq.CovDist, QStringLiteral("15"));
    QVERIFY(eq.Values[0]->isEnabled() && eq.QuitSave->isEnabled());
    QCOMPARE(p.state.COVERAGE_DISTANCE, 15);

    // K, the coefficient beyond the coverage distance off the diagonal, becomes 2; leaving
    // the untouched fields converts nothing.
    Enter(eq.Values[10], QStringLiteral("2000"));
    // The field shows the typed value with thousands grouping and three decimals.
    QCOMPARE(eq.Values[10]->text(), QStringLiteral("2,000.000"));
    // Leaving the field again without a new entry logs no dialog text.
    eq.Values[10]->Leave();
    QVERIFY(p.dialogs.log.empty());
    Enter(eq.Values[10], QStringLiteral("2"));

    // One Yes answer and this file name are queued for the dialogs that the QuitSave click raises.
    const std::string out = Temp_File("roads8.NED");
    p.dialogs.answers = {true};
    p.dialogs.file_names = {out};
    eq.QuitSave->click();
    QVERIFY(!eq.isVisible() && p.main.isVisible());
    QVERIFY(p.state.MATRIX_SAVED);
    // The save dialog is asked for the NED extension with filter index 4.
    QCOMPARE(p.dialogs.file_requests.back().default_ext, std::string("NED"));
    QCOMPARE(p.dialogs.file_requests.back().filter_index, 4);
    for (int r = 1; r <= 8; ++r)
      for (int c = 1; c <= 8; ++c) {
        const int old = before[r][c];
        // Only off-diagonal cells beyond the coverage distance of 15 are doubled: a cell of 20
        // becomes 40, while 15 and every diagonal cell keep their value.
        QCOMPARE(p.state.DIST[r][c], old > 15 && r != c ? 2 * old : old);
      }
    // 64 records is one per cell of the 8 by 8 matrix.
    QCOMPARE(p.dialogs.Texts().back(),
             "<<< File [" + out + "] successfully written with 64 records >>>");
    // More than 192 bytes means more than three bytes per record, so the file holds more than bare
    // line ends.
    QVERIFY(test_support::File_Bytes(out).size() > 64 * 3);

    // A saved matrix asks only the farewell question; Yes ends the program.
    QSignalSpy ended(&p.main, &matrifix::TMatrifixMain::Exit_Confirmed);
    // The log is cleared so that only the exit dialogs are compared below.
    p.dialogs.log.clear();
    p.dialogs.answers = {true};
    // Exit_Confirmed is emitted once, and the only texts are the farewell question and the closing
    // notice.
    p.main.ExitMatrifix->click();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(
        p.dialogs.Texts(),
        (std::vector<std::string>{"Thanks for using MATRIFIX.\rAre you sure you want to exit now?",
                                  "Exiting MATRIFIX."}));
  }

  // Every bad entry is rejected with a message, and the field goes back to its previous value.
  void EquationFieldRules() {
    Program p;
    p.Load_Network();
    matrifix::TEquationForm& eq = *p.forms.EquationForm;
    p.main.EquationsClick();
    // Reset enables the coefficient fields without a coverage distance being entered first.
    eq.ResetButton->click();
    QVERIFY(eq.Values[0]->isEnabled());
    p.dialogs.log.clear();

    // Text that is not a number shows only "Conversion Error" and restores the field's display.
    Enter(eq.Values[4], QStringLiteral("1.2.3"));  // E: no number
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Conversion Error"});
    QCOMPARE(eq.Values[4]->text(), QStringLiteral("1.000"));
    Enter(eq.Values[5], QStringLiteral("-11"));  // F: exponent out of range
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Invalid Parameter Value.  Must have -10.00 <= X <= 10.00"));
    // -11 is below the -10 limit, so the stored exponent stays at 1.0 and the field shows it
    // again.
    QCOMPARE(p.state.EQUATIONS[1].exponent, 1.0);
    QCOMPARE(eq.Values[5]->text(), QStringLiteral("1.000000"));
    Enter(eq.Values[3], QStringLiteral("-1"));  // D: constants from 0
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Invalid Parameter Value.  Must have 0.00 <= X <= 1000000000.00"));

    // 2,000,000,000 is above the 1,000,000,000 limit, so SCALE_DISTANCE keeps its value of 10000.
    Enter(eq.ScaleDist, QStringLiteral("2000000000"));  // out of range: the value stays
    QCOMPARE(p.state.SCALE_DISTANCE, 10000);
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Invalid Parameter Value.  Must have 0 <= X <= 1000000000"));
    Enter(eq.ScaleDist, QStringLiteral("500"));
    // A scale distance is shown with two decimals.
    QCOMPARE(eq.ScaleDist->text(), QStringLiteral("500.00"));
    // One click leaves SCALE_DISTANCES false.
    eq.ScaleCheck->click();
    QVERIFY(!p.state.SCALE_DISTANCES);

    // Cancel (or closing the window) leaves the matrix alone; no file, then No: nothing
    // changes.
    const auto before = p.state.DIST;
    // Closing the form returns to the main window with DIST untouched.
    eq.close();
    QVERIFY(p.main.isVisible());
    QVERIFY(p.state.DIST == before);
    p.main.EquationsClick();
    eq.ResetButton->click();
    // Two No answers are queued for the questions this click asks; together they leave DIST
    // unchanged and end with the warning.
    p.dialogs.answers = {false, false};
    eq.QuitSave->click();
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("<<< Distance matrix not modified and not saved ... WARNING >>>"));
    QVERIFY(p.state.DIST == before);
  }

  // The cell form by keyboard alone: Tab after the column reaches the new value it enabled.
  void CellFormTabOrderFollowsTheLayout() {
    // The keyboard test needs the cell form to be the active window, because key clicks go to
    // QApplication::focusWidget.
    Program p;
    p.Load_Network();
    matrifix::TCellForm& cell = *p.forms.CellForm;
    p.main.CellsClick();
    cell.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&cell));
    cell.RowEdit->setFocus();
    // Types into whichever widget has focus and then presses Tab, so each step follows focus the
    // way a user would.
    const auto type = [](const QString& text) {
      QTest::keyClicks(QApplication::focusWidget(), text);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    type(QStringLiteral("2"));
    QCOMPARE(QApplication::focusWidget(), cell.ColumnEdit);
    type(QStringLiteral("3"));
    QCOMPARE(QApplication::focusWidget(), cell.NewValue);
    type(QStringLiteral("55"));
    // Tabbing out of NewValue commits the 55 to the cell without any button being clicked.
    QCOMPARE(p.state.DIST[2][3], 55);
    QCOMPARE(QApplication::focusWidget(), cell.QuitSave);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cell.CancelButton);
  }

  // OldValue and NewValue appear only once both the row and the column hold valid node numbers.
  void CellChangesAndTheUnsavedExitQuestion() {
    Program p;
    p.Load_Network();
    matrifix::TCellForm& cell = *p.forms.CellForm;
    p.main.CellsClick();
    QVERIFY(cell.isVisible());
    QVERIFY(!cell.OldValue->isVisible() && !cell.NewValue->isVisible());
    Enter(cell.RowEdit, QStringLiteral("2"));
    QVERIFY(!cell.OldValue->isVisible());
    // Column 9 exceeds Numbnodes of 8, so the range message names 1 to 8 and the value fields stay
    // hidden.
    Enter(cell.ColumnEdit, QStringLiteral("9"));  // beyond the 8 nodes
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Invalid Parameter Value.  Must have 1 <= X <= 8"));
    QVERIFY(!cell.OldValue->isVisible());
    Enter(cell.ColumnEdit, QStringLiteral("3"));
    QVERIFY(cell.OldValue->isVisible() && cell.NewValue->isVisible());
    QCOMPARE(cell.OldValue->text(), QString::number(p.state.DIST[2][3]));
    // Leaving an empty NewValue keeps MATRIX_SAVED true.
    cell.NewValue->Leave();  // empty: nothing changes
    QVERIFY(p.state.MATRIX_SAVED);
    // 10001 is refused: MATRIX_SAVED stays true, so the cell was not written.
    Enter(cell.NewValue, QStringLiteral("10001"));
    QVERIFY(p.state.MATRIX_SAVED);
    Enter(cell.NewValue, QStringLiteral("77"));
    QCOMPARE(p.state.DIST[2][3], 77);
    QVERIFY(!p.state.MATRIX_SAVED);

    p.dialogs.log.clear();
    // With the matrix unsaved, QuitSave asks exactly one question, and No still returns to the
    // main window.
    p.dialogs.answers = {false};  // "Do you want to save distances?"
    cell.QuitSave->click();
    QVERIFY(p.main.isVisible());
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Do you want to save distances?"});

    // Unsaved: Yes to saving keeps the program; a new load asks before discarding.
    QSignalSpy ended(&p.main, &matrifix::TMatrifixMain::Exit_Confirmed);
    p.dialogs.answers = {true};
    // The main window's close runs the same exit check, and the Yes queued above stops
    // Exit_Confirmed from being emitted.
    p.main.close();
    QCOMPARE(ended.count(), 0);
    QVERIFY(p.dialogs.Texts().back().starts_with("Distance matrix was modified but not saved"));
    // No to discarding the unsaved matrix keeps the load form closed and the edited 77 in place.
    p.dialogs.answers = {false};
    p.main.LoadDataClick();
    QVERIFY(!p.load.isVisible());
    QCOMPARE(p.state.DIST[2][3], 77);
  }

  // A picture is refused at once and the form stays for another choice; so does a text file
  // that fails to load.
  void LoadFormRefusesBinaryFilesAndStaysUsable() {
    Program p;
    const std::string png = Temp_File("map.png");
    const std::string words = Temp_File("words.euc");
    {
      std::ofstream f(png, std::ios::binary);
      // The length of 16 is given because the literal holds NUL bytes, which would end a plain
      // C-string conversion early. The line ends that follow make the file look like text by line
      // count alone.
      f << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << std::string(2000, '\n');
      std::ofstream(words, std::ios::binary) << "north south\r\neast west\r\n";
    }
    p.main.LoadDataClick();
    // A metric button is chosen before SpecifyDemand, in the same order as every other load in
    // these tests.
    p.load.MetricButtons->button(0)->click();
    p.dialogs.file_names.push_back(png);
    p.load.SpecifyDemand->click();
    // The only text is the not-a-text-file message for this path, and the form stays open and
    // usable.
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{suite::Not_Text_File_Message(png)});
    QVERIFY(p.load.isVisible());
    QVERIFY(p.load.SpecifyDemand->isEnabled());

    p.dialogs.file_names.push_back(words);
    p.load.SpecifyDemand->click();
    // The words file has no numeric rows, so loading fails with some message, and the form stays
    // open for another choice.
    p.load.ComputeDistances->click();
    p.dialogs.log.clear();
    p.load.ExitAndLoadData->click();
    QVERIFY(!p.dialogs.log.empty());
    QVERIFY(p.load.isVisible());
    QVERIFY(p.load.SpecifyDemand->isEnabled());

    p.dialogs.file_names.push_back(kSamples + "/circle10.euc");
    p.load.SpecifyDemand->click();
    p.load.ComputeDistances->click();
    // No to the save question for the computed distances still loads the 10 nodes and closes the
    // form.
    p.dialogs.answers = {false};
    p.load.ExitAndLoadData->click();
    QCOMPARE(p.state.Numbnodes, 10);
    QVERIFY(!p.load.isVisible());
  }

  void LoadFormRefusesTooManyNodesAndCancels() {
    Program p;
    const std::string big = Temp_File("big.euc");
    {
      std::ofstream f(big, std::ios::binary);
      // 701 rows, each in the form "k k 0 1 1 0", is one more than the 700-node limit.
      for (int k = 1; k <= 701; ++k) f << k << " " << k << " 0 1 1 0\r\n";
    }
    p.main.LoadDataClick();
    QVERIFY(p.load.isVisible());
    QCOMPARE(p.load.windowTitle(), QStringLiteral("MATRIFIX Load Data Form"));
    p.load.MetricButtons->button(0)->click();
    p.dialogs.file_names.push_back(big);
    p.load.SpecifyDemand->click();
    // Unlike the picture, too many nodes closes the load form and returns to the main window.
    QVERIFY(!p.load.isVisible());
    QVERIFY(p.main.isVisible());
    QVERIFY(p.dialogs.Saw("Too Many Nodes in the file"));

    // Computed distances are offered for saving.
    p.main.LoadDataClick();
    p.load.MetricButtons->button(0)->click();
    p.dialogs.file_names.push_back(kSamples + "/circle10.euc");
    p.load.SpecifyDemand->click();
    p.load.ComputeDistances->click();
    p.dialogs.log.clear();
    p.load.ExitAndLoadData->click();
    // Distances computed rather than read bring exactly one question, the offer to save them.
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Do you want to save distances?"});
    QCOMPARE(p.state.Numbnodes, 10);
    QVERIFY(p.main.Cells->isEnabled());
  }
};

// Creates the QApplication and runs each private slot as a test.
QTEST_MAIN(MatrifixFormsTest)
#include "matrifix_forms_test.moc"
