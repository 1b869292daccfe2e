// flowbench with the keyboard alone: in every window Tab reaches every
// control.
#include <QPushButton>
#include <QtTest>

#include "program.h"
#include "tests/gui/keyboard_reach.h"
#include "tests/gui/on_screen.h"

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryWindowWorksFromTheKeyboard() {
    flowbench_gui::Program program;
    program.main.show();
    program.Load_Sample();
    const QStringList faults =
        gui_test::Keyboard_Faults(gui_test::Program_Windows(&program.main) << &program.main);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
