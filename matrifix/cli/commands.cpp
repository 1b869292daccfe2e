/*
 * Defines the transform and set commands of matrifix-cli, which repeat the load, equation and cell
 * forms without windows. Both register the shared options through Add_Common_Options and, in their
 * callback, hand Run_Command a change step. Run_Command checks the output path, loads the matrix
 * through Load, applies the change, writes the result and sets the exit code, and with --json
 * prints a summary.
 */
#include "matrifix/cli/commands.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <memory>

#include "common/convert.h"
#include "common/text_file.h"
#include "matrifix/cell_change.h"
#include "matrifix/equations.h"
#include "matrifix/matrix_file.h"
#include "matrifix/matrix_loading.h"

namespace matrifix::cli {

namespace {

// What the load form offers, as options.
struct DataOptions {
  std::string metric;
  std::string demand;
  std::string extra;
  std::string distances;
  // Passed on as LoadChoices.weight, and kept within 0..1 by the check on --weight.
  double weight = 1.0;
};

struct CommonOptions {
  DataOptions data;
  std::string out;
  bool json = false;
};

void Add_Common_Options(CLI::App& c, CommonOptions& o) {
  c.add_option("--metric", o.data.metric, "euclidean|great-circle|manhattan|network (or E|G|M|N)")
      ->required();
  c.add_option("--demand", o.data.demand, "demand file")->required();
  c.add_option("--extra", o.data.extra, "file of extra candidate sites");
  c.add_option("--distances", o.data.distances, "distance file (required for network data)");
  c.add_option("--weight", o.data.weight, "weight W on demand set 1 (0..1, default 1)")
      ->check(CLI::Range(0.0, 1.0));
  c.add_option("--out", o.out, "distance file to write")->required();
  c.add_flag("--json", o.json, "print one JSON object instead of the messages");
}

// Walks suite::File_Kinds in order and matches either the full name at the same index in kNames or
// a single letter in either case; for example, "great-circle" gives kinds[1].metric. Returns 0
// when nothing matches, which Load turns into a validation error.
char Metric_Letter(const std::string& text) {
  static constexpr const char* kNames[] = {"euclidean", "great-circle", "manhattan", "network"};
  const auto kinds = suite::File_Kinds();
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const char letter = kinds[k].metric;
    if (text == kNames[k]) return letter;
    if (text.size() == 1 && std::toupper(static_cast<unsigned char>(text[0])) == letter)
      return letter;
  }
  return 0;
}

// Reports the fault as an error and returns false when Input_Path_Fault finds one.
bool Exists(const std::string& path, suite::Dialogs& dialogs) {
  const std::string fault = suite::cli::Input_Path_Fault(path);
  if (!fault.empty()) dialogs.Error(fault);
  return fault.empty();
}

// Loads the matrix through the load form's steps; kExitOk or kExitUnusableFile.
int Load(const DataOptions& o, MatrixState& s, suite::Dialogs& dialogs) {
  // Usage errors are thrown before any file is read, so a bad metric or missing network distance
  // file never reaches the loading steps.
  const char metric = Metric_Letter(o.metric);
  if (!metric) throw CLI::ValidationError("--metric", "unknown metric \"" + o.metric + "\"");
  if (metric == 'N' && o.distances.empty())
    throw CLI::ValidationError("--distances", "network data need a distance file");
  LoadChoices c;
  suite::Choose_Metric(c, metric);
  c.weight = o.weight;
  // The demand file must be accepted; any other status ends the load as an unusable file.
  if (!Exists(o.demand, dialogs) ||
      Select_Demand_File(c, o.demand, dialogs) != SelectStatus::Accepted)
    return kExitUnusableFile;
  // Too many total nodes drops the extra file, as the form does, and the load goes on.
  if (!o.extra.empty() && (!Exists(o.extra, dialogs) ||
                           Select_Extra_File(c, o.extra, dialogs) == SelectStatus::Unreadable))
    return kExitUnusableFile;
  // A distance file, when given, must be accepted whatever the metric.
  if (!o.distances.empty() &&
      (!Exists(o.distances, dialogs) ||
       Select_Distance_File(c, o.distances, dialogs) != SelectStatus::Accepted))
    return kExitUnusableFile;
  return Load_Matrix(s, c, dialogs) == LoadStatus::Loaded ? kExitOk : kExitUnusableFile;
}

// Splits "a,b,c" at the commas.
std::vector<std::string> Split(const std::string& text, char sep) {
  // Starts with one empty part, so "" gives one empty part, "a,,b" gives three with an empty
  // middle, and a trailing comma adds an empty last part.
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == sep)
      parts.emplace_back();
    else
      parts.back() += ch;
  }
  return parts;
}

