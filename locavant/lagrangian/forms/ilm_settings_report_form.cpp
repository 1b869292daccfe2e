/*
 * Builds the integrated model's read-only Lagrangian report form over the report rows, with a
 * disabled, checked upper-bounding box and the multiplier labels added beneath. On each activation
 * it passes the held problem to Activate_Ilm_Settings and then checks the box again, so it shows
 * as checked whatever that call did.
 */
#include "locavant/lagrangian/forms/ilm_settings_report_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "locavant/forms/form_context.h"
#include "locavant/lagrangian/forms/ilm_rows.h"

namespace locavant {

TShowKovexLagSettings::TShowKovexLagSettings(FormContext& forms)
    : SettingsForm(forms, {"TShowKovexLagSettings", "ShowKovexLagSettings", Ilm_Report_Rows(),
                           "KOVEX LAGRANGIAN Settings CANNOT be CHANGED from this Form",
                           "Restore Default &Values", nullptr}) {
  setStyleSheet("QWidget#TShowKovexLagSettings { background: white; }");
  UpperBounding = new QCheckBox("&Do Lagrangian Upper Bounding?", this);
  UpperBounding->setObjectName("UpperBounding");
  UpperBounding->setChecked(true);
  UpperBounding->setEnabled(false);
  // Inserting at count() - 1 puts the box before the layout's last item rather than after it.
  layout_->insertWidget(layout_->count() - 1, UpperBounding);
  Add_Ilm_Multiplier_Labels(layout_, this);
  PrintButton->setText("&/ Print Form /");
}

void TShowKovexLagSettings::On_Activate() {
  Activate_Ilm_Settings(forms_.problem);
  UpperBounding->setChecked(true);
}

}  // namespace locavant
