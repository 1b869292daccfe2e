// The main menu's own style stays on the main menu: the menu and every kind of message box it
// owns show their texts with a contrast of at least 4.5:1.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "program_fixture.h"
#include "tests/support/contrast_check.h"
#include "ui/qt_dialogs.h"
#include "ui/style.h"

namespace {

// Shows the window if it is hidden, checks it, and then restores its visibility, so message boxes
// never left open can be checked too.
QStringList Check(QWidget* window, const QString& where) {
  const bool was_visible = window->isVisible();
  window->show();
  // Events are processed so the shown window is polished and laid out before its palettes are
  // read.
  QApplication::processEvents();
  QStringList low = gui_test::LowContrast(window, 4.5);
  // Each finding is prefixed with the window name, so the joined failure message says where it
  // occurred.
  for (QString& line : low) line.prepend(where + QStringLiteral(": "));
  if (!was_visible) window->hide();
  return low;
}

}  // namespace

class StyleContrastTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the test slots, so every window created afterwards takes the suite style.
  void initTestCase() { ui::ApplySuiteStyle(*qobject_cast<QApplication*>(qApp)); }

  void MainMenuAndItsMessageBoxesAreReadable() {
    matrifix_test::Program p;
    QStringList low = Check(&p.main, QStringLiteral("main menu"));
    const suite::MessageKind kinds[] = {
        suite::MessageKind::Warning, suite::MessageKind::Error, suite::MessageKind::Information,
        suite::MessageKind::Confirmation, suite::MessageKind::Plain};
    // Every message kind is built with the main menu as parent and with Yes and No buttons, so
    // each kind's texts and buttons are checked under the menu's style.
    for (const suite::MessageKind kind : kinds) {
      const auto box = ui::MakeMessageBox(&p.main, kind, "File [x] does not exist... Try again.",
                                          QMessageBox::Yes | QMessageBox::No);
      low << Check(box.get(),
                   QStringLiteral("message ") + QString::fromLatin1(suite::MessageKindName(kind)));
    }
    QVERIFY2(low.isEmpty(), qPrintable(low.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(StyleContrastTest)
#include "style_contrast_test.moc"
