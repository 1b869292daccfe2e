// Every window of flowbench opens inside the screen, centred over the main window (the
// percent-complete and link-addition forms once opened in the top-left corner).
#include <QPushButton>
#include <QtTest>

#include "program.h"
#include "tests/gui/on_screen.h"

class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryFormOpensOnScreen() {
    flowbench_gui::Program program;
    program.main.show();
    program.LoadSample();
    const int checked =
        gui_test::Check_Windows_On_Screen(program.main, gui_test::Program_Windows(&program.main));
    QVERIFY2(checked >= 8, qPrintable(QString::number(checked)));
  }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
