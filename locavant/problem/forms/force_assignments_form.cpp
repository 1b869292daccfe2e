/*
 * Shows which facility serves the demand node highlighted in the left list and, for an
 * integrated-model (kIlm) solution, lets that node be reassigned by clicking a facility on the
 * right. FormShow lists the open sites, resets the selection to node 1, and shows the three
 * reassignment buttons only for kIlm. Refresh rebuilds both lists from the problem and records in
 * facility_sites_ the site behind each facility line; FacilityListClick uses that record to turn a
 * clicked row into a site. Node numbers are 1-based while list rows are 0-based. Quitting hides
 * the form and opens the results step.
 */
#include "locavant/problem/forms/force_assignments_form.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "locavant/problem/assignment_file.h"
#include "locavant/problem/assignment_lists.h"
#include "locavant/problem/closest_assignments.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/model_table.h"
#include "ui/named_widgets.h"

namespace locavant {

TForceAssignments::TForceAssignments(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("TForceAssignments"));
  setWindowTitle(QStringLiteral("Force Assignments"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 14, 16, 12);
  column->setSpacing(8);
  Instruction = new QLabel(this);
  Instruction->setObjectName(QStringLiteral("Instruction"));
  Instruction->setWordWrap(true);
  column->addWidget(Instruction);

  auto* lists = new QGridLayout;
  // Puts a caption above a fixed-font list in column `col`. The caption is the list's buddy, so
  // its & shortcut moves focus to the list.
  auto list = [this, lists](QLabel*& label, QListWidget*& widget, const char* caption,
                            const char* name, int col) {
    label = new QLabel(QString::fromUtf8(caption), this);
    widget = new QListWidget(this);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    widget->setMinimumHeight(320);
    label->setBuddy(widget);
    lists->addWidget(label, 0, col);
    lists->addWidget(widget, 1, col);
  };
  list(DemandLabel, DemandList, "&Demand Node List", "DemandList", 0);
  list(FacilityLabel, FacilityList, "Facility &List", "FacilityList", 1);
  DemandList->setMinimumWidth(240);
  // Wide enough for 62 'M' characters in the list's fixed font.
  FacilityList->setMinimumWidth(
      QFontMetrics(FacilityList->font()).horizontalAdvance(QString(62, QLatin1Char('M'))));
  lists->setColumnStretch(1, 1);
  column->addLayout(lists, 1);

  auto* buttons = new QHBoxLayout;
  auto make = [this, buttons](QPushButton*& b, const char* name, const char* caption) {
    b = ui::Add_Named_Button(this, buttons, name, caption);
  };
  make(ForceFacilities, "ForceFacilities", "&Force Facilities and Assignments");
  make(ReadAssignments, "ReadAssignments", "&Read Assignments (same locations)");
  make(ForceClosest, "ForceClosest", "Force &Closest Facility Assignments");
  buttons->addStretch();
  make(SaveAssignments, "SaveAssignments", "&Save Assignments");
  make(QuitButton, "QuitButton", "&Quit");
  column->addLayout(buttons);

  connect(DemandList, &QListWidget::currentRowChanged, this, &TForceAssignments::DemandListClick);
  connect(FacilityList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { FacilityListClick(FacilityList->row(item)); });
  connect(ForceFacilities, &QPushButton::clicked, this, &TForceAssignments::ForceFacilitiesClick);
  connect(ReadAssignments, &QPushButton::clicked, this, &TForceAssignments::ReadAssignmentsClick);
  connect(ForceClosest, &QPushButton::clicked, this, &TForceAssignments::ForceClosestClick);
  connect(SaveAssignments, &QPushButton::clicked, this, &TForceAssignments::SaveAssignmentsClick);
  connect(QuitButton, &QPushButton::clicked, this, &TForceAssignments::QuitButtonClick);
}

void TForceAssignments::On_Show() {
  FormShow();
}

bool TForceAssignments::On_Close_Box() {
  QuitButtonClick();
  return false;
}

void TForceAssignments::FormShow() {
  List_Open_Sites(forms_.problem);
  // Every visit starts at demand node 1.
  selected_ = 1;
  const bool ilm = forms_.problem.SOLVED_MODEL == kIlm;
  // Saving stays available for every model; only these three buttons depend on kIlm.
  for (QPushButton* b : {ForceFacilities, ReadAssignments, ForceClosest}) {
    b->setVisible(ilm);
    b->setEnabled(ilm);
  }
  Instruction->setText(
      ilm ? QStringLiteral("Click on Facility in Facility List to ASSIGN it to the demand node "
                           "highlighted in the Demand Node List")
          : QStringLiteral("Panels below show current assignments.  They cannot be changed with "
                           "this objective function.  SORRY."));
  Refresh();
}

void TForceAssignments::Refresh() {
  const Problem& p = forms_.problem;
  {
    // Without the blocker, setCurrentRow below would emit currentRowChanged, and DemandListClick
    // would call Refresh again from inside Refresh.
    const QSignalBlocker block(DemandList);
    DemandList->clear();
    for (const std::string& line : Demand_Node_Lines(p))
      DemandList->addItem(QString::fromStdString(line));
    // selected_ is 1-based: node 1 is row 0.
    DemandList->setCurrentRow(selected_ - 1);
  }
  FacilityList->clear();
  // Cleared and refilled in step with the list, so entry k is the site of line k.
  facility_sites_.clear();
  for (const FacilityChoice& c : Facility_Choices(p, selected_)) {
    FacilityList->addItem(QString::fromStdString(c.line));
    facility_sites_.push_back(c.site);
  }
}

void TForceAssignments::DemandListClick(int row) {
  // A row of -1, meaning no current row, keeps the previous node.
  if (row < 0) return;
  selected_ = row + 1;
  Refresh();
}

void TForceAssignments::FacilityListClick(int row) {
  if (row < 0 || row >= static_cast<int>(facility_sites_.size())) return;
  // The list can still be clicked under other models, so the model is checked here as well as
  // through the hidden buttons.
  if (forms_.problem.SOLVED_MODEL != kIlm) {
    forms_.dialogs.Information("Unable to reassign demand nodes with current objective function");
    return;
  }
  // The assignment changes the problem itself; Refresh then shows the node's new facility.
  Assign_Demand(forms_.problem, selected_, facility_sites_[row]);
  Refresh();
}

// force true takes the facilities from the file; false reads assignments onto the sites already
// open.
void TForceAssignments::Read(bool force) {
  Read_Assignments_From_Disk(
      forms_.problem,
      force ? AssignmentReadMode::ForceFacilities : AssignmentReadMode::SameLocations,
      forms_.dialogs);
  Refresh();
}

void TForceAssignments::ForceFacilitiesClick() {
  Read(true);
}

void TForceAssignments::ReadAssignmentsClick() {
  Read(false);
}

void TForceAssignments::ForceClosestClick() {
  Force_Closest_Assignments(forms_.problem, forms_.dialogs);
  // FormShow rather than Refresh, so the open sites are listed again and the selection goes back
  // to node 1.
  FormShow();
}

void TForceAssignments::SaveAssignmentsClick() {
  Save_Assignments(forms_.problem, forms_.dialogs);
}

void TForceAssignments::QuitButtonClick() {
  // The close box also runs this path through On_Close_Box.
  hide();
  forms_.navigation.Open(Step::Results);
}

}  // namespace locavant
