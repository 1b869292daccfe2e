/*
 * Implements suite::Dialogs with Qt. Messages pass through Dialog_Text and Unbroken_Lines into a
 * QMessageBox whose icon and title depend on the kind; questions set a default button and compare
 * exec's result. File dialogs translate the suite's filter string and default extension and
 * remember the folder of each chosen file in last_folder_. Owner prefers the active window over
 * parent_.
 */
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace ui {

// "\r\n" is replaced first, so such a pair becomes one break rather than two: "a\r\nb\rc" gives
// "a\nb\nc".
QString Dialog_Text(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

namespace {

QString Patterns(const QString& patterns) {
  QStringList out;
  for (QString p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    p = p.trimmed();
    if (p == QLatin1String("*.*") || p == QLatin1String("*")) {
      out << QStringLiteral("*");
      continue;
    }
    const QString lower = p.toLower();
    const QString upper = p.toUpper();
    if (!out.contains(lower)) out << lower;
    if (!out.contains(upper)) out << upper;
  }
  if (out.isEmpty()) out << QStringLiteral("*");
  return out.join(QLatin1Char(' '));
}

// A value outside the enumerators falls through to no icon.
QMessageBox::Icon Icon_Of(suite::MessageKind kind) {
  switch (kind) {
    case suite::MessageKind::Warning:
      return QMessageBox::Warning;
    case suite::MessageKind::Error:
      return QMessageBox::Critical;
    case suite::MessageKind::Information:
      return QMessageBox::Information;
    case suite::MessageKind::Confirmation:
      return QMessageBox::Question;
    case suite::MessageKind::Plain:
      return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

// Only plain messages carry the application's display name as their title.
QString Title_Of(suite::MessageKind kind) {
  const QString app = QGuiApplication::applicationDisplayName();
  switch (kind) {
    case suite::MessageKind::Warning:
      return QStringLiteral("Warning");
    case suite::MessageKind::Error:
      return QStringLiteral("Error");
    case suite::MessageKind::Information:
      return QStringLiteral("Information");
    case suite::MessageKind::Confirmation:
      return QStringLiteral("Confirm");
    case suite::MessageKind::Plain:
      return app;
  }
  return app;
}

// exec returns the pressed StandardButton as an int, which the callers compare with the button
// they want.
int Ask(QWidget* owner, suite::MessageKind kind, const std::string& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton first) {
  const auto box = Make_Message_Box(owner, kind, text, buttons);
  box->setDefaultButton(first);
  return box->exec();
}

}  // namespace

QString Unbroken_Lines(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (line.size() <= kUnbrokenLineChars) line.replace(QLatin1Char(' '), QChar(0x00A0));
  return lines.join(QLatin1Char('\n'));
}

std::unique_ptr<QMessageBox> Make_Message_Box(QWidget* owner, suite::MessageKind kind,
                                              const std::string& text,
                                              QMessageBox::StandardButtons buttons) {
  return std::make_unique<QMessageBox>(Icon_Of(kind), Title_Of(kind),
                                       Unbroken_Lines(Dialog_Text(text)), buttons, owner);
}

std::optional<std::string> QtDialogs::Run_File_Dialog(const suite::FileDialogRequest& request,
                                                      bool save) {
  QFileDialog dialog(Owner(), QString::fromStdString(request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The callers repeat on a missing file and ask before replacing one themselves.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = Name_Filters(request.filter);
  dialog.setNameFilters(filters);
  // filter_index counts from 1; zero or an index past the list leaves Qt's own choice of filter.
  const int index = request.filter_index - 1;
  if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
  dialog.setDefaultSuffix(Default_Suffix(request.default_ext));
  if (!last_folder_.isEmpty()) dialog.setDirectory(last_folder_);
  // A name with a folder of its own starts the dialog there.
  if (!request.initial_name.empty())
    dialog.selectFile(QString::fromStdString(request.initial_name));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  // The folder is remembered only after a dialog is accepted with a non-empty file.
  last_folder_ = QFileInfo(chosen.front()).absolutePath();
  return chosen.front().toStdString();
}

// Parts alternate name and patterns. An unpaired trailing name is offered as "(*)", and an empty
// trailing part is dropped. "Boards|*.brd|All" gives "Boards (*.brd *.BRD)" and "All (*)", while
// an empty string gives no filters.
QStringList Name_Filters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    out << parts[i].trimmed() + QStringLiteral(" (") + Patterns(parts[i + 1]) + QLatin1Char(')');
  if (parts.size() % 2 == 1 && !parts.back().trimmed().isEmpty())
    out << parts.back().trimmed() + QStringLiteral(" (*)");
  return out;
}

QString Default_Suffix(const std::string& default_ext) {
  QString s = QString::fromStdString(default_ext).trimmed();
  while (s.startsWith(QLatin1Char('*')) || s.startsWith(QLatin1Char('.'))) s.remove(0, 1);
  return s;
}

QWidget* QtDialogs::Owner() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  // parent_ is a QPointer, so a parent that has been destroyed yields null and the box has no
  // owner.
  return parent_.data();
}

void QtDialogs::Message(suite::MessageKind kind, const std::string& text) {
  // The box is destroyed as soon as exec returns.
  Make_Message_Box(Owner(), kind, text, QMessageBox::Ok)->exec();
}

bool QtDialogs::Ask_Yes_No(suite::MessageKind kind, const std::string& text) {
  return Ask(Owner(), kind, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

bool QtDialogs::Ask_Ok_Cancel(suite::MessageKind kind, const std::string& text) {
  return Ask(Owner(), kind, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
         QMessageBox::Ok;
}

void QtDialogs::Beep() {
  QApplication::beep();
}

std::optional<std::string> QtDialogs::Open_File_Name(const suite::FileDialogRequest& request) {
  return Run_File_Dialog(request, false);
}

std::optional<std::string> QtDialogs::Save_File_Name(const suite::FileDialogRequest& request) {
  return Run_File_Dialog(request, true);
}

}  // namespace ui
