#pragma once
// "Search Progress Form": the progress of the integrated model's end searches, with the share
// of the open sites tried, the share of the candidates tried for the current one and whether the
// pass has found a swap.
#include <QWidget>

#include "common/interaction.h"

class QLabel;

namespace ui {
class Gauge;
}

namespace locavant {

class TProgressForm final : public QWidget {
  Q_OBJECT

 public:
  TProgressForm();
  QLabel* FoundSwap = nullptr;
  ui::Gauge* Prog1 = nullptr;  // "Nodes IN solution"
  ui::Gauge* Prog2 = nullptr;  // "Nodes OUT of solution"

  // Shows the display (or hides the form when it is not visible).
  void Show_Search(const suite::SearchDisplay& display);
};

}  // namespace locavant
