/*
 * Creates a push button with a UTF-8 caption, owned by `owner`, gives it an object name and
 * appends it to `box`.
 */
#include "ui/named_button.h"

namespace ui {

QPushButton* AddNamedButton(QWidget* owner, QBoxLayout* box, const char* name,
                            const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), owner);
  button->setObjectName(QString::fromLatin1(name));
  box->addWidget(button);
  return button;
}

}  // namespace ui
