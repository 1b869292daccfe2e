#pragma once
// The forced-assignment form: each demand node's facility with the open sites nearest first.
// For an integrated-model solution the user reassigns demand nodes by hand, reads assignment
// files (onto the same sites or forcing the file's facilities); any solution's assignments can
// be saved to a file.
#include <QWidget>
#include "ui/step_form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace locavant {

struct FormContext;

class TForceAssignments final : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TForceAssignments(FormContext& forms);

  QLabel* Instruction;
  QLabel* DemandLabel;
  QListWidget* DemandList;
  QLabel* FacilityLabel;
  QListWidget* FacilityList;
  QPushButton* ForceFacilities;
  QPushButton* ReadAssignments;
  QPushButton* ForceClosest;
  QPushButton* SaveAssignments;
  QPushButton* QuitButton;

  // The demand node whose facility the lists show.
  int Selected() const { return selected_; }

  void FormShow();
  void DemandListClick(int row);
  void FacilityListClick(int row);
  void ForceFacilitiesClick();
  void ReadAssignmentsClick();
  void ForceClosestClick();
  void SaveAssignmentsClick();
  void QuitButtonClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  void Refresh();
  void Read(bool force);

  FormContext& forms_;
  int selected_ = 1;
  std::vector<int> facility_sites_;  // the site of each line of the facility list
};

}  // namespace locavant
