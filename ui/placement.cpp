#include "ui/placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <algorithm>

namespace ui {

namespace {

constexpr const char* kLastPosition = "ui_last_position";    // QPoint, frame included
constexpr const char* kDispatching = "ui_placing";           // the show handling runs
constexpr const char* kPlacing = "ui_sizing";                // Place() resizes and moves it
constexpr const char* kPreferredSize = "ui_preferred_size";  // QSize the form was built with

// The frame's share of a window's size; empty before the window was first mapped.
QSize Window_Frame_Extra(const QWidget* w) {
  if (!w) return {};
  return w->frameGeometry().size() - w->geometry().size();
}

}  // namespace

QPoint FormPlacement::Position(const QRect& screen, const QSize& frame, const QRect& over,
                               const QPoint* last) {
  QPoint at;
  if (last) {
    at = *last;
  } else {
    const QRect around = over.isEmpty() ? screen : over;
    at = around.center() - QPoint(frame.width() / 2, frame.height() / 2);
  }
  if (screen.isEmpty()) return at;
  at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - frame.width())));
  at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - frame.height())));
  return at;
}

void FormPlacement::Manage(QWidget* form) {
  if (!form) return;
  // A form built with a size of its own opens at least that large.
  if (form->testAttribute(Qt::WA_Resized)) form->setProperty(kPreferredSize, form->size());
  form->installEventFilter(this);
}

bool FormPlacement::eventFilter(QObject* watched, QEvent* event) {
  auto* form = qobject_cast<QWidget*>(watched);
  if (!form || !form->isWindow()) return false;
  if (event->type() == QEvent::Show && !event->spontaneous() &&
      !form->property(kDispatching).toBool()) {
    // Let the form fill itself for this showing first, then size and place what it shows; the
    // window is mapped only after this returns.
    form->setProperty(kDispatching, true);
    QCoreApplication::sendEvent(form, event);
    form->setProperty(kDispatching, false);
    Place(form);
    return true;
  }
  if (event->type() == QEvent::Hide && !event->spontaneous())
    form->setProperty(kLastPosition, form->pos());
  // Content that grows while the form is shown (a step enabled, a longer report) must not push
  // its buttons past the screen's edge.
  if (event->type() == QEvent::Resize && form->isVisible() &&
      !form->property(kDispatching).toBool() && !form->property(kPlacing).toBool())
    Keep_On_Screen(form);
  return false;
}

QRect FormPlacement::Available(const QWidget* form) const {
  const QWidget* anchor = anchor_.data();
  QScreen* screen = anchor && anchor != form ? anchor->screen() : form->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QSize FormPlacement::Frame_Extra(const QWidget* form) const {
  // Before the first mapping the frame is unknown: the main window's stands in for it.
  QSize extra = Window_Frame_Extra(form);
  if (extra.isEmpty()) extra = Window_Frame_Extra(anchor_.data());
  return extra;
}

void FormPlacement::Keep_On_Screen(QWidget* form) {
  const QRect available = Available(form);
  if (available.isEmpty()) return;
  const QSize extra = Frame_Extra(form);
  form->setProperty(kPlacing, true);
  const QSize room = available.size() - extra;
  if (form->width() > room.width() || form->height() > room.height())
    form->resize(std::min(form->width(), room.width()), std::min(form->height(), room.height()));
  const QPoint at = form->pos();
  const QPoint inside = Position(available, form->size() + extra, QRect(), &at);
  if (inside != at) form->move(inside);
  form->setProperty(kPlacing, false);
}

void FormPlacement::Place(QWidget* form) {
  form->setProperty(kPlacing, true);
  if (form->layout()) form->layout()->activate();
  form->adjustSize();
  if (const QVariant preferred = form->property(kPreferredSize); preferred.isValid())
    form->resize(form->size().expandedTo(preferred.toSize()));
  const QWidget* anchor = anchor_.data();
  const QRect available = Available(form);
  const QSize extra = Frame_Extra(form);
  if (!available.isEmpty()) {
    // Never taller or wider than the screen: a cut-off bottom hides the form's buttons.
    const QSize room = available.size() - extra;
    if (form->width() > room.width() || form->height() > room.height())
      form->resize(std::min(form->width(), room.width()), std::min(form->height(), room.height()));
  }
  const QSize frame = form->size() + extra;
  // A hidden main window keeps the geometry it had; one never shown has none worth using.
  QRect over;
  if (anchor && anchor != form &&
      (anchor->isVisible() || anchor->property(kLastPosition).isValid()))
    over = anchor->frameGeometry();
  const QVariant last = form->property(kLastPosition);
  const QPoint last_point = last.toPoint();
  form->move(Position(available, frame, over, last.isValid() ? &last_point : nullptr));
  form->setProperty(kPlacing, false);
}

}  // namespace ui
