#include "ui/placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <algorithm>

namespace ui {

namespace {

constexpr const char* kLastPosition = "ui_last_position";  // QPoint, frame included
constexpr const char* kDispatching = "ui_placing";         // the show handling runs

// The frame's share of a window's size; empty before the window was first mapped.
QSize FrameExtra(const QWidget* w) {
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
  if (form) form->installEventFilter(this);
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
  return false;
}

void FormPlacement::Place(QWidget* form) {
  if (form->layout()) form->layout()->activate();
  form->adjustSize();
  const QWidget* anchor = anchor_.data();
  QScreen* screen = anchor && anchor != form ? anchor->screen() : form->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  // Before the first mapping the frame is unknown: the main window's stands in for it.
  QSize extra = FrameExtra(form);
  if (extra.isEmpty()) extra = FrameExtra(anchor);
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
}

}  // namespace ui
