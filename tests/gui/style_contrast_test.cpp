// Under the program's own style every text stays readable: each form, message box and dialog,
// wherever it is opened from, has text whose contrast with its background is at least 4.5:1,
// computed from the palette roles its widgets paint with.
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "gui_fixture.h"
#include "locavant/problem/forms/editor_form.h"
#include "locavant/problem/forms/force_nodes_menu_form.h"
#include "locavant/problem/forms/initial_solution_form.h"
#include "locavant/problem/forms/show_forced_nodes_form.h"
#include "locavant/shell/forms/about_box.h"
#include "locavant/shell/forms/heuristic_progress_form.h"
#include "locavant/shell/forms/lagrangian_progress_form.h"
#include "locavant/shell/forms/running_form.h"
#include "tests/support/window_contrast.h"
#include "ui/qt_dialogs.h"
#include "ui/style.h"

namespace {

using gui_test::Check;
using gui_test::Check_Message_Boxes;

// The dialogs of the main menu: a file dialog and the printer set-up.
QStringList Check_Dialogs(QWidget* owner, const QString& where) {
  QStringList low;
  QFileDialog files(owner, QStringLiteral("Open"));
  files.setOption(QFileDialog::DontUseNativeDialog);
  low << Check(&files, where + QStringLiteral(" file dialog"));
  QPrinter printer;
  QPrintDialog print(&printer, owner);
  low << Check(&print, where + QStringLiteral(" print setup"));
  return low;
}

}  // namespace

class StyleContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ui::Apply_Suite_Style(*qobject_cast<QApplication*>(qApp)); }

  // The check itself sees the fault it guards against: a light text colour given to the labels
  // of a dark window reaches a message box that window owns.
  void CheckFindsLightTextOnALightBox() {
    QWidget dark;
    dark.setObjectName(QStringLiteral("Dark"));
    dark.setStyleSheet(
        QStringLiteral("#Dark { background: black; } #Dark QLabel { color: #e5e7eb; }"));
    dark.show();
    const auto box =
        ui::Make_Message_Box(&dark, suite::MessageKind::Error, "Unreadable", QMessageBox::Ok);
    QVERIFY(!Check(box.get(), QStringLiteral("box")).isEmpty());
  }

  // Every form of the program along the workflow, and the message boxes and dialogs opened over
  // the main menu, the load form and the run form.
  void EveryWindowIsReadable() {
    gui_test::TestProgram p;
    locavant::LocavantForms& f = p.forms;
    QStringList low;
    p.main.show();
    low << Check(&p.main, QStringLiteral("main menu"));
    low << Check_Message_Boxes(&p.main, QStringLiteral("main menu"));
    low << Check_Dialogs(&p.main, QStringLiteral("main menu"));
    low << Check(p.main.Splash.get(), QStringLiteral("splash"));
    low << Check(f.AboutBox.get(), QStringLiteral("about box"));

    p.main.LoadDataClick();
    low << Check(f.LoadDataForm.get(), QStringLiteral("load form"));
    low << Check_Message_Boxes(f.LoadDataForm.get(), QStringLiteral("load form"));
    p.main.hide();
    p.Load_Computed(gui_test::Sample("city25.euc"));
    low << Check(&p.main, QStringLiteral("main menu, data loaded"));
    p.SetParameters("20", "1");
    low << Check(f.ParameterForm.get(), QStringLiteral("parameter form"));
    f.ParameterForm->ForceNodes->click();
    low << Check(f.ForceNodesMenu.get(), QStringLiteral("force-nodes menu"));
    f.ForceNodesMenu->hide();
    f.ParameterForm->InitializeNodes->click();
    low << Check(f.InitialSolutionForm.get(), QStringLiteral("initial-solution form"));
    low << Check(f.ShowForcedNodes.get(), QStringLiteral("forced-nodes report"));
    f.InitialSolutionForm->hide();
    f.ParameterForm->DoneAndRun->click();
    low << Check(&p.main, QStringLiteral("main menu, parameters set"));

    p.Choose(gui_test::kMedian, 3);
    low << Check(&p.run, QStringLiteral("run form"));
    low << Check_Message_Boxes(&p.run, QStringLiteral("run form"));
    low << Check(f.LagProgForm.get(), QStringLiteral("Lagrangian progress"));
    low << Check(f.HeuristicProgressForm.get(), QStringLiteral("heuristic progress"));
    low << Check(f.Running.get(), QStringLiteral("running notice"));
    p.run.hide();

    f.EditorForm->Show_Editor(true);
    low << Check(f.EditorForm.get(), QStringLiteral("editor"));
    if (!low.isEmpty()) qWarning().noquote() << low.join(QLatin1Char('\n'));
    QVERIFY(low.isEmpty());
  }
};

QTEST_MAIN(StyleContrastTest)
#include "style_contrast_test.moc"
