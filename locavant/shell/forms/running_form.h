#pragma once
// The small "running" notice shown during a run that has no progress display.
#include <QLabel>
#include <QWidget>

class QCloseEvent;

namespace locavant {

struct FormContext;

class TRunning : public QWidget {
  Q_OBJECT

 public:
  explicit TRunning(FormContext& forms);
  QLabel* RunningLabel;

 protected:
  // Nothing can stop such a run: the notice stays until it ends.
  void closeEvent(QCloseEvent* event) override;

 private:
  FormContext& forms_;
};

}  // namespace locavant
