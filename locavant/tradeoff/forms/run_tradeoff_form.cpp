/*
 * Drives the tradeoff run dialog as a series of steps: a problem, then an algorithm with its
 * inputs and options, then the run. FormShow clears the tradeoff list and both facility counts and
 * shows only the problem list. ProblemSelectorClick sets MODEL_CODE, locks the problem group and
 * fills the algorithm group from Tradeoff_Algorithms. AlgorithmSelectorClick applies the chosen
 * algorithm and shows only the check boxes that its flags ask for. Every control writes directly
 * into the Problem held by the FormContext. ExecuteClick runs Execute_Tradeoff under the progress
 * forms and sets the main menu's result buttons from the outcome.
 */
#include "locavant/tradeoff/forms/run_tradeoff_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <optional>
#include <vector>

#include "common/convert.h"
#include "common/format.h"
#include "locavant/forms/form_context.h"
#include "locavant/forms/run_with_progress.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/locate_bounds.h"
#include "locavant/problem/model_table.h"
#include "locavant/shell/run_setup.h"
#include "locavant/tradeoff/covering_median.h"
#include "locavant/tradeoff/tradeoff_run.h"
#include "ui/named_widgets.h"
#include "ui/numeric_edit.h"

namespace locavant {

namespace {

struct TradeoffProblem {
  char code;
  const char* caption;
};
// The array index is the radio button id: ProblemSelectorClick maps the clicked id back to an
// entry here.
constexpr std::array<TradeoffProblem, 4> kProblems = {{
    {kMaxCovering, "Ma&Ximum Covering"},
    {kPMedian, "P-&Median"},
    {kFixedCharge, "Uncapacitated &Fixed Charge"},
    {kCoveringMedianTradeoff, "Covering - Me&Dian"},
}};

// Captions follow Tradeoff_Algorithms order. AlgorithmSelectorClick calls the same function for
// the same model and indexes the result with the button id, so both must list the algorithms in
// the same order.
QStringList Algorithms(char model) {
  QStringList items;
  for (const AlgorithmInfo* a : Tradeoff_Algorithms(model)) items << QString::fromUtf8(a->caption);
  return items;
}

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

TRunTradeoffForm::TRunTradeoffForm(FormContext& forms, ProgressForms progress_forms)
    : StepForm(nullptr), forms_(forms), progress_forms_(progress_forms) {
  setObjectName(QStringLiteral("RunTradeoffForm"));
  setWindowTitle(QStringLiteral("Run Tradeoff Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 18, 20, 16);
  column->setSpacing(12);

  // The inner column is returned by reference because Set_Items later adds the radio buttons to
  // it.
  auto group = [this, column](const char* name, const char* title, const char* hint,
                              QButtonGroup*& buttons, QVBoxLayout*& inner) {
    auto* g = new QGroupBox(QString::fromUtf8(title), this);
    ui::Named(g, name, hint);
    inner = new QVBoxLayout(g);
    buttons = new QButtonGroup(g);
    column->addWidget(g);
    return g;
  };

  ProblemSelector = group("ProblemSelector", "Select a Problem to Solve",
                          "Select a model for the tradeoff curve", ProblemButtons, problem_column_);
  AlgorithmSelector =
      group("AlgorithmSelector", "Select an Algorithm", "Select an algorithm to trace the curve",
            AlgorithmButtons, algorithm_column_);

  auto* inputs = new QGridLayout;
  inputs->setHorizontalSpacing(14);
  NumbInput = new ui::NumericEdit(forms_.dialogs, this);
  ui::Named(NumbInput, "NumbInput", "Specify the number of facilities to locate");
  NumbInput->Set_Keys(false, true);
  NumbInput->setMaximumWidth(200);
  InputNumber = new QLabel(QStringLiteral("Num&ber to Locate"), this);
  ui::Named(InputNumber, "InputNumber");
  InputNumber->setBuddy(NumbInput);
  CostPerMile = new ui::NumericEdit(forms_.dialogs, this);
  ui::Named(CostPerMile, "CostPerMile", "Specify the cost per item per mile");
  CostPerMile->Set_Keys(true, false);
  CostPerMile->setMaximumWidth(200);
  CostLabel = new QLabel(QStringLiteral("C&ost per mile"), this);
  ui::Named(CostLabel, "CostLabel");
  CostLabel->setBuddy(CostPerMile);
  inputs->addWidget(InputNumber, 0, 0);
  inputs->addWidget(NumbInput, 0, 1);
  inputs->addWidget(CostLabel, 1, 0);
  inputs->addWidget(CostPerMile, 1, 1);
  inputs->setColumnStretch(2, 1);
  column->addLayout(inputs);

  ExcludeDominated = ui::Named_Check(this, "ExcludeDominated", "Exclude &Dominated Nodes",
                                     "Decide whether dominated nodes should be excluded");
  ExchangeEveryIter = ui::Named_Check(this, "ExchangeEveryIter", "Exc&Hange every iteration",
                                      "Decide whether substitutions are made each iteration");
  MedianExchange =
      ui::Named_Check(this, "MedianExchange", "E&Xchange every iteration",
                      "Decide whether the Exchange algorithm should be used each iteration");
  NeighborhoodExchange = ui::Named_Check(
      this, "NeighborhoodExchange", "Ne&Ighborhood Search on Each Iteration",
      "Decide whether the Neighborhood Search algorithm should be used each iteration");
  // All four boxes are placed now. FormShow and Hide_Options keep them hidden until an algorithm's
  // flags show them.
  for (QCheckBox* c : {ExcludeDominated, ExchangeEveryIter, MedianExchange, NeighborhoodExchange})
    column->addWidget(c);
  column->addStretch();

  ViewLag = ui::Named_Button(this, "ViewLag", "&View and Set Lagrangian Options",
                             "Show the Lagrangian Parameter Setting Menu");
  Close_Button = ui::Named_Button(this, "CloseButton", "&Cancel",
                                  "Cancel this tradeoff run and return to the Main menu");
  Execute = ui::Named_Button(this, "Execute", "&Quit and Run",
                             "Finish specifying this tradeoff run and RUN the algorithm");
  Execute->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ViewLag);
  buttons->addStretch();
  buttons->addWidget(Close_Button);
  buttons->addWidget(Execute);
  column->addLayout(buttons);
  setMinimumWidth(620);

  NumbInput->Set_Leave_Buttons({Execute});
  connect(ProblemButtons, &QButtonGroup::idClicked, this, &TRunTradeoffForm::ProblemSelectorClick);
  connect(AlgorithmButtons, &QButtonGroup::idClicked, this,
          &TRunTradeoffForm::AlgorithmSelectorClick);
  connect(NumbInput, &ui::NumericEdit::Left, this, &TRunTradeoffForm::NumbInputExit);
  // Entering CostPerMile is seen through this filter (FocusIn), and leaving it through the Left
  // signal. Together they disable Execute while the cost is being edited and restore it
  // afterwards.
  CostPerMile->installEventFilter(this);
  connect(CostPerMile, &ui::NumericEdit::Left, this, &TRunTradeoffForm::CostPerMileExit);
  connect(ExcludeDominated, &QCheckBox::clicked, this, &TRunTradeoffForm::ExcludeDominatedClick);
  connect(ExchangeEveryIter, &QCheckBox::clicked, this, &TRunTradeoffForm::ExchangeEveryIterClick);
  connect(MedianExchange, &QCheckBox::clicked, this, &TRunTradeoffForm::MedianExchangeClick);
  connect(NeighborhoodExchange, &QCheckBox::clicked, this,
          &TRunTradeoffForm::NeighborhoodExchangeClick);
  connect(ViewLag, &QPushButton::clicked, this, &TRunTradeoffForm::ViewLagClick);
  connect(Close_Button, &QPushButton::clicked, this, &TRunTradeoffForm::CloseButtonClick);
  connect(Execute, &QPushButton::clicked, this, &TRunTradeoffForm::ExecuteClick);
  // Controls appear as the steps enable: their room is kept from the start.
  Keep_Room_For_Later_Steps();
}

void TRunTradeoffForm::On_Show() {
  FormShow();
}

bool TRunTradeoffForm::On_Close_Box() {
  // Closing the window is cancelling: the main menu must come back.
  CloseButtonClick();
  return true;
}

bool TRunTradeoffForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CostPerMile && event->type() == QEvent::FocusIn) CostPerMileEnter();
  // Every event is passed on; the filter only notices focus-in.
  return QWidget::eventFilter(watched, event);
}

void TRunTradeoffForm::Set_Items(QGroupBox* group, QButtonGroup* buttons,
                                 const QStringList& items) {
  // Old buttons are deleted first, so the new ids restart at 0 and match the item index.
  for (QAbstractButton* b : buttons->buttons()) {
    buttons->removeButton(b);
    delete b;
  }
  // Any group other than ProblemSelector gets the algorithm column.
  QVBoxLayout* inner = group == ProblemSelector ? problem_column_ : algorithm_column_;
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], group);
    b->setObjectName(QStringLiteral("%1Item%2").arg(group->objectName()).arg(i));
    buttons->addButton(b, i);
    inner->addWidget(b);
  }
}

