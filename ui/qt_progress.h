#pragma once
// Progress of long runs in the Qt programs. Single-threaded: the solver writes to the forms
// and pauses, and the pause processes window events so the forms repaint and the abort
// button can be pressed.
#include <QPointer>
#include <functional>

#include "common/interaction.h"

class QLabel;
class QListWidget;

namespace ui {

class Gauge;

class QtProgress final : public suite::Progress {
 public:
  // Where the output goes; any of them may be left unset.
  void Set_Line_List(QListWidget* list);
  void Set_Lagrangian_View(std::function<void(const suite::LagrangianDisplay&)> view) {
    lagrangian_ = std::move(view);
  }
  void Set_Gauge_Widget(Gauge* gauge);
  // The label that shows the gauge's text.
  void Set_Gauge_Label(QLabel* label);
  void Set_Exchange_View(std::function<void(const suite::ExchangeDisplay&)> view) {
    exchange_ = std::move(view);
  }
  void Set_Search_View(std::function<void(const suite::SearchDisplay&)> view) {
    search_ = std::move(view);
  }

  void Clear_Lines() override;
  void Add_Line(const std::string& text) override;
  void Move_Selection(int lines) override;
  void Show_Lagrangian(const suite::LagrangianDisplay& display) override;
  void Show_Lagrangian_End(const suite::LagrangianDisplay& display) override;
  void Set_Gauge(int percent) override;
  void Set_Gauge_Text(const std::string& text) override;
  void Show_Exchange(const suite::ExchangeDisplay& display) override;
  void Show_Search(const suite::SearchDisplay& display) override;
  // Processes window events for the given time (minutes are seconds div 60, as the pause
  // routine has always counted them).
  void Pause(int seconds, int milliseconds) override;
  bool Abort_Requested() override { return abort_; }
  void Clear_Abort() override { abort_ = false; }
  // The abort buttons call this.
  void Request_Abort() { abort_ = true; }

  // A run holds the progress while it lasts; a second run cannot start meanwhile (the pauses
  // let the user press buttons while the first one works).
  bool Running() const { return running_; }
  class RunScope {
   public:
    explicit RunScope(QtProgress& p) : p_(p), owns_(!p.running_) { p_.running_ = true; }
    ~RunScope() {
      if (owns_) p_.running_ = false;
    }
    // False when another run already held the progress: do not start.
    bool Started() const { return owns_; }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

   private:
    QtProgress& p_;
    bool owns_;
  };

 private:
  QPointer<QListWidget> lines_;
  std::function<void(const suite::LagrangianDisplay&)> lagrangian_;
  std::function<void(const suite::ExchangeDisplay&)> exchange_;
  std::function<void(const suite::SearchDisplay&)> search_;
  QPointer<Gauge> gauge_;
  QPointer<QLabel> gauge_label_;
  bool abort_ = false;
  bool running_ = false;
};

}  // namespace ui
