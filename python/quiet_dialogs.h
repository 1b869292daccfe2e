#pragma once
// The tool's dialogs as the Python module uses them: nothing shown, every message kept for the
// result and for the text of a refusal.
#include <sstream>
#include <string>

#include "common/cli/tool_dialogs.h"

namespace locavant::python {

struct QuietDialogs {
  std::ostringstream shown;
  suite::cli::ToolDialogs dialogs{shown, shown, suite::cli::ToolDialogs::Show::Nothing};
};

// The error and warning messages of a refused load or run, as the tool prints them.
std::string Error_Text(const suite::cli::ToolDialogs& dialogs);

}  // namespace locavant::python
