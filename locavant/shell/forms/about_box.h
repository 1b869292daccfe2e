#pragma once
// The about box of locavant: version, node limit and the models it solves. A second copy is
// the start-up splash (ui::AboutBoxBase).
#include <QString>

#include "locavant/reports/tradeoff_files.h"
#include "ui/about_box.h"

namespace locavant {

struct FormContext;

// "Version 0.1.0.0   <file date> at <file time>" for the program file.
QString Version_Text();
// The running program as the tradeoff file names it: path, file date and time, version.
ProgramFile Program_File();

class TAboutBox : public ui::AboutBoxBase {
  Q_OBJECT

 public:
  // The splash copy never brings the main menu back.
  explicit TAboutBox(FormContext& forms, bool splash = false);

  QLabel* ProductName;
  QLabel* Version;
  QLabel* MaxNodes;
  QLabel* Comments;

  // OK: the main menu comes back and the about box closes.
  void AboutOKClick();

 private:
  FormContext& forms_;
  bool splash_;
};

}  // namespace locavant
