/*
 * Implements the info subcommand. Register_Info binds the data, coverage and output options, and
 * its callback runs Run_Info, wrapped by Run_As_Json_Line when --json-lines is given. Run_Info
 * loads the Problem through Load_Problem and saves distances when asked. It builds cover lists and
 * dominated sites when --coverage is given, then prints either text or one JSON object.
 */
#include "locavant/cli/info_command.h"

#include <memory>
#include <vector>

#include "common/convert.h"
#include "common/distance.h"
#include "common/format.h"
#include "locavant/cli/data_options.h"
#include "locavant/cli/json_lines.h"
#include "locavant/cli/option_checks.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/distance_file.h"

namespace locavant::cli {

namespace {

struct InfoOptions {
  DataOptions data;
  std::string coverage;
  bool json = false;
  bool json_lines = false;
};

void Print_Text(std::ostream& out, const Problem& p, bool coverage,
                const std::vector<int>& dominated) {
  out << "Metric:            " << Metric_Name(p.METRIC) << '\n'
      << "Demand file:       " << p.MAIN_FILE_NAME << '\n';
  if (!p.EXTRA_FILE_NAME.empty()) out << "Extra sites file:  " << p.EXTRA_FILE_NAME << '\n';
  if (!p.COMPUTE_DISTANCES) out << "Distance file:     " << p.DIST_FILE_NAME << '\n';
  out << "Demand nodes:      " << p.NUMB_DEMANDS << '\n'
      << "Total nodes:       " << p.Numbnodes << '\n'
      << "Names:             " << (p.NAMES_PRESENT ? "yes" : "no") << '\n'
      << "Total demand:      " << suite::Format_General(p.TOTAL_DEMAND) << '\n'
      << "Largest distance:  " << Largest_Distance(p) << '\n';
  if (!coverage) return;
  // COVERAGE_DISTANCE is held times 10000, so 25000 prints as 2.5.
  out << "Coverage distance: " << suite::Format_General(p.COVERAGE_DISTANCE / 10000.0L) << '\n'
      << "Cover list length: " << p.NUMB_COVER_PAIRS << '\n'
      << "Dominated sites:  ";
  if (dominated.empty()) out << " none";
  for (int j : dominated) out << ' ' << j;
  out << '\n';
}

void Print_Json(std::ostream& out, const Problem& p, bool coverage,
                const std::vector<int>& dominated, const ToolDialogs& dialogs) {
  nlohmann::ordered_json j;
  j["metric"] = Metric_Name(p.METRIC);
  j["demand_nodes"] = p.NUMB_DEMANDS;
  j["total_nodes"] = p.Numbnodes;
  j["names"] = p.NAMES_PRESENT;
  j["total_demand"] = static_cast<double>(p.TOTAL_DEMAND);
  j["largest_distance"] = Largest_Distance(p);
  if (coverage) {
    j["coverage_distance"] = static_cast<double>(p.COVERAGE_DISTANCE / 10000.0L);
    j["cover_list_length"] = p.NUMB_COVER_PAIRS;
    j["dominated_sites"] = dominated;
  }
  // In JSON mode the dialogs show nothing, so the logged messages travel inside the object
  // instead.
  j["messages"] = Messages_Json(dialogs.log);
  out << j.dump(2) << '\n';
}

int Run_Info(const InfoOptions& o, Tool& tool) {
  const bool coverage = !o.coverage.empty();
  // The coverage value is parsed before any file is read.
  const Int64 coverage_distance = Coverage_Option(o.coverage);
  // JSON mode silences the dialogs so that standard output holds only the object; the messages are
  // still kept in dialogs.log.
  ToolDialogs dialogs(tool.out, tool.err,
                      o.json ? ToolDialogs::Show::Nothing : ToolDialogs::Show::Tagged);
  auto p = std::make_unique<Problem>();
  // An unusable --save-distances path stops the run before anything is loaded.
  const std::string out_fault = suite::cli::Output_Path_Fault(o.data.save_distances);
  if (!out_fault.empty()) dialogs.Error(out_fault);
  int rc = out_fault.empty() ? Load_Problem(o.data, *p, dialogs) : kExitUnusableFile;
  if (rc == kExitOk && !Save_Distances_Option(o.data, *p, dialogs)) rc = kExitUnusableFile;
  std::vector<int> dominated;
  // rc covers loading and saving. status can also become kExitFatal when coverage preparation sets
  // STOP_RUN.
  int status = rc;
  if (rc == kExitOk && coverage) {
    p->COVERAGE_DISTANCE = coverage_distance;
    Prepare_Coverage(*p);
    if (p->STOP_RUN) {
      status = kExitFatal;
    } else {
      Find_Dominated_Sites(*p);
      // Sites are numbered 1 to Numbnodes, and the list keeps that order.
      for (int j = 1; j <= p->Numbnodes; ++j)
        if (p->NODE[j].DOMINATED) dominated.push_back(j);
    }
  }
  if (status != kExitOk) {
    // The messages already went to standard error in text mode.
    if (o.json)
      for (const auto& m : dialogs.log)
        tool.err << suite::Message_Kind_Name(m.kind) << ": " << Terminal_Text(m.text) << '\n';
    return status;
  }
  if (o.json)
    Print_Json(tool.out, *p, coverage, dominated, dialogs);
  else
    Print_Text(tool.out, *p, coverage, dominated);
  return kExitOk;
}

}  // namespace

void Register_Info(Tool& tool) {
  auto options = std::make_shared<InfoOptions>();
  CLI::App* info = tool.app.add_subcommand("info", "load the data and describe them");
  Add_Data_Options(*info, options->data);
  info->add_option("--coverage", options->coverage,
                   "coverage distance: also build the cover lists and find dominated sites");
  info->add_flag("--json", options->json, "print one JSON object");
  Add_Json_Lines_Option(*info, options->json_lines);
  info->callback([&tool, options, info] {
    Refuse_Empty_Values(*info);
    // --json-lines implies --json, so that Run_Info prints the object that Run_As_Json_Line
    // captures and rewrites onto one line.
    if (options->json_lines) options->json = true;
    tool.exit_code =
        options->json_lines
            ? Run_As_Json_Line(tool, options->data.demand, [&] { return Run_Info(*options, tool); })
            : Run_Info(*options, tool);
  });
}

}  // namespace locavant::cli