void TRunTradeoffForm::Hide_Options() {
  for (QWidget* w : std::initializer_list<QWidget*>{ExcludeDominated, ExchangeEveryIter,
                                                    MedianExchange, NeighborhoodExchange})
    w->hide();
}

void TRunTradeoffForm::Set_Check(QCheckBox* box, bool checked, const char* caption) {
  box->setChecked(checked);
  box->setText(QString::fromUtf8(caption));
}

// Showing the form: a new choice of problem.
void TRunTradeoffForm::FormShow() {
  Problem& p = forms_.problem;
  // Clearing the list and both counts means a new choice never starts from the previous run's
  // values.
  Free_Tradeoff_List(p);
  p.NUMB_TO_LOCATE = 0;
  p.NUMB_FIXED_TO_LOCATE = 0;
  QStringList problems;
  for (const TradeoffProblem& t : kProblems) problems << QString::fromUtf8(t.caption);
  Set_Items(ProblemSelector, ProblemButtons, problems);
  ProblemSelector->setEnabled(true);
  // Execute is shown but stays disabled until the algorithm step or a valid number enables it.
  Execute->setEnabled(false);
  Execute->show();
  for (QWidget* w : std::initializer_list<QWidget*>{InputNumber, NumbInput, AlgorithmSelector,
                                                    CostLabel, CostPerMile, ViewLag})
    w->hide();
  Hide_Options();
}

