#include "locavant/problem/forms/load_data_form.h"

#include <QButtonGroup>
#include <QCheckBox>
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
#include "locavant/forms/form_context.h"

namespace locavant {

namespace {

void ClearGroup(QButtonGroup* group) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

QLabel* Instruction(const char* text, QWidget* parent) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setStyleSheet(QStringLiteral("color: #1e3a8a;"));
  return l;
}

QLabel* Info(const char* name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setStyleSheet(QStringLiteral("color: #047857;"));
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

QString FileToRead(const std::string& path) {
  return QStringLiteral("File to Read = ") + QString::fromStdString(suite::BaseName(path));
}

}  // namespace

TLoadDataForm::TLoadDataForm(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("LoadDataForm"));
  setWindowTitle(QStringLiteral("LOCAVANT Load Data Form"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(20, 18, 20, 16);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(10);
  grid->setColumnStretch(1, 1);
  int row = 0;

  DistanceMetric = new QGroupBox(QStringLiteral("Specify Distance Metric"), this);
  DistanceMetric->setObjectName(QStringLiteral("DistanceMetric"));
  MetricButtons = new QButtonGroup(this);
  auto* metric_grid = new QGridLayout(DistanceMetric);
  int id = 0;
  for (const FileKind& kind : File_Kinds()) {
    auto* b = new QRadioButton(QString::fromUtf8(kind.caption), DistanceMetric);
    b->setObjectName(QStringLiteral("Metric") + QLatin1Char(kind.metric));
    metric_grid->addWidget(b, id / 2, id % 2);
    MetricButtons->addButton(b, id++);
  }
  grid->addWidget(DistanceMetric, row, 0);
  grid->addWidget(Instruction("Begin by specifying the distance metric", this), row++, 1);

  SpecifyDemand = new QPushButton(QStringLiteral("Specify &Demand File"), this);
  SpecifyDemand->setObjectName(QStringLiteral("SpecifyDemand"));
  grid->addWidget(SpecifyDemand, row, 0);
  grid->addWidget(Instruction("Then specify the demand file name", this), row++, 1);
  DemandFileLabel = Info("DemandFileLabel", this);
  DemandCountLabel = Info("DemandCountLabel", this);
  auto* demand_info = new QHBoxLayout;
  demand_info->addWidget(DemandFileLabel);
  demand_info->addSpacing(16);
  demand_info->addWidget(DemandCountLabel);
  demand_info->addStretch();
  grid->addLayout(demand_info, row++, 0, 1, 2);

  PercentDem1 = new QScrollBar(Qt::Horizontal, this);
  PercentDem1->setObjectName(QStringLiteral("PercentDem1"));
  PercentDem1->setRange(0, 100);
  PercentDem1->setPageStep(10);
  PercentDem1->setValue(100);
  WeightLabel = new QLabel(QString::fromStdString(Weight_Label(1.0)), this);
  WeightLabel->setObjectName(QStringLiteral("WeightLabel"));
  grid->addWidget(PercentDem1, row, 0);
  grid->addWidget(WeightLabel, row++, 1);

  ExtraSites = new QPushButton(QStringLiteral("Specify Candidate &Sites"), this);
  ExtraSites->setObjectName(QStringLiteral("ExtraSites"));
  grid->addWidget(ExtraSites, row, 0);
  grid->addWidget(Instruction("Then specify additional candidate sites if desired", this), row++,
                  1);
  ExtraFileLabel = Info("ExtraFileLabel", this);
  ExtraCountLabel = Info("ExtraCountLabel", this);
  auto* extra_info = new QHBoxLayout;
  extra_info->addWidget(ExtraFileLabel);
  extra_info->addSpacing(16);
  extra_info->addWidget(ExtraCountLabel);
  extra_info->addStretch();
  grid->addLayout(extra_info, row++, 0, 1, 2);
  CycloneButton = new QCheckBox(QStringLiteral("Generate Circle &Points as Extras"), this);
  CycloneButton->setObjectName(QStringLiteral("CycloneButton"));
  grid->addWidget(CycloneButton, row++, 0);

  DistFileCreation = new QGroupBox(QStringLiteral("Dist. File Creation"), this);
  DistFileCreation->setObjectName(QStringLiteral("DistFileCreation"));
  DistFileButtons = new QButtonGroup(this);
  auto* source_row = new QHBoxLayout(DistFileCreation);
  ComputeDistances = new QRadioButton(QStringLiteral("C&ompute Distances"), DistFileCreation);
  ComputeDistances->setObjectName(QStringLiteral("ComputeDistances"));
  ReadDistanceFile = new QRadioButton(QStringLiteral("&Read Distance File"), DistFileCreation);
  ReadDistanceFile->setObjectName(QStringLiteral("ReadDistanceFile"));
  DistFileButtons->addButton(ComputeDistances, 0);
  DistFileButtons->addButton(ReadDistanceFile, 1);
  source_row->addWidget(ComputeDistances);
  source_row->addWidget(ReadDistanceFile);
  grid->addWidget(DistFileCreation, row, 0);
  grid->addWidget(Instruction("Then specify how distances will be obtained", this), row++, 1);
  KMBox = new QCheckBox(QStringLiteral("Check to Use &Kilometers"), this);
  KMBox->setObjectName(QStringLiteral("KMBox"));
  grid->addWidget(KMBox, row++, 0);

  SpecifyDistanceFile = new QPushButton(QStringLiteral("Specify D&istance File"), this);
  SpecifyDistanceFile->setObjectName(QStringLiteral("SpecifyDistanceFile"));
  grid->addWidget(SpecifyDistanceFile, row, 0);
  grid->addWidget(Instruction("Next specify the name of the distance file", this), row++, 1);
  DistFileLabel = Info("DistFileLabel", this);
  grid->addWidget(DistFileLabel, row++, 0, 1, 2);

  ExitAndLoadData = new QPushButton(QStringLiteral("E&xit and Load Data"), this);
  ExitAndLoadData->setObjectName(QStringLiteral("ExitAndLoadData"));
  ExitAndLoadData->setDefault(true);
  grid->addWidget(ExitAndLoadData, row, 0);
  grid->addWidget(Instruction("Finally click here to load the data", this), row++, 1);
  CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  grid->addWidget(CancelButton, row, 0);
  grid->addWidget(Instruction("Or ... Click here to cancel", this), row++, 1);

  SampleDemandData = new QPlainTextEdit(this);
  SampleDemandData->setObjectName(QStringLiteral("SampleDemandData"));
  SampleDemandData->setReadOnly(true);
  SampleDemandData->setLineWrapMode(QPlainTextEdit::NoWrap);
  SampleDemandData->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  SampleDemandData->setFixedHeight(SampleDemandData->fontMetrics().lineSpacing() * 2 + 16);
  grid->addWidget(SampleDemandData, row++, 0, 1, 2);
  setMinimumWidth(720);

  connect(MetricButtons, &QButtonGroup::idClicked, this, &TLoadDataForm::DistanceMetricClick);
  connect(SpecifyDemand, &QPushButton::clicked, this, &TLoadDataForm::SpecifyDemandClick);
  connect(PercentDem1, &QScrollBar::valueChanged, this, &TLoadDataForm::PercentDem1Change);
  connect(ExtraSites, &QPushButton::clicked, this, &TLoadDataForm::ExtraSitesClick);
  connect(CycloneButton, &QCheckBox::clicked, this, &TLoadDataForm::CycloneButtonClick);
  connect(DistFileButtons, &QButtonGroup::idClicked, this, &TLoadDataForm::DistFileCreationClick);
  connect(KMBox, &QCheckBox::clicked, this, &TLoadDataForm::KMBoxClick);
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

void TLoadDataForm::SetMemoLines(const QStringList& lines) {
  SampleDemandData->setPlainText(lines.join(QLatin1Char('\n')));
}

void TLoadDataForm::FormShow() {
  Problem& p = forms_.problem;
  choices_ = LoadChoices{};
  KMBox->setChecked(false);
  KMBox->hide();
  KMBox->setEnabled(false);
  p.USE_KILOMETERS = false;
  p.EARTH_DIAMETER = 7918.0L;
  p.ASK_ABOUT_BORDER = true;
  p.BORDER_LOADED = false;
  p.BORDER_LIST.clear();
  CycloneButton->setChecked(false);
  CycloneButton->hide();
  CycloneButton->setEnabled(false);
  p.CIRCLE_POINTS = false;
  DistanceMetric->setEnabled(true);
  ClearGroup(MetricButtons);
  for (QPushButton* b : {SpecifyDemand, ExtraSites, SpecifyDistanceFile, ExitAndLoadData})
    b->setEnabled(false);
  CancelButton->setEnabled(true);
  SampleDemandData->clear();
  SampleDemandData->hide();
  for (QLabel* l :
       {DemandFileLabel, DemandCountLabel, ExtraFileLabel, ExtraCountLabel, DistFileLabel}) {
    l->clear();
    l->hide();
  }
  {
    const QSignalBlocker block(PercentDem1);
    PercentDem1->setValue(100);
  }
  PercentDem1->setEnabled(false);
  // The label stays in view beside the bar, greyed with it until a demand file is chosen.
  WeightLabel->setText(QString::fromStdString(Weight_Label(1.0)));
  WeightLabel->setEnabled(false);
  p.DEMAND_WEIGHT = 1;
  ClearGroup(DistFileButtons);
  DistFileCreation->setEnabled(false);
  Reset_Problem(p);
}

void TLoadDataForm::DistanceMetricClick(int index) {
  const auto kinds = File_Kinds();
  if (index < 0 || index >= static_cast<int>(kinds.size())) return;
  const FileKind& kind = kinds[index];
  Choose_Metric(choices_, kind.metric);
  Problem& p = forms_.problem;
  p.METRIC = kind.metric;
  p.DATA_EXT = kind.data_ext;
  if (kind.metric == 'N') p.COMPUTE_DISTANCES = false;
  SpecifyDemand->setEnabled(true);
  DistanceMetric->setEnabled(false);
}

void TLoadDataForm::ClearDistanceSource() {
  ClearGroup(DistFileButtons);
  choices_.distance_file.clear();
  DistFileLabel->clear();
  DistFileLabel->hide();
}

void TLoadDataForm::SpecifyDemandClick() {
  choices_.demand = NodeFileInfo{};
  choices_.extra.reset();
  choices_.distance_file.clear();
  for (QLabel* l :
       {DemandFileLabel, DemandCountLabel, ExtraFileLabel, ExtraCountLabel, DistFileLabel}) {
    l->clear();
    l->hide();
  }
  ExitAndLoadData->setEnabled(false);

  const auto cancelled = [this] {
    choices_.demand = NodeFileInfo{};
    ClearDistanceSource();
    DistFileCreation->setEnabled(false);
    for (QPushButton* b : {ExtraSites, SpecifyDistanceFile, ExitAndLoadData}) b->setEnabled(false);
    SampleDemandData->clear();
  };
  const auto name = suite::ChooseExistingFile(forms_.dialogs, Demand_File_Request(choices_.metric));
  if (!name) {
    cancelled();
    return;
  }
  const SelectStatus status = Select_Demand_File(choices_, *name, forms_.dialogs);
  if (status != SelectStatus::Accepted) {
    const auto lines = Count_Lines(*name);
    if (status == SelectStatus::Refused && lines && *lines > kMaxNodes) {
      CancelButtonClick();
      return;
    }
    cancelled();
    return;
  }
  if (Circle_Points_Offered(choices_)) {
    CycloneButton->show();
    CycloneButton->setEnabled(true);
  }
  SetMemoLines({QStringLiteral("Line 1 (Dem. Node File) = ") +
                QString::fromStdString(choices_.demand.first_line)});
  SampleDemandData->show();
  DemandFileLabel->setText(FileToRead(*name));
  DemandFileLabel->show();
  DemandCountLabel->setText(QString::fromStdString(Node_Count_Label(choices_.demand)));
  DemandCountLabel->show();
  if (choices_.metric == 'N') {
    DistFileCreation->setEnabled(false);
    ReadDistanceFile->setChecked(true);
    DistFileCreationClick(1);
    forms_.problem.COMPUTE_DISTANCES = false;
  } else {
    DistFileCreation->setEnabled(true);
  }
  PercentDem1->setEnabled(true);
  WeightLabel->setEnabled(true);
  ExtraSites->setEnabled(choices_.demand.lines < kMaxNodes);
  SpecifyDemand->setEnabled(false);
}

void TLoadDataForm::PercentDem1Change(int position) {
  choices_.weight = position / 100.0;
  forms_.problem.DEMAND_WEIGHT = choices_.weight;
  WeightLabel->setText(QString::fromStdString(Weight_Label(choices_.weight)));
}

void TLoadDataForm::ExtraSitesClick() {
  const QString demand_line = QStringLiteral("Line 1 (Dem. Node File) = ") +
                              QString::fromStdString(choices_.demand.first_line);
  const auto drop_labels = [this] {
    ExtraFileLabel->clear();
    ExtraFileLabel->hide();
    ExtraCountLabel->clear();
    ExtraCountLabel->hide();
  };
  const auto name = suite::ChooseExistingFile(forms_.dialogs, Extra_File_Request(choices_.metric));
  if (!name) {
    Drop_Extra_File(choices_);
    drop_labels();
    SetMemoLines({demand_line});
  } else if (Select_Extra_File(choices_, *name, forms_.dialogs) != SelectStatus::Accepted) {
    Drop_Extra_File(choices_);
    drop_labels();
    SetMemoLines({demand_line});
  } else {
    SetMemoLines({demand_line, QStringLiteral("Line 1 (Cand Site File) = ") +
                                   QString::fromStdString(choices_.extra->first_line)});
    ExtraFileLabel->setText(FileToRead(*name));
    ExtraFileLabel->show();
    ExtraCountLabel->setText(QString::fromStdString(Node_Count_Label(*choices_.extra)));
    ExtraCountLabel->show();
    CycloneButton->setChecked(false);
    CycloneButton->hide();
    CycloneButton->setEnabled(false);
    choices_.circle_points = false;
    forms_.problem.CIRCLE_POINTS = false;
  }
  ClearDistanceSource();
  SpecifyDistanceFile->setEnabled(false);
  ExitAndLoadData->setEnabled(false);
  ExtraSites->setEnabled(true);
  if (choices_.metric == 'N') {
    DistFileCreation->setEnabled(false);
    ReadDistanceFile->setChecked(true);
    DistFileCreationClick(1);
  } else {
    DistFileCreation->setEnabled(true);
  }
}

void TLoadDataForm::CycloneButtonClick() {
  choices_.circle_points = CycloneButton->isChecked();
  forms_.problem.CIRCLE_POINTS = choices_.circle_points;
  // Circle points take the place of an extra-site file.
  ExtraSites->setEnabled(!choices_.circle_points && choices_.demand.lines < kMaxNodes);
}

void TLoadDataForm::DistFileCreationClick(int index) {
  Problem& p = forms_.problem;
  if (index == 0) {
    choices_.compute_distances = true;
    p.COMPUTE_DISTANCES = true;
    ExitAndLoadData->setEnabled(true);
    SpecifyDistanceFile->setEnabled(false);
    choices_.distance_file.clear();
    p.DIST_FILE_NAME.clear();
    DistFileLabel->hide();
    if (choices_.metric == 'G') {
      KMBox->show();
      KMBox->setEnabled(true);
    }
  } else {
    choices_.compute_distances = false;
    p.COMPUTE_DISTANCES = false;
    ExitAndLoadData->setEnabled(false);
    SpecifyDistanceFile->setEnabled(true);
    KMBox->hide();
    KMBox->setEnabled(false);
  }
}

void TLoadDataForm::KMBoxClick() {
  Set_Kilometers(choices_, KMBox->isChecked(), forms_.dialogs);
  forms_.problem.USE_KILOMETERS = choices_.kilometers;
  forms_.problem.EARTH_DIAMETER = choices_.kilometers ? 12742.81128L : 7918.0L;
}

void TLoadDataForm::SpecifyDistanceFileClick() {
  // Network data have no other source of distances: the user may always choose another file.
  const auto refuse = [this] {
    ExitAndLoadData->setEnabled(false);
    ClearDistanceSource();
    if (choices_.metric == 'N') {
      ReadDistanceFile->setChecked(true);
      SpecifyDistanceFile->setEnabled(true);
    } else {
      SpecifyDistanceFile->setEnabled(false);
    }
  };
  const auto name =
      suite::ChooseExistingFile(forms_.dialogs, Distance_File_Request(choices_.metric));
  if (!name) {
    refuse();
    return;
  }
  DistFileLabel->setText(FileToRead(*name));
  DistFileLabel->show();
  ExitAndLoadData->setEnabled(true);
  if (Select_Distance_File(choices_, *name, forms_.dialogs) != SelectStatus::Accepted) {
    refuse();
    return;
  }
  forms_.problem.DIST_FILE_NAME = suite::BaseName(*name);
  ExtraSites->setEnabled(false);
}

void TLoadDataForm::ExitAndLoadDataClick() {
  if (!Ready_To_Load(choices_)) return;
  Problem& p = forms_.problem;
  if (Load_Data(p, choices_, forms_.dialogs) == LoadStatus::Failed) {
    // The message is shown: another file may be chosen on this form.
    SpecifyDemand->setEnabled(true);
    ExitAndLoadData->setEnabled(false);
    return;
  }
  Navigation& nav = forms_.navigation;
  nav.Forget_Coverage();
  p.COST_PER_MILE_SET = false;
  nav.Enable_Runs(false);
  nav.Enable_Results(false);
  nav.Enable_Parameters(true);
  nav.Enable_Data_Views(true);
  hide();
  nav.Show_Main_Menu();
}

void TLoadDataForm::CancelButtonClick() {
  hide();
  Navigation& nav = forms_.navigation;
  nav.Show_Main_Menu();
  nav.Enable_Parameters(false);
  nav.Enable_Runs(false);
  nav.Enable_Results(false);
}

}  // namespace locavant
