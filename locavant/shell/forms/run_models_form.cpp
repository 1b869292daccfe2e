/*
 * Walks the user through one run: choose a model, then an algorithm, then the inputs that choice
 * reveals, and Quit and Run solves it behind the progress forms. Each choice writes into the
 * shared Problem, through Choose_Model_Settings, Choose_Algorithm and the check-box handlers, and
 * shows the next control. Execute is enabled by the last input a model needs (the number to
 * locate, the coverage amount or both estimates), switched off while a field is being typed in,
 * and restored on leaving it. Rebuild returns the form to the bare model list; FormShow calls it
 * only when RebuildOnShow is set, so coming back from a settings form keeps the choices made.
 */
#include "locavant/shell/forms/run_models_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "common/convert.h"
#include "common/format.h"
#include "locavant/diagnosis/run_diagnosis.h"
#include "locavant/forms/form_context.h"
#include "locavant/forms/run_with_progress.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/model_table.h"
#include "locavant/problem/settings_table.h"
#include "locavant/shell/parameter_checks.h"
#include "locavant/shell/run_setup.h"
#include "locavant/shell/run_validation.h"
#include "locavant/shell/solve.h"
#include "ui/named_widgets.h"
#include "ui/numeric_edit.h"
#include "ui/radio_group.h"

