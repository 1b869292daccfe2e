#pragma once
// Controls named for tests and style sheets, with their hint as the tooltip: what every form
// does for each control it builds.
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace ui {

// Gives `widget` the object name `name` and, when `hint` is not empty, `hint` as its tooltip.
template <class Widget>
Widget* Named(Widget* widget, const char* name, const char* hint = "") {
  widget->setObjectName(QString::fromLatin1(name));
  if (hint && *hint) widget->setToolTip(QString::fromUtf8(hint));
  return widget;
}

// A button, label or check box with `caption` (UTF-8, with its accelerator) owned by `owner`.
QPushButton* Named_Button(QWidget* owner, const char* name, const char* caption,
                          const char* hint = "");
QLabel* Named_Label(QWidget* owner, const char* name, const char* text);
QCheckBox* Named_Check(QWidget* owner, const char* name, const char* caption,
                       const char* hint = "");
// A named button added to a row or column `box`.
QPushButton* Add_Named_Button(QWidget* owner, QBoxLayout* box, const char* name,
                              const char* caption);

}  // namespace ui
