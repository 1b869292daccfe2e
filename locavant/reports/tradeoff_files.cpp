/*
 * Builds the text of the two export files of the results menu and saves them through the program's
 * dialogs. Save_Tradeoff_Curve refuses when no curve exists, asks for a name with the extension
 * and filter index from Tradeoff_File_Request, then writes Tradeoff_File_Lines: a header, node
 * status counts, an optional caution box and the table that Curve_Table picks by SOLVED_MODEL.
 * Save_Mapping_Data runs its own replace-confirmation loop before writing Mapping_File_Lines. Both
 * writes go through Write_Result_File, which joins lines with CRLF and shows the error message
 * itself, so callers only return false.
 */
#include "locavant/reports/tradeoff_files.h"

#include "common/format.h"

namespace locavant {

using suite::Decimals_For_Width;
using suite::Field_Fixed;
using suite::Field_Int;
using suite::Format_Number;
using suite::Pad_Left;
using suite::Pad_Right;

namespace {

// "LABEL" padded to the column of the equals sign.
std::string Label(const std::string& label) {
  // The longest label used here ("NUMBER OF POINTS FORCED OUT OF SOLUTION") is 39 characters, so
  // padding to 42 puts every equals sign in the same column.
  return Pad_Right(label, 42) + "= ";
}

// CURVE_VALUE is indexed by facility count k starting at 1; entry 0 is never read here.
Extended Curve(const Problem& p, int k) {
  return p.CURVE_VALUE[static_cast<std::size_t>(k)];
}

void Curve_Table(const Problem& p, std::vector<std::string>& lines) {
  // One row per open facility count, but never more than kMaxNodes rows.
  const int n = std::min<int>(p.NUMB_OPEN, kMaxNodes);
  switch (p.SOLVED_MODEL) {
    case kMaxCovering: {
      lines.push_back("NO.     TRADEOFF      PERCENT");
      lines.push_back("---     --------      -------");
      // A single decimal count serves the whole column, taken from the value at the last count n.
      const int u = Decimals_For_Width(12, Curve(p, n));
      for (int k = 1; k <= n; ++k) {
        // Coverage as a share of total demand, with 0 instead of a division by zero; e.g. 450
        // covered of 600 prints 75.
        const Extended percent = p.TOTAL_DEMAND != 0 ? Curve(p, k) / p.TOTAL_DEMAND * 100 : 0;
        lines.push_back(Field_Int(k, 3) + " " + Field_Fixed(Curve(p, k), 12, u) + " " +
                        Field_Fixed(percent, 12, 8));
      }
      break;
    }
    case kPMedian:
    case kFixedCharge: {
      const bool median = p.SOLVED_MODEL == kPMedian;
      lines.push_back(median ? "NO.     AVERAGE DISTANCE" : "NO.     ---TOTAL COST---");
      lines.push_back("---     ----------------");
      // P-median takes its decimals from the first value; fixed charge uses the larger of the
      // first and last, e.g. 900 and 1200 give 1200.
      const Extended basis = median || Curve(p, 1) > Curve(p, n) ? Curve(p, 1) : Curve(p, n);
      const int u = Decimals_For_Width(10, basis);
      for (int k = 1; k <= n; ++k)
        lines.push_back(Field_Int(k, 3) + " " + Field_Fixed(Curve(p, k), 20, u));
      break;
    }
    case kCoveringMedianTradeoff: {
      lines.push_back(" NO.    AVG DISTANCE    PERCENT COV      WEIGHT   ");
      lines.push_back(" ---    ------------    -----------    -----------");
      // With no demand the divisor falls back to 1, so the raw objective and coverage are printed.
      const Extended total = p.TOTAL_DEMAND != 0 ? p.TOTAL_DEMAND : 1;
      int u = 0;
      // Here u is the running row number, starting at 1, not a decimal count.
      for (const TRADEOFF_POINT& t : p.TRADEOFF_LIST)
        lines.push_back(Field_Int(++u, 4) + "    " +
                        Pad_Left(Format_Number(t.objective / total, 10, 2), 12) + "    " +
                        Pad_Left(Format_Number(t.coverage * 100 / total, 10, 3), 11) + "    " +
                        Pad_Left(Format_Number(t.weight, 10, 3), 11));
      break;
    }
    default:
      break;
  }
}

std::string Point(const NODE_RECORD& n) {
  return Field_Fixed(-n.X_COORD, 14, 7) + ", " + Field_Fixed(n.Y_COORD, 14, 7);
}

}  // namespace

// filter_index is the 1-based position of the entry in kTradeoffFilter: COV 1, MED 2, FIX 3, OMT
// 7, and the generic CRV 10 for any other model.
suite::FileDialogRequest Tradeoff_File_Request(const Problem& p) {
  suite::FileDialogRequest r;
  r.filter = kTradeoffFilter;
  switch (p.SOLVED_MODEL) {
    case kMaxCovering:
      r.default_ext = "COV", r.filter_index = 1;
      break;
    case kPMedian:
      r.default_ext = "MED", r.filter_index = 2;
      break;
    case kFixedCharge:
      r.default_ext = "FIX", r.filter_index = 3;
      break;
    case kCoveringMedianTradeoff:
      r.default_ext = "OMT", r.filter_index = 7;
      break;
    default:
      r.default_ext = "CRV", r.filter_index = 10;
      break;
  }
  return r;
}

std::vector<std::string> Tradeoff_File_Lines(const Problem& p, const ProgramFile& program) {
  std::vector<std::string> lines;
  lines.push_back(Label("PROGRAM NAME") + program.path);
  lines.push_back(Label("PROGRAM DATE AND TIME") + program.date_time);
  lines.push_back(Label("VERSION NUMBER") + program.version);
  lines.push_back(Label("INPUT FILE NAME") + p.MAIN_FILE_NAME);
  if (!p.EXTRA_FILE_NAME.empty()) lines.push_back(Label("SECONDARY FILE NAME") + p.EXTRA_FILE_NAME);
  if (!p.DIST_FILE_NAME.empty()) lines.push_back(Label("DISTANCE FILE NAME") + p.DIST_FILE_NAME);
  if (p.INITIAL_FROM_FILE) lines.push_back(Label("INITIAL FILE NAME") + p.INITIAL_FILE_NAME);
  lines.emplace_back();

  // The printed demand is summed from ORIG_DEMAND of nodes 1..NUMB_DEMANDS, while its decimals
  // come from TOTAL_DEMAND.
  Extended demand = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) demand += p.NODE[i].ORIG_DEMAND;
  // Counts run over all nodes; `either` counts a node once even when it is both forced in and
  // initial, and it also counts a forced-out node that is initial.
  int forced_in = 0, forced_out = 0, initial = 0, either = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    const NODE_RECORD& n = p.NODE[j];
    forced_in += n.STATUS == kForcedIn;
    forced_out += n.STATUS == kForcedOut;
    initial += n.INITIAL_SOLN;
    either += n.STATUS == kForcedIn || n.INITIAL_SOLN;
  }
  lines.push_back(Label("TOTAL DEMAND") +
                  Format_Number(demand, 12, Decimals_For_Width(12, p.TOTAL_DEMAND)));
  lines.push_back(Label("NUMBER DEMAND POINTS") + Field_Int(p.NUMB_DEMANDS, 5));
  // Nodes after the first NUMB_DEMANDS are the other points.
  lines.push_back(Label("NUMBER OF OTHER POINTS") + Field_Int(p.Numbnodes - p.NUMB_DEMANDS, 5));
  lines.push_back(Label("NUMBER OF POINTS FORCED INTO SOLUTION") + Field_Int(forced_in, 5));
  lines.push_back(Label("NUMBER OF POINTS FORCED OUT OF SOLUTION") + Field_Int(forced_out, 5));
  lines.push_back(Label("NUMBER OF POINTS IN INITIAL SOLUTION") + Field_Int(initial, 5));
  lines.push_back(Label("NUMBER OF INITIAL OR FORCED IN POINTS") + Field_Int(either, 5));
  if (either > 0) {
    lines.emplace_back();
    lines.push_back("+---------------------------------------------+");
    lines.push_back("|   SOME NODES ARE FORCED INTO SOLUTION OR    |");
    lines.push_back("|   ARE INITIALIZED IN THE SOLUTION.          |");
    lines.push_back("|   INTERPRET RESULTS WITH CAUTION.           |");
    lines.push_back("+---------------------------------------------+");
  }
  lines.emplace_back();
  // Models without a table add nothing after this blank line.
  Curve_Table(p, lines);
  return lines;
}

