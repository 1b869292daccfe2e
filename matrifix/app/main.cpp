// The matrifix program: the title, every form created once, the splash, the message loop.
#include <QApplication>
#include <QIcon>

#include "matrifix/app/matrifix_forms.h"
#include "matrifix/forms/about_box.h"
#include "matrifix/forms/main_form.h"
#include "matrifix/main_menu.h"
#include "ui/qt_dialogs.h"
#include "ui/style.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The application title, which also heads the plain messages.
  QApplication::setApplicationName(QString::fromLatin1(matrifix::kProgramTitle));
  QApplication::setDesktopFileName(QStringLiteral("matrifix"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/matrifix.svg")));
  // Only the confirmed exit of the main form ends the program; step forms come and go.
  QApplication::setQuitOnLastWindowClosed(false);
  ui::ApplySuiteStyle(app);

  matrifix::MatrixState state;
  ui::QtDialogs dialogs;
  matrifix::MatrifixForms forms(state, dialogs);
  dialogs.SetParent(forms.MatrifixMain.get());
  QObject::connect(forms.MatrifixMain.get(), &matrifix::TMatrifixMain::ExitConfirmed, &app,
                   &QApplication::quit, Qt::QueuedConnection);

  forms.MatrifixMain->StartSplash();
  forms.MatrifixMain->show();
  forms.MatrifixMain->Splash->raise();
  return app.exec();
}