void TRunTradeoffForm::ProblemSelectorClick(int index) {
  if (index < 0 || index >= static_cast<int>(kProblems.size())) return;
  Problem& p = forms_.problem;
  const char model = kProblems[static_cast<std::size_t>(index)].code;
  // Both codes take the choice, so the run and its results refer to the same model.
  p.MODEL_CODE = p.SOLVED_MODEL = model;
  ProblemSelector->setEnabled(false);
  Execute->show();
  Set_Items(AlgorithmSelector, AlgorithmButtons, Algorithms(model));
  AlgorithmSelector->show();
  // Covering-Median has a fixed algorithm: the default is applied at once, the selector is locked,
  // and Execute waits for a valid number in NumbInput.
  if (model == kCoveringMedianTradeoff) {
    Choose_Tradeoff_Algorithm(p, *Default_Algorithm(model, true));
    AlgorithmSelector->setEnabled(false);
    InputNumber->show();
    NumbInput->clear();
    NumbInput->show();
    ViewLag->show();
    Execute->setEnabled(false);
    return;
  }
  AlgorithmSelector->setEnabled(true);
  if (model == kFixedCharge) {
    // Fixed charge zeroes DIST_WEIGHT and shows the current COST_PER_MILE for editing.
    p.DIST_WEIGHT = 0;
    CostLabel->show();
    CostPerMile->setText(Text(suite::Format_Fixed(p.COST_PER_MILE, 18, 13)));
    CostPerMile->show();
  }
}

