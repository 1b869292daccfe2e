#pragma once
// The matrifix program over scripted dialogs, for the Qt tests and the screenshot tour.
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <string>

#include "common/recording.h"
#include "matrifix/app/matrifix_forms.h"
#include "matrifix/forms/load_form.h"
#include "matrifix/forms/main_form.h"
#include "ui/numeric_edit.h"

namespace matrifix_test {

inline const std::string kSamples = SUITE_SAMPLES_DIR;

struct Program {
  matrifix::MatrixState state;
  suite::RecordingDialogs dialogs;
  matrifix::MatrifixForms forms{state, dialogs};
  matrifix::TMatrifixMain& main = *forms.MatrifixMain;
  matrifix::TLoadDataForm& load = *forms.LoadDataForm;

  // "&Load Data" with the network sample: metric Network, the demand file and its distance
  // file, then "E&xit and Load Data".
  void Load_Network() {
    main.LoadDataClick();
    load.MetricButtons->button(3)->click();
    dialogs.file_names.push_back(kSamples + "/roads8.net");
    load.SpecifyDemand->click();
    dialogs.file_names.push_back(kSamples + "/roads8.ned");
    load.SpecifyDistanceFile->click();
    load.ExitAndLoadData->click();
  }
};

// Types text into a numeric field in place of what it holds, then leaves the field.
inline void Enter(ui::NumericEdit* field, const QString& text) {
  field->selectAll();
  QTest::keyClicks(field, text);
  field->Leave();
}

}  // namespace matrifix_test
