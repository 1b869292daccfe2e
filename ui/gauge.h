#pragma once
// A gauge showing a whole percentage from 0 to 100.
#include <QWidget>

namespace ui {

class Gauge : public QWidget {
  Q_OBJECT

 public:
  explicit Gauge(QWidget* parent = nullptr);
  // Values outside 0..100 are clamped.
  void Set_Percent(int percent);
  int Percent() const { return percent_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int percent_ = 0;
};

}  // namespace ui
