#pragma once
// What the Qt tests of the locavant forms share: the program with every form created over a
// problem, scripted dialogs and a fixed clock, and the steps that walk its forms the way the
// user does.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QtTest>
#include <string>

#include "common/recording.h"
#include "common/wait_clock.h"
#include "locavant/app/form_registry.h"
#include "locavant/problem/forms/load_data_form.h"
#include "locavant/shell/forms/main_form.h"
#include "locavant/shell/forms/parameter_form.h"
#include "locavant/shell/forms/run_models_form.h"
#include "ui/numeric_edit.h"

namespace gui_test {

// Items of the run form's model list in list order.
enum Model { kCovering, kMedian, kFixed, kSetCover, kCenter, kPartialCover, kPartialCenter, kIlm };

// Messages and questions that keep the user `answer_seconds` on the fixed clock before they are
// answered (none by default), passed on to the recording dialogs.
class SlowAnswers final : public suite::Dialogs {
 public:
  SlowAnswers(suite::Dialogs& inner, suite::FixedClock& clock) : inner_(inner), clock_(clock) {}
  double answer_seconds = 0;

  void Message(suite::MessageKind kind, const std::string& text) override {
    inner_.Message(kind, text);
    clock_.now += answer_seconds;
  }
  bool Ask_Yes_No(suite::MessageKind kind, const std::string& text) override {
    clock_.now += answer_seconds;
    return inner_.Ask_Yes_No(kind, text);
  }
  bool Ask_Ok_Cancel(suite::MessageKind kind, const std::string& text) override {
    clock_.now += answer_seconds;
    return inner_.Ask_Ok_Cancel(kind, text);
  }
  void Beep() override { inner_.Beep(); }
  std::optional<std::string> Open_File_Name(const suite::FileDialogRequest& request) override {
    return inner_.Open_File_Name(request);
  }
  std::optional<std::string> Save_File_Name(const suite::FileDialogRequest& request) override {
    return inner_.Save_File_Name(request);
  }

 private:
  suite::Dialogs& inner_;
  suite::FixedClock& clock_;
};

// The program as it starts: nothing shown, nothing loaded. Tests derive from it and add the
// forms they drive. As in the program, the forms read a clock that stands still while a message
// waits for its answer.
struct TestProgram {
  locavant::Problem problem;
  suite::RecordingDialogs dialogs;
  suite::FixedClock clock;
  SlowAnswers slow_answers{dialogs, clock};
  suite::WaitExcludingClock run_clock{clock};
  suite::WaitTimingDialogs timed_dialogs{slow_answers, run_clock};
  locavant::LocavantForms forms{problem, timed_dialogs, run_clock};
  locavant::TLocavantMain& main = *forms.LocavantMain;
  locavant::TRunModelsForm& run = *forms.RunModelsForm;

  // "&Load Data": metric (button index of the load form), the demand file, distances computed,
  // then "E&xit and Load Data" with the save question answered No.
  void Load_Computed(const std::string& file, int metric = 0) {
    locavant::TLoadDataForm& load = *forms.LoadDataForm;
    main.LoadDataClick();
    load.MetricButtons->button(metric)->click();
    dialogs.file_names.push_back(file);
    load.SpecifyDemand->click();
    load.ComputeDistances->click();
    dialogs.answers.push_back(false);  // "Do you want to save distances?"
    load.ExitAndLoadData->click();
  }

  // "&Set Parameters" with both values typed and left; "Done" is not pressed.
  void SetParameters(const char* coverage, const char* cost) {
    locavant::TParameterForm& params = *forms.ParameterForm;
    main.SetParametersClick();
    params.CovDist->setFocus();
    QTest::keyClicks(params.CovDist, coverage);
    params.CovDist->Leave();
    QTest::keyClicks(params.CostPerMile, cost);
    params.CostPerMile->Leave();
  }

  // "&Run Models" on the main menu, then the model and, when given, the algorithm.
  void Choose(int model, int algorithm = -1) {
    main.RunModelsClick();
    QVERIFY(run.isVisible());
    run.ProblemSelector->Item(model)->click();
    if (algorithm >= 0) run.CoveringAlg->Item(algorithm)->click();
  }
};

// Types text into a numeric field in place of what it holds, then leaves the field.
inline void Enter(ui::NumericEdit* field, const QString& text) {
  field->selectAll();
  QTest::keyClicks(field, text);
  field->Leave();
}

inline QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// The path of a sample data file.
inline std::string Sample(const char* name) {
  return std::string(SUITE_SAMPLES_DIR) + "/" + name;
}

// The town sample loaded, coverage 20 and cost 1 set, "Done and Run" pressed: the run form is
// next. The dialog log starts empty.
struct CityProgram : TestProgram {
  CityProgram() {
    main.show();
    Load_Computed(Sample("city25.euc"));
    SetParameters("20", "1");
    forms.ParameterForm->DoneAndRun->click();
    dialogs.log.clear();
  }
};

// The island sample after a five-median run by exchange: every form has something to show. The
// dialog log starts empty.
struct IslandRunDone : TestProgram {
  IslandRunDone() {
    main.show();
    Load_Computed(Sample("island36.euc"));
    SetParameters("20", "1");
    forms.ParameterForm->DoneAndRun->click();
    Choose(kMedian, 1);
    Enter(run.NumbInput, "5");
    run.Execute->click();
    dialogs.log.clear();
  }
};

}  // namespace gui_test
