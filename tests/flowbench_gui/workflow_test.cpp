// The main menu's workflow on the sample network: loading, running, the results form, the
// check's error list, zeroing and exiting.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "flowbench/forms/about_box.h"
#include "flowbench/forms/connectivity_error_form.h"
#include "flowbench/forms/percent_complete_form.h"
#include "flowbench/forms/results_form.h"
#include "flowbench/network_files.h"
#include "flowbench/solve_run.h"
#include "program.h"
#include "ui/gauge.h"

class WorkflowTest : public QObject {
  Q_OBJECT

 private slots:
  // Before any load the Run button is off; Load_Sample turns on the four data buttons and fills in
  // the sample network "pipes" of 7 nodes, and logs no message.
  void ButtonsFollowTheLoadedNetwork() {
    flowbench_gui::Program p;
    QVERIFY(!p.main.RunButton->isEnabled());
    QCOMPARE(p.main.windowTitle(), QStringLiteral("FLOWBENCH Main Menu"));
    QCOMPARE(p.main.HintLabel->text(),
             QStringLiteral("Hints will be shown ... Click to HIDE Hints"));
    p.Load_Sample();
    for (QPushButton* b :
         {p.main.ChangeButton, p.main.RunButton, p.main.DisplayButton, p.main.SaveButton})
      QVERIFY(b->isEnabled());
    QCOMPARE(p.network.ProblemName, std::string("pipes"));
    QCOMPARE(p.network.NodeCount, 7);
    QVERIFY(p.dialogs.log.empty());

    // A cancelled load changes nothing; a failed one empties the network and the buttons.
    p.main.LoadButton->click();
    // This click finds no file name queued in p.dialogs and leaves the 7-node network as it was.
    QCOMPARE(p.network.NodeCount, 7);
    p.dialogs.file_names.push_back(std::string(SUITE_SAMPLES_DIR) + "/README.md");
    // The first name is taken as the node file, so the second request, for the link file, receives
    // the cancel.
    p.dialogs.file_names.push_back(std::nullopt);  // no link file beside it: dialog cancelled
    p.main.LoadButton->click();
    QCOMPARE(p.network.NodeCount, 7);
    // The last request is the link-file prompt, which shows the node file name was accepted before
    // the cancel.
    QCOMPARE(p.dialogs.file_requests.back().title,
             std::string("Input the name of the file with LINK information"));
    // README.md given as the node file, with pipes.nde as the link file, makes the read fail.
    p.dialogs.file_names.push_back(std::string(SUITE_SAMPLES_DIR) + "/README.md");
    p.dialogs.file_names.push_back(std::string(SUITE_SAMPLES_DIR) + "/pipes.nde");
    p.main.LoadButton->click();
    // The failed read drops the network to 0 nodes and turns Run off, unlike the cancelled load
    // above.
    QCOMPARE(p.network.NodeCount, 0);
    QVERIFY(!p.main.RunButton->isEnabled());
    QVERIFY(p.dialogs.Saw(flowbench::kFatalReadError));
  }

  void RunShowsProgressThenTheResults() {
    flowbench_gui::Program p;
    p.Load_Sample();
    // Each clock reading advances by 0.5, so the run measures 0.5 s, reported below as "0.500
    // seconds".
    p.clock.step = 0.5;
    p.main.RunButton->click();
    // The progress gauge ends at 100% and the progress form is hidden again once the run is over.
    QCOMPARE(p.forms.PercentCompleteForm->Gauge->Percent(), 100);
    QCOMPARE(p.forms.PercentCompleteForm->PercentLabel->text(),
             QStringLiteral("100.00000% Complete"));
    QVERIFY(p.forms.PercentCompleteForm->isHidden());
    QVERIFY(p.main.isVisible());
    // The solve report is the only message, and a \r separates its two lines.
    QCOMPARE(p.dialogs.Texts(),
             (std::vector<std::string>{"...Problem is solved...\rSolution Time = 0.500 seconds"}));
    // A finished run leaves Solved and ResultsUnshown both set, and the second flag is what makes
    // Exit ask the continue question.
    QVERIFY(p.network.Solved && p.network.ResultsUnshown);

    // Exit asks the continue question while the results are unshown.
    p.dialogs.answers = {false};
    // Answering no to the continue question cancels the exit, and the menu stays up.
    p.main.ExitButton->click();
    QVERIFY(p.main.isVisible());
    QCOMPARE(p.dialogs.log.back().text, std::string(flowbench::kContinueQuestion));

    auto& results = *p.forms.ResultsForm;
    // Showing the results hides the menu and clears ResultsUnshown.
    p.main.DisplayButton->click();
    QVERIFY(results.isVisible() && !p.main.isVisible());
    QVERIFY(!p.network.ResultsUnshown);
    QCOMPARE(results.CostLabel->text(), QStringLiteral("TOTAL COST = 515"));
    // All 11 links are listed first, and link 11 (DRAIN) sorts to the top.
    QCOMPARE(results.LinkList->count(), 11);
    QVERIFY(results.LinkList->item(0)->text().startsWith(QStringLiteral("  11       DRAIN")));
    QVERIFY(results.Kilter_Warning->isHidden());
    results.NonZeroLinks->click();
    // Keeping only nonzero links drops the list from 11 to 9, so two links carry no flow.
    QCOMPARE(results.LinkList->count(), 9);
    results.InputOrderButton->click();
    QVERIFY(results.LinkList->item(0)->text().startsWith(QStringLiteral("   1")));
    QCOMPARE(results.NodeList->item(0)->text(), QStringLiteral(" RESERVOIR              0"));

    // The process id in the name keeps concurrent test processes from writing the same PDF.
    const QString pdf = QDir::temp().filePath(
        QStringLiteral("flowbench_results_%1.pdf").arg(QCoreApplication::applicationPid()));
    // With PDF output set, Print writes this file, which is checked and then removed.
    p.forms.printer.Set_Pdf_Output(pdf.toStdString());
    results.PrintButton->click();
    QVERIFY(QFile::exists(pdf));
    QFile::remove(pdf);

    results.QuitButton->click();
    QVERIFY(p.main.isVisible());
    // Results shown and data loaded: no continue question; the exit question, then goodbye.
    p.dialogs.log.clear();
    p.dialogs.answers = {true};
    // Exit_Confirmed fires once after the exit question is answered yes.
    QSignalSpy exit(&p.main, &flowbench::TFlowBenchForm::Exit_Confirmed);
    p.main.ExitButton->click();
    QCOMPARE(exit.count(), 1);
    QCOMPARE(
        p.dialogs.Texts(),
        (std::vector<std::string>{"Thanks for using FLOWBENCH.\rAre you sure you want to exit now?",
                                  "Exiting FLOWBENCH."}));
  }

