// The shared Qt layer: filters and texts of the dialogs, the folder file dialogs start in, the
// numeric-field rule, the numeric edit field, the hints switch, the gauge, the progress list,
// page breaking of printing and where windows open.
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "common/recording.h"
#include "ui/field_check.h"
#include "ui/gauge.h"
#include "ui/hints.h"
#include "ui/numeric_edit.h"
#include "ui/placement.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_progress.h"
#include "ui/text_printer.h"

using ui::FieldCheck;

// Counts tool-tip events that reach the widget it is installed on. It returns false so the event
// still goes on to the widget.
class ToolTipCounter : public QObject {
 public:
  int tips = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ToolTip) ++tips;
    return false;
  }
};

class UiLayerTest : public QObject {
  Q_OBJECT

 private slots:
  // Suite filters alternate description and pattern, separated by '|'. Each pattern is listed in
  // lower and upper case, "*.*" becomes "*", and a description with no pattern gets "(*)". For
  // example, "*.euc;*.GRT" yields four patterns.
  void NameFiltersMapSuiteFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("with all files") << "Border File|*.brd|All Files|*.*"
                                    << QStringList{"Border File (*.brd *.BRD)", "All Files (*)"};
    QTest::newRow("several patterns")
        << "Node Files|*.euc;*.GRT" << QStringList{"Node Files (*.euc *.EUC *.grt *.GRT)"};
    QTest::newRow("description without pattern") << "Odd" << QStringList{"Odd (*)"};
  }
  void NameFiltersMapSuiteFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(ui::Name_Filters(filter.toStdString()), expected);
  }

  // Dialog_Text turns each '\r' into '\n', one for one.
  void DialogTextsAndSuffixes() {
    QCOMPARE(ui::Dialog_Text("You are about to LOAD new data.\rAre you sure?"),
             QString("You are about to LOAD new data.\nAre you sure?"));
    QCOMPARE(ui::Dialog_Text("a\r\rb"), QString("a\n\nb"));
    // In the short first line, the spaces become non-breaking spaces. The line of 91 x's followed
    // by " y" keeps its plain space.
    QCOMPARE(ui::Unbroken_Lines("<<< Not saved >>>\n" + QString(91, QChar('x')) + " y"),
             QString("<<<\u00A0Not\u00A0saved\u00A0>>>\n") + QString(91, QChar('x')) + " y");
    // Default_Suffix drops a leading "*." or "." and keeps the letters' case.
    QCOMPARE(ui::Default_Suffix("*.brd"), QString("brd"));
    QCOMPARE(ui::Default_Suffix(".EUD"), QString("EUD"));
    QCOMPARE(ui::Default_Suffix("SOL"), QString("SOL"));
  }

  // Rows for Check_Integer_Field with the range 1..300 and default 5 that the test slot passes.
  void IntegerFieldRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("beep");
    QTest::addColumn<QStringList>("warnings");
    const QString convert = ui::kIntegerConvertWarning;
    const QString range = "Invalid Parameter Value.  Must have 1 <= X <= 300";
    const int acc = int(FieldCheck::Outcome::Accepted), rej = int(FieldCheck::Outcome::Rejected);
    QTest::newRow("plain") << "25" << acc << 25 << false << QStringList{};
    QTest::newRow("empty changes nothing")
        << "" << int(FieldCheck::Outcome::Empty) << 0 << false << QStringList{};
    // "007" is accepted as 7, but it is rewritten, so the result beeps and carries the conversion
    // warning.
    QTest::newRow("leading zero rewritten") << "007" << acc << 7 << true << QStringList{convert};
    // Text that is not a whole number falls back to the default 5, with a beep and the conversion
    // warning.
    QTest::newRow("no number takes default") << "1.5" << acc << 5 << true << QStringList{convert};
    // Out of range is rejected with the range message and no beep. The value is not compared for a
    // rejected result.
    QTest::newRow("out of range") << "301" << rej << 0 << false << QStringList{range};
    // A lone "-" also falls back to the default 5.
    QTest::newRow("default out of range too") << "-" << acc << 5 << true << QStringList{convert};
  }
  void IntegerFieldRule() {
    QFETCH(QString, text);
    QFETCH(int, outcome);
    QFETCH(int, value);
    QFETCH(bool, beep);
    QFETCH(QStringList, warnings);
    const FieldCheck r = ui::Check_Integer_Field(text.toStdString(), 1, 300, 5);
    QCOMPARE(int(r.outcome), outcome);
    // The value is compared only for accepted text. Empty and rejected results leave it unchecked.
    if (r.outcome == FieldCheck::Outcome::Accepted) QCOMPARE(double(r.value), double(value));
    QCOMPARE(r.beep, beep);
    QStringList got;
    for (const auto& w : r.warnings) got << QString::fromStdString(w);
    QCOMPARE(got, warnings);
  }

  // Check_Real_Field trims spaces around the number and reports a bad number as "Conversion
  // Error". Its range message shows both bounds with two decimals, for example 0.5 as 0.50.
  void RealFieldRule() {
    auto r = ui::Check_Real_Field(" 2.5 ", 0, 10);
    QCOMPARE(int(r.outcome), int(FieldCheck::Outcome::Accepted));
    QCOMPARE(double(r.value), 2.5);
    r = ui::Check_Real_Field("1.2.3", 0, 10);
    QCOMPARE(int(r.outcome), int(FieldCheck::Outcome::Rejected));
    QCOMPARE(r.warnings, std::vector<std::string>{"Conversion Error"});
    r = ui::Check_Real_Field("12", 0.5, 10);
    QCOMPARE(r.warnings,
             std::vector<std::string>{"Invalid Parameter Value.  Must have 0.50 <= X <= 10.00"});
  }

  // Typing filters keys with a beep and disables the leave button until the field is left;
  // leaving with a value out of range warns and brings the previous value back.
  void NumericEditFiltersAndValidates() {
    suite::RecordingDialogs dialogs;
    QWidget form;
    auto* edit = new ui::NumericEdit(dialogs, &form);
    auto* leave = new QPushButton("&Quit", &form);
    edit->Set_Keys(false, true);
    // The range is -1..100 with default 0. Out-of-range text is refused, and the old value is
    // restored rather than the default.
    edit->Set_Integer_Rule(-1, 100, 0);
    edit->Set_Leave_Buttons({leave});
    edit->Set_Value(10);
    QSignalSpy accepted(edit, &ui::NumericEdit::Value_Accepted);

    edit->selectAll();
    // 'a' and '.' are refused as they are typed, one beep each, so "4a.2" leaves "42".
    QTest::keyClicks(edit, "4a.2");
    QCOMPARE(edit->text(), QString("42"));
    QCOMPARE(dialogs.beeps, 2);
    // While the user is typing, the leave button is disabled. Leave() judges the text, re-enables
    // the button, and emits Value_Accepted once, with no message.
    QVERIFY(!leave->isEnabled());
    QVERIFY(edit->Typing());
    edit->Leave();
    QVERIFY(leave->isEnabled());
    QCOMPARE(double(edit->Value()), 42.0);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(dialogs.log.empty());

    edit->selectAll();
    QTest::keyClicks(edit, "500");
    // Return judges the field as leaving it does. 500 is above 100, so the range warning is shown
    // and the text and value return to 42.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), QString("42"));
    QCOMPARE(double(edit->Value()), 42.0);
    QCOMPARE(dialogs.Texts(),
             std::vector<std::string>{"Invalid Parameter Value.  Must have -1 <= X <= 100"});

    // Leaving an empty field changes nothing: the value stays 42 and no second Value_Accepted is
    // emitted.
    edit->clear();
    edit->Leave();
    QCOMPARE(double(edit->Value()), 42.0);
    QCOMPARE(accepted.count(), 1);
  }

  void HintsSwallowToolTipsWhileOff() {
    ui::Hints hints;
    QPushButton button("b");
    button.setToolTip("tip");
    QLabel label;
    QPushButton toggle;
    // The widget's own filter sees a tool-tip event only when the application let it through.
    ToolTipCounter counter;
    button.installEventFilter(&counter);
    // The same event object is sent twice, once with hints on and once with them off.
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QCoreApplication::sendEvent(&button, &tip);
    QCOMPARE(counter.tips, 1);
    // Toggle returns the new state, so false means hints are now off. After that, the tool-tip
    // event no longer reaches the button's own filter.
    QVERIFY(!hints.Toggle());
    QCoreApplication::sendEvent(&button, &tip);
    QCOMPARE(counter.tips, 1);
    // Show_Hint_State sets the button and label texts from the state it is given, offering the
    // opposite action.
    ui::Show_Hint_State(&toggle, &label, hints.Shown());
    QCOMPARE(toggle.text(), QString("Show &Hints"));
    QCOMPARE(label.text(), QString("Hints will be hidden... Click to Show"));
    QVERIFY(hints.Toggle());
    ui::Show_Hint_State(&toggle, &label, hints.Shown());
    QCOMPARE(toggle.text(), QString("Hide &Hints"));
    QCOMPARE(label.text(), QString("Hints will be shown... Click to Hide"));
  }

  void GaugeClampsToWholePercent() {
    ui::Gauge gauge;
    // Percentages outside 0..100 are clamped to the nearest bound.
    gauge.Set_Percent(140);
    QCOMPARE(gauge.Percent(), 100);
    gauge.Set_Percent(-3);
    QCOMPARE(gauge.Percent(), 0);
  }

  // Lines are appended and the selection moves by the group's size, never past the end.
  void ProgressListAndRunScope() {
    QListWidget list;
    ui::QtProgress progress;
    progress.Set_Line_List(&list);
    // After a group is shown, the selection moves to its last line, row 2 of three.
    progress.Show_Lines({"a", "b", "c"});
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.currentRow(), 2);
    progress.Add_Line("d");
    // After Add_Line there are rows 0-3. A move of 5 would pass the end, so it stops at row 3.
    progress.Move_Selection(5);
    QCOMPARE(list.currentRow(), 3);
    progress.Clear_Lines();
    QCOMPARE(list.count(), 0);

    // The abort flag stays set until Clear_Abort is called.
    QVERIFY(!progress.Abort_Requested());
    progress.Request_Abort();
    QVERIFY(progress.Abort_Requested());
    progress.Clear_Abort();
    QVERIFY(!progress.Abort_Requested());

    // The first scope starts a run. A nested scope made while the run is going does not start
    // another. Ending the nested scope leaves the run going.
    ui::QtProgress::RunScope first(progress);
    QVERIFY(first.Started());
    {
      ui::QtProgress::RunScope second(progress);
      QVERIFY(!second.Started());
    }
    QVERIFY(progress.Running());
  }

  // A file dialog starts where the last file of this run was chosen (the working folder before
  // any), whether that was an open or a save dialog.
  void FileDialogsStartInTheLastFolderUsed() {
    // The chosen file must exist, or the open dialog would not accept it.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("data"));
    const QString chosen = dir.filePath("data/city.euc");
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ui::QtDialogs dialogs;
    QStringList started_in;
    // A zero-delay timer runs the callback inside the modal dialog's event loop. It records where
    // the dialog started, picks the name and accepts. It must be armed before each dialog call. A
    // failed QVERIFY inside it only leaves the callback.
    const auto answer = [&](const QString& name) {
      QTimer::singleShot(0, [&started_in, name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        started_in << dialog->directory().absolutePath();
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();
      });
    };
    suite::FileDialogRequest request{"Demand file", "Euclidean|*.euc", 1, "euc", ""};
    answer(chosen);
    // The open dialog answers with the full path of the chosen file.
    QCOMPARE(dialogs.Open_File_Name(request), std::optional<std::string>(chosen.toStdString()));
    // A bare name resolves in the folder where the dialog started, here the data folder the open
    // chose.
    answer(QStringLiteral("out.SOL"));
    const auto saved = dialogs.Save_File_Name(request);
    QVERIFY(saved);
    QCOMPARE(QFileInfo(QString::fromStdString(*saved)).absolutePath(),
             QFileInfo(chosen).absolutePath());
    QCOMPARE(started_in.size(), 2);
    // The first dialog of the run starts in the working folder. The save dialog starts where the
    // open left off.
    QCOMPARE(started_in[0], QDir::currentPath());
    QCOMPARE(started_in[1], QFileInfo(chosen).absolutePath());
    QCOMPARE(dialogs.Last_Folder(), QFileInfo(chosen).absolutePath());
  }

  // Where a window opens: centred over the main window, else on the screen; the last place
  // kept; always inside the screen.
  void PlacementPosition_data() {
    // Each row is checked against the 1000×800 screen and 200×150 frame set in the test slot.
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QPoint>("last");  // (-1, -1): never shown
    QTest::addColumn<QPoint>("at");
    const QPoint none(-1, -1);
    // The main window's centre (299, 249), minus half the frame (100, 75), gives (199, 174).
    QTest::newRow("over main") << QRect(100, 100, 400, 300) << none << QPoint(199, 174);
    // With no main window, the screen's centre (499, 399), minus half the frame, gives (399, 324).
    QTest::newRow("no main") << QRect() << none << QPoint(399, 324);
    // Centring would give (1099, 774). It is pulled back so the frame ends at the screen's right
    // and bottom edges: 1000 − 200 and 800 − 150.
    QTest::newRow("main near the edge") << QRect(1000, 700, 400, 300) << none << QPoint(800, 650);
    QTest::newRow("last place") << QRect(100, 100, 400, 300) << QPoint(30, 40) << QPoint(30, 40);
    // The kept place is clamped too: x to 800 and y up to 0.
    QTest::newRow("last place off screen") << QRect() << QPoint(900, -50) << QPoint(800, 0);
  }
  void PlacementPosition() {
    QFETCH(QRect, over);
    QFETCH(QPoint, last);
    QFETCH(QPoint, at);
    const QRect screen(0, 0, 1000, 800);
    const QSize frame(200, 150);
    // The (-1, -1) marker stands for a window never shown, and it is passed as a null last place.
    const bool shown_before = last != QPoint(-1, -1);
    QCOMPARE(ui::FormPlacement::Position(screen, frame, over, shown_before ? &last : nullptr), at);
  }

  // A managed window fills itself before it is sized: content hidden while it is shown makes it
  // smaller, content added makes it larger; a window moved and hidden opens there again.
  void PlacementSizesToContentAndKeepsThePlace() {
    ui::FormPlacement placement;
    QWidget main;
    main.resize(500, 400);
    placement.Set_Anchor(&main);
    // Managing the main window as the anchor lets other managed windows be centred over it.
    placement.Manage(&main);
    main.show();

    struct Form : QWidget {
      QLabel* extra = nullptr;
      bool show_extra = true;
      // The label's visibility is changed during show itself, so the placement must size the form
      // after its show event has run.
      void showEvent(QShowEvent*) override { extra->setVisible(show_extra); }
    } form;
    auto* column = new QVBoxLayout(&form);
    column->addWidget(new QLabel(QStringLiteral("Always there"), &form));
    form.extra = new QLabel(QStringLiteral("Tall\nextra\nlines\nof\ntext\nhere"), &form);
    column->addWidget(form.extra);
    placement.Manage(&form);
    form.show();
    const QSize tall = form.size();
    const QPoint off = form.frameGeometry().center() - main.frameGeometry().center();
    // The form opens centred over the main window, within two pixels of rounding.
    QVERIFY(off.manhattanLength() <= 2);
    form.hide();
    form.show_extra = false;
    form.show();
    // With the extra label hidden during the second show, the form is sized smaller.
    QVERIFY(form.height() < tall.height());
    form.move(12, 34);
    form.hide();
    form.show_extra = true;
    form.show();
    // A place the user moved the form to is kept across hide and show. The size follows the
    // content again, back to the tall size.
    QCOMPARE(form.pos(), QPoint(12, 34));
    QCOMPARE(form.size(), tall);
  }

  // A shown form whose content grows (a longer report, a step enabled) is moved back inside
  // the screen; a form built with a size of its own opens at least that large.
  void PlacementKeepsGrowingFormsOnScreen() {
    ui::FormPlacement placement;
    QWidget form;
    auto* column = new QVBoxLayout(&form);
    auto* text = new QLabel(QStringLiteral("one line"), &form);
    column->addWidget(text);
    placement.Manage(&form);
    form.show();
    const QRect screen = form.screen()->availableGeometry();
    // The form is put near the bottom of the screen, leaving 4 pixels, so any growth would push it
    // off screen unless it is moved.
    form.move(screen.left() + 10, screen.bottom() - form.frameGeometry().height() - 4);
    const int before = form.height();
    QStringList lines;
    for (int i = 0; i < 16; ++i) lines << QStringLiteral("line %1").arg(i);
    text->setText(lines.join(QLatin1Char('\n')));
    // Events are processed so the layout can resize the form for the sixteen lines.
    QCoreApplication::processEvents();
    QVERIFY(form.height() > before);
    QVERIFY(screen.contains(form.frameGeometry()));

    QWidget sized;
    new QVBoxLayout(&sized);
    sized.layout()->addWidget(new QLabel(QStringLiteral("small"), &sized));
    // The size is capped below the screen's size so it fits even on small screens. The form must
    // open no smaller than it was built.
    sized.resize(std::min(700, screen.width() - 20), std::min(500, screen.height() - 20));
    const QSize built = sized.size();
    placement.Manage(&sized);
    sized.show();
    QCOMPARE(sized.size(), built);
    QVERIFY(screen.contains(sized.frameGeometry()));
  }

  // A long report breaks into pages; printing to a PDF file writes them all.
  void PrintingBreaksPages() {
    QTemporaryDir dir;
    suite::PrintDocument doc;
    doc.title = "UNCOVERED DEMAND REPORT";
    // A heading line followed by 200 short lines of the same size.
    doc.lines.push_back({"Node   Demand", 10, true, false});
    for (int i = 0; i < 200; ++i) doc.lines.push_back({"line " + std::to_string(i), 10});
    QPdfWriter writer(dir.filePath("pages.pdf"));
    const int pages = ui::Render_Document(writer, doc);
    // The page count depends on font metrics, so only a range is checked. The message shows the
    // count when it falls outside.
    QVERIFY2(pages >= 3 && pages <= 6, qPrintable(QString::number(pages)));

    suite::PrintDocument one_page{"T", {{"only", 10}}};
    QPdfWriter small(dir.filePath("one.pdf"));
    // A single line fits on one page.
    QCOMPARE(ui::Render_Document(small, one_page), 1);

    suite::RecordingDialogs dialogs;
    ui::QtPrinter printer(dialogs);
    // With PDF output set, Print writes the file with no dialog. Nothing is logged, and the file
    // holds real content.
    printer.Set_Pdf_Output(dir.filePath("report.pdf").toStdString());
    QVERIFY(printer.Print(doc));
    QVERIFY(QFile(dir.filePath("report.pdf")).size() > 1000);
    QVERIFY(dialogs.log.empty());
  }
};

QTEST_MAIN(UiLayerTest)
#include "ui_layer_test.moc"