namespace locavant {

namespace {

// The run form lists the models of the table that carry a list entry, in table order.
constexpr std::size_t kRunFormModels = 8;
// The first kRunFormModels entries carry a caption and the next one has none, so list indexes map
// straight onto kModelTable; a captioned model added without changing the count fails to compile.
static_assert(kModelTable[kRunFormModels - 1].caption != nullptr &&
              kModelTable[kRunFormModels].caption == nullptr);

// The algorithm list of a model; the integrated model shows the fixed-charge list with its only
// algorithm, Lagrangian relaxation, chosen.
std::span<const AlgorithmInfo> Listed_Algorithms(char model) {
  // The integrated model borrows the fixed-charge list, so its shown list looks like that model's.
  return Algorithms_Of(model == kIlm ? kFixedCharge : model);
}

QStringList Algorithm_Items(char model) {
  QStringList items;
  for (const AlgorithmInfo& a : Listed_Algorithms(model)) items << QString::fromUtf8(a.caption);
  return items;
}

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TRunModelsForm::TRunModelsForm(FormContext& forms, ProgressForms progress_forms)
    : StepForm(nullptr), forms_(forms), progress_forms_(progress_forms) {
  setObjectName(QStringLiteral("RunModelsForm"));
  setWindowTitle(QStringLiteral("Run Models Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 18, 20, 16);
  column->setSpacing(12);

  // Each field starts with both key settings off; CostPerMile and CovAmount change theirs later.
  auto edit = [this](const char* name, const char* hint) {
    auto* e = new ui::NumericEdit(forms_.dialogs, this);
    ui::Named(e, name, hint);
    e->Set_Keys(false, false);
    e->setMaximumWidth(200);
    return e;
  };

  ProblemSelector = new RunRadioGroup(QStringLiteral("Select a Problem to Solve"), 3, this);
  ui::Named(ProblemSelector, "ProblemSelector", "Select a model to solve");
  column->addWidget(ProblemSelector);
  CoveringAlg = new RunRadioGroup(QStringLiteral("Select an Algorithm"), 3, this);
  ui::Named(CoveringAlg, "CoveringAlg", "Select an algorithm to use to solve the model");
  column->addWidget(CoveringAlg);

  auto* inputs = new QGridLayout;
  inputs->setHorizontalSpacing(14);
  inputs->setVerticalSpacing(8);
  NumbInput = edit("NumbInput",
                   "Specify the number of facilities to locate (-1 tells model to optimize of "
                   "this number)");
  InputNumber = ui::Named_Label(this, "InputNumber", "Num&ber to Locate");
  InputNumber->setBuddy(NumbInput);
  NumberMinusOne = ui::Named_Label(this, "NumberMinusOne",
                                   "-1 for Number to Locate Means OPTIMIZE over number to locate");
  NumberMinusOne->setStyleSheet(QStringLiteral("color: #b91c1c;"));
  inputs->addWidget(InputNumber, 0, 0);
  inputs->addWidget(NumbInput, 0, 1);
  inputs->addWidget(NumberMinusOne, 0, 2);

  CostPerMile = edit("CostPerMile", "Specify the cost per item per mile");
  CostPerMile->Set_Keys(true, false);
  CostLabel = ui::Named_Label(this, "CostLabel", "C&ost per mile");
  CostLabel->setBuddy(CostPerMile);
  inputs->addWidget(CostLabel, 1, 0);
  inputs->addWidget(CostPerMile, 1, 1);

  CovAmount = edit("CovAmount", "");
  SpecifyAmount = ui::Named_Label(this, "SpecifyAmount", "Specify Amount of Desired Co&Verage");
  SpecifyAmount->setBuddy(CovAmount);
  inputs->addWidget(SpecifyAmount, 2, 0);
  inputs->addWidget(CovAmount, 2, 1);

  UPPER = edit("UPPER", "Input an estimate of the upper bound on the coverage distance");
  UpperLabel = ui::Named_Label(this, "UpperLabel", "&Upper Estimate");
  UpperLabel->setBuddy(UPPER);
  LOWER = edit("LOWER", "Input an estimate of a lower bound on the coverage distance");
  LowerLabel = ui::Named_Label(this, "LowerLabel", "Lo&Wer Estimate");
  LowerLabel->setBuddy(LOWER);
  inputs->addWidget(UpperLabel, 3, 0);
  inputs->addWidget(UPPER, 3, 1);
  inputs->addWidget(LowerLabel, 4, 0);
  inputs->addWidget(LOWER, 4, 1);
  inputs->setColumnStretch(2, 1);

  CoverTypeSelector = new RunRadioGroup(QStringLiteral("Select Type of Coverage"), 1, this);
  ui::Named(CoverTypeSelector, "CoverTypeSelector", "Select the criterion for partial coverage");
  CoverTypeSelector->Set_Items({QStringLiteral("&% Demand"), QStringLiteral("&# Nodes")});

  auto* middle = new QHBoxLayout;
  middle->setSpacing(16);
  middle->addLayout(inputs, 1);
  middle->addWidget(CoverTypeSelector, 0, Qt::AlignTop);
  column->addLayout(middle);

  auto* checks = new QVBoxLayout;
  checks->setSpacing(4);
  ExchangeEveryIter =
      ui::Named_Check(this, "ExchangeEveryIter", "Exc&Hange every iteration",
                      "Decide whether the Exhange algorithm should be used each iteration");
  NeighborhoodExchange = ui::Named_Check(
      this, "NeighborhoodExchange", "Ne&Ighborhood Search on Each Iteration",
      "Decide whether the Neighborhood Search algorithm should be used each iteration");
  MedianExchange =
      ui::Named_Check(this, "MedianExchange", "E&Xchange every iteration",
                      "Decide whether the Exchange algorithm should be used each iteration");
  FirstSubsAlg = ui::Named_Check(this, "FirstSubsAlg", "Do ADD algorithm &First",
                                 "Decide whether the ADD or DROP algorithm should be used first");
  ExcludeDominated = ui::Named_Check(this, "ExcludeDominated", "Exclude &Dominated Nodes",
                                     "Decide whether dominated nodes should be excluded");
  DoWeighted = ui::Named_Check(this, "DoWeighted", "&Do Weighted",
                               "Check if weighted distances are to be used");
  for (QCheckBox* c : {ExchangeEveryIter, NeighborhoodExchange, MedianExchange, FirstSubsAlg,
                       ExcludeDominated, DoWeighted})
    checks->addWidget(c);
  column->addLayout(checks);
  column->addStretch();

  ViewLag = ui::Named_Button(this, "ViewLag", "&View and Set Lagrangian Options",
                             "Show the Lagrangian Parameter Setting Menu");
  ReturnButton = ui::Named_Button(this, "ReturnButton", "&Return to Cost Setting Menu", "");
  Close_Button =
      ui::Named_Button(this, "CloseButton", "&Cancel", "Cancel and do not run any model");
  Execute = ui::Named_Button(this, "Execute", "&Quit and Run", "Quit and run the selected model");
  Execute->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ViewLag);
  buttons->addWidget(ReturnButton);
  buttons->addStretch();
  buttons->addWidget(Close_Button);
  buttons->addWidget(Execute);
  column->addLayout(buttons);
  setMinimumWidth(720);

  // The clicked button's id is passed on and the handlers treat it as the index into the list they
  // set.
  connect(ProblemSelector->Buttons(), &QButtonGroup::idClicked, this,
          &TRunModelsForm::ProblemSelectorClick);
  connect(CoveringAlg->Buttons(), &QButtonGroup::idClicked, this,
          &TRunModelsForm::CoveringAlgClick);
  connect(CoverTypeSelector->Buttons(), &QButtonGroup::idClicked, this,
          &TRunModelsForm::CoverTypeSelectorClick);
  // CostPerMile is left out here: its focus-in, through the event filter, saves and disables
  // Execute instead.
  for (ui::NumericEdit* e : {NumbInput, CovAmount, UPPER, LOWER})
    connect(e, &ui::NumericEdit::Typed, this, &TRunModelsForm::Begin_Typing);
  connect(NumbInput, &ui::NumericEdit::Left, this, &TRunModelsForm::NumbInputExit);
  connect(CovAmount, &ui::NumericEdit::Left, this, &TRunModelsForm::CovAmountExit);
  connect(UPPER, &ui::NumericEdit::Left, this, &TRunModelsForm::UPPERExit);
  connect(LOWER, &ui::NumericEdit::Left, this, &TRunModelsForm::LOWERExit);
  CostPerMile->installEventFilter(this);
  connect(CostPerMile, &ui::NumericEdit::Left, this, &TRunModelsForm::CostPerMileExit);
  connect(ExchangeEveryIter, &QCheckBox::clicked, this, &TRunModelsForm::ExchangeEveryIterClick);
  connect(NeighborhoodExchange, &QCheckBox::clicked, this,
          &TRunModelsForm::NeighborhoodExchangeClick);
  connect(MedianExchange, &QCheckBox::clicked, this, &TRunModelsForm::MedianExchangeClick);
  connect(FirstSubsAlg, &QCheckBox::clicked, this, &TRunModelsForm::FirstSubsAlgClick);
  connect(ExcludeDominated, &QCheckBox::clicked, this, &TRunModelsForm::ExcludeDominatedClick);
  connect(DoWeighted, &QCheckBox::clicked, this, &TRunModelsForm::DoWeightedClick);
  connect(ViewLag, &QPushButton::clicked, this, &TRunModelsForm::ViewLagClick);
  connect(ReturnButton, &QPushButton::clicked, this, &TRunModelsForm::ReturnButtonClick);
  connect(Close_Button, &QPushButton::clicked, this, &TRunModelsForm::CloseButtonClick);
  connect(Execute, &QPushButton::clicked, this, &TRunModelsForm::ExecuteClick);

  // Rebuild hides every optional control at start. Each model's algorithm list is then reserved in
  // turn, so the group is sized for the longest before any is shown.
  Rebuild();
  // Controls appear as the steps enable: their room is kept from the start, the algorithm list's
  // for the model with the most algorithms.
  for (std::size_t k = 0; k < kRunFormModels; ++k)
    CoveringAlg->Reserve_Room(Algorithm_Items(kModelTable[k].code));
  Keep_Room_For_Later_Steps();
}

void TRunModelsForm::On_Show() {
  FormShow();
}

bool TRunModelsForm::On_Close_Box() {
  // Closing the window is cancelling: the main menu must come back.
  CloseButtonClick();
  return true;
}

bool TRunModelsForm::eventFilter(QObject* watched, QEvent* event) {
  // The event is always passed on; only the focus-in of CostPerMile is acted on.
  if (watched == CostPerMile && event->type() == QEvent::FocusIn) CostPerMileEnter();
  return QWidget::eventFilter(watched, event);
}

void TRunModelsForm::Begin_Typing() {
  // Only the first keystroke records Execute's state; a later one would record the disabled state
  // and End_Typing could never bring the button back.
  if (typing_) return;
  typing_ = true;
  execute_before_typing_ = Execute->isEnabled();
  Execute->setEnabled(false);
}

void TRunModelsForm::End_Typing() {
  // Restores the state saved by Begin_Typing; the exit handlers that call it may then change
  // Execute again.
  if (!typing_) return;
  typing_ = false;
  Execute->setEnabled(execute_before_typing_);
}

void TRunModelsForm::Set_Minus_One(bool allowed) {
  MinusOneAllowed = allowed;
  // The field's second key setting follows MinusOneAllowed.
  NumbInput->Set_Keys(false, allowed);
}

void TRunModelsForm::Show_Lag_Options(bool shown) {
  ViewLag->setVisible(shown);
  ViewLag->setEnabled(shown);
}

// Show_Run_Form.
void TRunModelsForm::FormShow() {
  Problem& p = forms_.problem;
  if (FreeTradeoffs) FreeTradeoffs();
  if (!first_show_done_) {
    first_show_done_ = true;
    // Runs once in the life of the form, whatever the later shows do.
    First_Run_Form_Show(p);
  }
  // The numbers, the minus-one flag and the return button start over with a new choice only:
  // coming back from a settings form must not replace a number already accepted by 1.
  if (RebuildOnShow) {
    RebuildOnShow = false;
    Rebuild();
  }
}

void TRunModelsForm::Rebuild() {
  Problem& p = forms_.problem;
  Set_Minus_One(false);
  ReturnButton->setEnabled(false);
  ReturnButton->hide();

  QStringList models;
  for (std::size_t k = 0; k < kRunFormModels; ++k)
    models << QString::fromUtf8(kModelTable[k].caption);
  ProblemSelector->Set_Items(models);
  ProblemSelector->setEnabled(true);
  // The algorithm group is emptied and hidden until a model is chosen.
  CoveringAlg->Set_Items({});
  CoveringAlg->hide();
  // Cleared so a later End_Typing cannot restore an Execute state saved before the rebuild.
  typing_ = false;
  Execute->setEnabled(false);

  for (ui::NumericEdit* e : {NumbInput, CostPerMile, CovAmount, UPPER, LOWER}) {
    e->clear();
    e->hide();
    // Re-enabled because NumbInputExit disables the number field once it accepts a value.
    e->setEnabled(true);
  }
  for (QLabel* l : {InputNumber, NumberMinusOne, CostLabel, SpecifyAmount, UpperLabel, LowerLabel})
    l->hide();
  for (QCheckBox* c : {ExchangeEveryIter, NeighborhoodExchange, MedianExchange, FirstSubsAlg,
                       ExcludeDominated, DoWeighted}) {
    c->setChecked(false);
    c->hide();
  }
  // An index of -1 leaves no cover type chosen.
  CoverTypeSelector->Set_Item_Index(-1);
  CoverTypeSelector->hide();
  Show_Lag_Options(false);

  // The estimate and cost flags start over with the problem's run inputs.
  Reset_Run_Inputs(p);
  UpperEntered = false;
  LowerEntered = false;
  CostEntered = false;
}

// Choose_Model.
void TRunModelsForm::ProblemSelectorClick(int index) {
  Problem& p = forms_.problem;
  // The model is blanked first, so an index outside the list leaves the problem with no model and
  // the group with no choice.
  p.MODEL_CODE = ' ';
  if (index < 0 || index >= static_cast<int>(kRunFormModels)) {
    ProblemSelector->Set_Item_Index(-1);
    return;
  }
  const char code = kModelTable[static_cast<std::size_t>(index)].code;
  Choose_Model_Settings(p, code);
  // Each model reveals its next input. Set covering needs nothing more, so Execute comes on at
  // once; p-center waits on the number field; partial set covering waits on the cover type; max
  // covering, p-median and fixed charge wait on an algorithm.
  switch (code) {
    case kMaxCovering:
    case kPMedian:
    case kFixedCharge:
      CoveringAlg->Set_Items(Algorithm_Items(code));
      CoveringAlg->show();
      CoveringAlg->setEnabled(true);
      if (code == kFixedCharge) {
        CostPerMile->setText(Text(suite::Format_Fixed(p.COST_PER_MILE, 15, 13)));
        CostPerMile->show();
        CostLabel->show();
        Set_Minus_One(true);
      }
      break;
    case kSetCovering:
      CoveringAlg->setEnabled(false);
      Show_Lag_Options(true);
      Execute->setEnabled(true);
      break;
    case kPCenter:
    case kPartialPCenter:
      CoveringAlg->setEnabled(false);
      Show_Lag_Options(true);
      NumbInput->setText(QString::number(p.NUMB_TO_LOCATE));
      NumbInput->show();
      InputNumber->show();
      if (code == kPartialPCenter) DoWeighted->setChecked(false);
      break;
    case kPartialSetCovering:
      CoveringAlg->setEnabled(false);
      Show_Lag_Options(true);
      CoverTypeSelector->show();
      break;
    case kIlm:
      // The integrated model's parameters are opened when that step exists; its list shows a fixed
      // choice with the group disabled, and Execute waits for the number field.
      if (forms_.navigation.Available(Step::IlmParameters))
        forms_.navigation.Open(Step::IlmParameters);
      CoveringAlg->Set_Items(Algorithm_Items(code));
      CoveringAlg->Set_Item_Index(4);
      CoveringAlg->show();
      CoveringAlg->setEnabled(false);
      CostPerMile->hide();
      CostLabel->hide();
      Set_Minus_One(true);
      NumbInput->setText(QString::number(p.NUMB_FIXED_TO_LOCATE));
      NumbInput->show();
      InputNumber->show();
      NumberMinusOne->show();
      Show_Lag_Options(true);
      Execute->setEnabled(false);
      ReturnButton->setEnabled(true);
      ReturnButton->show();
      break;
    default:
      break;
  }
  // Once a model is chosen the list is frozen; only Rebuild enables it again, so a new model needs
  // the form rebuilt.
  ProblemSelector->setEnabled(false);
  NumbInput->setEnabled(true);
  InputNumber->setEnabled(true);
}

// Choose_Algorithm.
void TRunModelsForm::CoveringAlgClick(int index) {
  Problem& p = forms_.problem;
  const char model = p.MODEL_CODE;
  const std::span<const AlgorithmInfo> listed = Algorithms_Of(model);
  if (index < 0 || listed.empty()) return;
  // These boxes are hidden and then shown again by the chosen algorithm's flags; ExcludeDominated
  // is not in the list and is hidden only for max covering without its flag.
  for (QCheckBox* c : {ExchangeEveryIter, NeighborhoodExchange, MedianExchange, FirstSubsAlg})
    c->hide();
  // The integrated model's list holds its one algorithm.
  const AlgorithmInfo& algorithm =
      listed[listed.size() == 1 ? 0 : static_cast<std::size_t>(index) % listed.size()];
  Choose_Algorithm(p, algorithm);
  const unsigned shows = algorithm.shows;
  if (model == kMaxCovering && !(shows & kShowsExcludeDominated)) ExcludeDominated->hide();
  if (shows & kShowsExchangeEveryIter) {
    ExchangeEveryIter->setChecked(true);
    ExchangeEveryIter->show();
    // setChecked emits no click, so each handler is called directly to copy the box into the
    // problem and set its caption.
    ExchangeEveryIterClick();
  }
  if (shows & kShowsExcludeDominated) {
    ExcludeDominated->setChecked(p.EXCLUDE_DOMINATED);
    ExcludeDominatedClick();
    ExcludeDominated->show();
    ExcludeDominated->setEnabled(true);
  }
  if (shows & kShowsFirstSubsAlg) {
    FirstSubsAlg->setChecked(true);
    FirstSubsAlg->show();
    FirstSubsAlgClick();
  }
  if (shows & kShowsMedianExchange) {
    // Both exchange boxes start from EXCHANGE_WHEN and both write it back, so they agree when
    // shown.
    MedianExchange->setChecked(p.EXCHANGE_WHEN == 'E');
    MedianExchange->show();
    MedianExchangeClick();
  }
  if (shows & kShowsNeighborhoodExchange) {
    NeighborhoodExchange->setChecked(p.EXCHANGE_WHEN == 'E');
    NeighborhoodExchange->show();
    NeighborhoodExchangeClick();
  }
  if ((shows & kShowsGeneticSettings) && forms_.navigation.Available(Step::GeneticSettings))
    forms_.navigation.Open(Step::GeneticSettings);
  Show_Number_Field();
  Show_Lag_Options((shows & kShowsLagOptions) != 0);
}

void TRunModelsForm::Show_Number_Field() {
  const Problem& p = forms_.problem;
  // Fixed charge and the integrated model read and show NUMB_FIXED_TO_LOCATE; the others use
  // NUMB_TO_LOCATE. The minus-one note needs both a fixed model and MinusOneAllowed.
  const bool fixed = p.MODEL_CODE == kFixedCharge || p.MODEL_CODE == kIlm;
  NumbInput->setText(QString::number(fixed ? p.NUMB_FIXED_TO_LOCATE : p.NUMB_TO_LOCATE));
  NumbInput->show();
  InputNumber->show();
  NumberMinusOne->setVisible(fixed && MinusOneAllowed);
  // A number accepted for another algorithm may not suit this one (the initial solution counts
  // for heuristics only): it must be confirmed again before the run.
  if (!NumbInput->isEnabled()) {
    NumbInput->setEnabled(true);
    InputNumber->setEnabled(true);
    Execute->setEnabled(false);
  }
}

void TRunModelsForm::NumbInputExit() {
  // Ignores a nested call made while this one still runs; the flag is cleared at the end, as no
  // path returns early.
  if (in_number_exit_) return;
  in_number_exit_ = true;
  End_Typing();
  Problem& p = forms_.problem;
  const std::string text = NumbInput->text().trimmed().toStdString();
  if (!text.empty()) {
    const LocateOutcome r = Check_Number_To_Locate(p, text, forms_.dialogs);
    if (r.check == LocateCheck::Valid) {
      // The field is left for good: it keeps the value it shows.
      NumbInput->setEnabled(false);
      InputNumber->setEnabled(false);
      // When both counts are zero the number is not usable: Execute goes off and the field stays
      // open for another.
      if (p.NUMB_TO_LOCATE != 0 || p.NUMB_FIXED_TO_LOCATE != 0) {
        // The accepted number reveals each model's next input: the cover type for partial
        // p-center, both estimates for p-center, and Execute for the rest.
        switch (p.MODEL_CODE) {
          case kPartialPCenter:
            CoverTypeSelector->show();
            break;
          case kMaxCovering:
          case kFixedCharge:
          case kPMedian:
          case kIlm:
            Execute->setEnabled(true);
            break;
          case kPCenter:
            for (QWidget* w : {static_cast<QWidget*>(UPPER), static_cast<QWidget*>(UpperLabel),
                               static_cast<QWidget*>(LOWER), static_cast<QWidget*>(LowerLabel)})
              w->show();
            break;
          default:
            break;
        }
      } else {
        Execute->setEnabled(false);
        NumbInput->setEnabled(true);
        InputNumber->setEnabled(true);
      }
    } else {
      // A rejected number is replaced by the value the check returned; Execute is turned off only
      // when the check asks for it.
      NumbInput->setText(QString::number(r.value));
      if (r.disable_execute) Execute->setEnabled(false);
    }
  }
  in_number_exit_ = false;
}

void TRunModelsForm::CostPerMileEnter() {
  // Pairs with CostPerMileExit, which restores this saved state when the field is left.
  execute_before_cost_ = Execute->isEnabled();
  Execute->setEnabled(false);
}

void TRunModelsForm::CostPerMileExit() {
  Problem& p = forms_.problem;
  QString text = CostPerMile->text().trimmed();
  text.remove(QLatin1Char(','));
  // An empty field keeps the stored cost; a rejected text warns and keeps it too.
  if (!text.isEmpty()) {
    const auto v = Check_Cost_Per_Mile(text.toStdString());
    if (v.status == ParameterStatus::Valid)
      p.COST_PER_MILE = v.value;
    else
      forms_.dialogs.Warning(v.status == ParameterStatus::NotNumber ? "Conversion Error"
                                                                    : v.message);
  }
  // The field is always rewritten from the problem, so a rejected entry shows the previous cost
  // again; CostEntered is set either way.
  CostPerMile->setText(Text(suite::Format_Fixed(p.COST_PER_MILE, 15, 13)));
  Execute->setEnabled(execute_before_cost_);
  CostEntered = true;
}

void TRunModelsForm::ExchangeEveryIterClick() {
  const bool every = ExchangeEveryIter->isChecked();
  forms_.problem.SUBSTITUTE_EVERY_ITER = every;
  ExchangeEveryIter->setText(
      every ? QStringLiteral("Exc&Hange EVERY Iteration")
            : QStringLiteral("Exc&Hange On LAST Iteration Only (Click for EVERY Iteration)"));
}

void TRunModelsForm::MedianExchangeClick() {
  const bool every = MedianExchange->isChecked();
  // MedianExchange and NeighborhoodExchange both write EXCHANGE_WHEN, so the box handled last
  // decides it.
  forms_.problem.EXCHANGE_WHEN = every ? 'E' : 'L';
  MedianExchange->setText(every
                              ? QStringLiteral("E&Xchange EVERY iteration")
                              : QStringLiteral("E&Xchange after LAST iteration (Check for EVERY)"));
}

void TRunModelsForm::NeighborhoodExchangeClick() {
  const bool each = NeighborhoodExchange->isChecked();
  forms_.problem.EXCHANGE_WHEN = each ? 'E' : 'L';
  NeighborhoodExchange->setText(
      each ? QStringLiteral("Ne&Ighborhood Search on EACH Iteration")
           : QStringLiteral("Ne&Ighborhood Search on LAST Iteration (Check for EACH)"));
}

void TRunModelsForm::FirstSubsAlgClick() {
  const bool add = FirstSubsAlg->isChecked();
  forms_.problem.ADD_DROP_FIRST = add ? 'A' : 'D';
  FirstSubsAlg->setText(add ? QStringLiteral("Do ADD Algorithm &First")
                            : QStringLiteral("Do DROP Algorithm &First"));
}

void TRunModelsForm::ExcludeDominatedClick() {
  const bool exclude = ExcludeDominated->isChecked();
  forms_.problem.EXCLUDE_DOMINATED = exclude;
  ExcludeDominated->setText(
      exclude ? QStringLiteral("Exclude &Dominated Nodes")
              : QStringLiteral("Do NOT Exclude &Dominated Nodes (Check to exclude)"));
}

void TRunModelsForm::DoWeightedClick() {
  forms_.problem.DO_WEIGHTED = DoWeighted->isChecked();
}

void TRunModelsForm::CoverTypeSelectorClick(int index) {
  Problem& p = forms_.problem;
  // Index 0 asks for a fraction of demand ('F'), index 1 for a node count ('N'); any other index
  // changes nothing.
  if (index == 0) {
    p.COVER_TYPE = 'F';
    SpecifyAmount->setText(QStringLiteral("&Specify Fraction of Desired Coverage"));
    CovAmount->Set_Keys(true, false);
  } else if (index == 1) {
    p.COVER_TYPE = 'N';
    SpecifyAmount->setText(QStringLiteral("&Specify Number of Nodes to Cover"));
    CovAmount->Set_Keys(false, false);
  } else {
    return;
  }
  SpecifyAmount->show();
  CovAmount->show();
  CovAmount->clear();
  typing_ = false;
  Execute->setEnabled(false);
  // Until an amount is accepted the targets stand at full coverage: every demand node, fraction 1.
  p.NODES_TO_COVER = p.NUMB_DEMANDS;
  p.COVER_FRACTION = 1;
}

void TRunModelsForm::CovAmountExit() {
  End_Typing();
  Problem& p = forms_.problem;
  const QString text = CovAmount->text().trimmed();
  // Nothing happens while the field is empty or before a cover type has been chosen.
  if (text.isEmpty() || (p.COVER_TYPE != 'F' && p.COVER_TYPE != 'N')) return;
  if (!Check_Cover_Amount(p, text.toStdString(), forms_.dialogs)) {
    // A rejected amount is cleared and Execute goes off until a valid one is given.
    CovAmount->clear();
    Execute->setEnabled(false);
    return;
  }
  // Partial set covering is then ready to run; partial p-center still needs both estimates and
  // shows the weighting box.
  if (p.MODEL_CODE == kPartialSetCovering) {
    Execute->setEnabled(true);
  } else if (p.MODEL_CODE == kPartialPCenter) {
    for (QWidget* w : {static_cast<QWidget*>(UPPER), static_cast<QWidget*>(UpperLabel),
                       static_cast<QWidget*>(LOWER), static_cast<QWidget*>(LowerLabel),
                       static_cast<QWidget*>(DoWeighted)})
      w->show();
  }
}

void TRunModelsForm::UPPERExit() {
  EstimateExit(true);
}

void TRunModelsForm::LOWERExit() {
  EstimateExit(false);
}

void TRunModelsForm::EstimateExit(bool upper) {
  End_Typing();
  Problem& p = forms_.problem;
  ui::NumericEdit* field = upper ? UPPER : LOWER;
  // entered is a reference to this field's own flag, so the assignments below update UpperEntered
  // or LowerEntered.
  bool& entered = upper ? UpperEntered : LowerEntered;
  const bool other_entered = upper ? LowerEntered : UpperEntered;
  const QString text = field->text().trimmed();
  // An empty field drops its flag and puts its estimate back to the default: 10000 for the upper
  // and 0 for the lower.
  if (text.isEmpty()) {
    Execute->setEnabled(false);
    entered = false;
    (upper ? p.UPPER_ESTIMATE : p.LOWER_ESTIMATE) = upper ? 10000 : 0;
    return;
  }
  const EstimateCheck check =
      Check_Estimate(p, upper, text.toStdString(), other_entered, forms_.dialogs);
  if (check != EstimateCheck::Valid) {
    // A lower estimate that is no number shows the value it was reset to.
    if (check == EstimateCheck::NotNumeric && !upper)
      field->setText(QStringLiteral("0"));
    else
      field->clear();
    entered = false;
    Execute->setEnabled(false);
    return;
  }
  entered = true;
  // Execute needs both estimates: a valid upper with no lower keeps it off, and a valid lower
  // entered after that turns it on.
  Execute->setEnabled(other_entered);
}

void TRunModelsForm::ViewLagClick() {
  // Coming back from the settings form must not reset this form.
  RebuildOnShow = false;
  forms_.navigation.Open(Step::LagrangianSettings);
}

void TRunModelsForm::ReturnButtonClick() {
  // Reopens the integrated model's parameters; RebuildOnShow is left as it is.
  forms_.navigation.Open(Step::IlmParameters);
}

void TRunModelsForm::CloseButtonClick() {
  hide();
  forms_.navigation.Show_Main_Menu();
  // Only results are turned off; runs stay enabled, so the form can be opened again.
  forms_.navigation.Enable_Results(false);
}

void TRunModelsForm::ExecuteClick() {
  Problem& p = forms_.problem;
  Navigation& nav = forms_.navigation;
  RunResult out;
  RunContext ctx = forms_.Context();
  // When this returns false the method leaves at once: results, messages and the main menu are
  // left as they are.
  if (!Run_With_Progress_Forms(forms_, *this, progress_forms_, RunningNotice::AnyRun,
                               [&] { out = Run_Model(p, ctx); }))
    return;

  // A failed run turns results off; otherwise the outcome decides results and the exchange step.
  if (out.Failed()) {
    nav.Enable_Results(false);
  } else {
    nav.Enable_Results(out.results_enabled, out.exchange_enabled);
  }
  // After the closing messages: why the run failed for its data, when that can be told.
  if (out.Failed() || Partial_Cover_Short(p)) {
    const suite::Diagnosis diagnosis = Diagnose_Run(p);
    if (!diagnosis.empty()) forms_.dialogs.Information(suite::Diagnosis_Message(diagnosis));
  }
  // The asymmetric-coverage warning comes after any diagnosis and does not depend on the run's
  // outcome.
  if (Warn_Asymmetric_Coverage(p)) forms_.dialogs.Warning(kAsymmetricCoverageWarning);
  nav.Show_Main_Menu();
}

}  // namespace locavant
