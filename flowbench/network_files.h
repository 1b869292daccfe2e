#pragma once
// The node file (.NDE: one name a line) and the link file (.LIN: a line with the link and node
// counts, then origin, destination, lower bound, upper bound and unit cost of every link), and
// the load and save procedures of the main menu around them.
#include <string>

#include "common/interaction.h"
#include "common/text_file.h"
#include "flowbench/network.h"

namespace flowbench {

inline constexpr const char* kContinueQuestion =
    "Data NOT SAVED and/or Results NOT SHOWN ... WARNING ...\rDo you really want to continue?";
inline constexpr const char* kFatalReadError =
    "<<< FATAL ERROR READING DATA ... WARNING ... >>>\r"
    "<<<     DATA MATRICES BEING SET TO ZERO      >>>";
inline constexpr const char* kTooManyLinks =
    "File contains too many links...\rMaximum number allowed is 5000\rTry another file ... SORRY";
inline constexpr const char* kTooManyNodes =
    "File contains too many nodes...\rMaximum number allowed is 1250\rTry another file ... SORRY";
inline constexpr const char* kFilesNotSaved = "Files will not be saved ... WARNING";
inline constexpr const char* kWriteFailed =
    "<<< Error Writing File ... File Not Saved >>>\r"
    "<<<  FILES MAY BE PARTIALLY WRITTEN, BUT  >>>\r"
    "<<<  THEY SHOULD BE IGNORED AND DELETED.  >>>";

// The continue question before loading, zeroing or exiting: asked (after a beep) only while
// data are unsaved or results unshown. True when the action may go on.
bool Continue_Question(const Network& net, suite::Dialogs& dialogs);

// The link file that goes with a node file: its last three characters replaced by "LIN" (by
// "lin" when they are lower-case letters, as file names here are case-sensitive).
std::string Link_File_For(const std::string& node_file);
// The link file found beside a node file: the name ending in "LIN" first, then Link_File_For;
// empty when neither exists.
std::string Existing_Link_File(const std::string& node_file);

// The file texts as written: names one a line; counts and links as integers right-justified in
// fields of 10 characters, with a blank before any number that fills its whole field.
std::string Node_File_Text(const Network& net);
std::string Link_File_Text(const Network& net);

enum class LoadOutcome {
  Cancelled,  // a dialog was cancelled: nothing changed
  Loaded,     // the network holds the files' nodes and links
  Refused,    // too many links or nodes: the network is empty
  Failed,     // unreadable, short or invalid files: the network is empty
};

// Reads the two files into the network (the whole network or nothing) and shows the messages
// of a refused or failed load. Every outcome zeroes the solution and clears the unsaved,
// unshown, stale and solved flags; a load sets the problem name. Beyond the counts, a link must
// name nodes 1..N, have bounds within 0..2147483647 with the lower not above the upper, and a
// unit cost within -100000000..100000000, or the load fails with a message naming the link.
LoadOutcome Load_Network(Network& net, const std::string& node_file, const std::string& link_file,
                         suite::Dialogs& dialogs);
// The main menu's load: the continue question, the node file dialog, the link file beside it
// (or its dialog), then Load_Network.
LoadOutcome Load_Procedure(Network& net, suite::Dialogs& dialogs);

// Writes the link file, then the node file, each atomically; on failure beeps and warns
// (kWriteFailed) and leaves the unsaved flag; on success clears it.
bool Save_Network(Network& net, const std::string& node_file, const std::string& link_file,
                  suite::Dialogs& dialogs, const suite::WriteFaults* faults = nullptr);
// The main menu's save: the node file dialog, the link file beside it (its dialog when that
// file exists), then Save_Network. False when nothing was saved.
bool Save_Procedure(Network& net, suite::Dialogs& dialogs);

}  // namespace flowbench
