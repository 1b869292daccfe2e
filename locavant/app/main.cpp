// The locavant program: the title, every form created once, the splash, the message loop.
#include <QApplication>
#include <QIcon>

#include "common/interaction.h"
#include "common/wait_clock.h"
#include "locavant/app/form_registry.h"
#include "locavant/problem/problem.h"
#include "locavant/shell/forms/about_box.h"
#include "locavant/shell/forms/main_form.h"
#include "ui/qt_dialogs.h"
#include "ui/style.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The application title, which also heads the plain messages. Not a display name: Qt would
  // append that to every window caption.
  QApplication::setApplicationName(QStringLiteral("LOCAVANT"));
  QApplication::setDesktopFileName(QStringLiteral("locavant"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/locavant.svg")));
  // Only the confirmed exit of the main form ends the program; step forms come and go.
  QApplication::setQuitOnLastWindowClosed(false);
  ui::ApplySuiteStyle(app);

  locavant::Problem problem;
  ui::QtDialogs screen_dialogs;
  suite::SystemClock time_of_day;
  // Runs are timed without the time a message waits for the user's answer.
  suite::WaitExcludingClock clock(time_of_day);
  suite::WaitTimingDialogs dialogs(screen_dialogs, clock);
  locavant::LocavantForms forms(problem, dialogs, clock);
  screen_dialogs.SetParent(forms.LocavantMain.get());
  QObject::connect(forms.LocavantMain.get(), &locavant::TLocavantMain::ExitConfirmed, &app,
                   &QApplication::quit, Qt::QueuedConnection);

  forms.LocavantMain->StartSplash();
  forms.LocavantMain->show();
  // The splash stays above the main form even where no window manager keeps it on top.
  forms.LocavantMain->Splash->raise();
  return app.exec();
}
