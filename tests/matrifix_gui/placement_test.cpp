// Every window of matrifix opens inside the screen, centred over the main window.
#include <QPushButton>
#include <QtTest>

#include "program_fixture.h"
#include "tests/gui/on_screen.h"

class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryFormOpensOnScreen() {
    matrifix_test::Program program;
    program.main.show();
    program.LoadNetwork();
    const int checked =
        gui_test::Check_Windows_On_Screen(program.main, gui_test::Program_Windows(&program.main));
    QVERIFY2(checked >= 4, qPrintable(QString::number(checked)));
  }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
