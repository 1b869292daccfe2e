#pragma once
// What the Qt tests of flowbench share: the program with every form created over an empty
// network, scripted dialogs and a fixed clock, and the steps the user takes on its forms.
#include <QListWidget>
#include <QStringList>
#include <QtTest>
#include <string>

#include "common/recording.h"
#include "flowbench/app/flowbench_forms.h"
#include "flowbench/forms/add_menu_form.h"
#include "flowbench/forms/link_addition_form.h"
#include "flowbench/forms/main_form.h"
#include "flowbench/forms/node_addition_form.h"
#include "ui/numeric_edit.h"

namespace flowbench_gui {

struct Program {
  flowbench::Network network;
  suite::RecordingDialogs dialogs;
  suite::FixedClock clock;
  flowbench::FlowbenchForms forms{network, dialogs, clock};
  flowbench::TFlowBenchForm& main = *forms.FlowBenchForm;

  // "&Load Data" on a sample node file; its link file lies beside it.
  void Load_Sample(const char* node_file = "pipes.nde") {
    dialogs.file_names.push_back(std::string(SUITE_SAMPLES_DIR) + "/" + node_file);
    main.LoadButton->click();
  }
};

// Types text into a field in place of what it holds, then leaves the field.
inline void Enter(ui::NumericEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
  field->Leave();
}

inline QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// Selects row `row` of a list as a click would.
inline void Pick(QListWidget* list, int row) {
  list->setCurrentRow(row);
  list->item(row)->setSelected(true);
}

}  // namespace flowbench_gui
