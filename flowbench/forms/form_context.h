#pragma once
// What every flowbench form shares: the network, the interaction services, the hints switch and
// the navigation between forms.
#include "common/interaction.h"
#include "flowbench/forms/navigation.h"
#include "flowbench/network.h"

namespace ui {
class Hints;
class QtPrinter;
class QtProgress;
}  // namespace ui

namespace flowbench {

struct FormContext {
  Network& network;
  suite::Dialogs& dialogs;
  ui::QtProgress& progress;
  ui::QtPrinter& printer;
  suite::Clock& clock;
  ui::Hints& hints;
  Navigation& navigation;
};

}  // namespace flowbench