// ROW=CONST,COEF,EXP into the equation table, with the equation form's ranges.
void Set_Equation(suite::EquationTable& table, const std::string& text) {
  // Without '=' the whole text is read as the row and values stays empty, which fails the count
  // check.
  const auto eq = text.find('=');
  const auto row = suite::Text_To_Int(text.substr(0, eq));
  const auto values =
      eq == std::string::npos ? std::vector<std::string>{} : Split(text.substr(eq + 1), ',');
  if (!row || *row < 0 || *row > 3 || values.size() != 3)
    throw CLI::ValidationError("--equation",
                               "expected ROW=CONST,COEF,EXP with ROW 0..3, got \"" + text + "\"");
  for (int k = 0; k < 3; ++k) {
    const auto v = suite::Text_To_Float(values[k]);
    if (!v) throw CLI::ValidationError("--equation", "Conversion Error: \"" + values[k] + "\"");
    // Row r and position k map to field r * 3 + k; "2=5,0.5,1" sets fields 6, 7 and 8.
    const int field = static_cast<int>(*row) * 3 + k;
    // A fault text returned for an out-of-range value becomes the error message.
    if (const auto fault = Set_Equation_Field(table, field, static_cast<double>(*v)))
      throw CLI::ValidationError("--equation", *fault);
  }
}

struct Cell {
  int r = 0, c = 0;
  Int32 value = 0;
};

// R,C=V with the cell form's ranges (1..n, 0..10000).
Cell Parse_Cell(const std::string& text, int n) {
  // Without '=' the value is absent and the cell is rejected; rows and columns are checked against
  // the loaded node count n.
  const auto eq = text.find('=');
  const auto rc = Split(text.substr(0, eq), ',');
  const auto r = rc.size() == 2 ? suite::Text_To_Int(rc[0]) : std::nullopt;
  const auto c = rc.size() == 2 ? suite::Text_To_Int(rc[1]) : std::nullopt;
  const auto v = eq == std::string::npos ? std::nullopt : suite::Text_To_Int(text.substr(eq + 1));
  // Accepts only a present value within low..high inclusive.
  const auto in = [](auto x, long long low, long long high) {
    return x && *x >= low && *x <= high;
  };
  if (!in(r, 1, n) || !in(c, 1, n) || !in(v, kCellValueLow, kCellValueHigh))
    throw CLI::ValidationError("--cell", "expected R,C=V with R and C in 1.." + std::to_string(n) +
                                             " and V in 0..10000, got \"" + text + "\"");
  return {static_cast<int>(*r), static_cast<int>(*c), static_cast<Int32>(*v)};
}

