/*
 * Edits the coverage distance, the scale distance and the scaling flag, plus the twelve equation
 * values A..L. FormShow resets the state through Equation_Form_Show, and each field's Left signal
 * runs an exit handler. The handler checks only typed text, stores an accepted value in
 * MatrixState, and then calls Redisplay, which rewrites every field from the state. The twelve
 * fields, their labels and Quit and Save stay disabled until a coverage entry or Reset enables the
 * equations. Quit and Save runs Apply_Equations and returns to the menu whatever the outcome.
 */
#include "matrifix/forms/equation_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "matrifix/equations.h"
#include "matrifix/forms/form_context.h"
#include "ui/field_check.h"
#include "ui/numeric_edit.h"

namespace matrifix {

namespace {

// Shows the outcome of a field rule: beep, warnings; true when the value was accepted.
bool Report(const ui::FieldCheck& r, suite::Dialogs& dialogs) {
  // The beep comes before the warnings.
  if (r.beep) dialogs.Beep();
  for (const std::string& w : r.warnings) dialogs.Warning(w);
  // Only Accepted counts; callers then leave the state unchanged, and Redisplay restores the text.
  return r.outcome == ui::FieldCheck::Outcome::Accepted;
}

}  // namespace

TEquationForm::TEquationForm(FormContext& context) : StepForm(nullptr), context_(context) {
  setObjectName(QStringLiteral("EquationForm"));
  setWindowTitle(QStringLiteral("Specify Distance Equations"));
  // Created before the fields, because the field lambda passes it to Set_Leave_Buttons.
  QuitSave = new QPushButton(QStringLiteral("&Quit and Save Changes"), this);
  QuitSave->setObjectName(QStringLiteral("QuitSave"));
  const auto field = [this](const QString& name) {
    auto* f = new ui::NumericEdit(context_.dialogs, this);
    f->setObjectName(name);
    f->Set_Keys(true, true);
    f->Set_Leave_Buttons({QuitSave});
    f->setAlignment(Qt::AlignRight);
    return f;
  };
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 18, 20, 16);
  column->setSpacing(12);

  auto* top = new QGridLayout;
  top->setHorizontalSpacing(12);
  CovDist = field(QStringLiteral("CovDist"));
  ScaleDist = field(QStringLiteral("ScaleDist"));
  auto* cov_label = new QLabel(QStringLiteral("&Specify Coverage Distance"), this);
  cov_label->setBuddy(CovDist);
  auto* scale_label = new QLabel(QStringLiteral("Maximum Scale Dis&Tance"), this);
  scale_label->setBuddy(ScaleDist);
  ScaleCheck = new QCheckBox(QStringLiteral("Check if you &Want scaled distances"), this);
  ScaleCheck->setObjectName(QStringLiteral("ScaleCheck"));
  top->addWidget(cov_label, 0, 0);
  top->addWidget(CovDist, 0, 1);
  top->addWidget(scale_label, 1, 0);
  top->addWidget(ScaleDist, 1, 1);
  top->addWidget(ScaleCheck, 1, 2);
  top->setColumnStretch(3, 1);
  column->addLayout(top);

  const char* headings[] = {"Distances Less Than Or Equal To Coverage Distance",
                            "Distances Greater Than Coverage Distance"};
  const char* rows[] = {"Node I EQUAL TO Node J", "Node I NOT EQUAL TO Node J"};
  // Two groups of two rows make four equation rows. For example, group 1 with r = 0 gives row 2,
  // which holds fields 6..8, letters G, H and I.
  for (int group = 0; group < 2; ++group) {
    auto* box = new QGroupBox(QString::fromUtf8(headings[group]), this);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(8);
    for (int r = 0; r < 2; ++r) {
      const int row = group * 2 + r;
      grid->addWidget(new QLabel(QString::fromUtf8(rows[r]), box), r, 0);
      const char* texts[] = {"New Distance = ", "+ ", "(Old Distance)^"};
      for (int part = 0; part < 3; ++part) {
        auto* l = new QLabel(QString::fromUtf8(texts[part]), box);
        equation_labels_.push_back(l);
        // row * 3 + part matches the field table's layout, so each edit is named by its own
        // letter.
        const int k = row * 3 + part;
        Values[k] = field(QString(QLatin1Char(Equation_Field(k).letter)));
        // Exponent edits are narrower than constant and coefficient edits.
        Values[k]->setMinimumWidth(part == 2 ? 90 : 130);
        // Labels sit in columns 1, 3 and 5, and the edits in columns 2, 4 and 6.
        grid->addWidget(l, r, 1 + part * 2, Qt::AlignRight);
        grid->addWidget(Values[k], r, 2 + part * 2);
      }
    }
    column->addWidget(box);
  }

