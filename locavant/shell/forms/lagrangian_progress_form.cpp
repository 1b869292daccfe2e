/*
 * Builds and updates the progress window of a Lagrangian run. The constructor lays out two groups
 * of caption and field rows, a branch-and-bound group (status list, counters, tree path, gauge,
 * time), a hidden exchange row, then the close note, the status label and the Abort and OK
 * buttons. Add_Row ties each field to its caption through a "caption" property, which Set_Row and
 * Caption_Of read so that a field and its caption are shown, hidden and relabelled together.
 * FormShow clears everything on each show, Show_Display and Show_Exchange refill it from the
 * solver's records, and a close during a run is refused or turned into an abort question.
 */
#include "locavant/shell/forms/lagrangian_progress_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "ui/gauge.h"
#include "ui/progress_window.h"

namespace locavant {

TLagProgForm::TLagProgForm(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("LagProgForm"));
  setWindowTitle(QStringLiteral("Lagrangian Progress Form "));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 14, 16, 12);
  column->setSpacing(10);

  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  auto* bounds_box = new QGroupBox(QStringLiteral("Bounds"), this);
  auto* bounds = new QGridLayout(bounds_box);
  bounds->setHorizontalSpacing(10);
  // r counts rows: each Add_Row takes the current row and moves r to the next, so the order of the
  // calls is the order on screen.
  int r = 0;
  UpperBound = Add_Row(bounds, r++, 0, "UpperBound", "Upper Bound");
  BestLagUB = Add_Row(bounds, r++, 0, "BestLagUB", "Best Lag UB");
  LagLB = Add_Row(bounds, r++, 0, "LagLB", "Lag LB");
  LowerBound = Add_Row(bounds, r++, 0, "LowerBound", "Lower Bound");
  Percent = Add_Row(bounds, r++, 0, "Percent", "Percent");
  Target = Add_Row(bounds, r++, 0, "Target", "Target Value");
  CoverageDistance = Add_Row(bounds, r++, 0, "CoverageDistance", "Coverage Distance");
  Weight = Add_Row(bounds, r++, 0, "Weight", "Weight for D>Dc");
  BasedOnLabel = new QLabel(QStringLiteral("Lower Bound"), bounds_box);
  BasedOnLabel->setObjectName(QStringLiteral("BasedOnLabel"));
  auto* based_on_caption = new QLabel(QStringLiteral("Step based on"), bounds_box);
  // BasedOnLabel is made by hand, not by Add_Row, so it gets the same caption property here;
  // Set_Row can then hide its caption along with it.
  BasedOnLabel->setProperty("caption",
                            QVariant::fromValue(static_cast<QObject*>(based_on_caption)));
  bounds->addWidget(based_on_caption, r, 0);
  bounds->addWidget(BasedOnLabel, r++, 1, Qt::AlignRight);
  bounds->setRowStretch(r, 1);  // rows keep their height when others are hidden
  top->addWidget(bounds_box, 1);

  auto* step_box = new QGroupBox(QStringLiteral("Iterations"), this);
  auto* steps = new QGridLayout(step_box);
  steps->setHorizontalSpacing(10);
  r = 0;
  Locations = Add_Row(steps, r++, 0, "Locations", "Locations");
  Iterations = Add_Row(steps, r++, 0, "Iterations", "Iterations");
  Alpha = Add_Row(steps, r++, 0, "Alpha", "Alpha");
  StepSize = Add_Row(steps, r++, 0, "StepSize", "Step Size");
  Failures = Add_Row(steps, r++, 0, "Failures", "Failures");
  BBNodes = Add_Row(steps, r++, 0, "BBNodes", "B+B Nodes");
  LagIterations = Add_Row(steps, r++, 0, "LagIterations", "Lag. Iterations");
  BBLevel = Add_Row(steps, r++, 0, "BBLevel", "B+B Level");
  Exchange = new QLabel(step_box);
  Exchange->setObjectName(QStringLiteral("Exchange"));
  // Exchange spans both columns of its row, where the other rows have a caption and a field.
  steps->addWidget(Exchange, r++, 0, 1, 2);
  steps->setRowStretch(r, 1);
  top->addWidget(step_box, 1);
  column->addLayout(top);

  auto* tree_box = new QGroupBox(QStringLiteral("Branch and bound"), this);
  auto* tree = new QVBoxLayout(tree_box);
  ForceBox = new QListWidget(tree_box);
  ForceBox->setObjectName(QStringLiteral("ForceBox"));
  ForceBox->setFont(ui::Fixed_Font(false));
  // Room for six lines of statuses (120 nodes) before the list scrolls.
  ForceBox->setMinimumHeight(ForceBox->fontMetrics().lineSpacing() * 6 + 12);
  tree->addWidget(ForceBox);
  auto* counters = new QHBoxLayout;
  NumbIn = new QLabel(tree_box);
  NumbOut = new QLabel(tree_box);
  NumbUnc = new QLabel(tree_box);
  NumbIn->setObjectName(QStringLiteral("NumbIn"));
  NumbOut->setObjectName(QStringLiteral("NumbOut"));
  NumbUnc->setObjectName(QStringLiteral("NumbUnc"));
  for (QLabel* l : {NumbIn, NumbOut, NumbUnc}) {
    l->setFont(ui::Fixed_Font(false));
    counters->addWidget(l);
  }
  counters->addStretch();
  tree->addLayout(counters);
  PlusMinus = new QLabel(tree_box);
  PlusMinus->setObjectName(QStringLiteral("PlusMinus"));
  PlusMinus->setFont(ui::Fixed_Font(true));
  tree->addWidget(PlusMinus);
  Gauge = new ui::Gauge(tree_box);
  Gauge->setObjectName(QStringLiteral("Gauge"));
  tree->addWidget(Gauge);
  auto* time_row = new QHBoxLayout;
  auto* time_caption = new QLabel(QStringLiteral("Time So Far"), tree_box);
  time_caption->setObjectName(QStringLiteral("TimeSoFar"));
  TimeDone = new QLabel(tree_box);
  TimeDone->setObjectName(QStringLiteral("TimeDone"));
  TimeDone->setFont(ui::Fixed_Font(false));
  time_row->addWidget(time_caption);
  time_row->addWidget(TimeDone);
  time_row->addStretch();
  tree->addLayout(time_row);
  column->addWidget(tree_box);

  auto* exchange_row = new QGridLayout;
  OutLabel = new QLabel(QStringLiteral("Out"), this);
  InLabel = new QLabel(QStringLiteral("In"), this);
  CandOutGauge = new ui::Gauge(this);
  CandInGauge = new ui::Gauge(this);
  ObjectiveValueLabel = new QLabel(this);
  TotalObjectiveLabel = new QLabel(this);
  OutLabel->setObjectName(QStringLiteral("OutLabel"));
  InLabel->setObjectName(QStringLiteral("InLabel"));
  CandOutGauge->setObjectName(QStringLiteral("CandOutGauge"));
  CandInGauge->setObjectName(QStringLiteral("CandInGauge"));
  ObjectiveValueLabel->setObjectName(QStringLiteral("ObjectiveValueLabel"));
  TotalObjectiveLabel->setObjectName(QStringLiteral("TotalObjectiveLabel"));
  exchange_row->addWidget(OutLabel, 0, 0);
  exchange_row->addWidget(CandOutGauge, 0, 1);
  exchange_row->addWidget(ObjectiveValueLabel, 0, 2);
  exchange_row->addWidget(InLabel, 1, 0);
  exchange_row->addWidget(CandInGauge, 1, 1);
  exchange_row->addWidget(TotalObjectiveLabel, 1, 2);
  column->addLayout(exchange_row);
  // The exchange row starts hidden; only Show_Exchange with visible set reveals it.
  for (QWidget* w : std::initializer_list<QWidget*>{OutLabel, InLabel, CandOutGauge, CandInGauge,
                                                    ObjectiveValueLabel, TotalObjectiveLabel})
    w->hide();

  CloseNote = ui::Make_Close_Note(this);
  column->addWidget(CloseNote);
  auto* bottom = new QHBoxLayout;
  StatusLabel = new QLabel(this);
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  AbortButton =
      new QPushButton(QStringLiteral("Click to &Abort Branching (And Lose Results)"), this);
  AbortButton->setObjectName(QStringLiteral("AbortButton"));
  OKButton = new QPushButton(QStringLiteral("&Ok"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  bottom->addWidget(StatusLabel);
  bottom->addStretch(1);
  bottom->addWidget(AbortButton);
  bottom->addWidget(OKButton);
  column->addLayout(bottom);
  connect(AbortButton, &QPushButton::clicked, this, &TLagProgForm::AbortButtonClick);
  connect(OKButton, &QPushButton::clicked, this, &TLagProgForm::OKButtonClick);
  setMinimumWidth(640);
  // The counters and the abort button appear once the tree is searched: their room is kept.
  Keep_Room_For_Later_Steps();
}

QLabel* TLagProgForm::Add_Row(QGridLayout* grid, int row, int column, const char* name,
                              const char* caption) {
  // Both labels are parented to the grid's widget, the group box whose layout the grid is.
  auto* label = new QLabel(QString::fromUtf8(caption), grid->parentWidget());
  // Caption names add "Label" to the field's name, so "UpperBound" gives "UpperBoundLabel".
  label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
  auto* field = new QLabel(grid->parentWidget());
  field->setObjectName(QString::fromLatin1(name));
  field->setFont(ui::Fixed_Font(false));
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for 17 zero digits of the fixed font, so values up to that width fit without the column
  // widening.
  field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 17);
  field->setFrameShape(QFrame::StyledPanel);
  // The fixed vertical policy keeps a field at its hinted height.
  field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  field->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(label, row, column);
  grid->addWidget(field, row, column + 1);
  // Stored as a plain QObject*; Caption_Of casts it back to a QLabel.
  field->setProperty("caption", QVariant::fromValue(static_cast<QObject*>(label)));
  return field;
}