void TRunTradeoffForm::AlgorithmSelectorClick(int index) {
  Problem& p = forms_.problem;
  // This rebuilds the same list that filled the buttons, so the clicked id indexes the chosen
  // algorithm.
  const std::vector<const AlgorithmInfo*> listed = Tradeoff_Algorithms(p.MODEL_CODE);
  if (index < 0 || static_cast<std::size_t>(index) >= listed.size()) return;
  const AlgorithmInfo& algorithm = *listed[static_cast<std::size_t>(index)];
  Execute->setEnabled(true);
  Choose_Tradeoff_Algorithm(p, algorithm);
  // Every option is hidden first, then only the boxes named in algorithm.shows are shown again.
  Hide_Options();
  if (algorithm.shows & kShowsExcludeDominated) {
    Set_Check(ExcludeDominated, p.EXCLUDE_DOMINATED,
              p.EXCLUDE_DOMINATED ? "Exclude &Dominated Nodes"
                                  : "Do NOT Exclude &Dominated Nodes (Check to exclude)");
    ExcludeDominated->show();
    ExcludeDominated->setEnabled(true);
  }
  if (algorithm.shows & kShowsExchangeEveryIter) {
    // The exchange boxes always start checked with their "every" caption. The Problem field
    // changes only when the box is clicked.
    Set_Check(ExchangeEveryIter, true, "Exc&Hange EVERY Iteration");
    ExchangeEveryIter->show();
  }
  if (algorithm.shows & kShowsMedianExchange) {
    Set_Check(MedianExchange, true, "E&Xchange EVERY iteration");
    MedianExchange->show();
  }
  if (algorithm.shows & kShowsNeighborhoodExchange) {
    Set_Check(NeighborhoodExchange, true, "Ne&Ighborhood Search on EACH Iteration");
    NeighborhoodExchange->show();
  }
}

void TRunTradeoffForm::NumbInputExit() {
  Problem& p = forms_.problem;
  const std::string text = NumbInput->text().toStdString();
  // Empty text leaves the count and Execute unchanged.
  if (text.empty()) return;
  const LocateBounds bounds = Number_To_Locate_Bounds(p, false);
  auto put_low = [&] {
    NumbInput->setText(QString::number(bounds.low));
    p.NUMB_TO_LOCATE = static_cast<Word>(bounds.low);
  };
  const std::optional<std::int64_t> n = suite::Text_To_Int(text);
  // Unreadable text falls back to the low bound and leaves Execute as it was.
  if (!n) {
    forms_.dialogs.Warning("Invalid numeric input");
    put_low();
    return;
  }
  if (*n >= bounds.low && *n <= bounds.high) {
    p.NUMB_TO_LOCATE = static_cast<Word>(*n);
    Execute->setEnabled(true);
    return;
  }
  // The message is built from a copy with minus_one cleared; bounds itself is unchanged. For
  // example, with bounds 1..10 an entry of 12 shows the message, writes 1 to both the box and
  // NUMB_TO_LOCATE, and disables Execute.
  LocateBounds plain = bounds;
  plain.minus_one = false;
  forms_.dialogs.Warning(Invalid_Number_Text(plain));
  put_low();
  Execute->setEnabled(false);
}

void TRunTradeoffForm::CostPerMileEnter() {
  // The state saved here is restored by CostPerMileExit.
  execute_before_cost_ = Execute->isEnabled();
  Execute->setEnabled(false);
}

