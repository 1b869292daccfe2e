#pragma once
// The about box of flowbench: its version and limits. A second copy is the start-up splash
// (ui::AboutBoxBase).
#include <QString>

#include "flowbench/forms/form_context.h"
#include "ui/about_box.h"

namespace flowbench {

// "Version 0.1.0.0": the four numbers of the program's version.
QString Version_Text();

class TAboutBox : public ui::AboutBoxBase {
  Q_OBJECT

 public:
  explicit TAboutBox(FormContext& context);

  QLabel* ProductName;
  QLabel* Version;

  // OK: the main menu comes back and the about box closes.
  void AboutOKClick();

 private:
  FormContext& context_;
};

}  // namespace flowbench
