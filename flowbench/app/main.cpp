// The flowbench program: the title, every form created once, the splash, the message loop.
#include <QApplication>
#include <QIcon>

#include "common/interaction.h"
#include "common/wait_clock.h"
#include "flowbench/app/flowbench_forms.h"
#include "flowbench/forms/about_box.h"
#include "flowbench/forms/main_form.h"
#include "flowbench/network.h"
#include "ui/qt_dialogs.h"
#include "ui/style.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The application title, which also heads the plain messages.
  QApplication::setApplicationName(QStringLiteral("FlowBench"));
  QApplication::setDesktopFileName(QStringLiteral("flowbench"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/flowbench.svg")));
  // Only the confirmed exit of the main form ends the program; the other forms come and go.
  QApplication::setQuitOnLastWindowClosed(false);
  ui::ApplySuiteStyle(app);

  flowbench::Network network;
  ui::QtDialogs screen_dialogs;
  suite::SystemClock time_of_day;
  // Runs are timed without the time a message waits for the user's answer.
  suite::WaitExcludingClock clock(time_of_day);
  suite::WaitTimingDialogs dialogs(screen_dialogs, clock);
  flowbench::FlowbenchForms forms(network, dialogs, clock);
  screen_dialogs.SetParent(forms.FlowBenchForm.get());
  QObject::connect(forms.FlowBenchForm.get(), &flowbench::TFlowBenchForm::ExitConfirmed, &app,
                   &QApplication::quit, Qt::QueuedConnection);

  forms.FlowBenchForm->StartSplash();
  forms.FlowBenchForm->show();
  // The splash stays above the main form even where no window manager keeps it on top.
  forms.FlowBenchForm->Splash->raise();
  return app.exec();
}
