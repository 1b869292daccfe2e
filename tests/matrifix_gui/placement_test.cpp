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
    program.Load_Network();
    const int checked =
        gui_test::Check_Windows_On_Screen(program.main, gui_test::Program_Windows(&program.main));
    QVERIFY2(checked >= 4, qPrintable(QString::number(checked)));
  }

  // A form keeps its size while its steps enable: the controls that appear later had their room
  // from the start, so no button moves under the mouse.
  void EveryFormKeepsItsSizeWhileStepsEnable() {
    matrifix_test::Program program;
    program.main.show();
    program.Load_Network();
    const QStringList step_forms = {"CellForm"};
    const QList<QWidget*> forms =
        gui_test::Named(gui_test::Program_Windows(&program.main), step_forms);
    QCOMPARE(forms.size(), step_forms.size());
    const QStringList changed = gui_test::Windows_Changed_By_Steps(forms);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
