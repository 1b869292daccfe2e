#pragma once
// The forms around a run: the list of the network check's messages and the percent-complete
// gauge shown while the solver works.
#include <QWidget>
#include <string>
#include <vector>

#include "flowbench/forms/flowbench_context.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ui {
class Gauge;
}

namespace flowbench {

class TConnectivityErrorForm : public QWidget {
  Q_OBJECT

 public:
  explicit TConnectivityErrorForm(FlowbenchContext& context);

  QListWidget* ErrorList;
  QPushButton* OkButton;

  void ShowMessages(const std::vector<std::string>& messages);
  void OkButtonClick();

 private:
  FlowbenchContext& context_;
};

class TPercentCompleteForm : public QWidget {
  Q_OBJECT

 public:
  explicit TPercentCompleteForm(FlowbenchContext& context);

  ui::Gauge* Gauge;
  QLabel* PercentLabel;
};

}  // namespace flowbench
