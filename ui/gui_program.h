#pragma once
// What every program's GUI entry holds around its forms: the Qt application with the program's
// title, icon and the suite's style, the dialogs on the screen and the clock that leaves out the
// time a message waits for the user's answer; then the splash, the main form and the message
// loop until the user confirms the exit.
#include <QApplication>

#include "common/interaction.h"
#include "common/wait_clock.h"
#include "ui/qt_dialogs.h"

namespace ui {

class GuiProgram {
 public:
  // `title` is the application name, which also heads the plain messages (not a display name:
  // Qt would append that to every window caption); `name` is the program's desktop file name
  // and its icon ":/<name>.svg". `argc` must outlive the program.
  GuiProgram(int& argc, char** argv, const char* title, const char* name);
  GuiProgram(const GuiProgram&) = delete;
  GuiProgram& operator=(const GuiProgram&) = delete;

  // Shows the splash over `main` and runs the message loop; only the main form's confirmed
  // exit ends it (step forms come and go). The program's exit code.
  template <class MainForm>
  int Run(MainForm& main) {
    screen_dialogs_.Set_Parent(&main);
    QObject::connect(&main, &MainForm::Exit_Confirmed, &app_, &QApplication::quit,
                     Qt::QueuedConnection);
    main.Start_Splash();
    main.show();
    // The splash stays above the main form even where no window manager keeps it on top.
    main.Splash->raise();
    return app_.exec();
  }

 private:
  QApplication app_;
  QtDialogs screen_dialogs_;
  suite::SystemClock time_of_day_;

 public:
  // Runs are timed without the time a message waits for the user's answer.
  suite::WaitExcludingClock clock{time_of_day_};
  suite::WaitTimingDialogs dialogs{screen_dialogs_, clock};
};

}  // namespace ui
