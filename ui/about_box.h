#pragma once
// The about box of a program, which also serves as its start-up splash: the splash copy hides
// its OK button and its details, stays on top, and closes itself when its timer fires.
#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {

class AboutBoxBase : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBoxBase(QWidget* parent = nullptr);

  QPushButton* OKButton;
  QTimer* Timer1;

  // Shows this box as the splash: OK and the details hidden, on top, painted at once, closed
  // by the timer after `milliseconds`.
  void Start_Splash(int milliseconds);
  // Stops the splash timer; a splash still showing closes as the timer would have closed it.
  void Finish_Splash();
  bool Splash_Showing() const { return Timer1->isActive(); }

 signals:
  void OKPressed();

 protected:
  // The program's picture, title, version and details are added by the program's about box.
  QLabel* Add_Picture(const QString& svg_resource_or_file);
  QLabel* Add_Title(const QString& text);
  QLabel* Add_Line(const QString& text, QVBoxLayout* into = nullptr);
  // The group of labels the splash hides.
  QWidget* Details;
  QVBoxLayout* DetailsLayout;
  QVBoxLayout* TextLayout;
  QVBoxLayout* PictureLayout;

  void OKButtonClick();
  void Timer1Timer();
  // Escape and the window's close box leave the box the way OK does, so the program's menu
  // comes back; the splash closing on its timer does not count.
  void reject() override;

 private:
  bool leaving_ = false;  // OK or the splash timer is closing the box already
};

}  // namespace ui
