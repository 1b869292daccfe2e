#pragma once
// The check that a program's windows can be used with the keyboard alone: Tab from a window's
// first control reaches every control a mouse could use.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QSet>
#include <QtTest>
#include <algorithm>

namespace gui_test {

// The controls of `form` that are shown and take the keyboard focus by Tab; the cells of a grid
// are reached through the grid itself.
inline QList<QWidget*> Tab_Stops(QWidget* form) {
  QList<QWidget*> stops;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
        w->focusProxy() || w->window() != form)
      continue;
    bool in_view = false;
    for (QWidget* up = w->parentWidget(); up && up != form; up = up->parentWidget())
      if (qobject_cast<QAbstractItemView*>(up)) in_view = true;
    if (!in_view) stops << w;
  }
  return stops;
}

// True when `a` and `b` are radio buttons of one exclusive group: Tab stops at one of them and
// the arrow keys move within the group.
inline bool One_Radio_Group(const QWidget* a, const QWidget* b) {
  const auto* ra = qobject_cast<const QRadioButton*>(a);
  const auto* rb = qobject_cast<const QRadioButton*>(b);
  if (!ra || !rb) return false;
  if (ra->group()) return ra->group() == rb->group() && ra->group()->exclusive();
  return !rb->group() && ra->autoExclusive() && rb->autoExclusive() &&
         ra->parentWidget() == rb->parentWidget();
}

// Shows each window in turn and reports, for each, the controls Tab does not reach from the
// first stop. A grid is one stop: Tab leaves it
// (the arrow keys move within it), or a keyboard user could never get past it.
inline QStringList Keyboard_Faults(const QList<QWidget*>& windows) {
  QStringList faults;
  for (QWidget* form : windows) {
    form->show();
    QCoreApplication::processEvents();
    if (!form->isVisible()) continue;
    const QList<QWidget*> stops = Tab_Stops(form);
    if (!stops.isEmpty()) {
      form->activateWindow();
      if (!QTest::qWaitForWindowActive(form)) QApplication::setActiveWindow(form);
      QSet<QWidget*> reached;
      stops.front()->setFocus(Qt::TabFocusReason);
      // Leaving a field may enable others: twice as many presses as the form has controls.
      const auto presses = 2 * form->findChildren<QWidget*>().size() + 2;
      for (qsizetype i = 0; i < presses; ++i) {
        QWidget* at = QApplication::focusWidget();
        if (!at || at->window() != form) break;
        reached.insert(at);
        QTest::keyClick(at, Qt::Key_Tab);
      }
      for (QWidget* w : stops)
        if (std::none_of(reached.begin(), reached.end(),
                         [w](QWidget* r) { return r == w || One_Radio_Group(r, w); }))
          faults << QStringLiteral("%1: Tab does not reach %2 %3 \"%4\"")
                        .arg(form->objectName(), w->metaObject()->className(), w->objectName(),
                             w->property("text").toString());
    }
    form->hide();
  }
  return faults;
}

}  // namespace gui_test
