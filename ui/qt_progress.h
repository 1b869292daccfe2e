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
  void SetLineList(QListWidget* list);
  void SetLagrangianView(std::function<void(const suite::LagrangianDisplay&)> view) {
    lagrangian_ = std::move(view);
  }
  void SetGaugeWidget(Gauge* gauge);
  // The label that shows the gauge's text.
  void SetGaugeLabel(QLabel* label);
  void SetExchangeView(std::function<void(const suite::ExchangeDisplay&)> view) {
    exchange_ = std::move(view);
  }
  void SetSearchView(std::function<void(const suite::SearchDisplay&)> view) {
    search_ = std::move(view);
  }

  void ClearLines() override;
  void AddLine(const std::string& text) override;
  void MoveSelection(int lines) override;
  void ShowLagrangian(const suite::LagrangianDisplay& display) override;
  void ShowLagrangianEnd(const suite::LagrangianDisplay& display) override;
  void SetGauge(int percent) override;
  void SetGaugeText(const std::string& text) override;
  void ShowExchange(const suite::ExchangeDisplay& display) override;
  void ShowSearch(const suite::SearchDisplay& display) override;
  // Processes window events for the given time (minutes are seconds div 60, as the pause
  // routine has always counted them).
  void Pause(int seconds, int milliseconds) override;
  bool AbortRequested() override { return abort_; }
  void ClearAbort() override { abort_ = false; }
  // The abort buttons call this.
  void RequestAbort() { abort_ = true; }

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