void TRunTradeoffForm::CostPerMileExit() {
  Problem& p = forms_.problem;
  const std::string text = CostPerMile->text().toStdString();
  // Empty text keeps the old cost silently, and unreadable text keeps it after a warning. In every
  // case the box is rewritten from COST_PER_MILE.
  if (!text.empty()) {
    if (const std::optional<Extended> v = suite::Text_To_Float(text)) {
      p.COST_PER_MILE = *v;
      p.COST_PER_MILE_SET = true;
    } else {
      forms_.dialogs.Warning("Conversion Error");
    }
  }
  CostPerMile->setText(Text(suite::Format_Fixed(p.COST_PER_MILE, 18, 6)));
  Execute->setEnabled(execute_before_cost_);
}

void TRunTradeoffForm::ExcludeDominatedClick() {
  Problem& p = forms_.problem;
  p.EXCLUDE_DOMINATED = ExcludeDominated->isChecked();
  ExcludeDominated->setText(
      p.EXCLUDE_DOMINATED ? QStringLiteral("Exclude &Dominated Nodes")
                          : QStringLiteral("Do NOT Exclude &Dominated Nodes (Check to exclude)"));
}

void TRunTradeoffForm::ExchangeEveryIterClick() {
  Problem& p = forms_.problem;
  p.SUBSTITUTE_EVERY_ITER = ExchangeEveryIter->isChecked();
  ExchangeEveryIter->setText(
      p.SUBSTITUTE_EVERY_ITER
          ? QStringLiteral("Exc&Hange EVERY Iteration")
          : QStringLiteral("Exc&Hange On LAST Iteration Only (Click for EVERY Iteration)"));
}

void TRunTradeoffForm::MedianExchangeClick() {
  Problem& p = forms_.problem;
  // Both exchange boxes write the same EXCHANGE_WHEN field: 'E' means every iteration, 'L' means
  // the last only.
  p.EXCHANGE_WHEN = MedianExchange->isChecked() ? 'E' : 'L';
  MedianExchange->setText(p.EXCHANGE_WHEN == 'E'
                              ? QStringLiteral("E&Xchange EVERY iteration")
                              : QStringLiteral("E&Xchange after LAST iteration (Check for EVERY)"));
}

void TRunTradeoffForm::NeighborhoodExchangeClick() {
  Problem& p = forms_.problem;
  p.EXCHANGE_WHEN = NeighborhoodExchange->isChecked() ? 'E' : 'L';
  NeighborhoodExchange->setText(
      p.EXCHANGE_WHEN == 'E'
          ? QStringLiteral("Ne&Ighborhood Search on EACH Iteration")
          : QStringLiteral("Ne&Ighborhood Search on LAST Iteration (Check for EACH)"));
}

void TRunTradeoffForm::ViewLagClick() {
  forms_.navigation.Open(Step::LagrangianSettings);
}

void TRunTradeoffForm::CloseButtonClick() {
  hide();
  forms_.navigation.Show_Main_Menu();
  // Cancelling disables the results on the main menu.
  forms_.navigation.Enable_Results(false);
}

void TRunTradeoffForm::ExecuteClick() {
  Problem& p = forms_.problem;
  Navigation& nav = forms_.navigation;
  RunResult out;
  RunContext ctx = forms_.Context();
  // When the progress runner returns false, the menu and result buttons are left untouched.
  if (!Run_With_Progress_Forms(forms_, *this, progress_forms_, RunningNotice::ExactRunOnly,
                               [&] { out = Execute_Tradeoff(p, ctx); }))
    return;
  // Results and exchange are enabled only for a run that did not fail and whose result allows
  // them.
  nav.Enable_Results(!out.Failed() && out.results_enabled, !out.Failed() && out.exchange_enabled);
  nav.Show_Main_Menu();
}

}  // namespace locavant
