/*
 * Three genetic-algorithm windows. TGAForm is a settings form built from a row table; TGAProgForm
 * is the progress window that a run resets with Start, then fills generation by generation, then
 * closes with Finish; TShowGAInputs reports the parameters and rebuilds its fields from the
 * problem each time it is shown. TGAForm shows the target-value and improvement-type rows only
 * while their governing settings call for them, and rechecks on activation and after every change.
 */
#include "locavant/genetic/forms/ga_forms.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "locavant/genetic/ga_report.h"
#include "locavant/problem/forms/form_services.h"
#include "ui/gauge.h"

namespace locavant {

namespace {

// This is shared by the compatibility and mutation-probability rows.
constexpr ValueFormat kProbabilityFormat = {ValueFormat::Grouped, 8, 6};

// The first string of each row is the setting's name, the same one Set_Row_Visible and
// Set_Row_Enabled take; the second names the widget.
const std::vector<FormRow> kGARows = {
    {"GA_Pop_size", "PopSize"},
    {"GA_init_pop_size", "InitPopSize"},
    {"GA_no_2_improve", "ImproveNumber"},
    {"GA_imp_type", "ImpType"},
    {"max_GA_Iteration", "Generations"},
    {"GA_gen_no_improvement", "GenNoImp"},
    {"min_GA_Compatibility", "Compatibility", nullptr, nullptr, kProbabilityFormat},
    {"GA_mother_size", "Dates"},
    {"GA_mutation_prob", "MutationProb", nullptr, nullptr, kProbabilityFormat},
    {"GA_randseed", "RandomNoSeed"},
    {"GA_father_rule", "FatherSelection"},
    {"GA_date_rule", "DateSelection"},
    {"GA_use_target", "GAUseTarget"},
    {"GA_target_value", "TargetEdit", nullptr, nullptr, {ValueFormat::Fixed, 10, 3}}};

}  // namespace

TGAForm::TGAForm(FormServices& forms)
    : SettingsForm(forms, {"TGAForm", "Genetic Algorithm Parameter Setting Form", kGARows, nullptr,
                           "Res&Tore Defaults", "&Quit"}) {}

// The target value appears only while GA_use_target is set, and the improvement type only while
// GA_no_2_improve is above 0, so a value of 0 hides it.
void TGAForm::Follow_Rules() {
  const Settings& s = forms_.problem.SETTINGS;
  Set_Row_Visible("GA_target_value", s.GA_use_target);
  Set_Row_Enabled("GA_target_value", s.GA_use_target);
  Set_Row_Visible("GA_imp_type", s.GA_no_2_improve > 0);
  Set_Row_Enabled("GA_imp_type", s.GA_no_2_improve > 0);
}

void TGAForm::On_Activate() {
  Follow_Rules();
}

void TGAForm::After_Change(const SettingRow& row) {
  (void)row;
  Follow_Rules();
}

// BackToRunModels returns to the run form with what was entered still in place.
void TGAForm::QuitClick() {
  hide();
  forms_.navigation.Open(Step::BackToRunModels);
}

TGAProgForm::TGAProgForm(QWidget* parent) : QWidget(parent) {
  setObjectName("TGAProgForm");
  setWindowTitle("GA Progress Form");
  auto* layout = new QVBoxLayout(this);
  GAProgBox = new QListWidget(this);
  GAProgBox->setObjectName("GAProgBox");
  GAProgBox->setMinimumSize(360, 260);
  layout->addWidget(GAProgBox);
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  auto* gauge_box = new QVBoxLayout;
  row->addLayout(gauge_box);
  gauge_box->addWidget(new QLabel("Percent Done", this));
  GAProgress = new ui::Gauge(this);
  GAProgress->setObjectName("GAProgress");
  gauge_box->addWidget(GAProgress);
  auto* best_box = new QVBoxLayout;
  row->addLayout(best_box);
  best_box->addWidget(new QLabel("Best GA Value:", this));
  BestGALabel = new QLabel(this);
  BestGALabel->setObjectName("BestGALabel");
  best_box->addWidget(BestGALabel);
  EndLabel = new QLabel(this);
  EndLabel->setObjectName("EndLabel");
  EndLabel->setWordWrap(true);
  layout->addWidget(EndLabel);
}

void TGAProgForm::Start() {
  // Output from an earlier run is cleared before the window is shown and raised above the others.
  GAProgBox->clear();
  GAProgress->SetPercent(0);
  BestGALabel->clear();
  EndLabel->setText("Running ...");
  show();
  raise();
}

void TGAProgForm::Finish(const std::string& text) {
  GAProgress->SetPercent(100);
  EndLabel->setText(QString::fromStdString(text));
}

void TGAProgForm::Generation(const std::vector<std::string>& lines, int percent,
                             const std::string& best) {
  for (const auto& line : lines) GAProgBox->addItem(QString::fromStdString(line));
  // Selecting the last row keeps the newest generation in view.
  GAProgBox->setCurrentRow(GAProgBox->count() - 1);
  GAProgress->SetPercent(percent);
  BestGALabel->setText(QString::fromStdString(best));
}

TShowGAInputs::TShowGAInputs(FormServices& forms) : forms_(forms) {
  setObjectName("TShowGAInputs");
  setWindowTitle("Genetic Algorithm Parameters");
  auto* layout = new QVBoxLayout(this);
  fields_ = new QFormLayout;
  layout->addLayout(fields_);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  LastReport = new QPushButton("&Last Report", this);
  NextReport = new QPushButton("Next &Report", this);
  CancelButton = new QPushButton("&Cancel", this);
  PrintForm = new QPushButton("&Print Form", this);
  LastReport->setObjectName(QStringLiteral("LastReport"));
  NextReport->setObjectName(QStringLiteral("NextReport"));
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  PrintForm->setObjectName(QStringLiteral("PrintButton"));
  for (QPushButton* b : {LastReport, NextReport, CancelButton, PrintForm}) buttons->addWidget(b);
  // The neighbouring reports of the chain belong to the results menu.
  const auto go = [this](const std::function<void()>& target) {
    hide();
    if (target)
      target();
    else
      forms_.navigation.Open(Step::Results);
  };
  connect(LastReport, &QPushButton::clicked, this, [this, go] { go(ShowLastReport); });
  connect(NextReport, &QPushButton::clicked, this, [this, go] { go(ShowNextReport); });
  connect(CancelButton, &QPushButton::clicked, this, [go] { go(nullptr); });
  connect(PrintForm, &QPushButton::clicked, this, [this] {
    suite::PrintDocument doc;
    doc.title = windowTitle().toStdString();
    // The printout comes from GA_Inputs_Report, not from the labels on the form.
    for (const auto& line : GA_Inputs_Report(forms_.problem)) doc.lines.push_back({line});
    forms_.printer.Print(doc);
  });
}

void TShowGAInputs::Fill() {
  while (fields_->rowCount() > 0) fields_->removeRow(0);
  for (const ReportField& f : GA_Inputs_Fields(forms_.problem)) {
    auto* value = new QLabel(QString::fromStdString(f.value), this);
    value->setVisible(f.value_visible);
    fields_->addRow(QString::fromStdString(f.label), value);
  }
}

void TShowGAInputs::showEvent(QShowEvent* event) {
  // Refilling on every show keeps the fields in step with parameters changed since the last
  // showing.
  Fill();
  QWidget::showEvent(event);
}

}  // namespace locavant