QLabel* TLagProgForm::Caption_Of(QLabel* field) const {
  // Gives null when the field has no caption property or the property does not hold a QLabel.
  return qobject_cast<QLabel*>(field->property("caption").value<QObject*>());
}

void TLagProgForm::Set_Row(QLabel* field, const std::string& text, bool hide_when_empty) {
  field->setText(QString::fromStdString(text));
  // With hide_when_empty true, an empty text hides the field: "" is hidden and "12" is shown. With
  // false the row stays visible even when empty.
  const bool shown = !(hide_when_empty && text.empty());
  field->setVisible(shown);
  // The caption follows the field only when it has one.
  if (QLabel* caption = Caption_Of(field)) caption->setVisible(shown);
}

void TLagProgForm::On_Show() {
  FormShow();
}

bool TLagProgForm::On_Close_Box() {
  // With no run the window may close.
  if (!forms_.progress.Running()) return true;
  Close_During_Run();
  return false;
}

void TLagProgForm::Close_During_Run() {
  // Aborting is offered only when the abort button is both visible and enabled; otherwise the
  // close is refused with kLagrangianCloseNote.
  if (!AbortButton->isVisible() || !AbortButton->isEnabled()) {
    ui::Refuse_Close(*this, CloseNote, kLagrangianCloseNote, forms_.dialogs);
    return;
  }
  // Yes requests the abort as the button would. Either way On_Close_Box returns false, so the
  // window stays.
  if (forms_.dialogs.Ask_Yes_No(suite::MessageKind::Confirmation, kAbortQuestion))
    AbortButtonClick();
}

