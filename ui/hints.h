#pragma once
// Tool-tip hints for the whole program, switched on and off by the main form's hints toggle.
#include <QObject>

class QAbstractButton;
class QLabel;

namespace ui {

// Installed once on the application: while hints are off it swallows every tool-tip event.
class Hints : public QObject {
  Q_OBJECT

 public:
  explicit Hints(QObject* parent = nullptr);
  ~Hints() override;

  bool Shown() const { return shown_; }
  void Set_Shown(bool shown);
  bool Toggle() {
    Set_Shown(!shown_);
    return shown_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool shown_ = true;
};

// Rewrites a main form's toggle after a change: "Hide &Hints" with a lime label "Hints will
// be shown... Click to Hide", or "Show &Hints" with a yellow "Hints will be hidden... Click to
// Show".
void Show_Hint_State(QAbstractButton* button, QLabel* label, bool shown);

}  // namespace ui
