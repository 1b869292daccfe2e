/*
 * Sets up the Qt application with the program's name, desktop name, resource icon and the suite's
 * style.
 */
#include "ui/gui_program.h"

#include <QIcon>

#include "ui/style.h"

namespace ui {

GuiProgram::GuiProgram(int& argc, char** argv, const char* title, const char* name)
    : app_(argc, argv) {
  QApplication::setApplicationName(QString::fromLatin1(title));
  QApplication::setDesktopFileName(QString::fromLatin1(name));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/%1.svg").arg(QString::fromLatin1(name))));
  // Closing windows never quits the application; only Run's confirmed exit ends the loop.
  QApplication::setQuitOnLastWindowClosed(false);
  Apply_Suite_Style(app_);
}

}  // namespace ui
