/*
 * Forwards the solver's progress calls to Qt widgets and view callbacks; any target may be unset,
 * and a call whose target is missing does nothing. Lines go to a list widget, the gauge's value
 * and text go to a gauge and a label, and each display kind goes to its own stored function. Pause
 * keeps the single thread responsive by running the event loop until a deadline. Widgets are held
 * through QPointer, so a widget destroyed after being set reads as null and is skipped.
 */
#include "ui/qt_progress.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <algorithm>

#include "ui/gauge.h"

namespace ui {

void QtProgress::Set_Line_List(QListWidget* list) {
  lines_ = list;
}
void QtProgress::Set_Gauge_Widget(Gauge* gauge) {
  gauge_ = gauge;
}

void QtProgress::Set_Gauge_Label(QLabel* label) {
  gauge_label_ = label;
}

void QtProgress::Clear_Lines() {
  if (!lines_) return;
  lines_->clear();
  // No row is current after clearing, so a later Move_Selection(1) goes from -1 to row 0.
  lines_->setCurrentRow(-1);
}

void QtProgress::Add_Line(const std::string& text) {
  if (lines_) lines_->addItem(QString::fromStdString(text));
}

void QtProgress::Move_Selection(int lines) {
  if (!lines_ || lines_->count() == 0) return;
  const int row = std::min(lines_->currentRow() + lines, lines_->count() - 1);
  lines_->setCurrentRow(std::max(row, 0));
  lines_->scrollToItem(lines_->currentItem());
}

void QtProgress::Show_Lagrangian(const suite::LagrangianDisplay& display) {
  if (lagrangian_) lagrangian_(display);
}

// The end display goes to the same view as each intermediate one.
void QtProgress::Show_Lagrangian_End(const suite::LagrangianDisplay& display) {
  if (lagrangian_) lagrangian_(display);
}

void QtProgress::Show_Exchange(const suite::ExchangeDisplay& display) {
  if (exchange_) exchange_(display);
}

void QtProgress::Show_Search(const suite::SearchDisplay& display) {
  if (search_) search_(display);
}

void QtProgress::Set_Gauge(int percent) {
  if (gauge_) gauge_->Set_Percent(percent);
}

void QtProgress::Set_Gauge_Text(const std::string& text) {
  if (gauge_label_) gauge_label_->setText(QString::fromStdString(text));
}

void QtProgress::Pause(int seconds, int milliseconds) {
  // Example: seconds 125, milliseconds 300 gives 2*60000 + 5*1000 + 300 = 125300 ms; a negative
  // total is clamped to 0 below.
  const int total = (seconds / 60) * 60000 + (seconds % 60) * 1000 + milliseconds;
  // The end time is fixed first: the repaint done by the first round of events is part of the
  // pause, not added to it.
  const QDeadlineTimer end(std::max(total, 0), Qt::PreciseTimer);
  QCoreApplication::processEvents();
  const qint64 left = end.remainingTime();
  // The first round of events may already have used up the whole pause.
  if (left <= 0) return;
  QEventLoop loop;
  // The nested loop handles window events, including the abort button, until the timer quits it.
  QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace ui
