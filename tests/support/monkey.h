#pragma once
// A monkey for the Qt tests: random clicks, typing, list and option choices and key presses on
// the visible windows of a program, with random answers and file names for its scripted
// dialogs, for a number of steps or seconds from a seed. After every step the program's own
// state check runs, and some visible window must still offer an enabled button (no dead end).
// Any modal dialog Qt itself opens (print set-up, preview) is closed at once.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/recording.h"

namespace monkey {

struct Options {
  std::uint32_t seed = 1;
  int steps = 1500;
  double seconds = 20;
  std::vector<std::string> files;  // names the file dialogs may answer with
  std::vector<QString> skip;       // object names of buttons never clicked (leaving the program)
};

// Copies of `names` from `samples` in `dir`: the monkey's save dialogs may answer with any file
// it knows, so it must never know the originals.
inline std::vector<std::string> Copies(const QString& samples,
                                       std::initializer_list<const char*> names,
                                       const QString& dir) {
  std::vector<std::string> paths;
  for (const char* name : names) {
    const QString copy = dir + "/" + name;
    QFile::copy(samples + "/" + name, copy);
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    paths.push_back(copy.toStdString());
  }
  return paths;
}

// The seconds of a run: MONKEY_SECONDS from the environment when set (a long campaign), else
// `fallback`; steps are then unlimited.
inline Options With_Environment(Options o) {
  const QByteArray env = qgetenv("MONKEY_SECONDS");
  if (!env.isEmpty()) {
    o.seconds = env.toDouble();
    o.steps = 1 << 30;
  }
  if (const QByteArray seed = qgetenv("MONKEY_SEED"); !seed.isEmpty()) o.seed = seed.toUInt();
  return o;
}

class Monkey {
 public:
  Monkey(suite::RecordingDialogs& dialogs, Options options)
      : dialogs_(dialogs), options_(std::move(options)), random_(options_.seed) {}

  // "" when every step passed, else what failed and the last steps taken.
  std::string Run(const std::function<std::string()>& check) {
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(20);
    QElapsedTimer clock;
    clock.start();
    for (int step = 0; step < options_.steps && clock.elapsed() < options_.seconds * 1000; ++step) {
      Feed_Dialogs();
      Act();
      QApplication::processEvents();
      std::string failure = check();
      if (failure.empty() && !Way_On()) failure = "no visible window offers an enabled button";
      if (!failure.empty()) return failure + "\nafter step " + std::to_string(step) + ":\n" + Log();
    }
    return {};
  }

  int Steps_Taken() const { return static_cast<int>(taken_); }

 private:
  int Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void Note(const QString& what) {
    log_.push_back(what.toStdString());
    if (log_.size() > 25) log_.pop_front();
    ++taken_;
  }

  std::string Log() const {
    std::string out;
    for (const std::string& line : log_) out += "  " + line + "\n";
    return out;
  }

  void Feed_Dialogs() {
    dialogs_.answers.clear();
    for (int i = 0; i < 4; ++i) dialogs_.answers.push_back(Below(3) != 0);
    dialogs_.default_answer = Below(2) == 0;
    dialogs_.file_names.clear();
    for (int i = 0; i < 3; ++i) {
      const int pick = Below(static_cast<int>(options_.files.size()) + 1);
      if (pick == static_cast<int>(options_.files.size()))
        dialogs_.file_names.push_back(std::nullopt);  // cancelled
      else
        dialogs_.file_names.push_back(options_.files[static_cast<std::size_t>(pick)]);
    }
    // Keep the recorded messages from growing without bound on a long run.
    if (dialogs_.log.size() > 1000) dialogs_.log.clear();
  }

  static std::vector<QWidget*> Windows() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->isEnabled()) windows.push_back(w);
    return windows;
  }

  template <typename T>
  static std::vector<T*> Usable(QWidget* window) {
    std::vector<T*> out;
    for (T* w : window->findChildren<T*>())
      if (w->isVisible() && w->isEnabled()) out.push_back(w);
    return out;
  }

  static QString Name(QWidget* window, QObject* w) {
    return window->objectName() + "/" + (w->objectName().isEmpty() ? "?" : w->objectName());
  }

  bool Way_On() const {
    for (QWidget* window : Windows())
      if (!Usable<QAbstractButton>(window).empty()) return true;
    return false;
  }

  void Act() {
    const std::vector<QWidget*> windows = Windows();
    if (windows.empty()) return;
    QWidget* window = windows[static_cast<std::size_t>(Below(static_cast<int>(windows.size())))];
    switch (Below(10)) {
      case 0:
      case 1:
      case 2:
      case 3: {
        std::vector<QAbstractButton*> buttons = Usable<QAbstractButton>(window);
        std::erase_if(buttons, [this](QAbstractButton* b) {
          return std::find(options_.skip.begin(), options_.skip.end(), b->objectName()) !=
                 options_.skip.end();
        });
        if (buttons.empty()) return;
        QAbstractButton* b =
            buttons[static_cast<std::size_t>(Below(static_cast<int>(buttons.size())))];
        Note("click " + Name(window, b) + " \"" + b->text() + "\"");
        b->click();
        return;
      }
      case 4:
      case 5: {
        const std::vector<QLineEdit*> edits = Usable<QLineEdit>(window);
        if (edits.empty()) return;
        QLineEdit* e = edits[static_cast<std::size_t>(Below(static_cast<int>(edits.size())))];
        if (e->isReadOnly()) return;
        static const char* const kTexts[] = {"0", "1", "3", "-1",  "12.5", "99999",  "1e9", "abc",
                                             "",  ".", "-", "250", "0.5",  "100000", "2,",  "7 8"};
        const char* text = kTexts[Below(static_cast<int>(std::size(kTexts)))];
        Note("type \"" + QString(text) + "\" into " + Name(window, e));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);  // leave the field
        return;
      }
      case 6: {
        const std::vector<QListWidget*> lists = Usable<QListWidget>(window);
        if (lists.empty()) return;
        QListWidget* l = lists[static_cast<std::size_t>(Below(static_cast<int>(lists.size())))];
        if (l->count() == 0) return;
        const int row = Below(l->count());
        Note("choose row " + QString::number(row) + " of " + Name(window, l));
        l->setCurrentRow(row);
        if (QListWidgetItem* item = l->item(row)) item->setSelected(true);
        return;
      }
      case 7: {
        const std::vector<QComboBox*> boxes = Usable<QComboBox>(window);
        if (boxes.empty()) return;
        QComboBox* c = boxes[static_cast<std::size_t>(Below(static_cast<int>(boxes.size())))];
        if (c->count() == 0) return;
        const int index = Below(c->count());
        Note("choose item " + QString::number(index) + " of " + Name(window, c));
        c->setCurrentIndex(index);
        return;
      }
      default: {
        static const Qt::Key kKeys[] = {Qt::Key_Tab,  Qt::Key_Return, Qt::Key_Escape,
                                        Qt::Key_Down, Qt::Key_Up,     Qt::Key_Space,
                                        Qt::Key_A,    Qt::Key_5,      Qt::Key_Minus};
        const Qt::Key key = kKeys[Below(static_cast<int>(std::size(kKeys)))];
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        if (std::find(options_.skip.begin(), options_.skip.end(), target->objectName()) !=
            options_.skip.end())
          return;
        Note("key " + QString::number(key, 16) + " on " + Name(window, target));
        QTest::keyClick(target, key);
        return;
      }
    }
  }

  suite::RecordingDialogs& dialogs_;
  Options options_;
  std::mt19937 random_;
  std::deque<std::string> log_;
  std::size_t taken_ = 0;
};

}  // namespace monkey
