#pragma once
// Assignment files (.ASS): one line per open facility, the facility followed by the demand nodes
// assigned to it. Written for any solution; read back into an integrated-model solution either
// onto the same open sites or by forcing the file's facilities.
#include <functional>
#include <string>
#include <vector>

#include "common/interaction.h"
#include "common/text_file.h"
#include "locavant/problem/problem.h"

namespace locavant {

// The open-site table of the forced-assignment form is OPEN_SITES[1..NUMB_OPEN]; showing the
// form rebuilds it with List_Open_Sites.

// Lines of the file: for each open site f of the table, f + " " then every demand node k
// assigned to f (ascending) + " ".
std::vector<std::string> Assignment_File_Lines(const Problem& p);
// Writes the file atomically; a failure shows the write-error message: false.
bool Write_Assignment_File(const Problem& p, const std::string& name, suite::Dialogs& dialogs,
                           const suite::WriteFaults* faults = nullptr);
// "&Save Assignments": save dialog with the replace question, then the file. A cancelled dialog
// warns "ASSIGNMENT FILE WILL NOT BE SAVED". True when written.
bool Save_Assignments(const Problem& p, suite::Dialogs& dialogs);

enum class AssignmentReadMode {
  SameLocations,    // every facility of the file must be open already
  ForceFacilities,  // the file's facilities become the open, required sites; all else status 0
};

// Reads an assignment file. When the file is valid every demand node takes the file's facility;
// otherwise after the messages every demand node the file did not assign (all of them when a
// facility was refused), and every node whose facility is not open, goes to its nearest open
// site (node 1 is opened and required when none is open). Sets RUN_ALG_CLASS to 1 and keeps
// OPEN_SITES and NTIMES consistent with LOCATED. Returns whether the file was applied as stored;
// a file that cannot be read (not a regular file, or more lines of numbers than there are
// nodes) changes nothing.
bool Read_Assignment_File(Problem& p, AssignmentReadMode mode, const std::string& name,
                          suite::Dialogs& dialogs);
// The two read buttons: open dialog with the missing-file loop, then Read_Assignment_File.
// False when cancelled or when the file was not applied as stored.
bool Read_Assignments_From_Disk(Problem& p, AssignmentReadMode mode, suite::Dialogs& dialogs);

// "Force &Closest Facility Assignments": every demand node to its nearest open site (ties to the
// lower site), then the question comparing `total_cost` before and after; Yes keeps the change
// (RUN_ALG_CLASS 1), No restores every assignment. `total_cost` is the integrated model's total
// cost of the held assignment. Returns true when the change was kept.
bool Force_Closest_Assignments(Problem& p, const std::function<Extended(Problem&)>& total_cost,
                               suite::Dialogs& dialogs);

}  // namespace locavant
