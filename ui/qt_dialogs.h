#pragma once
// Message boxes and file dialogs of the Qt programs, behind the suite::Dialogs interface.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "common/interaction.h"

namespace ui {

// "\r" (the suite's line break inside messages) becomes a real line break.
QString DialogText(const std::string& text);

// A filter list written "Name|*.ext|Name|*.a;*.b" as Qt name filters ("Name (*.ext *.EXT)").
// "*.*" becomes "*"; every pattern is offered in lower and upper case, since file names on
// this system are case-sensitive and the data files come in both.
QStringList NameFilters(const std::string& filter);

// The default suffix of a dialog from the suite's default extension ("*.brd", ".EUD", "SOL").
QString DefaultSuffix(const std::string& default_ext);

class QtDialogs final : public suite::Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  void Message(suite::MessageKind kind, const std::string& text) override;
  bool AskYesNo(suite::MessageKind kind, const std::string& text) override;
  bool AskOkCancel(suite::MessageKind kind, const std::string& text) override;
  void Beep() override;
  std::optional<std::string> OpenFileName(const suite::FileDialogRequest& request) override;
  std::optional<std::string> SaveFileName(const suite::FileDialogRequest& request) override;

 private:
  QWidget* Owner() const;
  QPointer<QWidget> parent_;
};

}  // namespace ui
