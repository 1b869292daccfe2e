/*
 * Builds buttons, labels and check boxes owned by a parent widget, and passes each one through
 * Named for its object name and optional tooltip. Add_Named_Button also appends its button to a
 * box layout.
 */
#include "ui/named_widgets.h"

namespace ui {

QPushButton* Named_Button(QWidget* owner, const char* name, const char* caption, const char* hint) {
  return Named(new QPushButton(QString::fromUtf8(caption), owner), name, hint);
}

QLabel* Named_Label(QWidget* owner, const char* name, const char* text) {
  return Named(new QLabel(QString::fromUtf8(text), owner), name);
}

QCheckBox* Named_Check(QWidget* owner, const char* name, const char* caption, const char* hint) {
  return Named(new QCheckBox(QString::fromUtf8(caption), owner), name, hint);
}

QPushButton* Add_Named_Button(QWidget* owner, QBoxLayout* box, const char* name,
                              const char* caption) {
  // No hint is passed, so a button added here never gets a tooltip.
  QPushButton* button = Named_Button(owner, name, caption);
  box->addWidget(button);
  return button;
}

}  // namespace ui
