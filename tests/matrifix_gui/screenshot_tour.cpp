// Walks the matrifix forms on a sample data set with scripted dialogs and saves a picture of
// every form it passes: matrifix_screenshot_tour [folder] (default "screenshots").
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "matrifix/forms/about_box.h"
#include "matrifix/forms/cell_form.h"
#include "matrifix/forms/equation_form.h"
#include "program_fixture.h"
#include "ui/qt_dialogs.h"
#include "ui/style.h"

namespace {

void Save(const QPixmap& picture, const QDir& out, const char* name) {
  const QString path = out.filePath(QString::fromLatin1(name) + ".png");
  if (!picture.save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

QPixmap Shoot(QWidget* w, const QDir& out, const char* name) {
  w->show();
  w->adjustSize();
  QApplication::processEvents();
  const QPixmap picture = w->grab();
  Save(picture, out, name);
  return picture;
}

// The main menu beside the equation form, on one picture.
QPixmap Side_By_Side(const QPixmap& left, const QPixmap& right) {
  constexpr int kGap = 16;
  QPixmap both(left.width() + kGap + right.width(), std::max(left.height(), right.height()));
  both.fill(QColor(0xe2, 0xe8, 0xf0));
  QPainter p(&both);
  p.drawPixmap(0, 0, left);
  p.drawPixmap(left.width() + kGap, 0, right);
  return both;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("MATRIFIX Program"));
  ui::Apply_Suite_Style(app);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
  out.mkpath(QStringLiteral("."));

  matrifix_test::Program p;
  Shoot(&p.main, out, "matrifix_main");
  Shoot(p.forms.AboutBox.get(), out, "matrifix_about");

  // The load form with the network sample chosen, just before loading.
  p.main.LoadDataClick();
  p.load.MetricButtons->button(3)->click();
  p.dialogs.file_names.push_back(matrifix_test::kSamples + "/roads8.net");
  p.load.SpecifyDemand->click();
  p.dialogs.file_names.push_back(matrifix_test::kSamples + "/roads8.ned");
  p.load.SpecifyDistanceFile->click();
  Shoot(&p.load, out, "matrifix_load");
  p.load.ExitAndLoadData->click();
  const QPixmap menu = Shoot(&p.main, out, "matrifix_main_loaded");

  // Distances beyond 20 on the diagonal grow with the square root, off it with the square.
  matrifix::TEquationForm& eq = *p.forms.EquationForm;
  p.main.EquationsClick();
  matrifix_test::Enter(eq.CovDist, QStringLiteral("20"));
  matrifix_test::Enter(eq.Values[9], QStringLiteral("5"));
  matrifix_test::Enter(eq.Values[11], QStringLiteral("2"));
  matrifix_test::Enter(eq.Values[8], QStringLiteral("0.5"));
  Save(Side_By_Side(menu, Shoot(&eq, out, "matrifix_equations")), out, "matrifix_tour");
  eq.CancelButton->click();

  matrifix::TCellForm& cell = *p.forms.CellForm;
  p.main.CellsClick();
  // By keyboard: the row, Tab, the column, Tab, and the new value is the next stop.
  cell.activateWindow();
  if (!QTest::qWaitForWindowActive(&cell)) std::fprintf(stderr, "cell form not active\n");
  cell.RowEdit->setFocus();
  QTest::keyClicks(cell.RowEdit, QStringLiteral("2"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  Shoot(&cell, out, "matrifix_cells");
  std::printf("  focus after the column: %s\n",
              qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                     : QStringLiteral("none")));

  // A long message keeps its closing arrows on the line they close.
  const auto box = ui::Make_Message_Box(
      &cell, suite::MessageKind::Warning,
      "<<< Distance matrix modified, but not saved ... WARNING >>>", QMessageBox::Ok);
  Shoot(box.get(), out, "matrifix_message");
  return 0;
}
