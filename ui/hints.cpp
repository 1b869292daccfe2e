/*
 * Hints filters every event of the application and drops tool-tip events while hints are off.
 * Show_Hint_State rewrites the toggle button and label to match the state.
 */
#include "ui/hints.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QToolTip>

namespace ui {

Hints::Hints(QObject* parent) : QObject(parent) {
  // Installed on the application instance, the filter sees events for all objects. Without an
  // application, nothing is installed.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

Hints::~Hints() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void Hints::Set_Shown(bool shown) {
  shown_ = shown;
  // The filter only stops new tool tips, so one already on screen is hidden here.
  if (!shown_) QToolTip::hideText();
}

bool Hints::eventFilter(QObject* watched, QEvent* event) {
  // Returning true consumes the event, so no tool tip is shown.
  if (!shown_ && event->type() == QEvent::ToolTip) return true;
  return QObject::eventFilter(watched, event);
}

void Show_Hint_State(QAbstractButton* button, QLabel* label, bool shown) {
  if (button)
    button->setText(shown ? QStringLiteral("Hide &Hints") : QStringLiteral("Show &Hints"));
  if (label) {
    label->setText(shown ? QStringLiteral("Hints will be shown... Click to Hide")
                         : QStringLiteral("Hints will be hidden... Click to Show"));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, shown ? QColor(0, 255, 0) : QColor(255, 255, 0));
    label->setPalette(pal);
  }
}

}  // namespace ui
