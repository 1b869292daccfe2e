/*
 * Implements the solve and check subcommands. Each loads the node and link files, runs the network
 * check or the out-of-kilter solve, and writes either text or one JSON object. Options are parsed
 * into a shared argument struct that the subcommand's callback reads, and the callback stores the
 * exit code. Diagnoses come from the cut search after an infeasible solve and from the per-node
 * check after a failed check.
 */
#include "flowbench/cli/commands.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "common/cli/diagnosis_json.h"
#include "common/recording.h"
#include "flowbench/cli/tool.h"
#include "flowbench/flow_diagnosis.h"
#include "flowbench/network_check.h"
#include "flowbench/network_lists.h"
#include "flowbench/solve_run.h"

namespace flowbench::cli {

namespace {

struct FileArgs {
  std::string node_file, link_file;
  bool json = false;
};

// LINKFILE is optional; when it is left empty, Load_Files looks for the file beside the node file.
void Add_File_Args(CLI::App* cmd, FileArgs& f) {
  cmd->add_option("NODEFILE", f.node_file, "node file (.NDE)")->required();
  cmd->add_option("LINKFILE", f.link_file,
                  "link file (.LIN); by default the one beside the node file");
  cmd->add_flag("--json", f.json, "one JSON object on standard output");
}

// Progress on standard error: the gauge text whenever the gauge moves.
class StreamProgress final : public suite::Progress {
 public:
  explicit StreamProgress(std::ostream& err) : err_(err) {}
  void Clear_Lines() override {}
  void Add_Line(const std::string& text) override { err_ << text << '\n'; }
  void Move_Selection(int) override {}
  void Show_Lagrangian(const suite::LagrangianDisplay&) override {}
  // Records whether the percent changed, so the text that follows is written once per distinct
  // percent. gauge_ starts at -1, so a first call with 0 still counts as a move.
  void Set_Gauge(int percent) override {
    moved_ = percent != gauge_;
    gauge_ = percent;
  }
  void Set_Gauge_Text(const std::string& text) override {
    if (moved_) err_ << text << '\n';
  }
  void Pause(int, int) override {}
  // Never asks the run to stop.
  bool Abort_Requested() override { return false; }
  void Clear_Abort() override {}

