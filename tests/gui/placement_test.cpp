// Every window of locavant opens inside the screen, centred over the main window, whatever its
// size: each form shown after a run (with its reports filled) is checked.
#include <QPushButton>
#include <QtTest>

#include "gui_fixture.h"
#include "on_screen.h"

class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryFormOpensOnScreen() {
    gui_test::TestProgram program;
    program.main.show();
    program.LoadComputed(gui_test::Sample("island36.euc"));
    program.SetParameters("20", "1");
    program.forms.ParameterForm->DoneAndRun->click();
    program.Choose(gui_test::kMedian, 1);
    gui_test::Enter(program.run.NumbInput, "5");
    program.run.Execute->click();
    program.dialogs.log.clear();
    const int checked = gui_test::Check_Windows_On_Screen(
        program.main, gui_test::Program_Windows(&program.main), false);
    QVERIFY2(checked >= 20, qPrintable(QString::number(checked)));
  }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
