#pragma once
// The base of the programs' forms: what showing and closing a form does, written once. A form
// fills itself each time the program shows it and says what its window's close box does; the
// placement (ui/placement.h) then sizes and places it.
#include <QWidget>

class QCloseEvent;
class QShowEvent;

namespace ui {

class StepForm : public QWidget {
  Q_OBJECT

 public:
  explicit StepForm(QWidget* parent = nullptr) : QWidget(parent) {}

 protected:
  // Each time the program shows the form (not when the window system maps it again): fill it
  // for this showing.
  virtual void On_Show() {}
  // The window's close box was pressed. True lets the window close; false keeps it open (the
  // form has said why, or has left through its own button).
  virtual bool On_Close_Box() { return true; }

  void showEvent(QShowEvent* event) final;
  void closeEvent(QCloseEvent* event) final;
};

}  // namespace ui
