#pragma once
// The look shared by the suite's programs.
class QApplication;

namespace ui {

// Fusion style with a calm light palette and the program's icon.
void Apply_Suite_Style(QApplication& app);

}  // namespace ui
