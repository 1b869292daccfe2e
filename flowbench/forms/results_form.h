#pragma once
// The results: the link list with flows, kilter marks and reduced costs, the node list with the
// potentials, the total cost, in input, origin or destination order, shown and printed.
#include <QWidget>
#include "ui/step_form.h"

#include "flowbench/forms/form_context.h"
#include "flowbench/network_lists.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace flowbench {

class TResultsForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TResultsForm(FormContext& context);

  QGroupBox* LinkSelector;
  QRadioButton* AllLinks;
  QRadioButton* NonZeroLinks;
  QPushButton* InputOrderButton;
  QPushButton* OriginOrderButton;
  QPushButton* DestinationOrderButton;
  QPushButton* PrintButton;
  QPushButton* QuitButton;
  QLabel* LinkHeading;
  QListWidget* LinkList;
  QLabel* KilterNote;  // "Out of Kilter links shown with an asterisk (*) above"
  QLabel* NodeHeading;
  QListWidget* NodeList;
  QLabel* Kilter_Warning;  // "SOLUTION NOT IN KILTER... WARNING..."
  QLabel* CostLabel;

  // Shows the lists in the given order (and remembers it for the link selector).
  void Show_Lists(ListOrder order);
  const ResultsLists& Lists() const { return lists_; }

  void LinkSelectorClick();
  void InputOrderButtonClick();
  void OriginOrderButtonClick();
  void DestinationOrderButtonClick();
  void PrintButtonClick();
  void QuitButtonClick();

 protected:
  void On_Show() override;

 private:
  FormContext& context_;
  ListOrder order_ = ListOrder::Origin;
  ResultsLists lists_;
};

}  // namespace flowbench
