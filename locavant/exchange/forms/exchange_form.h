#pragma once
// The exchange form: the user adds, deletes and exchanges facilities of the held solution by
// hand, or lets the program find the best exchange, make every improving one, or make improving
// ones within a number of changes from the starting solution. The message area says what the
// last change did. Three modes: normal, picking (the two steps of a hand exchange) and limit
// entry.
#include <QWidget>
#include <functional>
#include <vector>
#include "ui/step_form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ui {
class NumericEdit;
}

namespace locavant {

struct FormContext;

class TExchangeForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TExchangeForm(FormContext& forms);

  QLabel* FacilitiesLabel;
  QListWidget* FacilitiesList;
  QLabel* MessageLabel;
  QListWidget* MessageArea;
  QPushButton* AddSiteButton;
  QPushButton* DeleteButton;
  QPushButton* ExchangeSites;
  QPushButton* AddNodeButton;
  QPushButton* DropNodeButton;
  QPushButton* CancelExchange;
  QPushButton* FindGoodButton;
  QPushButton* TryAllButton;
  QPushButton* LimitedButton;
  QLabel* NoToExchangeLabel;
  ui::NumericEdit* NoToExchange;
  QPushButton* Close_Button;

  // Called after every action that may have changed the held solution (the program's registry
  // redraws the map with it).
  std::function<void()> SolutionChanged;

  // The node of each line of FacilitiesList.
  const std::vector<int>& Listed_Nodes() const { return listed_; }
  // Selects the line of node n (what a click on it does).
  void Select_Node(int n);

  void FormActivate();
  void AddSiteButtonClick();
  void DeleteButtonClick();
  void ExchangeSitesClick();
  void AddNodeButtonClick();
  void DropNodeButtonClick();
  void CancelExchangeClick();
  void FindGoodButtonClick();
  void TryAllButtonClick();
  void LimitedButtonClick();
  void NoToExchangeExit();
  void CloseButtonClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  // The normal state: every node listed, the buttons of the held model.
  void Show_State();
  // Show_State after a change of the held solution, which others then see.
  void Show_Changed_State();
  void List_Picks(bool adding);
  void Show_Messages(const std::vector<std::string>& lines);
  void Enable_Actions(bool enabled);
  int Selected_Node() const;

  FormContext& forms_;
  std::vector<int> listed_;
  int add_node_ = 0;
  int drop_node_ = 0;
  int Exchange_Limit = 0;
  bool closing_ = false;
};

}  // namespace locavant
