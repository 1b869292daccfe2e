/*
 * Collects the coverage distance and the cost per mile into the shared Problem, and on Done and
 * Run rebuilds the coverage lists and switches the main menu's steps through the navigation. A
 * keystroke in either field withdraws Done and Run; leaving a field checks its text, stores an
 * accepted value at once and brings the button back only when CoverageEntered and
 * COST_PER_MILE_SET both hold. FormActivate runs on every show and either clears both fields or
 * refills them from the problem. Cancel hides the form and, when a value was accepted during this
 * visit, disables runs and results.
 */
#include "locavant/shell/forms/parameter_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/format.h"
#include "locavant/forms/form_context.h"
#include "locavant/problem/coverage.h"
#include "locavant/shell/parameter_checks.h"
#include "ui/numeric_edit.h"

namespace locavant {

// Any status other than Valid, whether not a number or out of range, gives nothing, so a caller
// cannot tell the two apart.
std::optional<suite::Int64> Coverage_From_Text(const std::string& text) {
  const auto c = Check_Coverage_Distance(text);
  if (c.status != ParameterStatus::Valid) return std::nullopt;
  return c.value;
}

namespace {

// Thousands separators of a shown value are no part of the number.
std::string Without_Separators(const QString& text) {
  // Trimming comes first and only commas are removed, so " 1,250.5 " becomes "1250.5"; any other
  // separator stays and reaches the check.
  QString t = text.trimmed();
  t.remove(QLatin1Char(','));
  return t.toStdString();
}

}  // namespace

TParameterForm::TParameterForm(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("ParameterForm"));
  setWindowTitle(QStringLiteral("Set Parameters"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(22, 20, 22, 18);
  column->setSpacing(14);

  Instructions = new QLabel(
      QStringLiteral("Use this form to set parameters.  You must set the coverage distance and "
                     "the cost per mile before you can run any algorithms."),
      this);
  Instructions->setObjectName(QStringLiteral("Instructions"));
  Instructions->setWordWrap(true);
  column->addWidget(Instructions);

  auto* fields = new QFormLayout;
  fields->setHorizontalSpacing(14);
  fields->setVerticalSpacing(10);
  CovDist = new ui::NumericEdit(forms_.dialogs, this);
  CovDist->setObjectName(QStringLiteral("CovDist"));
  CovDist->Set_Keys(true, false);
  CovDist->setToolTip(
      QStringLiteral("This is the coverage distance.  It is reported for all models."));
  CostPerMile = new ui::NumericEdit(forms_.dialogs, this);
  CostPerMile->setObjectName(QStringLiteral("CostPerMile"));
  CostPerMile->Set_Keys(true, false);
  CostPerMile->setToolTip(
      QStringLiteral("This is the cost/mile.  Use 1 to show total demand-weighted miles."));
  for (auto* e : {CovDist, CostPerMile}) e->setMinimumWidth(220);

  auto* cov_label = new QLabel(QStringLiteral("C&Overage Distance"), this);
  cov_label->setObjectName(QStringLiteral("CovDistLabel"));
  cov_label->setBuddy(CovDist);
  DemWeighted = new QLabel(QStringLiteral("Demand Weighted"), this);
  DemWeighted->setObjectName(QStringLiteral("DemWeighted"));
  DemWeighted->setStyleSheet(QStringLiteral("color: #b91c1c; font-weight: bold;"));
  // Hidden from the start; FormActivate shows it only for a partial p-center problem with
  // weighting on.
  DemWeighted->hide();
  auto* cov_row = new QHBoxLayout;
  cov_row->addWidget(CovDist);
  cov_row->addWidget(DemWeighted);
  cov_row->addStretch();
  fields->addRow(cov_label, cov_row);
  auto* cost_label = new QLabel(QStringLiteral("Cost per &Mile"), this);
  cost_label->setObjectName(QStringLiteral("CostPerMileLabel"));
  cost_label->setBuddy(CostPerMile);
  auto* cost_row = new QHBoxLayout;
  cost_row->addWidget(CostPerMile);
  cost_row->addStretch();
  fields->addRow(cost_label, cost_row);
  column->addLayout(fields);

  auto make = [this](QPushButton*& b, const char* name, const char* caption, const char* hint) {
    b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(hint));
    return b;
  };
  auto* nodes_row = new QHBoxLayout;
  nodes_row->addWidget(
      make(ForceNodes, "ForceNodes", "&Force Nodes", "Go to the Force Nodes Menu"));
  nodes_row->addWidget(make(InitializeNodes, "InitializeNodes", "&Initialize Nodes",
                            "Go to the Initialize Nodes Menu"));
  nodes_row->addStretch();
  column->addLayout(nodes_row);
  column->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(make(DoneAndRun, "DoneAndRun", "&Done and Run",
                          "You must click this to recompute coverage tables and proceed"));
  buttons->addWidget(make(Cancel, "Cancel", "&Cancel", "Cancel these inputs"));
  // Stays off until both values have been accepted.
  DoneAndRun->setEnabled(false);
  DoneAndRun->setDefault(true);
  column->addLayout(buttons);
  setMinimumWidth(520);

  connect(CovDist, &ui::NumericEdit::Typed, this, &TParameterForm::CovDistKeyPress);
  // Both an edit and leaving the field reach CovDistChange, so a valid number is stored while it
  // is still being typed; the checks inside keep a half-typed number from raising a message.
  connect(CovDist, &QLineEdit::textEdited, this, &TParameterForm::CovDistChange);
  connect(CovDist, &ui::NumericEdit::Left, this, &TParameterForm::CovDistChange);
  connect(CostPerMile, &ui::NumericEdit::Typed, this, &TParameterForm::CostPerMileKeyPress);
  connect(CostPerMile, &ui::NumericEdit::Left, this, &TParameterForm::CostPerMileExit);
  connect(DoneAndRun, &QPushButton::clicked, this, &TParameterForm::DoneAndRunClick);
  connect(Cancel, &QPushButton::clicked, this, &TParameterForm::CancelClick);
  connect(ForceNodes, &QPushButton::clicked, this, &TParameterForm::ForceNodesClick);
  connect(InitializeNodes, &QPushButton::clicked, this, &TParameterForm::InitializeNodesClick);
  // Controls appear as the steps enable: their room is kept from the start.
  Keep_Room_For_Later_Steps();
}

void TParameterForm::On_Show() {
  FormActivate();
}

bool TParameterForm::On_Close_Box() {
  // Closing the window is cancelling: the main menu must come back.
  CancelClick();
  return true;
}

void TParameterForm::FormActivate() {
  Problem& p = forms_.problem;
  // The fields are emptied only when runs are off and the button is off too, so values accepted on
  // an earlier visit survive a return to this form.
  if (!forms_.navigation.Runs_Enabled() && !DoneAndRun->isEnabled()) {
    CoverageEntered = false;
    p.COST_PER_MILE_SET = false;
    CovDist->clear();
    CostPerMile->clear();
    DemWeighted->hide();
  }
  // Cleared on each show, so Cancel reacts only to values accepted during this visit.
  Changed = false;
  if (CoverageEntered && p.COST_PER_MILE_SET) {
    DoneAndRun->setEnabled(true);
    // COVERAGE_DISTANCE is held as an integer scaled by 10000: 125000 shows as 12.5.
    CovDist->setText(QString::fromStdString(
        suite::Format_General(static_cast<Extended>(p.COVERAGE_DISTANCE) / 10000.0L)));
    CostPerMile->setText(QString::fromStdString(suite::Format_Number(p.COST_PER_MILE, 15, 13)));
    DemWeighted->setVisible(p.MODEL_CODE == kPartialPCenter && p.DO_WEIGHTED);
  } else {
    DoneAndRun->setEnabled(false);
    CovDist->clear();
    CostPerMile->clear();
  }
}

void TParameterForm::CovDistKeyPress() {
  // A keystroke also drops weighting and its label; the button returns only once a coverage value
  // is accepted again.
  DoneAndRun->setEnabled(false);
  forms_.problem.DO_WEIGHTED = false;
  DemWeighted->hide();
}

void TParameterForm::CovDistChange() {
  // Leaving the field without having typed in it changes nothing.
  if (sender() == CovDist && !CovDist->Edited_Since_Left() && !CovDist->Typing()) return;
  const std::string text = Without_Separators(CovDist->text());
  // An empty field leaves the stored distance as it was and shows no message.
  if (text.empty()) return;
  const auto value = Check_Coverage_Distance(text);
  if (value.status == ParameterStatus::NotNumber) {
    // A number being typed (".", "12.") is not refused before the field is left.
    if (CovDist->Typing() &&
        Check_Coverage_Distance(text + "0").status != ParameterStatus::NotNumber)
      return;
    forms_.dialogs.Information(kCoverageConvertError);
    return;
  }
  if (value.status == ParameterStatus::OutOfRange) {
    // Out of range: the check's own message is shown and nothing is stored.
    forms_.dialogs.Warning(value.message);
    return;
  }
  Problem& p = forms_.problem;
  // The checked value, already scaled, goes straight into the problem before Done and Run; this is
  // why Changed is raised.
  p.COVERAGE_DISTANCE = value.value;
  CoverageEntered = true;
  Changed = true;
  if (p.COST_PER_MILE_SET) DoneAndRun->setEnabled(true);
}

void TParameterForm::CostPerMileKeyPress() {
  DoneAndRun->setEnabled(false);
}

void TParameterForm::CostPerMileExit() {
  if (!CostPerMile->Edited_Since_Left()) {
    // Passing through the field: only the button comes back.
    if (CoverageEntered && forms_.problem.COST_PER_MILE_SET) DoneAndRun->setEnabled(true);
    return;
  }
  const std::string text = Without_Separators(CostPerMile->text());
  // An empty field keeps the stored cost and its flag as they were.
  if (text.empty()) return;
  const auto value = Check_Cost_Per_Mile(text);
  if (value.status == ParameterStatus::NotNumber) {
    // The message quotes the trimmed text with its commas, as the user typed it: "1,2x" gives
    // '1,2x' is not a valid floating point value.
    std::string message(1, '\'');
    message += CostPerMile->text().trimmed().toStdString();
    message += "' is not a valid floating point value";
    forms_.dialogs.Error(message);
    return;
  }
  if (value.status == ParameterStatus::OutOfRange) {
    forms_.dialogs.Warning(value.message);
    return;
  }
  Problem& p = forms_.problem;
  p.COST_PER_MILE = value.value;
  p.COST_PER_MILE_SET = true;
  Changed = true;
  if (CoverageEntered) DoneAndRun->setEnabled(true);
}

void TParameterForm::DoneAndRunClick() {
  Problem& p = forms_.problem;
  Navigation& nav = forms_.navigation;
  // STOP_RUN is cleared first, so a set flag afterwards can only come from Prepare_Coverage.
  p.STOP_RUN = false;
  Prepare_Coverage(p);
  // The coverage lists have just been rebuilt, so any domination data built from the old ones is
  // marked stale.
  p.DOMINATION_STALE = true;
  forms_.dialogs.Information("Cover List is " + std::to_string(p.NUMB_COVER_PAIRS) + " Items Long");
  // A stopped rebuild resets the problem and leaves only the earlier steps; a finished one enables
  // runs but turns results off, because they came from the old coverage lists.
  if (p.STOP_RUN) {
    forms_.dialogs.Beep();
    Reset_Problem(p);
    nav.Enable_Parameters(false);
    nav.Enable_Runs(false);
    nav.Enable_Results(false);
    nav.Show_Background(true);
  } else {
    nav.Enable_Runs(true);
    nav.Enable_Results(false);
    nav.Show_Background(false);
  }
  hide();
  nav.Show_Main_Menu();
}

void TParameterForm::CancelClick() {
  hide();
  Navigation& nav = forms_.navigation;
  nav.Show_Main_Menu();
  // Accepted values already sit in the problem without rebuilt coverage lists, so runs and results
  // built on the old ones are turned off.
  if (Changed) {
    nav.Enable_Runs(false);
    nav.Enable_Results(false);
  }
}

void TParameterForm::ForceNodesClick() {
  forms_.navigation.Open(Step::ForceNodes);
}

void TParameterForm::InitializeNodesClick() {
  forms_.navigation.Open(Step::InitialSolution);
}

}  // namespace locavant
