// The locavant workflow through the forms, with scripted dialogs: start, load, parameters and
// the main menu's enabling rules, confirmations and questions at every step.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "common/text_file.h"
#include "gui_fixture.h"
#include "locavant/problem/distance_file.h"
#include "locavant/problem/loading.h"
#include "locavant/shell/forms/about_box.h"

namespace {

// The main-menu buttons in table order, and which of them are enabled.
const char* const kMenuButtons[] = {
    "AboutButton", "HintShow",      "PrintSetter", "LoadData",       "EditButton",
    "ViewData",    "SetParameters", "RunModels",   "TradeoffCurves", "DisplayResults",
    "MapResults",  "ExchangeSites", "ExitLocavant"};

// Buttons are found by object name and listed in table order. A name with no button is skipped, so
// the result compares directly with With().
QStringList Enabled_Buttons(QWidget* main) {
  QStringList on;
  for (const char* name : kMenuButtons) {
    auto* b = main->findChild<QPushButton*>(name);
    if (b && b->isEnabled()) on << name;
  }
  return on;
}

// These buttons are enabled whatever is loaded.
const QStringList kAlways{"AboutButton", "HintShow", "PrintSetter", "LoadData", "ExitLocavant"};
// Merges the extra names with kAlways, then re-orders them by the table. A name not in the table
// is dropped, and a repeated name appears once.
QStringList With(QStringList more) {
  QStringList all = kAlways;
  all << more;
  QStringList ordered;
  for (const char* name : kMenuButtons)
    if (all.contains(name)) ordered << name;
  return ordered;
}

// Lines are written with "\r\n" ends in Latin-1. A failed open only leaves this helper; the
// calling test goes on.
void Write_Lines(const QString& path, const QStringList& lines) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  for (const QString& l : lines) f.write((l + "\r\n").toLatin1());
}

}  // namespace

class WorkflowTest : public QObject {
  Q_OBJECT

  struct Program : gui_test::TestProgram {
    // These references are bound before the constructor body runs, so they rely on the forms the
    // base built.
    locavant::TLoadDataForm& load = *forms.LoadDataForm;
    locavant::TParameterForm& params = *forms.ParameterForm;
    // The main window is shown so visibility changes between it and the other forms can be
    // checked.
    Program() { main.show(); }
  };

