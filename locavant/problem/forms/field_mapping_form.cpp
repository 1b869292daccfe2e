/*
 * Builds a modal dialog in which the user picks, for one layer of a GIS file, the fields that
 * supply the name, the two demands, the fixed cost and, when the layer has no point geometry, the
 * X and Y coordinates. The constructor keeps its own copy of the layers, lists their names in
 * LayerBox and fills the field boxes for the first layer; each later layer change refills every
 * field box from that layer's field list, starting at what `found` recorded for it. Once the
 * dialog is accepted, Layer and Fields read the boxes back, and the "(none)" entry reads back as
 * an empty name.
 */
#include "locavant/problem/forms/field_mapping_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/named_widgets.h"

namespace locavant {

namespace {

// The first entry of every field box; Chosen turns its index 0 back into an empty name, so this
// text is never returned as a field.
const QString kNoField = QStringLiteral("(none)");

QComboBox* Field_Box(QWidget* owner, const char* name) {
  return ui::Named(new QComboBox(owner), name);
}

// The layer's fields with "(none)" first, set to `chosen` when it is one of them.
void Fill(QComboBox* box, const std::vector<std::string>& fields, const std::string& chosen) {
  box->clear();
  box->addItem(kNoField);
  for (const std::string& f : fields) box->addItem(QString::fromStdString(f));
  // An empty `chosen`, or one that findText cannot find (-1), falls back to index 0. Example:
  // fields {"ID","POP"} with chosen "POP" selects index 2, because "(none)" takes index 0.
  const int at = chosen.empty() ? 0 : box->findText(QString::fromStdString(chosen));
  box->setCurrentIndex(at < 0 ? 0 : at);
}

std::string Chosen(const QComboBox* box) {
  // Index 0 is "(none)" and -1 is an empty box; both give the empty string.
  return box->currentIndex() <= 0 ? std::string() : box->currentText().toStdString();
}

}  // namespace

TFieldMappingForm::TFieldMappingForm(const std::vector<suite::gis::LayerFields>& layers,
                                     const std::string& file, QWidget* parent)
    : QDialog(parent), layers_(layers) {
  setObjectName(QStringLiteral("FieldMappingForm"));
  setWindowTitle(QStringLiteral("LOCAVANT Choose Layer Fields"));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  column->addWidget(ui::Named_Label(this, "FileLabel",
                                    ("Choose the fields of the nodes in [" + file + "]").c_str()));
  auto* form = new QFormLayout;
  LayerBox = Field_Box(this, "LayerBox");
  for (const auto& l : layers_) LayerBox->addItem(QString::fromStdString(l.name));
  form->addRow(QStringLiteral("&Layer"), LayerBox);
  CoordinateLabel = ui::Named_Label(this, "CoordinateLabel", "Coordinates from the geometry");
  form->addRow(QStringLiteral("Coordinates"), CoordinateLabel);
  XField = Field_Box(this, "XField");
  YField = Field_Box(this, "YField");
  form->addRow(QStringLiteral("&X (or longitude)"), XField);
  form->addRow(QStringLiteral("&Y (or latitude)"), YField);
  LonLatBox =
      ui::Named_Check(this, "LonLatBox", "X and Y hold longitude and latitude (&great circle)");
  form->addRow(QString(), LonLatBox);
  NameField = Field_Box(this, "NameField");
  Demand1Field = Field_Box(this, "Demand1Field");
  Demand2Field = Field_Box(this, "Demand2Field");
  CostField = Field_Box(this, "CostField");
  form->addRow(QStringLiteral("&Name"), NameField);
  form->addRow(QStringLiteral("Demand &1"), Demand1Field);
  form->addRow(QStringLiteral("Demand &2 (none: demand 1)"), Demand2Field);
  form->addRow(QStringLiteral("&Fixed Cost"), CostField);
  column->addLayout(form);
  auto* buttons = new QDialogButtonBox(this);
  OkButton = ui::Named(buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole),
                       "OkButton");
  CancelButton = ui::Named(
      buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole), "CancelButton");
  OkButton->setDefault(true);
  column->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Adding the layer names above already moved LayerBox to index 0 before this connection existed,
  // so the first layer is filled by the explicit call below.
  connect(LayerBox, &QComboBox::currentIndexChanged, this, &TFieldMappingForm::LayerBoxChange);
  LayerBoxChange(0);
}

void TFieldMappingForm::LayerBoxChange(int index) {
  // Rejects the -1 sent when the box is emptied and any index past the layers. With no layers at
  // all, the field boxes stay empty.
  if (index < 0 || index >= static_cast<int>(layers_.size())) return;
  const suite::gis::LayerFields& l = layers_[static_cast<std::size_t>(index)];
  for (auto [box, chosen] :
       {std::pair{NameField, &l.found.name}, std::pair{Demand1Field, &l.found.demand1},
        std::pair{Demand2Field, &l.found.demand2}, std::pair{CostField, &l.found.fixed_cost}})
    Fill(box, l.fields, *chosen);
  // Columns hold the coordinates only where the layer has no point geometry.
  const bool columns = !l.point_geometry;
  // For a point layer, X and Y hold only "(none)", so Fields returns empty x and y.
  Fill(XField, columns ? l.fields : std::vector<std::string>{}, l.found.x);
  Fill(YField, columns ? l.fields : std::vector<std::string>{}, l.found.y);
  // The check box is still set from `found` when it is disabled, and Fields reads its state either
  // way.
  LonLatBox->setChecked(l.found.geographic_columns);
  for (QWidget* w : std::initializer_list<QWidget*>{XField, YField, LonLatBox})
    w->setEnabled(columns);
  CoordinateLabel->setText(columns ? QStringLiteral("Coordinates from two fields")
                                   : QStringLiteral("Coordinates from the geometry"));
}

// With no layers the box is empty, and so is the returned name.
std::string TFieldMappingForm::Layer() const {
  return LayerBox->currentText().toStdString();
}

suite::gis::FieldNames TFieldMappingForm::Fields() const {
  suite::gis::FieldNames f;
  f.x = Chosen(XField);
  f.y = Chosen(YField);
  f.geographic_columns = LonLatBox->isChecked();
  f.name = Chosen(NameField);
  f.demand1 = Chosen(Demand1Field);
  f.demand2 = Chosen(Demand2Field);
  f.fixed_cost = Chosen(CostField);
  return f;
}

}  // namespace locavant
