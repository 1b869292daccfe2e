#pragma once
// The list of the network check's messages before a run.
#include <QWidget>
#include <string>
#include <vector>

#include "flowbench/forms/form_context.h"

class QListWidget;
class QPushButton;

namespace flowbench {

class TConnectivityErrorForm : public QWidget {
  Q_OBJECT

 public:
  explicit TConnectivityErrorForm(FormContext& context);

  QListWidget* ErrorList;
  QPushButton* OkButton;

  void Show_Messages(const std::vector<std::string>& messages);
  void OkButtonClick();

 private:
  FormContext& context_;
};

}  // namespace flowbench