  void CheckMessagesGoToTheErrorList() {
    flowbench_gui::Program p;
    p.Load_Sample();
    // The broken link makes the run's check fail, and its messages go to the error form.
    p.network.Links[11].destination = 2;  // DRAIN feeds PUMPHOUSE: RESERVOIR gets nothing
    p.main.RunButton->click();
    auto& errors = *p.forms.ConnectivityErrorForm;
    QVERIFY(errors.isVisible() && !p.main.isVisible());
    QCOMPARE(errors.windowTitle(), QStringLiteral("Connectivity Error List Form"));
    QVERIFY(errors.ErrorList->count() >= 1);
    QCOMPARE(errors.ErrorList->item(0)->text(),
             QStringLiteral("Node <RESERVOIR> is never used as a destination...FATAL ERROR..."));
    errors.OkButton->click();
    QVERIFY(errors.isHidden() && p.main.isVisible());
    // No solution was produced, so ResultsUnshown stays false.
    QVERIFY(!p.network.ResultsUnshown);
  }

  void ZeroAsksFirstWhenDataAreUnsaved() {
    flowbench_gui::Program p;
    p.Load_Sample();
    // DataUnsaved makes Zero ask first; the answer no keeps the 7 nodes and gives one beep.
    p.network.DataUnsaved = true;
    p.dialogs.answers = {false};
    p.main.ZeroButton->click();
    QCOMPARE(p.network.NodeCount, 7);
    QCOMPARE(p.dialogs.beeps, 1);
    p.dialogs.answers = {true};
    // A yes answer empties the network, clears DataUnsaved and turns Save off.
    p.main.ZeroButton->click();
    QCOMPARE(p.network.NodeCount, 0);
    QVERIFY(!p.network.DataUnsaved && !p.main.SaveButton->isEnabled());
  }

  void HintsToggleRewritesItsCaption() {
    flowbench_gui::Program p;
    // Hints start shown, so the first click hides them; each click after that rewrites the button
    // and the label again.
    p.main.HintsButton->click();
    QVERIFY(!p.forms.hints.Shown());
    QCOMPARE(p.main.HintsButton->text(), QStringLiteral("Show &Hints"));
    QCOMPARE(p.main.HintLabel->text(), QStringLiteral("Hints will be hidden... Click to Show"));
    p.main.HintsButton->click();
    QCOMPARE(p.main.HintLabel->text(), QStringLiteral("Hints will be shown... Click to Hide"));
  }

  // Show() first, so that the menu's hiding while the about box is open can be seen.
  void AboutBoxHidesTheMenuUntilOk() {
    flowbench_gui::Program p;
    p.main.show();
    p.main.AboutButton->click();
    QVERIFY(p.forms.AboutBox->isVisible() && !p.main.isVisible());
    QCOMPARE(p.forms.AboutBox->Version->text(), QStringLiteral("Version 0.1.0.0"));
    p.forms.AboutBox->OKButton->click();
    QVERIFY(p.main.isVisible() && !p.forms.AboutBox->isVisible());
  }
};

QTEST_MAIN(WorkflowTest)
#include "workflow_test.moc"
