/*
 * Adapts the shared load form to this program. It adds the circle-points and kilometre check
 * boxes, accepts GIS point layers as demand or extra files, and copies the user's choices into
 * forms_.problem. Stage_Layer handles a GIS file in three steps: it reads the file's layers, asks
 * for fields through ChooseFields when Needs_Field_Choice requires it, and has GisStaging turn the
 * layer into a node file. That node file's path then goes through the ordinary Select_*_File
 * checks. The staging object and the layer paths last for one load: a new demand file or
 * Form_Cleared resets them, and Load uses them to name the problem and record the coordinate
 * system.
 */
#include "locavant/problem/forms/load_data_form.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/gis/point_import.h"
#include "common/text_file.h"
#include "locavant/forms/form_context.h"
#include "locavant/problem/forms/field_mapping_form.h"

namespace locavant {

TLoadDataForm::TLoadDataForm(FormContext& forms)
    : LoadForm({"LOCAVANT Load Data Form", "#1e3a8a", 720, false}, forms.dialogs), forms_(forms) {
  CycloneButton = new QCheckBox(QStringLiteral("Generate Circle &Points as Extras"), this);
  CycloneButton->setObjectName(QStringLiteral("CycloneButton"));
  ExtraOptions->addWidget(CycloneButton);
  KMBox = new QCheckBox(QStringLiteral("Check to Use &Kilometers"), this);
  KMBox->setObjectName(QStringLiteral("KMBox"));
  DistanceOptions->addWidget(KMBox);
  // A replaceable hook. Stage_Layer calls it only when it is set, so without it a layer that needs
  // a field choice fails to stage.
  ChooseFields = [this](const std::vector<suite::gis::LayerFields>& layers, const std::string& file,
                        std::string& layer, suite::gis::FieldNames& fields) {
    return Choose_Fields(layers, file, layer, fields);
  };
  connect(CycloneButton, &QCheckBox::clicked, this, &TLoadDataForm::CycloneButtonClick);
  connect(KMBox, &QCheckBox::clicked, this, &TLoadDataForm::KMBoxClick);
  FormShow();
  Keep_Room_For_Later_Steps();
}

void TLoadDataForm::Form_Cleared() {
  Problem& p = forms_.problem;
  KMBox->setChecked(false);
  KMBox->hide();
  KMBox->setEnabled(false);
  p.USE_KILOMETERS = false;
  // Set together with USE_KILOMETERS; KMBoxClick switches between this value and the kilometre
  // one.
  p.EARTH_DIAMETER = 7918.0L;
  p.ASK_ABOUT_BORDER = true;
  p.BORDER_LOADED = false;
  p.BORDER_LIST.clear();
  CycloneButton->setChecked(false);
  CycloneButton->hide();
  CycloneButton->setEnabled(false);
  p.CIRCLE_POINTS = false;
  p.DEMAND_WEIGHT = 1;
  p.DATA_CRS.clear();
  // Dropping the staging object here keeps a later load from reading the coordinate system of an
  // earlier layer.
  staging_.reset();
  demand_layer_file_.clear();
  extra_layer_file_.clear();
  Reset_Problem(p);
}

suite::FileDialogRequest TLoadDataForm::Demand_Request() const {
  return With_Gis_Layers(LoadForm::Demand_Request(), "GIS Point Layers");
}

suite::FileDialogRequest TLoadDataForm::Extra_Request() const {
  return With_Gis_Layers(LoadForm::Extra_Request(), "GIS Point Layers");
}

bool TLoadDataForm::Choose_Fields(const std::vector<suite::gis::LayerFields>& layers,
                                  const std::string& file, std::string& layer,
                                  suite::gis::FieldNames& fields) {
  TFieldMappingForm form(layers, file, this);
  if (form.exec() != QDialog::Accepted) return false;
  layer = form.Layer();
  fields = form.Fields();
  return true;
}

std::string TLoadDataForm::Stage_Layer(const std::string& path) {
  std::vector<suite::gis::LayerFields> layers;
  std::string error;
  if (!suite::gis::Read_Layer_Fields(path, layers, error)) {
    forms_.dialogs.Error(error);
    return {};
  }
  std::string layer;
  suite::gis::FieldNames fields;
  // If the hook is absent or the dialog is cancelled, the empty path makes the caller report
  // Unreadable. When no choice is needed, `layer` and `fields` stay empty for Stage.
  if (Needs_Field_Choice(layers) &&
      !(ChooseFields && ChooseFields(layers, suite::Base_Name(path), layer, fields)))
    return {};
  // Created on the first layer and kept afterwards, because Load reads its Crs.
  if (!staging_) staging_ = std::make_unique<GisStaging>();
  char metric = choices_.metric;
  return staging_->Stage(path, layer, fields, kMaxNodes, metric, forms_.dialogs);
}

void TLoadDataForm::Metric_Chosen(const FileKind& kind) {
  Problem& p = forms_.problem;
  p.METRIC = kind.metric;
  p.DATA_EXT = kind.data_ext;
  // With metric 'N' the distances are not computed.
  if (kind.metric == 'N') p.COMPUTE_DISTANCES = false;
}

SelectStatus TLoadDataForm::Select_Demand(const std::string& path) {
  // A new demand file starts the layers of this load again.
  staging_.reset();
  demand_layer_file_.clear();
  extra_layer_file_.clear();
  // A plain file is checked as chosen. For a GIS file, the staged node file is checked in its
  // place.
  if (!suite::gis::Is_Gis_File(path)) return Select_Demand_File(choices_, path, forms_.dialogs);
  demand_layer_file_ = path;
  const std::string nodes = Stage_Layer(path);
  if (nodes.empty()) return SelectStatus::Unreadable;  // said why; another file may be chosen
  return Select_Demand_File(choices_, nodes, forms_.dialogs);
}

void TLoadDataForm::Demand_Accepted() {
  if (Circle_Points_Offered(choices_)) {
    CycloneButton->show();
    CycloneButton->setEnabled(true);
  }
}

void TLoadDataForm::Weight_Changed() {
  forms_.problem.DEMAND_WEIGHT = choices_.weight;
}

SelectStatus TLoadDataForm::Select_Extra(const std::string& path) {
  // A new extra file forgets the previous extra layer but keeps staging_ and the demand layer.
  extra_layer_file_.clear();
  if (!suite::gis::Is_Gis_File(path)) return Select_Extra_File(choices_, path, forms_.dialogs);
  extra_layer_file_ = path;
  const std::string nodes = Stage_Layer(path);
  if (nodes.empty()) return SelectStatus::Unreadable;
  return Select_Extra_File(choices_, nodes, forms_.dialogs);
}

void TLoadDataForm::Extra_Chosen(bool accepted) {
  // A rejected extra file leaves the circle points as they were. An accepted one turns them off,
  // since the two take the same place.
  if (!accepted) return;
  CycloneButton->setChecked(false);
  CycloneButton->hide();
  CycloneButton->setEnabled(false);
  choices_.circle_points = false;
  forms_.problem.CIRCLE_POINTS = false;
}

void TLoadDataForm::CycloneButtonClick() {
  choices_.circle_points = CycloneButton->isChecked();
  forms_.problem.CIRCLE_POINTS = choices_.circle_points;
  // Circle points take the place of an extra-site file.
  ExtraSites->setEnabled(!choices_.circle_points && choices_.demand.lines < kMaxNodes);
}

void TLoadDataForm::Distance_Source_Chosen(bool compute) {
  Problem& p = forms_.problem;
  p.COMPUTE_DISTANCES = compute;
  if (compute) {
    p.DIST_FILE_NAME.clear();
    // The kilometre box appears only for the 'G' metric, and only when distances are computed.
    if (choices_.metric == 'G') {
      KMBox->show();
      KMBox->setEnabled(true);
    }
  } else {
    KMBox->hide();
    KMBox->setEnabled(false);
  }
}

void TLoadDataForm::KMBoxClick() {
  Set_Kilometers(choices_, KMBox->isChecked(), forms_.dialogs);
  forms_.problem.USE_KILOMETERS = choices_.kilometers;
  // The unit flag and the diameter always change together.
  forms_.problem.EARTH_DIAMETER = choices_.kilometers ? 12742.81128L : 7918.0L;
}

SelectStatus TLoadDataForm::Select_Distance(const std::string& path) {
  return Select_Distance_File(choices_, path, forms_.dialogs);
}

void TLoadDataForm::Distance_File_Accepted(const std::string& path) {
  forms_.problem.DIST_FILE_NAME = suite::Base_Name(path);
}

bool TLoadDataForm::Load() {
  Problem& p = forms_.problem;
  // Only Failed stops the load; any other status goes on.
  if (Load_Data(p, choices_, forms_.dialogs) == LoadStatus::Failed) return false;
  // The problem is named for the files chosen, and the coordinate system of the layers goes
  // with the data to the export of the results.
  if (!demand_layer_file_.empty()) p.MAIN_FILE_NAME = suite::Base_Name(demand_layer_file_);
  // The extra name is taken from the layer only when an extra file is part of the choices.
  if (choices_.extra && !extra_layer_file_.empty())
    p.EXTRA_FILE_NAME = suite::Base_Name(extra_layer_file_);
  // Empty unless the demand came from a staged layer.
  p.DATA_CRS = !demand_layer_file_.empty() && staging_ ? staging_->Crs() : std::string();
  return true;
}

void TLoadDataForm::Loaded() {
  Problem& p = forms_.problem;
  Navigation& nav = forms_.navigation;
  // A new data set makes the earlier coverage, cost-per-mile setting, runs and results invalid,
  // and opens parameters and data views.
  nav.Forget_Coverage();
  p.COST_PER_MILE_SET = false;
  nav.Enable_Runs(false);
  nav.Enable_Results(false);
  nav.Enable_Parameters(true);
  nav.Enable_Data_Views(true);
  hide();
  nav.Show_Main_Menu();
}

void TLoadDataForm::Cancelled() {
  hide();
  Navigation& nav = forms_.navigation;
  nav.Show_Main_Menu();
  // Leaves the data views as they were, but turns off parameters, runs and results.
  nav.Enable_Parameters(false);
  nav.Enable_Runs(false);
  nav.Enable_Results(false);
}

}  // namespace locavant
