#pragma once
// The load form of locavant: the shared load form (ui/load_form.h) with the 300-node limit,
// circle points as extras for Euclidean data and kilometres for great-circle distances; demand
// nodes and candidate sites may also come from GIS point layers (GeoPackage, GeoJSON,
// Shapefile, CSV), with a choice of fields when their names are not recognised.
// "E&xit and Load Data" builds the problem. Every step is an engine call of
// locavant/problem/loading.h; the form only enables and shows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/gis/gis_types.h"
#include "locavant/problem/gis_layers.h"
#include "locavant/problem/loading.h"
#include "ui/load_form.h"

class QCheckBox;

namespace locavant {

struct FormContext;

class TLoadDataForm : public ui::LoadForm {
  Q_OBJECT

 public:
  explicit TLoadDataForm(FormContext& forms);

  QCheckBox* CycloneButton;
  QCheckBox* KMBox;

  void CycloneButtonClick();
  void KMBoxClick();

  // The choice of fields for a layer whose names are not recognised: by default the field
  // mapping form; false when the user cancelled. Tests may answer in its place.
  std::function<bool(const std::vector<suite::gis::LayerFields>& layers, const std::string& file,
                     std::string& layer, suite::gis::FieldNames& fields)>
      ChooseFields;

 protected:
  long Node_Limit() const override { return kMaxNodes; }
  SelectStatus Select_Demand(const std::string& path) override;
  SelectStatus Select_Extra(const std::string& path) override;
  SelectStatus Select_Distance(const std::string& path) override;
  suite::FileDialogRequest Demand_Request() const override;
  suite::FileDialogRequest Extra_Request() const override;
  bool Load() override;
  void Loaded() override;
  void Cancelled() override;
  void Form_Cleared() override;
  void Metric_Chosen(const FileKind& kind) override;
  void Demand_Accepted() override;
  void Weight_Changed() override;
  void Extra_Chosen(bool accepted) override;
  void Distance_Source_Chosen(bool compute) override;
  void Distance_File_Accepted(const std::string& path) override;

 private:
  // A GIS layer as a node file for the load steps; empty after a message or a cancelled choice.
  std::string Stage_Layer(const std::string& path);
  bool Choose_Fields(const std::vector<suite::gis::LayerFields>& layers, const std::string& file,
                     std::string& layer, suite::gis::FieldNames& fields);

  FormContext& forms_;
  std::unique_ptr<GisStaging> staging_;  // node files made from the layers of this load
  // The GIS files chosen, empty for node files: the problem is named for them.
  std::string demand_layer_file_, extra_layer_file_;
};

}  // namespace locavant
