#pragma once
// Building a network by hand: the add menu, the node-addition form and the link-addition form.
#include <QWidget>

#include "flowbench/forms/flowbench_context.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class NumericEdit;
}

namespace flowbench {

class TAddMenuForm : public QWidget {
  Q_OBJECT

 public:
  explicit TAddMenuForm(FlowbenchContext& context);

  QPushButton* NodeButton;
  QPushButton* LinkButton;
  QPushButton* QuitButton;

  // "Add &Link" enabled exactly when there are two nodes or more.
  void UpdateLinkButton();

  void NodeButtonClick();
  void LinkButtonClick();
  void QuitButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FlowbenchContext& context_;
};

class TNodeAdditionForm : public QWidget {
  Q_OBJECT

 public:
  explicit TNodeAdditionForm(FlowbenchContext& context);

  QLineEdit* NameEdit;
  QPushButton* AddNodeButton;
  QPushButton* RemoveNodeButton;
  QPushButton* QuitButton;
  QListWidget* NodeList;
  QLabel* CountLabel;

  // The name typed so far becomes the pending name (its first 10 characters).
  void NameEditExit();
  void AddNodeButtonClick();
  void RemoveNodeButtonClick();
  void QuitButtonClick();
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FlowbenchContext& context_;
  std::string pending_name_;
};

class TLinkAdditionForm : public QWidget {
  Q_OBJECT

 public:
  explicit TLinkAdditionForm(FlowbenchContext& context);

  QListWidget* OriginList;
  QListWidget* DestinationList;
  ui::NumericEdit* CostEdit;
  ui::NumericEdit* LowerEdit;
  ui::NumericEdit* UpperEdit;
  QPushButton* AddLinkButton;
  QPushButton* RemoveLinkButton;
  QPushButton* QuitButton;
  QLabel* LinkHeading;
  QListWidget* LinkTable;

  void CostEditExit();
  void LowerEditExit();
  void UpperEditExit();
  void AddLinkButtonClick();
  void RemoveLinkButtonClick();
  void QuitButtonClick();
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FlowbenchContext& context_;
  std::int64_t cost_ = 0, lower_ = 0, upper_ = 0;
};

}  // namespace flowbench
