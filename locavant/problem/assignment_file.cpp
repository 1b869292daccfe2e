/*
 * Writes and reads assignment files, where each line names one open facility followed by the
 * demand nodes it serves, and offers a switch to closest-site assignments. Writing makes one line
 * per entry of OPEN_SITES and stores the joined text atomically. Reading first splits the file
 * into lines of numbers. A first pass checks each line's facility; in ForceFacilities mode it also
 * makes that facility the only kind of open site. A second pass collects each demand node's
 * facility, and the result is applied only when every demand node got one. Otherwise every node
 * without a valid kept facility falls back to its nearest open site. Whenever sites are opened
 * here, Resync_Open_Sites must follow so that OPEN_SITES and NTIMES match LOCATED.
 */
#include "locavant/problem/assignment_file.h"

#include <cstdint>
#include <optional>

#include "common/convert.h"
#include "common/format.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/status_file.h"

namespace locavant {
namespace {

// One line of the file split into its numbers; a blank-only line has none. An item that is no
// whole number is kept as nothing.
struct FileLine {
  std::vector<std::optional<std::int64_t>> numbers;
  std::vector<std::string> texts;
};

// Items are split at runs of spaces and tabs. texts and numbers stay parallel, so numbers[i] is
// what Text_To_Int gives for texts[i], and a refused item can be reported by its raw text.
FileLine Split_Line(const std::string& line) {
  FileLine f;
  std::size_t pos = 0;
  while ((pos = line.find_first_not_of(" \t", pos)) != std::string::npos) {
    // When no separator follows the last item, end is npos. substr then takes the rest of the
    // line, and pos becomes npos, which ends the loop.
    const std::size_t end = line.find_first_of(" \t", pos);
    const std::string item = line.substr(pos, end - pos);
    f.texts.push_back(item);
    f.numbers.push_back(suite::Text_To_Int(item));
    pos = end;
  }
  return f;
}

// The lines that hold numbers, one per facility: at most `max_lines` of them (a file holds one
// line per open site). Nothing when the file cannot be read or holds more.
std::optional<std::vector<FileLine>> Read_Lines(const std::string& name, int max_lines) {
  suite::LineReader reader(name);
  if (!reader.Open()) return std::nullopt;
  std::vector<FileLine> out;
  while (const auto line = reader.Next()) {
    FileLine f = Split_Line(*line);
    // Blank lines are skipped and do not count toward max_lines.
    if (f.numbers.empty()) continue;
    // The check comes before the push, so exactly max_lines lines of numbers pass, and one more
    // fails the whole read.
    if (static_cast<int>(out.size()) >= max_lines) return std::nullopt;
    out.push_back(std::move(f));
  }
  // A read error after some lines discards everything read so far.
  if (reader.Failed()) return std::nullopt;
  return out;
}

// The replace question of this form puts its question on a line of its own.
std::optional<std::string> Choose_Assignment_Save_File(suite::Dialogs& dialogs) {
  return suite::Choose_Save_File(
      dialogs, {"Assignment File Name", "Assignment File|*.ass|All Files|*.*", 1, "ASS", ""}, true);
}

bool Is_Open_Site(const Problem& p, std::int64_t f) {
  for (int t = 1; t <= p.NUMB_OPEN; ++t)
    if (p.OPEN_SITES[t] == f) return true;
  return false;
}

// Nearest LOCATED site of demand node k, ties to the lower site; 0 when none is open.
void Assign_To_Nearest_Open(Problem& p, int k) {
  // best_site 0 means no candidate yet, so the first LOCATED site is taken whatever its distance.
  // The strict < keeps the lower site on ties: distances 5 at site 2 and 5 at site 4 give site 2.
  Word best_site = 0;
  Int32 best = 0;
  for (int s = 1; s <= p.Numbnodes; ++s) {
    if (!p.NODE[s].LOCATED) continue;
    if (best_site == 0 || p.DIST[k][s] < best) {
      best_site = static_cast<Word>(s);
      best = p.DIST[k][s];
    }
  }
  p.NODE[k].ASSIGNED_TO = best_site;
  p.NODE[k].ASSIGNED_DIST = best;
}

// NTIMES and OPEN_SITES follow LOCATED again after facilities were opened or closed here.
void Resync_Open_Sites(Problem& p, suite::Dialogs& dialogs) {
  // The table is rebuilt first because the loop below walks the new OPEN_SITES. NTIMES is
  // recounted only when cover lists exist, since Update_Cover_Times reads COVER_LIST.
  List_Open_Sites(p);
  if (!p.COVER_LISTS_BUILT) return;
  for (int i = 1; i <= p.Numbnodes; ++i) p.NODE[i].NTIMES = 0;
  for (int t = 1; t <= p.NUMB_OPEN; ++t) Update_Cover_Times(p, '+', p.OPEN_SITES[t], dialogs);
}

}  // namespace

// For each site the demand nodes are scanned in ascending order. Example: open sites 3 and 7,
// demands 1 and 2 at site 7 and demand 3 at site 3 give "3 3 " and "7 1 2 ". A demand node whose
// site is not in the table appears on no line.
std::vector<std::string> Assignment_File_Lines(const Problem& p) {
  std::vector<std::string> lines;
  for (int t = 1; t <= p.NUMB_OPEN; ++t) {
    const Word f = p.OPEN_SITES[t];
    std::string line = std::to_string(f) + " ";
    for (int k = 1; k <= p.NUMB_DEMANDS; ++k)
      if (p.NODE[k].ASSIGNED_TO == f) line += std::to_string(k) + " ";
    lines.push_back(line);
  }
  return lines;
}

bool Write_Assignment_File(const Problem& p, const std::string& name, suite::Dialogs& dialogs,
                           const suite::WriteFaults* faults) {
  if (!suite::Write_File_Atomically(name, suite::Join_CrLf(Assignment_File_Lines(p)), faults)) {
    suite::Show_Write_Error(dialogs, name);
    return false;
  }
  return true;
}

bool Save_Assignments(const Problem& p, suite::Dialogs& dialogs) {
  // A cancelled dialog gives no name: beep, warn and write nothing.
  const auto name = Choose_Assignment_Save_File(dialogs);
  if (!name) {
    dialogs.Beep();
    dialogs.Warning("ASSIGNMENT FILE WILL NOT BE SAVED");
    return false;
  }
  return Write_Assignment_File(p, *name, dialogs);
}

bool Read_Assignment_File(Problem& p, AssignmentReadMode mode, const std::string& name,
                          suite::Dialogs& dialogs) {
  // The limit is Numbnodes, because there can be at most one line per node.
  const auto read = Read_Lines(name, p.Numbnodes);
  if (!read) {
    dialogs.Beep();
    dialogs.Warning(Read_Error_Text(name));
    return false;
  }
  const std::vector<FileLine>& lines = *read;
  const bool force = mode == AssignmentReadMode::ForceFacilities;
  const std::string refusal =
      force ? "But it is not a valid facility number ... " : "But it is not a facility ... ";
  bool ok = true;
  std::vector<Word> facility_of_line(lines.size(), 0);

  // First pass: the facilities.
  if (force) {
    // ForceFacilities clears every node's status and location before reading, so only the file's
    // facilities end up open. Domination is marked stale because statuses changed.
    for (int i = 1; i <= p.Numbnodes; ++i) {
      p.NODE[i].STATUS = kStatusFree;
      p.NODE[i].LOCATED = false;
    }
    p.DOMINATION_STALE = true;
  }
  for (std::size_t l = 0; l < lines.size(); ++l) {
    // numbers[0] always exists, since Read_Lines keeps only lines that hold items.
    std::optional<std::int64_t> f = lines[l].numbers[0];
    // In force mode a negative facility number is taken as its absolute value, so -5 becomes 5.
    if (f && force && *f < 0) f = -*f;
    // Force mode accepts any node 1..Numbnodes; SameLocations accepts only members of the current
    // OPEN_SITES.
    const bool valid = f && (force ? *f >= 1 && *f <= p.Numbnodes : Is_Open_Site(p, *f));
    if (!valid) {
      ok = false;
      dialogs.Warning("Node " + (f ? std::to_string(*f) : lines[l].texts[0]) +
                      " used as a facility in file " + name + "\r" + refusal + "\r" +
                      "UNABLE TO ASSIGN DEMANDS TO FACILITIES IN FILE");
      // Checking continues past a refused line so every bad facility is reported. facility_of_line
      // keeps 0 for that line, and ok being false skips the second pass.
      continue;
    }
    facility_of_line[l] = static_cast<Word>(*f);
    if (force) {
      p.NODE[*f].STATUS = kForcedIn;
      p.NODE[*f].LOCATED = true;
    }
  }
  // The table and cover counts are rebuilt from whatever facilities were accepted, even when some
  // lines were refused.
  if (force) Resync_Open_Sites(p, dialogs);

  // Second pass: the demand nodes of each facility.
  std::vector<Word> r(p.NUMB_DEMANDS + 1, 0);
  if (ok) {
    for (std::size_t l = 0; l < lines.size(); ++l) {
      // A demand node listed on two lines takes the later line's facility. A bad item clears ok
      // but reading goes on.
      for (std::size_t t = 1; t < lines[l].numbers.size(); ++t) {
        const auto k = lines[l].numbers[t];
        if (!k || *k < 1 || *k > p.NUMB_DEMANDS) {
          ok = false;
          continue;
        }
        r[*k] = facility_of_line[l];
      }
    }
    // Each demand node must appear on at least one line.
    for (int k = 1; k <= p.NUMB_DEMANDS; ++k)
      if (r[k] == 0) ok = false;
    if (ok) {
      // Assignments are applied all together or not at all, and distances are taken from DIST
      // rather than from the file.
      for (int k = 1; k <= p.NUMB_DEMANDS; ++k) {
        p.NODE[k].ASSIGNED_TO = r[k];
        p.NODE[k].ASSIGNED_DIST = p.DIST[k][r[k]];
      }
      dialogs.Information("File read and nodes reassigned ok ... ");
    } else {
      dialogs.Warning(
          "Some Demand Nodes not assigned ... \rOr Invalid Demand Node numbers read ... \r"
          "UNABLE TO ASSIGN DEMANDS TO FACILITIES IN FILE");
    }
  }

  if (!ok) {
    dialogs.Warning(
        "Errors detected in assigning demands or in locating facilities.\r"
        "Solution returned will NOT agree with that stored in the file.\r"
        "Some assignments will be based only on distance to nearest facility.");
    // If nothing is open, for example when force mode refused every facility, node 1 is forced in
    // so that nearest-site assignment has a target.
    if (p.NUMB_OPEN == 0 && p.Numbnodes >= 1) {
      p.NODE[1].STATUS = kForcedIn;
      p.NODE[1].LOCATED = true;
      p.DOMINATION_STALE = true;
      Resync_Open_Sites(p, dialogs);
    }
    for (int k = 1; k <= p.NUMB_DEMANDS; ++k) {
      const Word kept = p.NODE[k].ASSIGNED_TO;
      const bool kept_open = kept >= 1 && kept <= p.Numbnodes && p.NODE[kept].LOCATED;
      // A node keeps its current site only when the file did assign it and that site is open. r is
      // all zero when a facility was refused, so every node is then reassigned.
      if (r[k] == 0 || !kept_open) Assign_To_Nearest_Open(p, k);
    }
  }
  // The solution is marked manual whether or not the file was applied.
  p.RUN_ALG_CLASS = kManualClass;
  return ok;
}

bool Read_Assignments_From_Disk(Problem& p, AssignmentReadMode mode, suite::Dialogs& dialogs) {
  const auto name = suite::Choose_Existing_File(
      dialogs, {"Assignment File Name", "Assignment File|*.ASS|All FIles|*.*", 1, "ASS", ""});
  // A cancelled open dialog yields false without reading.
  return name && Read_Assignment_File(p, mode, *name, dialogs);
}

bool Force_Closest_Assignments(Problem& p, const std::function<Extended(Problem&)>& total_cost,
                               suite::Dialogs& dialogs) {
  bool any_open = false;
  for (int s = 1; s <= p.Numbnodes; ++s) any_open = any_open || p.NODE[s].LOCATED;
  // With no located site there is nothing to assign, so the function returns before pricing or
  // asking.
  if (!any_open) return false;
  // Prices the held assignment before anything changes.
  const Extended c0 = total_cost(p);
  std::vector<std::pair<Word, Int32>> kept(p.NUMB_DEMANDS + 1);
  for (int k = 1; k <= p.NUMB_DEMANDS; ++k) {
    kept[k] = {p.NODE[k].ASSIGNED_TO, p.NODE[k].ASSIGNED_DIST};
    p.NODE[k].ASSIGNED_TO = 0;
    // INT32_MAX is the "no site yet" sentinel. Sites are scanned in ascending order with a strict
    // <, so ties go to the lower site.
    p.NODE[k].ASSIGNED_DIST = INT32_MAX;
  }
  for (int s = 1; s <= p.Numbnodes; ++s) {
    if (!p.NODE[s].LOCATED) continue;
    for (int k = 1; k <= p.NUMB_DEMANDS; ++k) {
      if (p.DIST[k][s] < p.NODE[k].ASSIGNED_DIST) {
        p.NODE[k].ASSIGNED_DIST = p.DIST[k][s];
        p.NODE[k].ASSIGNED_TO = static_cast<Word>(s);
      }
    }
  }
  const Extended c1 = total_cost(p);
  auto num = [](Extended v) { return suite::Format_Number(v, 15, 2); };
  // Example: c0 = 200 and c1 = 180 give -10.
  const Extended percent = c0 != 0 ? (c1 - c0) * 100 / c0 : 0;  // no cost: no percentage
  const std::string question = "Current TOTAL Cost = " + num(c0) + "\r" +
                               "Closest TOTAL Cost = " + num(c1) + "\r" + "\r" +
                               "Cost Difference    = " + num(c1 - c0) + "\r" + "\r" +
                               "Percent Difference = " + suite::Format_Number(percent, 10, 6) +
                               "\r" + "\r" + "Do you want to make the change?";
  if (dialogs.Ask_Yes_No(suite::MessageKind::Information, question)) {
    p.RUN_ALG_CLASS = kManualClass;
    return true;
  }
  for (int k = 1; k <= p.NUMB_DEMANDS; ++k) {
    const Word a = kept[k].first;
    p.NODE[k].ASSIGNED_TO = a;
    // A valid old site gets its distance recomputed from DIST; otherwise, for example an old site
    // of 0, the saved distance is put back.
    p.NODE[k].ASSIGNED_DIST = a >= 1 && a <= p.Numbnodes ? p.DIST[k][a] : kept[k].second;
  }
  return false;
}

}  // namespace locavant
