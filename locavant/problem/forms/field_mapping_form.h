#pragma once
// The choice of fields for a GIS layer whose field names are not recognised: the layer of a
// file holding several, the coordinate columns of a CSV file, and the fields of the name, the
// two demands and the fixed cost. Every choice starts at what the common names found.
#include <QDialog>
#include <string>
#include <vector>

#include "common/gis/gis_types.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace locavant {

class TFieldMappingForm : public QDialog {
  Q_OBJECT

 public:
  TFieldMappingForm(const std::vector<suite::gis::LayerFields>& layers, const std::string& file,
                    QWidget* parent = nullptr);

  QComboBox* LayerBox;
  QComboBox* XField;
  QComboBox* YField;
  QCheckBox* LonLatBox;
  QComboBox* NameField;
  QComboBox* Demand1Field;
  QComboBox* Demand2Field;
  QComboBox* CostField;
  QLabel* CoordinateLabel;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // The chosen layer and fields (empty: none).
  std::string Layer() const;
  suite::gis::FieldNames Fields() const;

  void LayerBoxChange(int index);

 private:
  std::vector<suite::gis::LayerFields> layers_;
};

}  // namespace locavant
