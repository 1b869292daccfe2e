#pragma once
// Contrast of the texts a window shows, computed from the palette roles its widgets paint with:
// the text colour of the widget and the background it is drawn on (its own, when it fills one,
// otherwise the nearest enclosing widget's that does, up to the window).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace gui_test {

// Relative luminance of a colour (sRGB, as in the WCAG definition).
inline double Luminance(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours, from 1 (none) to 21 (black on white).
inline double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The widget whose background lies under `w`'s text.
inline const QWidget* Background_Of(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p->autoFillBackground() || p->isWindow()) return p;
  return w;
}

struct TextColours {
  QColor text, background;
};

// The colours `w` paints its text with in palette group `group`.
inline TextColours Colours_Of(const QWidget* w, QPalette::ColorGroup group) {
  // Widgets that paint a panel of their own: buttons and fields.
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
      qobject_cast<const QPlainTextEdit*>(w))
    return {w->palette().color(group, QPalette::Text), w->palette().color(group, QPalette::Base)};
  const bool panel =
      (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QCheckBox*>(w) &&
       !qobject_cast<const QRadioButton*>(w)) ||
      qobject_cast<const QComboBox*>(w);
  if (panel)
    return {w->palette().color(group, QPalette::ButtonText),
            w->palette().color(group, QPalette::Button)};
  if (w->autoFillBackground())
    return {w->palette().color(group, w->foregroundRole()),
            w->palette().color(group, w->backgroundRole())};
  const QWidget* under = Background_Of(w);
  return {w->palette().color(group, w->foregroundRole()),
          under->palette().color(group, under->backgroundRole())};
}

// The text a widget shows, empty when it shows none worth checking.
inline QString Text_Of(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (const auto* t = qobject_cast<const QTabBar*>(w))
    return t->count() ? t->tabText(0) : QString();
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (const auto* v = qobject_cast<const QAbstractItemView*>(w))
    return v->model() && v->model()->rowCount() ? QStringLiteral("items") : QString();
  if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
  return {};
}

// Every text of `window` (and of the window itself) that is shown, enabled and below
// `minimum` contrast, as "object name 'text' ratio". Disabled controls are left out: their
// greyed text says that they cannot be used.
inline QStringList Low_Contrast(QWidget* window, double minimum = 4.5) {
  QStringList out;
  window->ensurePolished();
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (w != window && (w->window() != window || !w->isVisibleTo(window))) continue;
    if (!w->isEnabled()) continue;
    const QString text = Text_Of(w);
    if (text.trimmed().isEmpty()) continue;
    w->ensurePolished();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      const TextColours c = Colours_Of(w, group);
      const double ratio = Contrast(c.text, c.background);
      if (ratio < minimum) {
        out << QStringLiteral("%1 (%2) '%3' %4 on %5: %6")
                   .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                        text.left(40), c.text.name(), c.background.name())
                   .arg(ratio, 0, 'f', 2);
        break;
      }
    }
  }
  return out;
}

}  // namespace gui_test
