/*
 * A Qt form that shows the integrated model's costs in two read-only panels: 11 rows by category
 * and 7 by objective term. The constructor builds every row once. FormActivate runs on each show:
 * it fetches ILM_Cost_Summary for the current problem, raises any warning, then fills the rows and
 * hides any that are unused. Print and Save Columns each work from the same problem, not from the
 * displayed text.
 */
#include "locavant/reports/forms/ilm_costs_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "locavant/reports/ilm_reports.h"

namespace locavant {

namespace {

// A panel of eleven (left) or seven (right) rows; the last row is the difference row.
QGroupBox* Panel(QWidget* parent, const char* title, int rows, std::vector<QLabel*>& labels,
                 std::vector<QLineEdit*>& fields) {
  // Labels and fields are pushed in parallel, so index k in both vectors is grid row k.
  auto* box = new QGroupBox(title, parent);
  auto* grid = new QGridLayout(box);
  for (int k = 0; k < rows; ++k) {
    auto* label = new QLabel(box);
    auto* field = new QLineEdit(box);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    grid->addWidget(label, k, 0);
    grid->addWidget(field, k, 1);
    labels.push_back(label);
    fields.push_back(field);
  }
  return box;
}

// The rows shown; the difference row (the last) only when the summary has it.
void Fill(const std::vector<IlmCostField>& shown, std::vector<QLabel*>& labels,
          std::vector<QLineEdit*>& fields) {
  // Rows past shown.size() are hidden and disabled. A summary without its difference row therefore
  // leaves the last row off.
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const bool visible = k < shown.size();
    labels[k]->setVisible(visible);
    fields[k]->setVisible(visible);
    fields[k]->setEnabled(visible);
    if (!visible) continue;
    // The indented rows of the working inventory costs.
    const bool indented = labels.size() == 11 && k >= 3 && k <= 6;
    labels[k]->setText(QString::fromStdString((indented ? "   " : "") + shown[k].label));
    // The row's colour goes into a style sheet. Matching colours tie the left-panel costs to the
    // right-panel term they add up to.
    labels[k]->setStyleSheet(QString("color: %1;").arg(shown[k].colour));
    fields[k]->setText(QString::fromStdString(shown[k].value));
  }
}

}  // namespace

TKovexReport::TKovexReport(FormContext& forms) : forms_(forms) {
  setObjectName("TKovexReport");
  setWindowTitle("Summary of Location/Inventory Costs");
  // A custom hint with only the title hint gives a title bar with no close button, so the form is
  // left through its buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The object-name selector limits the white background to the form itself, not its children.
  setStyleSheet("QWidget#TKovexReport { background: white; }");
  auto* layout = new QVBoxLayout(this);
  auto* panels = new QHBoxLayout;
  LeftPanel = Panel(this, "Costs by category", 11, LeftLabels, LeftFields);
  RightPanel = Panel(this, "Costs by Objective Function Term", 7, RightLabels, RightFields);
  panels->addWidget(LeftPanel, 0, Qt::AlignTop);
  panels->addWidget(RightPanel, 0, Qt::AlignTop);
  layout->addLayout(panels);
  layout->addWidget(new QLabel(
      "Costs in Right Panel correspond to sum of similarly colored costs in Left Panel", this));
  auto* buttons = new QHBoxLayout;
  CancelButton = new QPushButton("&Cancel", this);
  LastReport = new QPushButton("&Last Report", this);
  NextReport = new QPushButton("Next &Report", this);
  PrintButton = new QPushButton("&Print Report", this);
  SaveColumns = new QPushButton("&Save Columns", this);
  // The buttons are laid out in the order Cancel, Last, Next, Print, Save.
  for (QPushButton* b : {CancelButton, LastReport, NextReport, PrintButton, SaveColumns})
    buttons->addWidget(b);
  layout->addLayout(buttons);
  CancelButton->setObjectName("CancelButton");
  LastReport->setObjectName("LastReport");
  NextReport->setObjectName("NextReport");
  PrintButton->setObjectName("PrintButton");
  SaveColumns->setObjectName("SaveColumns");
  connect(PrintButton, &QPushButton::clicked, this, &TKovexReport::PrintClick);
  connect(SaveColumns, &QPushButton::clicked, this, &TKovexReport::SaveColumnsClick);
}

void TKovexReport::On_Show() {
  FormActivate();
}

void TKovexReport::FormActivate() {
  // The summary is recomputed on each activation, so the panels match the problem as it is now.
  const IlmCostSummary s = ILM_Cost_Summary(forms_.problem);
  if (s.warning) forms_.dialogs.Warning(*s.warning);
  Fill(s.left, LeftLabels, LeftFields);
  Fill(s.right, RightLabels, RightFields);
}

void TKovexReport::PrintClick() {
  // The print is a freshly built ILM_Cost_Report, not the text in the fields.
  forms_.printer.Print(ILM_Cost_Report(forms_.problem).print);
}

void TKovexReport::SaveColumnsClick() {
  ILM_Save_Columns(forms_.problem, forms_.dialogs);
}

}  // namespace locavant
