/*
 * Builds the shared load form and leads the user through steps, each enabling the next control:
 * metric, demand file, weight and extra sites, distance source, distance file, load. The choices
 * live in choices_, which FormShow resets on every show. The virtual hooks let a program check
 * files, perform the load and decide where the form goes afterwards. Choosing a demand file again
 * clears the extra and distance choices after it.
 */
#include "ui/load_form.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/text_file.h"

namespace ui {

namespace {

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
// reset.
void Uncheck(QButtonGroup* group) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

// An empty text hides the label rather than showing a blank one.
void Show(QLabel* label, const std::string& text) {
  label->setText(QString::fromStdString(text));
  label->setVisible(!text.empty());
}

std::string File_To_Read(const std::string& path) {
  return "File to Read = " + suite::Base_Name(path);
}

}  // namespace

// The form is a two-column grid with controls on the left and instructions on the right; column 1
// takes the spare width. place advances row after each control.
LoadForm::LoadForm(const LoadFormLook& look, suite::Dialogs& dialogs)
    : StepForm(nullptr), dialogs_(dialogs), weight_label_waits_(look.weight_label_waits) {
  setObjectName(QStringLiteral("LoadDataForm"));
  setWindowTitle(QString::fromUtf8(look.title));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(20, 18, 20, 16);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(10);
  grid->setColumnStretch(1, 1);
  int row = 0;
  const QString instruction_style =
      QStringLiteral("color: ") + QString::fromLatin1(look.instruction_color) + QLatin1Char(';');
  // A control in the left column with its instruction on the right (none when empty).
  const auto place = [&](QWidget* w, const char* name, const char* instruction) {
    w->setObjectName(QString::fromLatin1(name));
    grid->addWidget(w, row, 0);
    // An empty instruction adds no label. That leaves the right cell beside PercentDem1 free for
    // WeightLabel.
    if (*instruction) {
      auto* l = new QLabel(QString::fromUtf8(instruction), this);
      l->setStyleSheet(instruction_style);
      grid->addWidget(l, row, 1);
    }
    ++row;
  };
  const auto info = [&](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: #047857;"));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
  };
  // Two info labels on a row of their own.
  const auto info_row = [&](QLabel*& a, const char* a_name, QLabel*& b, const char* b_name) {
    auto* line = new QHBoxLayout;
    a = info(a_name);
    b = info(b_name);
    line->addWidget(a);
    line->addSpacing(16);
    line->addWidget(b);
    line->addStretch();
    grid->addLayout(line, row++, 0, 1, 2);
  };

  DistanceMetric = new QGroupBox(QStringLiteral("Specify Distance Metric"), this);
  MetricButtons = new QButtonGroup(this);
  auto* metrics = new QGridLayout(DistanceMetric);
  int id = 0;
  for (const suite::FileKind& kind : suite::File_Kinds()) {
    auto* b = new QRadioButton(QString::fromUtf8(kind.caption), DistanceMetric);
    b->setObjectName(QStringLiteral("Metric") + QLatin1Char(kind.metric));
    // Buttons fill two per row: id 0 goes to (0,0), id 1 to (0,1), id 2 to (1,0). Each id is the
    // index into File_Kinds that DistanceMetricClick uses.
    metrics->addWidget(b, id / 2, id % 2);
    MetricButtons->addButton(b, id++);
  }
  place(DistanceMetric, "DistanceMetric", "Begin by specifying the distance metric");
  place(SpecifyDemand = new QPushButton(QStringLiteral("Specify &Demand File"), this),
        "SpecifyDemand", "Then specify the demand file name");
  info_row(DemandFileLabel, "DemandFileLabel", DemandCountLabel, "DemandCountLabel");
  // Scroll position 0 to 100 is the weight in percent, starting at 100, which is a weight of 1.0.
  PercentDem1 = new QScrollBar(Qt::Horizontal, this);
  PercentDem1->setRange(0, 100);
  PercentDem1->setPageStep(10);
  PercentDem1->setValue(100);
  place(PercentDem1, "PercentDem1", "");
  WeightLabel = new QLabel(QString::fromStdString(suite::Weight_Label(1.0)), this);
  WeightLabel->setObjectName(QStringLiteral("WeightLabel"));
  // row - 1 is the scroll bar's row, which place has already passed.
  grid->addWidget(WeightLabel, row - 1, 1);
  place(ExtraSites = new QPushButton(QStringLiteral("Specify Candidate &Sites"), this),
        "ExtraSites", "Then specify additional candidate sites if desired");
  info_row(ExtraFileLabel, "ExtraFileLabel", ExtraCountLabel, "ExtraCountLabel");
  ExtraOptions = new QVBoxLayout;
  grid->addLayout(ExtraOptions, row++, 0);

  DistFileCreation = new QGroupBox(QStringLiteral("Dist. File Creation"), this);
  DistFileButtons = new QButtonGroup(this);
  auto* source = new QHBoxLayout(DistFileCreation);
  ComputeDistances = new QRadioButton(QStringLiteral("C&ompute Distances"), DistFileCreation);
  ComputeDistances->setObjectName(QStringLiteral("ComputeDistances"));
  ReadDistanceFile = new QRadioButton(QStringLiteral("&Read Distance File"), DistFileCreation);
  ReadDistanceFile->setObjectName(QStringLiteral("ReadDistanceFile"));
  for (QRadioButton* b : {ComputeDistances, ReadDistanceFile}) {
    // Ids follow the order added: ComputeDistances is 0 and ReadDistanceFile is 1, matching
    // DistFileCreationClick.
    DistFileButtons->addButton(b, DistFileButtons->buttons().size());
    source->addWidget(b);
  }
  place(DistFileCreation, "DistFileCreation", "Then specify how distances will be obtained");
  DistanceOptions = new QVBoxLayout;
  grid->addLayout(DistanceOptions, row++, 0);
  place(SpecifyDistanceFile = new QPushButton(QStringLiteral("Specify D&istance File"), this),
        "SpecifyDistanceFile", "Next specify the name of the distance file");
  DistFileLabel = info("DistFileLabel");
  grid->addWidget(DistFileLabel, row++, 0, 1, 2);
  place(ExitAndLoadData = new QPushButton(QStringLiteral("E&xit and Load Data"), this),
        "ExitAndLoadData", "Finally click here to load the data");
  ExitAndLoadData->setDefault(true);
  place(CancelButton = new QPushButton(QStringLiteral("&Cancel"), this), "CancelButton",
        "Or ... Click here to cancel");

  SampleDemandData = new QPlainTextEdit(this);
  SampleDemandData->setObjectName(QStringLiteral("SampleDemandData"));
  SampleDemandData->setReadOnly(true);
  SampleDemandData->setLineWrapMode(QPlainTextEdit::NoWrap);
  SampleDemandData->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The height fits the one or two lines that Show_First_Lines writes.
  SampleDemandData->setFixedHeight(SampleDemandData->fontMetrics().lineSpacing() * 2 + 16);
  grid->addWidget(SampleDemandData, row++, 0, 1, 2);
  setMinimumWidth(look.minimum_width);

  // idClicked comes only from user clicks. Calls to setChecked emit nothing, so code that checks a
  // button calls the handler itself.
  connect(MetricButtons, &QButtonGroup::idClicked, this, &LoadForm::DistanceMetricClick);
  connect(SpecifyDemand, &QPushButton::clicked, this, &LoadForm::SpecifyDemandClick);
  connect(PercentDem1, &QScrollBar::valueChanged, this, &LoadForm::PercentDem1Change);
  connect(ExtraSites, &QPushButton::clicked, this, &LoadForm::ExtraSitesClick);
  connect(DistFileButtons, &QButtonGroup::idClicked, this, &LoadForm::DistFileCreationClick);
  connect(SpecifyDistanceFile, &QPushButton::clicked, this, &LoadForm::SpecifyDistanceFileClick);
  connect(ExitAndLoadData, &QPushButton::clicked, this, &LoadForm::ExitAndLoadDataClick);
  connect(CancelButton, &QPushButton::clicked, this, &LoadForm::CancelButtonClick);
}

// Each show starts the visit afresh.
void LoadForm::On_Show() {
  FormShow();
}

// Closing the window behaves like Cancel.
bool LoadForm::On_Close_Box() {
  CancelButtonClick();
  return true;
}

suite::FileDialogRequest LoadForm::Demand_Request() const {
  return suite::Demand_File_Request(choices_.metric);
}

suite::FileDialogRequest LoadForm::Extra_Request() const {
  return suite::Extra_File_Request(choices_.metric);
}

// After the reset, only the metric group is enabled; every later control waits for its step.
void LoadForm::FormShow() {
  choices_ = suite::LoadChoices{};
  DistanceMetric->setEnabled(true);
  Uncheck(MetricButtons);
  for (QPushButton* b : {SpecifyDemand, ExtraSites, SpecifyDistanceFile, ExitAndLoadData})
    b->setEnabled(false);
  SampleDemandData->clear();
  SampleDemandData->hide();
  for (QLabel* l :
       {DemandFileLabel, DemandCountLabel, ExtraFileLabel, ExtraCountLabel, DistFileLabel})
    Show(l, "");
  {
    // The signal is blocked so that the reset does not run PercentDem1Change or the Weight_Changed
    // hook.
    const QSignalBlocker block(PercentDem1);
    PercentDem1->setValue(100);
  }
  PercentDem1->setEnabled(false);
  WeightLabel->setText(QString::fromStdString(suite::Weight_Label(1.0)));
  if (weight_label_waits_)
    WeightLabel->hide();
  else
    WeightLabel->setEnabled(false);  // in view beside the bar, greyed with it
  Uncheck(DistFileButtons);
  DistFileCreation->setEnabled(false);
  // The program's hook runs last, after the shared reset.
  Form_Cleared();
}

// Ids outside File_Kinds are ignored. Once chosen, the metric is locked until the next FormShow.
void LoadForm::DistanceMetricClick(int index) {
  const auto kinds = suite::File_Kinds();
  if (index < 0 || index >= static_cast<int>(kinds.size())) return;
  suite::Choose_Metric(choices_, kinds[index].metric);
  Metric_Chosen(kinds[index]);
  SpecifyDemand->setEnabled(true);
  DistanceMetric->setEnabled(false);
}

void LoadForm::Clear_Distance_Source() {
  Uncheck(DistFileButtons);
  choices_.distance_file.clear();
  Show(DistFileLabel, "");
}

void LoadForm::Show_First_Lines() {
  QStringList lines{QStringLiteral("Line 1 (Dem. Node File) = ") +
                    QString::fromStdString(choices_.demand.first_line)};
  if (choices_.extra)
    lines << QStringLiteral("Line 1 (Cand Site File) = ") +
                 QString::fromStdString(choices_.extra->first_line);
  SampleDemandData->setPlainText(lines.join(QLatin1Char('\n')));
}

void LoadForm::Enable_Distance_Source() {
  // For metric 'N' the source is fixed to reading a file. The group is disabled, and the handler
  // is called directly because setChecked emits no idClicked.
  if (choices_.metric != 'N') {
    DistFileCreation->setEnabled(true);
    return;
  }
  DistFileCreation->setEnabled(false);
  ReadDistanceFile->setChecked(true);
  DistFileCreationClick(1);
}

void LoadForm::SpecifyDemandClick() {
  // Earlier demand, extra and distance choices are cleared before the dialog, so cancelling it
  // leaves nothing stale.
  choices_.demand = suite::NodeFileInfo{};
  choices_.extra.reset();
  choices_.distance_file.clear();
  for (QLabel* l :
       {DemandFileLabel, DemandCountLabel, ExtraFileLabel, ExtraCountLabel, DistFileLabel})
    Show(l, "");
  ExitAndLoadData->setEnabled(false);

  const auto name = suite::Choose_Existing_File(dialogs_, Demand_Request());
  // A cancelled dialog counts as Unreadable.
  const suite::SelectStatus status = name ? Select_Demand(*name) : suite::SelectStatus::Unreadable;
  if (status != suite::SelectStatus::Accepted) {
    // Only a Refused file is counted, and counting stops at limit + 1. For example, with a limit
    // of 500, counting stops at 501 lines, 501 > 500, and the form is cancelled.
    const long limit = Node_Limit();
    const auto lines = status == suite::SelectStatus::Refused ? suite::Count_Lines(*name, limit + 1)
                                                              : std::nullopt;
    if (lines && *lines > limit) {
      CancelButtonClick();  // too many nodes: back to the main menu
      return;
    }
    // Any other failure resets the later steps and leaves SpecifyDemand enabled for another try.
    choices_.demand = suite::NodeFileInfo{};
    Clear_Distance_Source();
    DistFileCreation->setEnabled(false);
    for (QPushButton* b : {ExtraSites, SpecifyDistanceFile, ExitAndLoadData}) b->setEnabled(false);
    SampleDemandData->clear();
    return;
  }
  Demand_Accepted();
  Show_First_Lines();
  SampleDemandData->show();
  Show(DemandFileLabel, File_To_Read(*name));
  Show(DemandCountLabel, suite::Node_Count_Label(choices_.demand));
  Enable_Distance_Source();
  PercentDem1->setEnabled(true);
  WeightLabel->setEnabled(true);
  WeightLabel->show();
  // Extra sites are offered only while the demand file stays under the node limit. For example,
  // 500 lines with a limit of 500 disables them.
  ExtraSites->setEnabled(choices_.demand.lines < Node_Limit());
  // SpecifyDemand is enabled again only after a failed load.
  SpecifyDemand->setEnabled(false);
}

void LoadForm::PercentDem1Change(int position) {
  // For example, position 35 gives a weight of 0.35.
  choices_.weight = position / 100.0;
  Weight_Changed();
  WeightLabel->setText(QString::fromStdString(suite::Weight_Label(choices_.weight)));
}

void LoadForm::ExtraSitesClick() {
  const auto name = suite::Choose_Existing_File(dialogs_, Extra_Request());
  const bool accepted = name && Select_Extra(*name) == suite::SelectStatus::Accepted;
  // A cancelled dialog or a refused file drops any earlier extra file and clears its labels.
  if (!accepted) {
    suite::Drop_Extra_File(choices_);
    Show(ExtraFileLabel, "");
    Show(ExtraCountLabel, "");
  } else {
    Show(ExtraFileLabel, File_To_Read(*name));
    Show(ExtraCountLabel, suite::Node_Count_Label(*choices_.extra));
  }
  Extra_Chosen(accepted);
  Show_First_Lines();
  // Whatever the outcome, the distance source and file are cleared and loading is disabled, so the
  // distance source must be chosen again. ExtraSites stays enabled for another file.
  Clear_Distance_Source();
  SpecifyDistanceFile->setEnabled(false);
  ExitAndLoadData->setEnabled(false);
  ExtraSites->setEnabled(true);
  Enable_Distance_Source();
}

void LoadForm::DistFileCreationClick(int index) {
  // Computing enables loading at once. Reading enables the file button, and loading waits for an
  // accepted distance file.
  const bool compute = index == 0;
  choices_.compute_distances = compute;
  ExitAndLoadData->setEnabled(compute);
  SpecifyDistanceFile->setEnabled(!compute);
  if (compute) {
    choices_.distance_file.clear();
    Show(DistFileLabel, "");
  }
  Distance_Source_Chosen(compute);
}

void LoadForm::SpecifyDistanceFileClick() {
  const auto name =
      suite::Choose_Existing_File(dialogs_, suite::Distance_File_Request(choices_.metric));
  if (name) {
    Show(DistFileLabel, File_To_Read(*name));
    // The label names the chosen file even if it is refused. On acceptance, extra sites are
    // locked, because the distance file is tied to the current nodes.
    if (Select_Distance(*name) == suite::SelectStatus::Accepted) {
      ExitAndLoadData->setEnabled(true);
      ExtraSites->setEnabled(false);
      Distance_File_Accepted(*name);
      return;
    }
  }
  // Network data have no other source of distances: the user may always choose another file.
  ExitAndLoadData->setEnabled(false);
  Clear_Distance_Source();
  // For other metrics, the source radio button is unchecked and the file button disabled, so the
  // source must be chosen again.
  if (choices_.metric == 'N') ReadDistanceFile->setChecked(true);
  SpecifyDistanceFile->setEnabled(choices_.metric == 'N');
}

void LoadForm::ExitAndLoadDataClick() {
  // Nothing happens until Ready_To_Load reports every needed choice made.
  if (!suite::Ready_To_Load(choices_)) return;
  if (!Load()) {
    // The message is shown: another file may be chosen on this form.
    SpecifyDemand->setEnabled(true);
    ExitAndLoadData->setEnabled(false);
    return;
  }
  Loaded();
}

// Where the form goes is left to the program's Cancelled.
void LoadForm::CancelButtonClick() {
  Cancelled();
}

}  // namespace ui