void TLagProgForm::FormShow() {
  CloseNote->hide();
  for (QLabel* f : {Locations, Iterations, CoverageDistance, BBNodes, LagIterations, BBLevel,
                    Target,    UpperBound, BestLagUB,        LagLB,   LowerBound,    Percent,
                    Alpha,     Failures,   StepSize,         Weight,  TimeDone,      PlusMinus,
                    NumbIn,    NumbOut,    NumbUnc,          Exchange})
    f->clear();
  // ForceBox is emptied too, so Show_Display rebuilds it whenever the solver sends any status
  // lines.
  ForceBox->clear();
  Gauge->Set_Percent(0);
  OKButton->hide();
  StatusLabel->setStyleSheet(QStringLiteral("color: navy;"));
  StatusLabel->hide();
  const char model = forms_.problem.SOLVED_MODEL;
  // The Weight row is cleared. It is hidden unless the solved model is kCoveringMedianTradeoff or
  // kIlm; for those two it stays visible though empty.
  Set_Row(Weight, std::string(), !(model == kCoveringMedianTradeoff || model == kIlm));
  Gauge->show();
  TimeDone->show();
  PlusMinus->show();
}

void TLagProgForm::Show_Display(const suite::LagrangianDisplay& d) {
  // A suffix replaces the end of the title; an empty suffix leaves the title as it was, including
  // any earlier suffix.
  if (!d.caption_suffix.empty())
    setWindowTitle(QStringLiteral("Lagrangian Progress Form ") +
                   QString::fromStdString(d.caption_suffix));
  // A display arriving while the window is closed opens it.
  if (!isVisible()) show();

  AbortButton->setEnabled(d.abort_enabled);
  AbortButton->setVisible(d.abort_visible);
  for (QLabel* c : {NumbIn, NumbOut, NumbUnc}) c->setVisible(d.counters_visible);
  NumbIn->setText(QString::fromStdString(d.numb_in));
  NumbOut->setText(QString::fromStdString(d.numb_out));
  NumbUnc->setText(QString::fromStdString(d.numb_unknown));
  // The statuses change only when the tree branches: the list is rebuilt only then.
  QStringList force_lines;
  for (const auto& line : d.force_box) force_lines << QString::fromStdString(line);
  // The list counts as the same only if the count and every line match: 3 equal lines keep it,
  // while a single differing line rebuilds it all.
  bool same = ForceBox->count() == force_lines.size();
  for (int i = 0; same && i < force_lines.size(); ++i)
    same = ForceBox->item(i)->text() == force_lines[i];
  if (!same) {
    ForceBox->clear();
    ForceBox->addItems(force_lines);
  }

  Set_Row(Locations, d.locations, false);
  Set_Row(Iterations, d.iterations, false);
  // Rows passed true vanish together with their caption when the solver sends an empty text; rows
  // passed false always stay.
  Set_Row(CoverageDistance, d.coverage_distance, true);
  Set_Row(BBNodes, d.bb_nodes, false);
  Set_Row(LagIterations, d.bb_iterations, false);
  Set_Row(BBLevel, d.bb_level, false);
  Set_Row(Target, d.target, true);
  // The caption changes only when a new one is sent; otherwise the last one stays.
  if (!d.target_label.empty()) Caption_Of(Target)->setText(QString::fromStdString(d.target_label));
  Set_Row(UpperBound, d.upper_bound, false);
  if (!d.upper_bound_label.empty())
    Caption_Of(UpperBound)->setText(QString::fromStdString(d.upper_bound_label));
  // The font is set only when its boldness differs from the wanted one.
  if (UpperBound->font().bold() != d.upper_bound_bold) {
    QFont f = UpperBound->font();
    f.setBold(d.upper_bound_bold);
    UpperBound->setFont(f);
  }
  Set_Row(BestLagUB, d.best_lag_ub, true);
  Set_Row(LagLB, d.lag_lb, true);
  Set_Row(LowerBound, d.lower_bound, false);
  Set_Row(Percent, d.percent, false);
  Set_Row(Alpha, d.alpha, false);
  Set_Row(Failures, d.failures, false);
  Set_Row(StepSize, d.step_size, false);
  const char model = forms_.problem.SOLVED_MODEL;
  // The same Weight rule as in FormShow, now applied to the solver's text.
  Set_Row(Weight, d.weight, !(model == kCoveringMedianTradeoff || model == kIlm));
  // An empty based-on text hides it along with its "Step based on" caption.
  Set_Row(BasedOnLabel, d.based_on_label, true);
  Exchange->setText(QString::fromStdString(d.exchange));
  PlusMinus->setText(QString::fromStdString(d.tree_path));
  Gauge->Set_Percent(d.gauge_percent);
  TimeDone->setText(QString::fromStdString(d.time_done));
}

void TLagProgForm::Show_Exchange(const suite::ExchangeDisplay& d) {
  for (QWidget* w : std::initializer_list<QWidget*>{OutLabel, InLabel, CandOutGauge, CandInGauge,
                                                    ObjectiveValueLabel, TotalObjectiveLabel})
    w->setVisible(d.visible);
  CandOutGauge->Set_Percent(d.out_percent);
  CandInGauge->Set_Percent(d.in_percent);
  ObjectiveValueLabel->setText(QString::fromStdString(d.decrease));
  TotalObjectiveLabel->setText(QString::fromStdString(d.total));
}

void TLagProgForm::AbortButtonClick() {
  // Only asks the progress object to abort; the window is left as it is.
  forms_.progress.Request_Abort();
}

void TLagProgForm::OKButtonClick() {
  // OK only hides the window; Show_Display opens it again when the next display arrives.
  hide();
}

}  // namespace locavant
