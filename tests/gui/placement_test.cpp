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
    gui_test::IslandRunDone program;
    const int checked = gui_test::Check_Windows_On_Screen(
        program.main, gui_test::Program_Windows(&program.main), false);
    QVERIFY2(checked >= 20, qPrintable(QString::number(checked)));
  }

  // A form keeps its size while its steps enable: the controls that appear later had their room
  // from the start, so no button moves under the mouse.
  void EveryFormKeepsItsSizeWhileStepsEnable() {
    gui_test::IslandRunDone program;
    const QStringList step_forms = {"ParameterForm",  "RunModelsForm",    "RunTradeoffForm",
                                    "ExchangeForm",   "TLagCovSetting",   "TMedCovSetting",
                                    "TFixCovSetting", "TKovexCovSetting", "TKovaParamForm",
                                    "TShowGAInputs",  "LagProgForm"};
    const QList<QWidget*> forms =
        gui_test::Named(gui_test::Program_Windows(&program.main), step_forms);
    QCOMPARE(forms.size(), step_forms.size());
    const QStringList changed = gui_test::Windows_Changed_By_Steps(forms);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