// Runs one command: load, change, write; prints JSON when asked.
template <typename Change>
void Run_Command(Tool& tool, const CommonOptions& o, const char* command, Change change) {
  // With --json the dialogs print nothing, and the messages reach the JSON through dialogs.log
  // instead.
  ToolDialogs dialogs(tool.out, tool.err,
                      o.json ? ToolDialogs::Show::Nothing : ToolDialogs::Show::Text);
  MatrixState s;
  const std::string out_fault = suite::cli::Output_Path_Fault(o.out);
  if (!out_fault.empty()) dialogs.Error(out_fault);
  // A bad output path skips loading altogether and gives kExitUnusableFile.
  int rc = out_fault.empty() ? Load(o.data, s, dialogs) : kExitUnusableFile;
  bool written = false;
  if (rc == kExitOk) {
    // A change that returns false is fatal, while a failed write after a good change counts as an
    // unusable file.
    rc = change(s, dialogs) ? kExitOk : kExitFatal;
    if (rc == kExitOk) {
      written = Write_And_Report(s, o.out, dialogs);
      if (!written) rc = kExitUnusableFile;
    }
  }
  if (o.json) {
    nlohmann::ordered_json j;
    j["command"] = command;
    j["nodes"] = s.Numbnodes;
    j["out"] = o.out;
    j["written"] = written;
    // Numbnodes squared, widened to long long before multiplying; 0 when nothing was written.
    j["records"] = written ? static_cast<long long>(s.Numbnodes) * s.Numbnodes : 0;
    j["messages"] = suite::cli::Messages_Json(dialogs.log);
    tool.out << j.dump(2) << '\n';
  }
  tool.exit_code = rc;
}

}  // namespace

void Register_Transform(Tool& tool) {
  struct Options : CommonOptions {
    Int32 coverage = 0;
    Int32 scale = kDefaultScaleDistance;
    bool no_scale = false;
    std::vector<std::string> equations;
  };
  // The options live in a shared_ptr captured by the callback, so they outlive this function until
  // the parser runs the callback.
  auto o = std::make_shared<Options>();
  CLI::App* c = tool.app.add_subcommand("transform", "apply the four distance equations");
  Add_Common_Options(*c, *o);
  c->add_option("--coverage", o->coverage, "coverage distance splitting the cells (default 0)");
  auto* scale = c->add_option("--scale", o->scale, "maximum scale distance (default 10000)")
                    ->check(CLI::Range(kScaleDistanceLow, kScaleDistanceHigh));
  c->add_flag("--no-scale", o->no_scale, "do not scale the distances")->excludes(scale);
  c->add_option("--equation", o->equations,
                "ROW=CONST,COEF,EXP; rows 0..3: within the coverage distance on and off the "
                "diagonal, beyond it on and off the diagonal (default 0,1,1)");
  c->callback([&tool, o] {
    MatrixState settings;
    // settings starts from what Equation_Form_Show sets up, and each --equation then replaces one
    // row; a later entry for the same row wins.
    Equation_Form_Show(settings);
    for (const std::string& e : o->equations) Set_Equation(settings.EQUATIONS, e);
    Run_Command(tool, *o, "transform", [&](MatrixState& s, suite::Dialogs& dialogs) {
      // The prepared equations and scale options are applied to the loaded state just before
      // Transform_Matrix.
      s.EQUATIONS = settings.EQUATIONS;
      s.COVERAGE_DISTANCE = o->coverage;
      s.SCALE_DISTANCE = o->scale;
      // --no-scale excludes --scale and turns scaling off.
      s.SCALE_DISTANCES = !o->no_scale;
      return Transform_Matrix(s, dialogs);
    });
  });
}

void Register_Set(Tool& tool) {
  struct Options : CommonOptions {
    std::vector<std::string> cells;
  };
  auto o = std::make_shared<Options>();
  CLI::App* c = tool.app.add_subcommand("set", "replace single cells");
  Add_Common_Options(*c, *o);
  c->add_option("--cell", o->cells, "R,C=V: row R, column C gets V (0..10000)")->required();
  c->callback([&tool, o] {
    Run_Command(tool, *o, "set", [&](MatrixState& s, suite::Dialogs&) {
      for (const std::string& text : o->cells) {
        // Cells are checked against the loaded matrix size, so the valid range depends on the
        // data. The first bad cell throws before anything is written, leaving earlier changes only
        // in memory.
        const Cell cell = Parse_Cell(text, s.Numbnodes);
        Change_Cell(s, cell.r, cell.c, cell.value);
      }
      return true;
    });
  });
}

}  // namespace matrifix::cli
