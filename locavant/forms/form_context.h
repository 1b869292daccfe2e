#pragma once
// What every locavant form shares: the problem, the interaction services, the hints switch and
// the navigation to the other forms.
#include "common/interaction.h"
#include "locavant/forms/navigation.h"
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"
#include "ui/hints.h"
#include "ui/qt_progress.h"
#include "ui/text_printer.h"

namespace locavant {

struct FormContext {
  FormContext(Problem& problem_in, suite::Dialogs& dialogs_in, suite::Clock& clock_in,
              Navigation& navigation_in)
      : problem(problem_in),
        dialogs(dialogs_in),
        clock(clock_in),
        printer(dialogs_in),
        navigation(navigation_in) {}
  FormContext(const FormContext&) = delete;
  FormContext& operator=(const FormContext&) = delete;

  Problem& problem;
  suite::Dialogs& dialogs;
  suite::Clock& clock;
  ui::QtProgress progress;
  ui::QtPrinter printer;
  ui::Hints hints;
  Navigation& navigation;
  // The genetic algorithm's progress form, when it is part of the build.
  GeneticDisplay* genetic = nullptr;
  RunContext Context() { return {dialogs, progress, clock, genetic}; }
};

}  // namespace locavant