  // One folder is shared by all the slots of this class. initTestCase fills it once, before any
  // slot runs.
  QTemporaryDir dir_;
  QString Path(const QString& name) const { return dir_.filePath(name); }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // The nodes lie at (0,0), (3,4) and (6,8), so the largest distance is 10, as the walk-through
    // expects. The name in angle brackets is read as "North".
    Write_Lines(Path("three.euc"),
                {"1 0 0 10 10 100 <North>", "2 3 4 20 20 200 South", "3 6 8 30 30 300 East"});
    // All coordinates are zero, so network distances can only come from a distance file.
    Write_Lines(Path("three.net"), {"1 0 0 10 10 100", "2 0 0 20 20 200", "3 0 0 30 30 300"});
    // Nine lines give a full 3×3 matrix, read row by row, so the entry for node 1 to node 3 is 7.
    // eight.ned is one entry short.
    Write_Lines(Path("nine.ned"), {"0", "5", "7", "5", "0", "3", "7", "3", "0"});
    Write_Lines(Path("eight.ned"), {"0", "5", "7", "5", "0", "3", "7", "3"});
    QStringList many;
    // 301 nodes is one more than the 300 the about box gives as the maximum.
    for (int i = 1; i <= 301; ++i) many << QString("%1 %1 %1 1 1 1").arg(i);
    Write_Lines(Path("many.euc"), many);
  }

  // A picture is refused at once, however many line ends its bytes hold, and after a refused
  // file or a failed load another file can be chosen on the same form.
  void BadFilesLeaveTheLoadFormUsable() {
    Program p;
    {
      QFile png(Path("map.png"));
      QVERIFY(png.open(QIODevice::WriteOnly));
      // The explicit length 16 keeps the embedded zero bytes, which a plain C-string constructor
      // would cut off.
      png.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
      // The block's end closes the file, so everything is written before the load form reads it.
      png.write(QByteArray(2000, '\n'));  // would count as 2000 nodes
    }
    Write_Lines(Path("words.euc"), {"north south", "east west"});
    p.main.LoadDataClick();
    p.load.MetricButtons->button(0)->click();
    p.dialogs.file_names.push_back(Path("map.png").toStdString());
    p.load.SpecifyDemand->click();
    // The file is refused right after it is chosen, with this message and nothing else.
    QCOMPARE(
        p.dialogs.Texts(),
        (std::vector<std::string>{suite::Not_Text_File_Message(Path("map.png").toStdString())}));
    QVERIFY(p.load.isVisible());
    QVERIFY(p.load.SpecifyDemand->isEnabled());

    p.dialogs.file_names.push_back(Path("words.euc").toStdString());
    p.load.SpecifyDemand->click();
    p.load.ComputeDistances->click();
    // The log is cleared here, so a non-empty log afterwards can only hold the failed load's
    // messages.
    p.dialogs.log.clear();
    p.load.ExitAndLoadData->click();
    QVERIFY(!p.dialogs.log.empty());  // the load failed and said why
    QVERIFY(p.load.isVisible());
    QVERIFY(p.load.SpecifyDemand->isEnabled());
    QVERIFY(!p.load.ExitAndLoadData->isEnabled());

    p.dialogs.file_names.push_back(Path("three.euc").toStdString());
    p.load.SpecifyDemand->click();
    p.load.ComputeDistances->click();
    // This answer is for the question that comes before the load finishes.
    p.dialogs.answers.push_back(false);  // "Do you want to save distances?"
    p.load.ExitAndLoadData->click();
    QCOMPARE(p.problem.Numbnodes, 3);
    QVERIFY(!p.load.isVisible());
  }

  // From start through load and parameters, the enabling table holds at every step.
  void WalkThroughLoadAndParameters() {
    Program p;
    QCOMPARE(p.main.windowTitle(), QString("LOCAVANT (facility location software)"));
    QCOMPARE(Enabled_Buttons(&p.main), kAlways);

    // Nothing loaded yet: no question, the load form replaces the menu.
    p.main.LoadDataClick();
    QVERIFY(p.dialogs.log.empty());
    QVERIFY(p.load.isVisible());
    QVERIFY(!p.main.isVisible());
    // The menu is hidden while the load form is open, and the background stays shown behind it.
    QVERIFY(p.main.Background_Shown());
    QVERIFY(!p.load.SpecifyDemand->isEnabled());
    QVERIFY(!p.load.ExitAndLoadData->isEnabled());

    // Choosing a metric locks the metric box and enables the demand file button.
    p.load.MetricButtons->button(0)->click();
    QVERIFY(!p.load.DistanceMetric->isEnabled());
    QVERIFY(p.load.SpecifyDemand->isEnabled());
    p.dialogs.file_names.push_back(Path("three.euc").toStdString());
    p.load.SpecifyDemand->click();
    QCOMPARE(p.load.DemandCountLabel->text(), QString("3 Nodes in file with names"));
    QCOMPARE(p.load.DemandFileLabel->text(), QString("File to Read = three.euc"));
    QCOMPARE(p.load.SampleDemandData->toPlainText(),
             QString("Line 1 (Dem. Node File) = 1 0 0 10 10 100 <North>"));
    QVERIFY(p.load.CycloneButton->isVisible());
    QVERIFY(p.load.ExtraSites->isEnabled());
    QVERIFY(!p.load.SpecifyDemand->isEnabled());
    QVERIFY(!p.load.ExitAndLoadData->isEnabled());

    // 25 percent is shown as the weight 0.25.
    p.load.PercentDem1->setValue(25);
    QCOMPARE(p.load.WeightLabel->text(), QString("Specify Weight on Demand 1 (W=0.25)"));
    p.load.ComputeDistances->click();
    QVERIFY(p.load.ExitAndLoadData->isEnabled());
    p.dialogs.answers.push_back(false);
    p.load.ExitAndLoadData->click();

    QCOMPARE(p.dialogs.Texts(),
             (std::vector<std::string>{"Do you want to save distances?", "Largest distance = 10"}));
    QCOMPARE(p.problem.Numbnodes, 3);
    QCOMPARE(double(p.problem.NODE[2].DEMAND), 20.0);
    QCOMPARE(p.problem.NODE[1].NAME, std::string("North"));
    QVERIFY(!p.load.isVisible());
    QVERIFY(p.main.isVisible());
    QCOMPARE(Enabled_Buttons(&p.main), With({"EditButton", "ViewData", "SetParameters"}));

    // Parameters: Done and Run waits for both values.
    p.dialogs.log.clear();
    p.main.SetParametersClick();
    QVERIFY(p.dialogs.log.empty());
    QVERIFY(p.params.isVisible());
    QVERIFY(!p.params.DoneAndRun->isEnabled());
    QTest::keyClicks(p.params.CovDist, "5");
    // The parameters form enables Done and Run only once both fields have been left with a value.
    // Typing alone does not count, as the cost field shows next.
    p.params.CovDist->Leave();
    QVERIFY(!p.params.DoneAndRun->isEnabled());
    QTest::keyClicks(p.params.CostPerMile, "2");
    QVERIFY(!p.params.DoneAndRun->isEnabled());
    p.params.CostPerMile->Leave();
    QVERIFY(p.params.DoneAndRun->isEnabled());
    // Coverage is stored in fixed point with four decimals: 5 becomes 50000.
    QCOMPARE(p.problem.COVERAGE_DISTANCE, 50000);
    QCOMPARE(double(p.problem.COST_PER_MILE), 2.0);
    p.params.DoneAndRun->click();
    QCOMPARE(p.dialogs.log.back().kind, suite::MessageKind::Information);
    QVERIFY(QString::fromStdString(p.dialogs.log.back().text).startsWith("Cover List is "));
    QVERIFY(p.problem.COVER_LISTS_BUILT);
    QVERIFY(!p.params.isVisible());
    QVERIFY(!p.main.Background_Shown());
    QCOMPARE(Enabled_Buttons(&p.main),
             With({"EditButton", "ViewData", "SetParameters", "RunModels", "TradeoffCurves"}));

    // A later visit shows the values; changing one and cancelling disables the runs again.
    p.dialogs.answers.push_back(true);
    p.main.SetParametersClick();
    QCOMPARE(p.dialogs.log.back().text,
             std::string("You are about to CHANGE parameters.\rAre you sure you want to do so?"));
    QCOMPARE(p.params.CovDist->text(), QString("5"));
    // The cost is shown with thirteen decimals when the form comes back.
    QCOMPARE(p.params.CostPerMile->text(), QString("2.0000000000000"));
    QVERIFY(p.params.DoneAndRun->isEnabled());
    // Cancelling without a change keeps the runs enabled.
    p.params.Cancel->click();
    QVERIFY(p.main.RunModels->isEnabled());
    p.dialogs.answers.push_back(true);
    p.main.SetParametersClick();
    p.params.CovDist->selectAll();
    QTest::keyClicks(p.params.CovDist, "7");
    p.params.Cancel->click();
    // The typed 7 is stored as 70000 even though Cancel was clicked, and the runs are disabled
    // again.
    QCOMPARE(p.problem.COVERAGE_DISTANCE, 70000);
    QCOMPARE(Enabled_Buttons(&p.main), With({"EditButton", "ViewData", "SetParameters"}));

    // Loading again asks first; No keeps everything.
    p.dialogs.answers.push_back(false);
    p.main.LoadDataClick();
    QCOMPARE(p.dialogs.log.back().text,
             std::string("You are about to LOAD new data.\rAre you sure you want to delete "
                         "current data and solutions?"));
    QVERIFY(p.main.isVisible());
    QVERIFY(!p.load.isVisible());
    QCOMPARE(p.problem.Numbnodes, 3);
    QCOMPARE(Enabled_Buttons(&p.main), With({"EditButton", "ViewData", "SetParameters"}));

    // Yes opens the load form; cancelling it leaves nothing to set parameters for.
    p.dialogs.answers.push_back(true);
    // Yes clears the data at once: the node count is 0 before the load form is finished or
    // cancelled.
    p.main.LoadDataClick();
    QVERIFY(p.load.isVisible());
    QCOMPARE(p.problem.Numbnodes, 0);
    p.load.CancelButton->click();
    QVERIFY(p.main.isVisible());
    QCOMPARE(Enabled_Buttons(&p.main), kAlways);
  }

  // After a new load both parameters must be entered again.
  void ParametersClearedByLoad() {
    Program p;
    // The second load needs a Yes queued for the question about replacing the current data.
    p.Load_Computed(Path("three.euc").toStdString());
    p.SetParameters("5", "1");
    p.params.DoneAndRun->click();
    QVERIFY(p.main.RunModels->isEnabled());
    p.dialogs.answers.push_back(true);
    p.Load_Computed(Path("three.euc").toStdString());
    p.main.SetParametersClick();
    QVERIFY(p.params.CovDist->text().isEmpty());
    QVERIFY(p.params.CostPerMile->text().isEmpty());
    QVERIFY(!p.params.DoneAndRun->isEnabled());
  }

  // For each typed text: the stored fixed-point value, any message on leaving, the beep count, and
  // the note shown for a refused key.
  void CoverageFieldConversions_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qlonglong>("stored");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("note");
    QTest::newRow("12.5") << "12.5" << 125000LL << "" << 0 << "";
    // 0.00004 scaled by 10000 is 0.4, which rounds to 0.
    QTest::newRow("rounded to 4 decimals") << "0.00004" << 0LL << "" << 0 << "";
    // A leading point is part of a number being typed: only leaving the field judges it.
    QTest::newRow("point alone") << "." << -10000LL << "Error converting data." << 0 << "";
    QTest::newRow("leading point") << ".5" << 5000LL << "" << 0 << "";
    // A refused key beeps and says what the field takes.
    QTest::newRow("letters refused")
        << "1x2" << 120000LL << "" << 1
        << "'x' cannot be typed here: this field takes digits and '.' only";
    QTest::newRow("minus refused") << "-3" << 30000LL << "" << 1
                                   << "'-' cannot be typed here: this field takes digits and "
                                      "'.' only";
  }
  void CoverageFieldConversions() {
    QFETCH(QString, typed);
    QFETCH(qlonglong, stored);
    QFETCH(QString, message);
    QFETCH(int, beeps);
    QFETCH(QString, note);
    Program p;
    p.Load_Computed(Path("three.euc").toStdString());
    p.dialogs.log.clear();
    p.main.SetParametersClick();
    QTest::keyClicks(p.params.CovDist, typed);
    // Typing alone never opens a dialog. A refused key only beeps and sets the note.
    QVERIFY(p.dialogs.log.empty());
    QCOMPARE(p.params.CovDist->Refusal_Note(), note);
    p.params.CovDist->Leave();
    QCOMPARE(p.problem.COVERAGE_DISTANCE, stored);
    QCOMPARE(p.dialogs.beeps, beeps);
    if (message.isEmpty()) {
      QVERIFY(p.dialogs.log.empty());
    } else {
      QCOMPARE(p.dialogs.log.size(), std::size_t{1});
      QCOMPARE(p.dialogs.log.back().kind, suite::MessageKind::Information);
      QCOMPARE(QString::fromStdString(p.dialogs.log.back().text), message);
    }
  }

  // Coverage_From_Text trims spaces, scales by 10000, and gives no value for a lone point or for
  // "1e300".
  void CoverageTextToFixedPoint() {
    QCOMPARE(locavant::Coverage_From_Text("12.5").value_or(-1), 125000);
    QCOMPARE(locavant::Coverage_From_Text(" 7 ").value_or(-1), 70000);
    QVERIFY(!locavant::Coverage_From_Text(".").has_value());
    QVERIFY(!locavant::Coverage_From_Text("1e300").has_value());
  }

  void CostFieldRefusesBadNumbers() {
    Program p;
    p.Load_Computed(Path("three.euc").toStdString());
    p.main.SetParametersClick();
    QTest::keyClicks(p.params.CostPerMile, "1.2.3");
    p.params.CostPerMile->Leave();
    // Bad cost text leaves the cost unset with an error, so the runs stay blocked.
    QVERIFY(!p.problem.COST_PER_MILE_SET);
    QCOMPARE(p.dialogs.log.back().kind, suite::MessageKind::Error);
    QVERIFY(!p.params.DoneAndRun->isEnabled());
  }

  void LoadRefusesTooManyNodes() {
    Program p;
    p.main.LoadDataClick();
    p.load.MetricButtons->button(0)->click();
    p.dialogs.file_names.push_back(Path("many.euc").toStdString());
    p.load.SpecifyDemand->click();
    // A 301-node file is refused with a beep and an error. The load form closes and the menu shows
    // only the always-enabled buttons.
    QCOMPARE(p.dialogs.beeps, 1);
    QCOMPARE(p.dialogs.log.back().kind, suite::MessageKind::Error);
    QCOMPARE(p.dialogs.log.back().text, std::string(locavant::kTooManyNodesMessage));
    QVERIFY(!p.load.isVisible());
    QVERIFY(p.main.isVisible());
    QCOMPARE(Enabled_Buttons(&p.main), kAlways);
  }

  // Network data read a distance file whose line count must be the square of the nodes.
  void LoadChecksDistanceCount() {
    Program p;
    p.main.LoadDataClick();
    // This metric reads distances from a file. Building the file is disabled and choosing one is
    // required.
    p.load.MetricButtons->button(3)->click();
    p.dialogs.file_names.push_back(Path("three.net").toStdString());
    p.load.SpecifyDemand->click();
    QVERIFY(p.load.ReadDistanceFile->isChecked());
    QVERIFY(!p.load.DistFileCreation->isEnabled());
    QVERIFY(p.load.SpecifyDistanceFile->isEnabled());
    QVERIFY(!p.load.ExitAndLoadData->isEnabled());

    p.dialogs.file_names.push_back(Path("eight.ned").toStdString());
    p.load.SpecifyDistanceFile->click();
    // Eight entries are not 3², so the file is refused and no name is shown.
    QCOMPARE(p.dialogs.log.back().text, std::string(locavant::kDistanceCountMessage));
    QVERIFY(!p.load.ExitAndLoadData->isEnabled());
    QVERIFY(!p.load.DistFileLabel->isVisible());
    // Another file may still be chosen for network data.
    QVERIFY(p.load.SpecifyDistanceFile->isEnabled());

    p.dialogs.log.clear();
    p.dialogs.file_names.push_back(Path("nine.ned").toStdString());
    p.load.SpecifyDistanceFile->click();
    QVERIFY(p.dialogs.log.empty());
    QVERIFY(p.load.ExitAndLoadData->isEnabled());
    QCOMPARE(p.load.DistFileLabel->text(), QString("File to Read = nine.ned"));
    p.load.ExitAndLoadData->click();
    // The largest distance comes from the file, not from the all-zero coordinates.
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Largest distance = 7"});
    QCOMPARE(p.problem.DIST[1][3], 7);
    QVERIFY(p.main.SetParameters->isEnabled());
  }

  void MissingFileIsAskedForAgain() {
    Program p;
    p.main.LoadDataClick();
    p.load.MetricButtons->button(0)->click();
    p.dialogs.file_names.push_back(Path("nowhere.euc").toStdString());
    // The missing-file message is followed by a second file request. No second name is queued, so
    // that request is cancelled.
    p.load.SpecifyDemand->click();  // then cancelled
    QCOMPARE(p.dialogs.log.size(), size_t(1));
    QCOMPARE(p.dialogs.log[0].text,
             "File [" + Path("nowhere.euc").toStdString() + "] does not exist... Try again.");
    QCOMPARE(p.dialogs.file_requests.size(), size_t(2));
    QVERIFY(p.load.SpecifyDemand->isEnabled());
    // Extra sites stay disabled until a demand file is read.
    QVERIFY(!p.load.ExtraSites->isEnabled());
    QVERIFY(p.load.isVisible());
  }

  // A nonzero weighting constant is questioned before every run until it is reset.
  void WeightingConstantQuestion() {
    Program p;
    p.problem.DIST_WEIGHT = 1234.5L;
    // The constant is shown with a thousands separator and three decimals. No keeps it, Yes resets
    // it to 0, and at 0 nothing is asked.
    p.dialogs.answers = {false};
    p.main.Check_Weight_Constant();
    QCOMPARE(p.dialogs.log.back().text,
             std::string("WARNING ... WARNING\r\rConstant multiplier for distances > coverage "
                         "distance is not equal to 0\rCurrent constant = 1,234.500\rDo you want "
                         "to reset the weighting constant for distances greater than the "
                         "coverage distance?\r\rWARNING ... WARNING"));
    QCOMPARE(double(p.problem.DIST_WEIGHT), 1234.5);
    p.dialogs.answers = {true};
    p.main.Check_Weight_Constant();
    QCOMPARE(double(p.problem.DIST_WEIGHT), 0.0);
    p.dialogs.log.clear();
    p.main.Check_Weight_Constant();
    QVERIFY(p.dialogs.log.empty());
  }

  // Run Models: the results question, then the weighting-constant check, then the run form.
  void RunModelsQuestions() {
    Program p;
    bool shown = false;
    p.forms.StandIns[locavant::Step::RunModels] = [&] { shown = true; };
    p.main.Enable_Runs(true);
    p.main.Enable_Results(true);
    p.problem.DIST_WEIGHT = 2;
    // No to the first question stops at once: one message, and no run form.
    p.dialogs.answers = {false};
    p.main.RunModels->click();
    QVERIFY(!shown);
    QCOMPARE(p.dialogs.log.size(), size_t(1));
    QCOMPARE(double(p.problem.DIST_WEIGHT), 2.0);
    // Yes to the first question, then No to the reset: the run form opens, the weight is kept, and
    // two more messages make three.
    p.dialogs.answers = {true, false};
    p.main.RunModels->click();
    QVERIFY(shown);
    QVERIFY(!p.main.isVisible());
    QCOMPARE(p.dialogs.log.size(), size_t(3));
    QCOMPARE(double(p.problem.DIST_WEIGHT), 2.0);
  }

  void BorderQuestion() {
    Program p;
    p.problem.MAIN_FILE_NAME = "city25.euc";
    std::vector<std::string> read;
    p.main.ReadBorderFile = [&](const std::string& name) { read.push_back(name); };
    // Yes, dialog cancelled: the reader gets an empty name; then "ask again" answered No.
    p.dialogs.answers = {true, false};
    p.main.Ask_About_Border();
    QCOMPARE(p.dialogs.Texts(),
             (std::vector<std::string>{
                 "Main File Name is city25.euc\rDo you want to read a border file?",
                 "Should I ask again with this dataset?"}));
    QCOMPARE(read, std::vector<std::string>{""});
    QCOMPARE(p.dialogs.file_requests.at(0).title, std::string("Input the name of the border file"));
    QVERIFY(!p.problem.ASK_ABOUT_BORDER);
    // After "ask again" was answered No, no question is asked with this dataset.
    p.main.Ask_About_Border();
    QCOMPARE(p.dialogs.log.size(), size_t(2));
  }

  void HintsToggle() {
    Program p;
    // One click turns hints off, and the button then offers to show them.
    p.main.HintShow->click();
    QVERIFY(!p.forms.services.hints.Shown());
    QCOMPARE(p.main.HintShow->text(), QString("Show &Hints"));
    QCOMPARE(p.main.HintLabel->text(), QString("Hints will be hidden... Click to Show"));
    p.main.HintShow->click();
    QVERIFY(p.forms.services.hints.Shown());
    QCOMPARE(p.main.HintLabel->text(), QString("Hints will be shown... Click to Hide"));
  }

  // Closing the main form asks; No keeps the program and the data, Yes frees and says goodbye.
  void ExitQuestion() {
    Program p;
    p.Load_Computed(Path("three.euc").toStdString());
    QSignalSpy exits(&p.main, &locavant::TLocavantMain::Exit_Confirmed);
    p.dialogs.log.clear();
    p.dialogs.beeps = 0;
    p.dialogs.answers = {false};
    p.main.ExitLocavant->click();
    QVERIFY(p.main.isVisible());
    QCOMPARE(exits.count(), 0);
    // The exit question beeps once. No keeps the window, the data and the node names.
    QCOMPARE(p.dialogs.beeps, 1);
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{"Thanks for using LOCAVANT.\rAre you "
                                                         "sure you want to exit now?"});
    QCOMPARE(p.problem.Numbnodes, 3);
    QCOMPARE(p.problem.NODE[1].NAME, std::string("North"));

    p.dialogs.answers = {true};
    // With Yes, close() succeeds, Exit_Confirmed is emitted once, and the data is freed, so the
    // node names are empty.
    QVERIFY(p.main.close());
    QCOMPARE(exits.count(), 1);
    QCOMPARE(p.dialogs.log.back().text, std::string("Exiting LOCAVANT."));
    QVERIFY(p.problem.NODE[1].NAME.empty());
  }

  void AboutBoxAndSplash() {
    Program p;
    p.main.Start_Splash();
    QVERIFY(p.main.Splash->isVisible());
    // The splash has no OK button. The about button hides the splash and shows the about box in
    // place of the menu.
    QVERIFY(!p.main.Splash->OKButton->isVisible());
    p.main.AboutButton->click();
    QVERIFY(!p.main.Splash->isVisible());
    QVERIFY(p.forms.AboutBox->isVisible());
    QCOMPARE(p.forms.AboutBox->MaxNodes->text(), QString("Max Nodes = 300"));
    QVERIFY(p.forms.AboutBox->Version->text().startsWith("Version 0."));
    p.forms.AboutBox->OKButton->click();
    QVERIFY(!p.forms.AboutBox->isVisible());
    QVERIFY(p.main.isVisible());
    // Escape and the close box leave the about box as OK does: the menu comes back.
    for (const bool escape : {true, false}) {
      p.main.AboutButton->click();
      QVERIFY(!p.main.isVisible());
      // Escape and the close box each hide the about box and bring the menu back, as OK does.
      if (escape)
        QTest::keyClick(p.forms.AboutBox.get(), Qt::Key_Escape);
      else
        p.forms.AboutBox->close();
      QVERIFY(!p.forms.AboutBox->isVisible());
      QVERIFY(p.main.isVisible());
    }
  }
};

QTEST_MAIN(WorkflowTest)
#include "workflow_test.moc"
