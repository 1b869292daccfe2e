#pragma once
// A push button named for tests and style sheets, added to a row or column of a form.
#include <QBoxLayout>
#include <QPushButton>

namespace ui {

// A button with `caption` (UTF-8, with its accelerator) and object name `name`, owned by
// `owner` and added to `box`.
QPushButton* AddNamedButton(QWidget* owner, QBoxLayout* box, const char* name, const char* caption);

}  // namespace ui
