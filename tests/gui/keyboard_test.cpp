// locavant with the keyboard alone: in every window (each shown after a run, its reports
// filled) Tab reaches every control.
#include <QtTest>

#include "gui_fixture.h"
#include "keyboard_reach.h"
#include "on_screen.h"

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryWindowWorksFromTheKeyboard() {
    gui_test::IslandRunDone program;
    const QStringList faults =
        gui_test::Keyboard_Faults(gui_test::Program_Windows(&program.main) << &program.main);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
