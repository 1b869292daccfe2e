// The main menu's own style stays on the main menu: the menu and every kind of message box it
// owns show their texts with a contrast of at least 4.5:1.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "program.h"
#include "tests/support/window_contrast.h"
#include "ui/style.h"

class StyleContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ui::Apply_Suite_Style(*qobject_cast<QApplication*>(qApp)); }

  void MainMenuAndItsMessageBoxesAreReadable() {
    flowbench_gui::Program p;
    QStringList low = gui_test::Check(&p.main, QStringLiteral("main menu"));
    low << gui_test::Check_Message_Boxes(&p.main, QStringLiteral("main menu"));
    QVERIFY2(low.isEmpty(), qPrintable(low.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(StyleContrastTest)
#include "style_contrast_test.moc"
