/*
 * Wraps a run so that its --json output becomes one flushed line. Capture diverts tool.out while
 * the run prints, then Run_As_Json_Line parses that text and adds the input and the exit code.
 */
#include "locavant/cli/json_lines.h"

#include <sstream>

namespace locavant::cli {

namespace {

// Sends the stream's output to a buffer while it lives.
class Capture {
 public:
  // The destructor restores the old buffer, including when run throws.
  explicit Capture(std::ostream& out) : out_(out), old_(out.rdbuf(buffer_.rdbuf())) {}
  ~Capture() { out_.rdbuf(old_); }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  std::string Text() const { return buffer_.str(); }

 private:
  std::ostream& out_;
  std::ostringstream buffer_;
  std::streambuf* old_;
};

}  // namespace

void Add_Json_Lines_Option(CLI::App& command, bool& json_lines) {
  command.add_flag("--json-lines", json_lines,
                   "print the --json object on one line, flushed (for batch runs)");
}

int Run_As_Json_Line(Tool& tool, const std::string& input, const std::function<int()>& run) {
  std::string printed;
  int code = kExitOk;
  {
    Capture capture(tool.out);
    code = run();
    printed = capture.Text();
  }
  // Parsing is done without exceptions, so text that is not a JSON object becomes an empty object.
  nlohmann::ordered_json line = nlohmann::ordered_json::parse(printed, nullptr, false);
  if (!line.is_object()) line = nlohmann::ordered_json::object();
  line["input"] = input;
  line["exit_code"] = code;
  tool.out << line.dump() << '\n' << std::flush;
  return code;
}

}  // namespace locavant::cli
