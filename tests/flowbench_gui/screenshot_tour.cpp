// Walks flowbench on the sample network with scripted dialogs and saves a picture of every
// form: flowbench_screenshot_tour [folder] (default "screenshots").
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

#include "flowbench/forms/about_box.h"
#include "flowbench/forms/change_form.h"
#include "flowbench/forms/connectivity_error_form.h"
#include "flowbench/forms/percent_complete_form.h"
#include "flowbench/forms/results_form.h"
#include "program.h"
#include "ui/gauge.h"
#include "ui/style.h"

namespace {

QDir g_out;  // set once in main before the tour starts

void Grab(QWidget* w, const char* name) {
  const QString path = g_out.filePath(QString::fromLatin1(name) + ".png");
  if (!w->grab().save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

void Shoot(QWidget* w, const char* name) {
  w->show();
  QApplication::processEvents();
  Grab(w, name);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("FlowBench"));
  ui::Apply_Suite_Style(app);
  g_out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
  g_out.mkpath(QStringLiteral("."));

  flowbench_gui::Program p;
  auto& forms = p.forms;
  auto& main = p.main;

  main.Start_Splash();
  Shoot(main.Splash.get(), "flowbench-01-splash");
  main.StopSplashTimer();
  Shoot(&main, "flowbench-02-main-start");
  main.AboutButtonClick();
  Shoot(forms.AboutBox.get(), "flowbench-03-about");
  forms.AboutBox->OKButton->click();

  // A network built by hand.
  main.AddButton->click();
  auto& menu = *forms.AddMenuForm;
  menu.NodeButton->click();
  auto& nodes = *forms.NodeAdditionForm;
  // Typed and added from the keyboard: Enter, then the button's accelerator.
  nodes.activateWindow();
  if (!QTest::qWaitForWindowActive(&nodes)) std::fprintf(stderr, "node form not active\n");
  nodes.NameEdit->setFocus();
  for (const char* name : {"QUARRY", "CRUSHER"}) {
    QTest::keyClicks(nodes.NameEdit, QString::fromLatin1(name));
    QTest::keyClick(nodes.NameEdit, Qt::Key_Return);
  }
  QTest::keyClicks(nodes.NameEdit, QStringLiteral("DEPOT"));
  QTest::keyClick(&nodes, Qt::Key_A, Qt::AltModifier);
  QTest::qWait(300);  // the accelerator's click follows its pressed look
  QTest::keyClicks(nodes.NameEdit, QStringLiteral("SITE-NORTH"));
  Shoot(&nodes, "flowbench-04-node-addition");
  nodes.QuitButton->click();
  Shoot(&menu, "flowbench-05-add-menu");
  menu.LinkButton->click();
  auto& links = *forms.LinkAdditionForm;
  const struct {
    int o, d;
    const char *lower, *upper, *cost;
  } added[] = {{0, 1, "0", "40", "3"}, {1, 2, "10", "40", "2"}, {2, 0, "0", "60", "1"}};
  for (const auto& l : added) {
    flowbench_gui::Pick(links.OriginList, l.o);
    flowbench_gui::Pick(links.DestinationList, l.d);
    flowbench_gui::Enter(links.LowerEdit, QString::fromLatin1(l.lower));
    flowbench_gui::Enter(links.UpperEdit, QString::fromLatin1(l.upper));
    flowbench_gui::Enter(links.CostEdit, QString::fromLatin1(l.cost));
    links.AddLinkButton->click();
  }
  Shoot(&links, "flowbench-06-link-addition");
  links.QuitButton->click();
  menu.QuitButton->click();

  // The sample network, loaded, checked after a broken change, solved and shown.
  p.dialogs.answers = {true};  // continue without saving the hand-made network
  p.Load_Sample();
  Shoot(&main, "flowbench-07-main-loaded");
  const auto saved = p.network.Links[1];
  p.network.Links[1].destination = 1;  // RESERVOIR -> RESERVOIR: PUMPHOUSE gets nothing
  main.RunButton->click();
  Shoot(forms.ConnectivityErrorForm.get(), "flowbench-08-connectivity-errors");
  forms.ConnectivityErrorForm->OkButton->click();
  p.network.Links[1] = saved;

  auto& percent = *forms.PercentCompleteForm;
  percent.Gauge->Set_Percent(64);
  percent.PercentLabel->setText(QStringLiteral("63.63636% Complete"));
  Shoot(&percent, "flowbench-09-percent-complete");
  percent.hide();
  main.RunButton->click();

  main.DisplayButton->click();
  auto& results = *forms.ResultsForm;
  Shoot(&results, "flowbench-10-results");
  results.QuitButton->click();

  main.ChangeButton->click();
  auto& change = *forms.ChangeForm;
  // A bound changed: the flows of the earlier solve show as zero at once.
  flowbench_gui::Enter(change.UpperEdit, QStringLiteral("75"));
  Shoot(&change, "flowbench-11-change-stale-flows");
  change.LinkSelector->setCurrentIndex(3);
  change.RemoveButton->click();
  Shoot(&change, "flowbench-11-change");
  change.QuitButton->click();
  main.DisplayButton->click();
  results.NonZeroLinks->click();
  Shoot(&results, "flowbench-12-results-stale");
  results.QuitButton->click();
  return 0;
}
