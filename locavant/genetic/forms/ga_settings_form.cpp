/*
 * Sets up the genetic settings form from its table of rows, each pairing a setting with its
 * control. Follow_Rules runs on activation and after every change, showing the target value row
 * only while the target is used. Quit hides the form and returns to the run-models step.
 */
#include "locavant/genetic/forms/ga_settings_form.h"

#include "locavant/forms/form_context.h"

namespace locavant {

namespace {

constexpr ValueFormat kProbabilityFormat = {ValueFormat::Grouped, 8, 6};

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

TGAForm::TGAForm(FormContext& forms)
    : SettingsForm(forms, {"TGAForm", "Genetic Algorithm Parameter Setting Form", kGARows, nullptr,
                           "Res&Tore Defaults", "&Quit"}) {}

void TGAForm::Follow_Rules() {
  const Settings& s = forms_.problem.SETTINGS;
  Set_Row_Visible("GA_target_value", s.GA_use_target);
  Set_Row_Enabled("GA_target_value", s.GA_use_target);
  // The improvement type matters only when some members are improved each generation, so with
  // GA_no_2_improve at 0 its row is hidden and disabled.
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

void TGAForm::QuitClick() {
  hide();
  forms_.navigation.Open(Step::BackToRunModels);
}

}  // namespace locavant
