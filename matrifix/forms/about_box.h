#pragma once
// The about box of matrifix; a second copy is the start-up splash (ui::AboutBoxBase).
#include <QString>

#include "ui/about_box.h"

namespace matrifix {

struct FormContext;

// "Version 0.1.0.0   <file date> at <file time>" for the program file.
QString Version_Text();

class TAboutBox : public ui::AboutBoxBase {
  Q_OBJECT

 public:
  explicit TAboutBox(FormContext& context);

  QLabel* ProductName;
  QLabel* Version;
  QLabel* MaxNodes;

  // OK: the main menu comes back and the about box closes (the splash copy only closes).
  void AboutOKClick();
  bool IsSplash = false;

 protected:
  // OK, Escape and the close box all end here.
  void reject() override;

 private:
  FormContext& context_;
};

}  // namespace matrifix
