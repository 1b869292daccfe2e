#pragma once
// Where the program's windows open: centred over the main window the first time, where the user
// last left them afterwards, always sized to their content and kept on the screen, also when
// their content grows while they are shown.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ui {

class FormPlacement : public QObject {
  Q_OBJECT

 public:
  // The window the others are centred over (the main form, itself centred on its screen).
  void Set_Anchor(QWidget* anchor) { anchor_ = anchor; }
  // Places `form` each time it is shown, after its own show handling has filled it, and keeps it
  // on the screen while it is shown.
  void Manage(QWidget* form);
  template <class Forms>
  void Manage_All(const Forms& forms) {
    for (QWidget* form : forms) Manage(form);
  }

  // The position (frame included) where `form` opens next time: `last` when it was shown
  // before, otherwise centred over `over` (or the middle of `screen` when `over` is empty);
  // either way kept inside `screen`. `frame` is the size of the window with its frame.
  static QPoint Position(const QRect& screen, const QSize& frame, const QRect& over,
                         const QPoint* last);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(QWidget* form);
  // Moves (and if need be shrinks) a shown form back inside its screen's available area.
  void Keep_On_Screen(QWidget* form);
  // The available area of the screen `form` opens on, and its frame's share of its size.
  QRect Available(const QWidget* form) const;
  QSize Frame_Extra(const QWidget* form) const;

  QPointer<QWidget> anchor_;
};

}  // namespace ui
