#pragma once
// The files the results menu writes for use outside the program: the tradeoff curve with a
// header on the program, the input files and the node statuses, and the mapping file with one
// two-point line per demand node for a geographic information system.
#include <string>
#include <vector>

#include "common/interaction.h"
#include "common/text_file.h"
#include "locavant/problem/problem.h"

namespace locavant {

// What the tradeoff file says about the running program; date and version stay empty when the
// program carries no version resource.
struct ProgramFile {
  std::string path;
  std::string date_time;
  std::string version;
};

inline constexpr const char* kTradeoffFilter =
    "Coverage Tradeoff Curve|*.COV|Median Tradeoff Curve|*.MED|Fixed Cost Tradeoff "
    "Curve|*.FIX|Inventory Tradeoff Curve|*.INV|Center Median Tradeoff|*.CMT|Partial P "
    "Median|*.PAM|Covering Median Tradeoff|*.OMT|Covering Loc/Inv Tradeoff|*.CLI|Reliability "
    "Fixed Charge|*.RFC|Generic Tradeoff|*.CRV|All Files|*.*";
inline constexpr const char* kNoTradeoffCurve = "TRADEOFF CURVE DOES NOT EXIST...SORRY";

// The save dialog of the tradeoff file for SOLVED_MODEL: extension and filter index.
suite::FileDialogRequest Tradeoff_File_Request(const Problem& p);

// The lines of the tradeoff file: header, status counts, the caution box when nodes are forced
// in or initialised, and the table of SOLVED_MODEL (none for a model without a curve).
std::vector<std::string> Tradeoff_File_Lines(const Problem& p, const ProgramFile& program);

// The mapping lines: demand node, 2, the facility's point and the node's point, x negated. A
// demand node without a facility is drawn from its own point.
std::vector<std::string> Mapping_File_Lines(const Problem& p);

// Writes `lines` atomically under `name`; the write-error message on failure.
bool Write_Result_File(const std::vector<std::string>& lines, const std::string& name,
                       suite::Dialogs& dialogs, const suite::WriteFaults* faults = nullptr);

// "Sa&Ve Tradeoff Curve": refuses without a curve, asks for a name (replace question), writes
// and reports. True when the file was written.
bool Save_Tradeoff_Curve(const Problem& p, suite::Dialogs& dialogs, const ProgramFile& program);
// "Save Ma&Pping Data": asks for a name (replace question), writes and reports.
bool Save_Mapping_Data(const Problem& p, suite::Dialogs& dialogs);

}  // namespace locavant