  auto* buttons = new QHBoxLayout;
  CancelButton = new QPushButton(QStringLiteral("Ca&Ncel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  ResetButton = new QPushButton(QStringLiteral("&Reset All Values"), this);
  ResetButton->setObjectName(QStringLiteral("ResetButton"));
  buttons->addWidget(CancelButton);
  buttons->addStretch();
  buttons->addWidget(ResetButton);
  buttons->addWidget(QuitSave);
  column->addLayout(buttons);
  // Tab follows the layout: the fields, then the buttons from left to right (the save button is
  // made first, for the fields' leave rule, and would otherwise come first).
  QWidget* order[] = {CovDist, ScaleDist, ScaleCheck};
  // Starting from the check box chains A..L after it, in index order.
  QWidget* previous = order[2];
  setTabOrder(order[0], order[1]);
  setTabOrder(order[1], order[2]);
  for (ui::NumericEdit* value : Values) {
    setTabOrder(previous, value);
    previous = value;
  }
  setTabOrder(previous, CancelButton);
  setTabOrder(CancelButton, ResetButton);
  setTabOrder(ResetButton, QuitSave);

  connect(CovDist, &ui::NumericEdit::Left, this, &TEquationForm::CovDistExit);
  connect(ScaleDist, &ui::NumericEdit::Left, this, &TEquationForm::ScaleDistExit);
  // Capturing k lets one handler serve all twelve fields.
  for (int k = 0; k < kEquationFields; ++k)
    connect(Values[k], &ui::NumericEdit::Left, this, [this, k] { ValueExit(k); });
  // clicked fires only on user action, not on setChecked, so Redisplay does not echo back into the
  // state.
  connect(ScaleCheck, &QCheckBox::clicked, this, &TEquationForm::ScaleCheckClick);
  connect(ResetButton, &QPushButton::clicked, this, &TEquationForm::ResetButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TEquationForm::CancelButtonClick);
  connect(QuitSave, &QPushButton::clicked, this, &TEquationForm::QuitSaveClick);
}

void TEquationForm::On_Show() {
  FormShow();
}

bool TEquationForm::On_Close_Box() {
  CancelButtonClick();
  return true;
}

void TEquationForm::FormShow() {
  // The state is reset first, so each show discards earlier equation values and the scale
  // distance.
  Equation_Form_Show(context_.state);
  // The coverage text is written only here and in CovDistExit, since Redisplay leaves it alone.
  CovDist->setText(QString::number(context_.state.COVERAGE_DISTANCE));
  Redisplay();
}

void TEquationForm::Redisplay() {
  const MatrixState& s = context_.state;
  ScaleDist->setText(QString::fromStdString(Scale_Distance_Text(s.SCALE_DISTANCE)));
  ScaleCheck->setChecked(s.SCALE_DISTANCES);
  for (int k = 0; k < kEquationFields; ++k) {
    Values[k]->setText(QString::fromStdString(Equation_Text(k, Equation_Value(s.EQUATIONS, k))));
    // The fields stay disabled until the equations are enabled.
    Values[k]->setEnabled(s.EQUATIONS_ENABLED);
  }
  for (QLabel* l : equation_labels_) l->setEnabled(s.EQUATIONS_ENABLED);
  QuitSave->setEnabled(s.EQUATIONS_ENABLED);
}

void TEquationForm::CovDistExit() {
  const std::string text = CovDist->text().trimmed().toStdString();
  // An empty coverage field changes nothing, not even the enabled flag.
  if (!text.empty())
    CovDist->setText(
        QString::fromStdString(Enter_Coverage_Distance(context_.state, text, context_.dialogs)));
  Redisplay();
}

void TEquationForm::ScaleDistExit() {
  // Only typed text is converted: the shown value carries decimals that the integer rule
  // would refuse.
  const std::string text = ScaleDist->text().trimmed().toStdString();
  MatrixState& s = context_.state;
  // Example: an untouched "10000.00" is skipped rather than refused by the integer rule.
  if (ScaleDist->Edited_Since_Left() && !text.empty()) {
    const ui::FieldCheck r =
        ui::Check_Integer_Field(text, kScaleDistanceLow, kScaleDistanceHigh, s.SCALE_DISTANCE);
    if (Report(r, context_.dialogs)) s.SCALE_DISTANCE = static_cast<Int32>(r.value);
  }
  Redisplay();
}

void TEquationForm::ValueExit(int field) {
  // Only typed text is converted: the shown value carries thousands separators.
  const std::string text = Values[field]->text().trimmed().toStdString();
  // Example: an untouched "1,000.000" is not parsed.
  if (Values[field]->Edited_Since_Left() && !text.empty()) {
    const EquationField& f = Equation_Field(field);
    const ui::FieldCheck r = ui::Check_Real_Field(text, f.low, f.high);
    // The field's own table range bounds the real-number check.
    if (Report(r, context_.dialogs))
      Equation_Value(context_.state.EQUATIONS, field) = static_cast<double>(r.value);
  }
  Redisplay();
}

void TEquationForm::ScaleCheckClick() {
  // The flag is read straight from the box, so no Redisplay is needed.
  context_.state.SCALE_DISTANCES = ScaleCheck->isChecked();
}

void TEquationForm::ResetButtonClick() {
  // Also enables the equations, so this unlocks the fields without a coverage entry.
  Reset_All_Values(context_.state);
  Redisplay();
}

void TEquationForm::CancelButtonClick() {
  Back_To_Menu(this, context_.navigation);
}

void TEquationForm::QuitSaveClick() {
  // The outcome is not used here; the dialogs have already reported it.
  Apply_Equations(context_.state, context_.dialogs);
  Back_To_Menu(this, context_.navigation);
}

}  // namespace matrifix
