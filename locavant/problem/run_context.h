#pragma once
// What a solver needs besides the problem: the user-interaction interfaces of the run.
#include <string>
#include <vector>

#include "common/interaction.h"

namespace locavant {

// The genetic algorithm's own progress display (the GA progress form); runs without one skip it.
class GeneticDisplay {
 public:
  virtual ~GeneticDisplay() = default;
  // The run starts: show the display and clear its list.
  virtual void Start() = 0;
  // One generation: its report lines, the percentage done and the best fitness as text.
  virtual void Generation(const std::vector<std::string>& lines, int percent,
                          const std::string& best) = 0;
  // The run ended, whatever ended it (the generation limit, no improvement, the target):
  // `text` says when and why.
  virtual void Finish(const std::string& text) { (void)text; }
};

struct RunContext {
  suite::Dialogs& dialogs;
  suite::Progress& progress;
  suite::Clock& clock;
  GeneticDisplay* genetic = nullptr;
};

}  // namespace locavant
