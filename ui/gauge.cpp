/*
 * Paints a rounded frame filled with the palette's highlight colour in proportion to a whole
 * percentage, with the number and a percent sign centred. Set_Percent clamps the value and asks
 * for a repaint only on a change; for example, 150 becomes 100.
 */
#include "ui/gauge.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace ui {

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Gauge::Set_Percent(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == percent_) return;
  percent_ = percent;
  update();
}

QSize Gauge::sizeHint() const {
  return {200, fontMetrics().height() + 10};
}
QSize Gauge::minimumSizeHint() const {
  return {60, fontMetrics().height() + 6};
}

void Gauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the one-pixel outline on pixel centres, so its edges are not cut
  // off.
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = 4;
  QPainterPath outline;
  outline.addRoundedRect(frame, radius, radius);
  p.fillPath(outline, palette().color(QPalette::Base));
  if (percent_ > 0) {
    QRectF bar = frame;
    // For example, a frame 199 wide at 25% gives a bar 49.75 wide.
    bar.setWidth(frame.width() * percent_ / 100.0);
    p.save();
    // Clipping to the outline rounds the bar's corners to match the frame.
    p.setClipPath(outline);
    p.fillRect(bar, palette().color(QPalette::Highlight));
    p.restore();
  }
  p.setPen(palette().color(QPalette::Mid));
  p.drawPath(outline);
  const QString text = QString::number(percent_) + QLatin1Char('%');
  p.setPen(palette().color(QPalette::Text));
  p.drawText(rect(), Qt::AlignCenter, text);
}

}  // namespace ui
