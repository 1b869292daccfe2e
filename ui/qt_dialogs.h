#pragma once
// Message boxes and file dialogs of the Qt programs, behind the suite::Dialogs interface.
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "common/interaction.h"

namespace ui {

// "\r" (the suite's line break inside messages) becomes a real line break.
QString Dialog_Text(const std::string& text);
// A message line up to this length is shown whole: the box widens rather than break it (a
// closing ">>>" alone on a line reads as a second message).
inline constexpr int kUnbrokenLineChars = 90;
// The text with the blanks of every line up to kUnbrokenLineChars made unbreakable.
QString Unbroken_Lines(const QString& text);

// A filter list written "Name|*.ext|Name|*.a;*.b" as Qt name filters ("Name (*.ext *.EXT)").
// "*.*" becomes "*"; every pattern is offered in lower and upper case, since file names on
// this system are case-sensitive and the data files come in both.
QStringList Name_Filters(const std::string& filter);

// The default suffix of a dialog from the suite's default extension ("*.brd", ".EUD", "SOL").
QString Default_Suffix(const std::string& default_ext);

// The message box of a message or question, owned by `owner` (centred over it), not yet shown.
// Texts, icon and title as every message of the suite shows them.
std::unique_ptr<QMessageBox> Make_Message_Box(QWidget* owner, suite::MessageKind kind,
                                              const std::string& text,
                                              QMessageBox::StandardButtons buttons);

class QtDialogs final : public suite::Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void Set_Parent(QWidget* parent) { parent_ = parent; }

  void Message(suite::MessageKind kind, const std::string& text) override;
  bool Ask_Yes_No(suite::MessageKind kind, const std::string& text) override;
  bool Ask_Ok_Cancel(suite::MessageKind kind, const std::string& text) override;
  void Beep() override;
  std::optional<std::string> Open_File_Name(const suite::FileDialogRequest& request) override;
  std::optional<std::string> Save_File_Name(const suite::FileDialogRequest& request) override;

  // The folder a file dialog starts in: the one of the last file chosen in this run of the
  // program, the working directory before that.
  QString Last_Folder() const { return last_folder_; }

 private:
  QWidget* Owner() const;
  std::optional<std::string> Run_File_Dialog(const suite::FileDialogRequest& request, bool save);
  QPointer<QWidget> parent_;
  QString last_folder_;
};

}  // namespace ui
