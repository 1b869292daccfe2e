#pragma once
// The base of the programs' forms: what showing and closing a form does, written once. A form
// fills itself each time the program shows it and says what its window's close box does; the
// placement (ui/placement.h) then sizes and places it.
#include <QWidget>

class QCloseEvent;
class QLabel;
class QShowEvent;

namespace ui {

class StepForm : public QWidget {
  Q_OBJECT

 public:
  explicit StepForm(QWidget* parent = nullptr) : QWidget(parent) {}

  // The form's note line: what a field refused or what a rule of the form changed, said where
  // the user is looking and kept until the next note or the next showing. A form with numeric
  // fields has one; its room is kept while it is empty, so a note never moves the controls.
  QLabel* Note_Line();
  void Show_Note(const QString& text);
  QString Note() const;

 protected:
  // Each time the program shows the form (not when the window system maps it again): fill it
  // for this showing.
  virtual void On_Show() {}
  // The window's close box was pressed. True lets the window close; false keeps it open (the
  // form has said why, or has left through its own button).
  virtual bool On_Close_Box() { return true; }

  // For a form whose controls appear step by step: every control its layouts hold keeps its
  // room while hidden, so the form opens at the size of its full layout and neither grows nor
  // moves a button when a step enables. Call once the layouts are built.
  void Keep_Room_For_Later_Steps();

  void showEvent(QShowEvent* event) final;
  void closeEvent(QCloseEvent* event) final;

 private:
  // Puts the note line under the form's controls (above its row of buttons) unless the form
  // placed it itself, and has every numeric field report its refused keys there.
  void Attach_Note_Line();

  QLabel* note_ = nullptr;
};

}  // namespace ui
