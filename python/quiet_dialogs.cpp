/*
 * Joins the errors and warnings kept by quiet dialogs into the text that a refused Python call
 * raises.
 */
#include "python/quiet_dialogs.h"

#include "common/cli/command_line.h"

namespace locavant::python {

std::string Error_Text(const suite::cli::ToolDialogs& dialogs) {
  std::string text;
  for (const auto& m : dialogs.log)
    if (m.kind == suite::MessageKind::Error || m.kind == suite::MessageKind::Warning)
      text += (text.empty() ? "" : "\n") + suite::cli::Terminal_Text(m.text);
  // This is the fallback text when the log holds no error or warning.
  return text.empty() ? "the data could not be loaded" : text;
}

}  // namespace locavant::python
