#pragma once
// The check that a program's windows open inside the screen, centred over the main window
// (moved no further than the screen's edge requires).
#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include "ui/placement.h"

namespace gui_test {

// The program's own windows: every named top-level widget but the main window and Qt's own.
inline QList<QWidget*> Program_Windows(const QWidget* main) {
  QList<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != main && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_") &&
        !qobject_cast<QMenu*>(w))
      windows << w;
  return windows;
}

// Shows each window of `windows` in turn (the main window shown): every one that stays shown
// lies inside the available screen area, centred over `main` as far as the screen allows; each
// is hidden again. Returns how many were checked.
inline int Check_Windows_On_Screen(QWidget& main, const QList<QWidget*>& windows,
                                   bool centred_first = true) {
  main.show();
  const QRect screen = main.screen()->availableGeometry();
  int checked = 0;
  for (QWidget* form : windows) {
    // A form shown before opens where it was left; the first showing is centred.
    const bool shown_before = form->property("ui_last_position").isValid();
    form->show();
    QCoreApplication::processEvents();
    if (!form->isVisible()) continue;
    ++checked;
    const QRect at = form->frameGeometry();
    const QPoint centred =
        ui::FormPlacement::Position(screen, at.size(), main.frameGeometry(), nullptr);
    const QString where = QStringLiteral("%1 at (%2,%3) %4x%5 on %6x%7")
                              .arg(form->objectName())
                              .arg(at.x())
                              .arg(at.y())
                              .arg(at.width())
                              .arg(at.height())
                              .arg(screen.width())
                              .arg(screen.height());
    // A form whose layout needs more than the screen cannot fit: it opens at the screen's
    // top-left corner of the room it has.
    const bool too_large =
        form->minimumWidth() > screen.width() || form->minimumHeight() > screen.height();
    if (too_large) {
      qWarning("%s needs more than the screen", qPrintable(where));
      if (!screen.contains(at.topLeft())) {
        QTest::qFail(qPrintable(where), __FILE__, __LINE__);
        return checked;
      }
    } else if (!screen.contains(at) ||
               (centred_first && !shown_before && (at.topLeft() - centred).manhattanLength() > 2)) {
      QTest::qFail(qPrintable(where), __FILE__, __LINE__);
      return checked;
    }
    form->hide();
    main.show();
  }
  return checked;
}

// The windows of `windows` named in `names`, in that order.
inline QList<QWidget*> Named(const QList<QWidget*>& windows, const QStringList& names) {
  QList<QWidget*> named;
  for (const QString& name : names)
    for (QWidget* w : windows)
      if (w->objectName() == name) named << w;
  return named;
}

// Shows each window of `windows` in turn, then every control its layouts hold that is hidden
// (every step enabled at once): the window keeps its size and no button moves. Returns the
// windows that changed, each with what changed.
inline QStringList Windows_Changed_By_Steps(const QList<QWidget*>& windows) {
  QStringList changed;
  for (QWidget* form : windows) {
    form->show();
    QCoreApplication::processEvents();
    if (!form->isVisible()) continue;
    const QSize size = form->size();
    QList<QPair<QAbstractButton*, QPoint>> buttons;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
      if (b->isVisible()) buttons.append({b, b->mapTo(form, QPoint(0, 0))});
    for (QWidget* w : form->findChildren<QWidget*>())
      if (w->isHidden() && !w->isWindow() && w->parentWidget() && w->parentWidget()->layout())
        w->show();
    QCoreApplication::processEvents();
    if (form->size() != size)
      changed << QStringLiteral("%1 %2x%3 -> %4x%5")
                     .arg(form->objectName())
                     .arg(size.width())
                     .arg(size.height())
                     .arg(form->width())
                     .arg(form->height());
    for (const auto& [b, at] : buttons)
      if (b->mapTo(form, QPoint(0, 0)) != at)
        changed << QStringLiteral("%1: %2 moved").arg(form->objectName(), b->objectName());
    form->hide();
  }
  return changed;
}

}  // namespace gui_test