std::vector<std::string> Mapping_File_Lines(const Problem& p) {
  std::vector<std::string> lines;
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    const int assigned = p.NODE[j].ASSIGNED_TO;
    // An ASSIGNED_TO outside 1..Numbnodes, such as 0, makes the node its own facility, so its line
    // runs from the node to itself.
    const int f = assigned >= 1 && assigned <= p.Numbnodes ? assigned : j;
    lines.push_back(Field_Int(j, 4) + ", " + Field_Int(2, 2) + ", " + Point(p.NODE[f]) + ", " +
                    Point(p.NODE[j]));
  }
  return lines;
}

bool Write_Result_File(const std::vector<std::string>& lines, const std::string& name,
                       suite::Dialogs& dialogs, const suite::WriteFaults* faults) {
  // On failure the error names the file before false is returned, so callers show nothing more.
  if (suite::Write_File_Atomically(name, suite::Join_CrLf(lines), faults)) return true;
  suite::Show_Write_Error(dialogs, name);
  return false;
}

bool Save_Tradeoff_Curve(const Problem& p, suite::Dialogs& dialogs, const ProgramFile& program) {
  // A beep and a warning replace the dialog when there is no solution or no open facility.
  if (!p.SOLUTION_READY || p.NUMB_OPEN == 0) {
    dialogs.Beep();
    dialogs.Warning(kNoTradeoffCurve);
    return false;
  }
  const std::optional<std::string> name =
      suite::Choose_Save_File(dialogs, Tradeoff_File_Request(p), true);
  if (!name) {
    dialogs.Beep();
    dialogs.Warning("TRADEOFF CURVE WILL NOT BE SAVED");
    return false;
  }
  // Write_Result_File has already shown the write error, so the success message is skipped.
  if (!Write_Result_File(Tradeoff_File_Lines(p, program), *name, dialogs)) return false;
  dialogs.Information("Tradeoff Information saved in file " + *name);
  return true;
}

bool Save_Mapping_Data(const Problem& p, suite::Dialogs& dialogs) {
  suite::FileDialogRequest request;
  request.title = "Save Mapping Information Dialog Box";
  request.filter = "MAP File|*.MAP|All Files|*.*";
  request.default_ext = "MAP";
  // The mapping dialog's replace question has its own wording.
  std::optional<std::string> name;
  // Asks again while the chosen file exists and the user declines to replace it; the loop ends on
  // a cancel (no name) or on a name that is new or accepted.
  while ((name = dialogs.Save_File_Name(request)) && suite::File_Exists(*name) &&
         !dialogs.Ask_Yes_No(suite::MessageKind::Confirmation,
                             "File [" + *name + "] exists.... \rDo you wantw to replace it?")) {
  }
  if (!name) {
    dialogs.Beep();
    dialogs.Warning("MAPPING FILE INFORMATION WILL NOT BE SAVED");
    return false;
  }
  if (!Write_Result_File(Mapping_File_Lines(p), *name, dialogs)) return false;
  dialogs.Information("MAPPING INFORMATION STORED IN \r<" + *name + ">");
  return true;
}

}  // namespace locavant