 private:
  std::ostream& err_;
  int gauge_ = -1;
  bool moved_ = false;
};

struct SolveArgs {
  FileArgs files;
  bool print = false, nonzero = false, progress = false;
  std::string order = "origin";
};

// With print, writes the document the results form would print. Otherwise writes the two headed
// lists, the kilter notes when Kilter_Warning holds, and the cost label.
void Write_Lists(const ResultsLists& lists, bool print, std::ostream& out) {
  if (print) {
    const suite::PrintDocument doc = Results_Document(lists);
    out << doc.title << '\n';
    for (const auto& line : doc.lines) out << line.text << '\n';
    return;
  }
  out << kResultsLinkHeading << '\n';
  for (const auto& line : lists.links) out << line << '\n';
  if (lists.Kilter_Warning()) out << kOutOfKilterNote << '\n';
  out << '\n' << kResultsNodeHeading << '\n';
  for (const auto& line : lists.nodes) out << line << '\n';
  out << '\n';
  if (lists.Kilter_Warning()) out << kNotInKilter << '\n';
  out << lists.cost_label << '\n';
}

// A placeholder written as a JSON string and later replaced, quotes included, by the total's
// digits.
constexpr const char* kWideTotal = "(total beyond 64 bits)";

int Solve(const SolveArgs& a, std::ostream& out, std::ostream& err) {
  Network net;
  ToolDialogs dialogs(out, err, ToolDialogs::Show::Nothing);
  if (!Load_Files(net, a.files.node_file, a.files.link_file, dialogs, err))
    return kExitUnusableFile;
  suite::SystemClock clock;
  std::unique_ptr<StreamProgress> progress;
  if (a.progress) progress = std::make_unique<StreamProgress>(err);
  RunContext context{dialogs, progress.get(), clock};
  const RunReport report = Run_Algorithm(net, context);
  // A network without links is reported as an unusable file before any result is written.
  if (report.outcome == RunOutcome::NoLinks) {
    err << "flowbench-cli: the network has no links\n";
    return kExitUnusableFile;
  }
  const bool feasible = report.outcome == RunOutcome::Feasible;
  if (feasible) Results_Shown(net);
  // A failed check gets the per-node diagnosis, an infeasible solve gets the cut diagnosis, and
  // any other outcome gets an empty one.
  const suite::Diagnosis diagnosis = report.outcome == RunOutcome::CheckFailed ? Diagnose_Check(net)
                                     : report.outcome == RunOutcome::Infeasible
                                         ? Diagnose_Infeasible(net)
                                         : suite::Diagnosis{};
  if (a.files.json) {
    nlohmann::ordered_json j;
    j["feasible"] = feasible;
    // The exact total; JSON numbers have no size limit, but the library holds 64 bits, so a
    // larger total is written by its digits into the text.
    const ExactTotal total = feasible ? net.TotalCost : 0;
    const bool wide = total > INT64_MAX || total < INT64_MIN;
    if (wide) {
      j["total_cost"] = kWideTotal;
    } else {
      j["total_cost"] = static_cast<std::int64_t>(total);
    }
    auto flows = nlohmann::ordered_json::array();
    for (int k = 1; k <= net.LinkCount; ++k) flows.push_back(net.Links[k].flow);
    auto potentials = nlohmann::ordered_json::array();
    for (int n = 1; n <= net.NodeCount; ++n) potentials.push_back(net.Nodes[n].potential);
    j["flows"] = flows;
    j["potentials"] = potentials;
    j["seconds"] = report.seconds;
    if (report.outcome == RunOutcome::CheckFailed) j["check"] = report.check_messages;
    j["messages"] = suite::cli::Messages_Json(dialogs.log);
    j["diagnosis"] = suite::cli::Diagnosis_Json(diagnosis);
    std::string text = j.dump(2);
    if (wide) {
      const std::string marker = std::string("\"") + kWideTotal + "\"";
      // The marker is in the text only when wide; the quoted string is swapped for the bare digits
      // so the value stays a JSON number.
      text.replace(text.find(marker), marker.size(), Total_Digits(total));
    }
    out << text << '\n';
  } else {
    // Check messages and diagnosis lines go to standard error; the results lists go to standard
    // output.
    for (const auto& m : report.check_messages) err << m << '\n';
    dialogs.Write_Log();
    for (const auto& line : suite::Diagnosis_Lines(diagnosis)) err << line << '\n';
    if (feasible) {
      // IsMember limits the option to these three words; anything else falls back to origin.
      const ListOrder order = a.order == "input"         ? ListOrder::Input
                              : a.order == "destination" ? ListOrder::Destination
                                                         : ListOrder::Origin;
      Write_Lists(Results_Lists(net, order, a.nonzero), a.print, out);
    }
  }
  // A failed check exits as an unusable file, a feasible solve exits ok, and every other outcome,
  // infeasible included, is fatal.
  if (report.outcome == RunOutcome::CheckFailed) return kExitUnusableFile;
  return feasible ? kExitOk : kExitFatal;
}

int Check(const FileArgs& a, std::ostream& out, std::ostream& err) {
  Network net;
  ToolDialogs dialogs(out, err, ToolDialogs::Show::Nothing);
  if (!Load_Files(net, a.node_file, a.link_file, dialogs, err)) return kExitUnusableFile;
  const std::vector<std::string> messages = Check_Network(net);
  // The diagnosis is computed only when the check produced messages.
  const suite::Diagnosis diagnosis = messages.empty() ? suite::Diagnosis{} : Diagnose_Check(net);
  if (a.json) {
    nlohmann::ordered_json j;
    j["nodes"] = net.NodeCount;
    j["links"] = net.LinkCount;
    j["messages"] = messages;
    j["diagnosis"] = suite::cli::Diagnosis_Json(diagnosis);
    out << j.dump(2) << '\n';
  } else {
    for (const auto& m : messages) out << m << '\n';
    for (const auto& line : suite::Diagnosis_Lines(diagnosis)) err << line << '\n';
  }
  // Any check message makes the exit code that of an unusable file.
  return messages.empty() ? kExitOk : kExitUnusableFile;
}

}  // namespace

void Register_Solve(CLI::App& app, std::ostream& out, std::ostream& err, int& exit_code) {
  // Held by a shared pointer so the parsed values outlive this function and are still there when
  // the callback reads them after parsing. out, err and exit_code are captured by reference and
  // must outlive the parser.
  auto args = std::make_shared<SolveArgs>();
  CLI::App* cmd = app.add_subcommand("solve", "check and solve the network, print the results");
  Add_File_Args(cmd, args->files);
  cmd->add_flag("--print", args->print, "the lists as the results form prints them");
  cmd->add_flag("--nonzero", args->nonzero, "only the links with a non-zero flow");
  cmd->add_option("--order", args->order, "link order of the lists (default origin)")
      ->check(CLI::IsMember({"input", "origin", "destination"}));
  cmd->add_flag("--progress", args->progress, "percent complete on standard error");
  cmd->callback([args, &out, &err, &exit_code] { exit_code = Solve(*args, out, err); });
}

void Register_Check(CLI::App& app, std::ostream& out, std::ostream& err, int& exit_code) {
  auto args = std::make_shared<FileArgs>();
  CLI::App* cmd = app.add_subcommand("check", "print the network check's messages");
  Add_File_Args(cmd, *args);
  cmd->callback([args, &out, &err, &exit_code] { exit_code = Check(*args, out, err); });
}

}  // namespace flowbench::cli
