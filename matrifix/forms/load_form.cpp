#include "matrifix/forms/load_form.h"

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

#include "common/text_file.h"
#include "matrifix/forms/form_context.h"

namespace matrifix {

namespace {

void Uncheck(QButtonGroup* group) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

void Show(QLabel* label, const std::string& text) {
  label->setText(QString::fromStdString(text));
  label->setVisible(!text.empty());
}

std::string FileToRead(const std::string& path) {
  return "File to Read = " + suite::BaseName(path);
}

}  // namespace

TLoadDataForm::TLoadDataForm(FormContext& context) : StepForm(nullptr), context_(context) {
  setObjectName(QStringLiteral("LoadDataForm"));
  setWindowTitle(QStringLiteral("MATRIFIX Load Data Form"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(20, 18, 20, 16);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(10);
  grid->setColumnStretch(1, 1);
  int row = 0;
  // A control in the left column with its instruction on the right (none when empty).
  const auto place = [&](QWidget* w, const char* name, const char* instruction) {
    w->setObjectName(QString::fromLatin1(name));
    grid->addWidget(w, row, 0);
    if (*instruction) {
      auto* l = new QLabel(QString::fromUtf8(instruction), this);
      l->setStyleSheet(QStringLiteral("color: #155e75;"));
      grid->addWidget(l, row, 1);
    }
    ++row;
  };
  // Two info labels on a row of their own.
  const auto info_row = [&](QLabel*& a, const char* a_name, QLabel*& b, const char* b_name) {
    auto* line = new QHBoxLayout;
    for (auto [label, name] : {std::pair{&a, a_name}, std::pair{&b, b_name}}) {
      *label = new QLabel(this);
      (*label)->setObjectName(QString::fromLatin1(name));
      (*label)->setStyleSheet(QStringLiteral("color: #047857;"));
      line->addWidget(*label);
      line->addSpacing(16);
    }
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
    metrics->addWidget(b, id / 2, id % 2);
    MetricButtons->addButton(b, id++);
  }
  place(DistanceMetric, "DistanceMetric", "Begin by specifying the distance metric");
  place(SpecifyDemand = new QPushButton(QStringLiteral("Specify &Demand File"), this),
        "SpecifyDemand", "Then specify the demand file name");
  info_row(DemandFileLabel, "DemandFileLabel", DemandCountLabel, "DemandCountLabel");
  PercentDem1 = new QScrollBar(Qt::Horizontal, this);
  PercentDem1->setRange(0, 100);
  PercentDem1->setPageStep(10);
  place(PercentDem1, "PercentDem1", "");
  WeightLabel = new QLabel(this);
  WeightLabel->setObjectName(QStringLiteral("WeightLabel"));
  grid->addWidget(WeightLabel, row - 1, 1);
  place(ExtraSites = new QPushButton(QStringLiteral("Specify Candidate &Sites"), this),
        "ExtraSites", "Then specify additional candidate sites if desired");
  info_row(ExtraFileLabel, "ExtraFileLabel", ExtraCountLabel, "ExtraCountLabel");

  DistFileCreation = new QGroupBox(QStringLiteral("Dist. File Creation"), this);
  DistFileButtons = new QButtonGroup(this);
  auto* source = new QHBoxLayout(DistFileCreation);
  ComputeDistances = new QRadioButton(QStringLiteral("C&ompute Distances"), DistFileCreation);
  ComputeDistances->setObjectName(QStringLiteral("ComputeDistances"));
  ReadDistanceFile = new QRadioButton(QStringLiteral("&Read Distance File"), DistFileCreation);
  ReadDistanceFile->setObjectName(QStringLiteral("ReadDistanceFile"));
  for (QRadioButton* b : {ComputeDistances, ReadDistanceFile}) {
    DistFileButtons->addButton(b, DistFileButtons->buttons().size());
    source->addWidget(b);
  }
  place(DistFileCreation, "DistFileCreation", "Then specify how distances will be obtained");
  place(SpecifyDistanceFile = new QPushButton(QStringLiteral("Specify D&istance File"), this),
        "SpecifyDistanceFile", "Next specify the name of the distance file");
  DistFileLabel = new QLabel(this);
  DistFileLabel->setObjectName(QStringLiteral("DistFileLabel"));
  DistFileLabel->setStyleSheet(QStringLiteral("color: #047857;"));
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
  SampleDemandData->setFixedHeight(SampleDemandData->fontMetrics().lineSpacing() * 2 + 16);
  grid->addWidget(SampleDemandData, row++, 0, 1, 2);
  setMinimumWidth(700);

  connect(MetricButtons, &QButtonGroup::idClicked, this, &TLoadDataForm::DistanceMetricClick);
  connect(SpecifyDemand, &QPushButton::clicked, this, &TLoadDataForm::SpecifyDemandClick);
  connect(PercentDem1, &QScrollBar::valueChanged, this, &TLoadDataForm::PercentDem1Change);
  connect(ExtraSites, &QPushButton::clicked, this, &TLoadDataForm::ExtraSitesClick);
  connect(DistFileButtons, &QButtonGroup::idClicked, this, &TLoadDataForm::DistFileCreationClick);
  connect(SpecifyDistanceFile, &QPushButton::clicked, this,
          &TLoadDataForm::SpecifyDistanceFileClick);
  connect(ExitAndLoadData, &QPushButton::clicked, this, &TLoadDataForm::ExitAndLoadDataClick);
  connect(CancelButton, &QPushButton::clicked, this, &TLoadDataForm::CancelButtonClick);
  FormShow();
}

void TLoadDataForm::On_Show() {
  FormShow();
}

bool TLoadDataForm::On_Close_Box() {
  CancelButtonClick();
  return true;
}

void TLoadDataForm::FormShow() {
  // Every visit starts again and discards the matrix held so far.
  choices_ = LoadChoices{};
  Free_Matrix(context_.state);
  context_.state.MATRIX_SAVED = true;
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
    const QSignalBlocker block(PercentDem1);
    PercentDem1->setValue(100);
  }
  PercentDem1->setEnabled(false);
  WeightLabel->setText(QString::fromStdString(suite::Weight_Label(1.0)));
  WeightLabel->hide();
  Uncheck(DistFileButtons);
  DistFileCreation->setEnabled(false);
}

void TLoadDataForm::DistanceMetricClick(int index) {
  const auto kinds = suite::File_Kinds();
  if (index < 0 || index >= static_cast<int>(kinds.size())) return;
  suite::Choose_Metric(choices_, kinds[index].metric);
  SpecifyDemand->setEnabled(true);
  DistanceMetric->setEnabled(false);
}

void TLoadDataForm::ClearDistanceSource() {
  Uncheck(DistFileButtons);
  choices_.distance_file.clear();
  Show(DistFileLabel, "");
}

void TLoadDataForm::ShowFirstLines() {
  QStringList lines{QStringLiteral("Line 1 (Dem. Node File) = ") +
                    QString::fromStdString(choices_.demand.first_line)};
  if (choices_.extra)
    lines << QStringLiteral("Line 1 (Cand Site File) = ") +
                 QString::fromStdString(choices_.extra->first_line);
  SampleDemandData->setPlainText(lines.join(QLatin1Char('\n')));
}

void TLoadDataForm::EnableDistanceSource() {
  if (choices_.metric != 'N') {
    DistFileCreation->setEnabled(true);
    return;
  }
  DistFileCreation->setEnabled(false);
  ReadDistanceFile->setChecked(true);
  DistFileCreationClick(1);
}

void TLoadDataForm::SpecifyDemandClick() {
  choices_.demand = suite::NodeFileInfo{};
  choices_.extra.reset();
  choices_.distance_file.clear();
  for (QLabel* l :
       {DemandFileLabel, DemandCountLabel, ExtraFileLabel, ExtraCountLabel, DistFileLabel})
    Show(l, "");
  ExitAndLoadData->setEnabled(false);

  const auto name =
      suite::ChooseExistingFile(context_.dialogs, suite::Demand_File_Request(choices_.metric));
  const SelectStatus status =
      name ? Select_Demand_File(choices_, *name, context_.dialogs) : SelectStatus::Unreadable;
  if (status != SelectStatus::Accepted) {
    const auto lines = status == SelectStatus::Refused
                           ? suite::Count_Lines(*name, kMaxMatrixNodes + 1)
                           : std::nullopt;
    if (lines && *lines > kMaxMatrixNodes) {
      CancelButtonClick();  // too many nodes: back to the main menu
      return;
    }
    choices_.demand = suite::NodeFileInfo{};
    ClearDistanceSource();
    DistFileCreation->setEnabled(false);
    for (QPushButton* b : {ExtraSites, SpecifyDistanceFile, ExitAndLoadData}) b->setEnabled(false);
    SampleDemandData->clear();
    return;
  }
  ShowFirstLines();
  SampleDemandData->show();
  Show(DemandFileLabel, FileToRead(*name));
  Show(DemandCountLabel, suite::Node_Count_Label(choices_.demand));
  EnableDistanceSource();
  PercentDem1->setEnabled(true);
  WeightLabel->show();
  ExtraSites->setEnabled(choices_.demand.lines < kMaxMatrixNodes);
  SpecifyDemand->setEnabled(false);
}

void TLoadDataForm::PercentDem1Change(int position) {
  choices_.weight = position / 100.0;
  WeightLabel->setText(QString::fromStdString(suite::Weight_Label(choices_.weight)));
}

void TLoadDataForm::ExtraSitesClick() {
  const auto name =
      suite::ChooseExistingFile(context_.dialogs, suite::Extra_File_Request(choices_.metric));
  if (!name || Select_Extra_File(choices_, *name, context_.dialogs) != SelectStatus::Accepted) {
    suite::Drop_Extra_File(choices_);
    Show(ExtraFileLabel, "");
    Show(ExtraCountLabel, "");
  } else {
    Show(ExtraFileLabel, FileToRead(*name));
    Show(ExtraCountLabel, suite::Node_Count_Label(*choices_.extra));
  }
  ShowFirstLines();
  ClearDistanceSource();
  SpecifyDistanceFile->setEnabled(false);
  ExitAndLoadData->setEnabled(false);
  ExtraSites->setEnabled(true);
  EnableDistanceSource();
}

void TLoadDataForm::DistFileCreationClick(int index) {
  const bool compute = index == 0;
  choices_.compute_distances = compute;
  ExitAndLoadData->setEnabled(compute);
  SpecifyDistanceFile->setEnabled(!compute);
  if (compute) {
    choices_.distance_file.clear();
    Show(DistFileLabel, "");
  }
}

void TLoadDataForm::SpecifyDistanceFileClick() {
  const auto name =
      suite::ChooseExistingFile(context_.dialogs, suite::Distance_File_Request(choices_.metric));
  if (name) {
    Show(DistFileLabel, FileToRead(*name));
    if (Select_Distance_File(choices_, *name, context_.dialogs) == SelectStatus::Accepted) {
      ExitAndLoadData->setEnabled(true);
      ExtraSites->setEnabled(false);
      return;
    }
  }
  // Network data have no other source of distances: the user may always choose another file.
  ExitAndLoadData->setEnabled(false);
  ClearDistanceSource();
  if (choices_.metric == 'N') ReadDistanceFile->setChecked(true);
  SpecifyDistanceFile->setEnabled(choices_.metric == 'N');
}

void TLoadDataForm::ExitAndLoadDataClick() {
  if (!suite::Ready_To_Load(choices_)) return;
  MatrixState& s = context_.state;
  if (Load_Matrix(s, choices_, context_.dialogs) == LoadStatus::Failed) {
    // The message is shown: another file may be chosen on this form.
    SpecifyDemand->setEnabled(true);
    ExitAndLoadData->setEnabled(false);
    return;
  }
  if (choices_.compute_distances) Offer_To_Save_Loaded(s, context_.dialogs);
  s.MATRIX_SAVED = true;
  context_.navigation.Enable_Matrix_Steps(true);
  Back_To_Menu(this, context_.navigation);
}

void TLoadDataForm::CancelButtonClick() {
  context_.navigation.Enable_Matrix_Steps(Data_Loaded(context_.state));
  Back_To_Menu(this, context_.navigation);
}

}  // namespace matrifix
