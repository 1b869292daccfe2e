/*
 * Runs a tool's CLI11 parser over the arguments and maps the outcome to the suite's exit codes,
 * while commands report their own outcome through exit_code.
 */
#include "common/cli/command_line.h"

#include <exception>

namespace suite::cli {

Tool::Tool(const std::string& description, const std::string& name, std::ostream& o,
           std::ostream& e)
    : app(description, name), out(o), err(e), name_(name) {
  // Exactly one command per run; giving none or two is a parse error.
  app.require_subcommand(1);
}

int Tool::Run(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int k = 1; k < argc; ++k) args.emplace_back(argv[k]);
  return Run(args);
}

int Tool::Run(const std::vector<std::string>& args) {
  // Reset so that a second Run of the same Tool starts from success.
  exit_code = kExitOk;
  // CLI11 takes the arguments in reverse order.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help or the error and returns 0 for help, so help gives kExitOk and
    // every other parse error gives kExitUsage.
    return app.exit(e, out, err) == 0 ? kExitOk : kExitUsage;
  } catch (const std::exception& e) {
    err << name_ << ": " << e.what() << '\n';
    return kExitFatal;
  }
  return exit_code;
}

std::string Terminal_Text(const std::string& text) {
  std::string t = text;
  // Only '\r' is changed, so a "\r\n" pair becomes two line breaks.
  for (char& c : t)
    if (c == '\r') c = '\n';
  return t;
}

}  // namespace suite::cli
