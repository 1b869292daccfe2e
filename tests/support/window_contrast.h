#pragma once
// The contrast checks the GUI tests of every program run on a shown window and on the message
// boxes a window owns.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include "common/interaction.h"
#include "tests/support/contrast_check.h"
#include "ui/qt_dialogs.h"

namespace gui_test {

inline constexpr double kMinimumContrast = 4.5;

// Shows `window`, checks its texts, hides it again; the failures name the window.
inline QStringList Check(QWidget* window, const QString& where) {
  const bool was_visible = window->isVisible();
  window->show();
  QApplication::processEvents();
  QStringList low = Low_Contrast(window, kMinimumContrast);
  for (QString& line : low) line.prepend(where + QStringLiteral(": "));
  if (!was_visible) window->hide();
  return low;
}

// One message box of each kind, the way the programs build them, owned by `owner`.
inline QStringList Check_Message_Boxes(QWidget* owner, const QString& where) {
  QStringList low;
  const suite::MessageKind kinds[] = {suite::MessageKind::Warning, suite::MessageKind::Error,
                                      suite::MessageKind::Information,
                                      suite::MessageKind::Confirmation, suite::MessageKind::Plain};
  for (const suite::MessageKind kind : kinds) {
    const auto box = ui::Make_Message_Box(owner, kind, "File [x.euc] does not exist... Try again.",
                                          QMessageBox::Yes | QMessageBox::No);
    low << Check(box.get(), where + QStringLiteral(" message ") +
                                QString::fromLatin1(suite::Message_Kind_Name(kind)));
  }
  return low;
}

}  // namespace gui_test
