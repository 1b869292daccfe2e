#pragma once
// The force-nodes menu: sites forced into every solution (required), forbidden (excluded) or
// allowed, node by node or all at once, and the statuses written to and read from a file.
// Every rule is an engine call of locavant/problem/node_status.h.
#include <QWidget>
#include <vector>
#include "ui/step_form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace locavant {

struct FormContext;

class TForceNodesMenu : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TForceNodesMenu(FormContext& forms);

  QListWidget* NodeList;
  QLabel* AllowedCount;
  QLabel* ExcludedCount;
  QLabel* RequiredCount;
  QLabel* InitializedCount;
  QPushButton* Disallow;
  QPushButton* Permit;
  QPushButton* Force;
  QPushButton* Unforce;
  QPushButton* Exclude;
  QPushButton* Allow;
  QPushButton* WriteStatus;
  QPushButton* ReadStatus;
  QPushButton* Cancel;

  // A status was changed during this visit.
  bool STATUS_CHANGED = false;

  void FormShow();
  void DisallowClick();
  void PermitClick();
  void ForceClick();
  void UnforceClick();
  void ExcludeClick();
  void AllowClick();
  void WriteStatusClick();
  void ReadStatusClick();
  void CancelClick();

  // The nodes selected in the list, ascending.
  std::vector<int> Selected_Nodes() const;
  // Selects nodes first..last with the focus on last (nothing when first is 0).
  void Select_Nodes(int first, int last);

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  // Rebuilds the list and the counts and keeps the selection given.
  void Refresh(int first, int last);
  void NodeRequestClick(int request);

  FormContext& forms_;
};

}  // namespace locavant
