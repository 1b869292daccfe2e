#pragma once
// The genetic algorithm's progress during a run: the generation lines, a gauge and the best
// fitness so far.
#include <QWidget>
#include <string>
#include <vector>

#include "locavant/problem/run_context.h"

class QLabel;
class QListWidget;

namespace ui {
class Gauge;
}

namespace locavant {

class TGAProgForm final : public QWidget, public GeneticDisplay {
 public:
  explicit TGAProgForm(QWidget* parent = nullptr);

  QListWidget* GAProgBox;
  ui::Gauge* GAProgress;
  QLabel* BestGALabel;
  QLabel* EndLabel;  // when and why the last run ended

  void Start() override;
  void Generation(const std::vector<std::string>& lines, int percent,
                  const std::string& best) override;
  // The gauge shows the run complete, beside the reason it ended.
  void Finish(const std::string& text) override;
};

}  // namespace locavant
