#pragma once
// Node-status files (.FOR) and solution files (.SOL): one header line with the node count,
// then one line per node.
#include <string>
#include <vector>

#include "common/interaction.h"
#include "common/text_file.h"
#include "locavant/problem/problem.h"

namespace locavant {

// File kinds of Write_Node_File and Read_Node_File.
inline constexpr char kStatusFile = 'F';    // STATUS of every node
inline constexpr char kSolutionFile = 'N';  // LOCATED, ASSIGNED_TO, ASSIGNED_DIST of every node
inline constexpr char kInitialFile = 'I';   // a solution file's first column read as INITIAL_SOLN

// The lines of a status ('F') or solution ('N') file for the held problem.
std::vector<std::string> Node_File_Lines(const Problem& p, char kind);

// Write_Node_File: writes the status or solution file under `name` (atomically). On any failure
// shows the write-error message and returns false.
bool Write_Node_File(const Problem& p, char kind, const std::string& name, suite::Dialogs& dialogs,
                     const suite::WriteFaults* faults = nullptr);

// Read_Node_File: reads a status file ('F') into STATUS or a solution file's first column ('I')
// into INITIAL_SOLN. A file whose node count differs from Numbnodes (or has none) is refused with
// a message and changes nothing: false, as does a name that is not a regular file. Reading
// stops after the Numbnodes + 1 numbers the file holds. Unreadable lines are skipped and
// reported once at the end; the read still counts as done: true, with DOMINATION_STALE set.
bool Read_Node_File(Problem& p, char kind, const std::string& name, suite::Dialogs& dialogs);

// The message of a read or format error in a node file.
std::string Read_Error_Text(const std::string& name);

}  // namespace locavant
