/*
 * Backs the force-nodes menu, the initial-solution form and the forced-nodes report by reading and
 * changing each node's STATUS and INITIAL_SOLN in the shared Problem. Status_Word fixes one order
 * of precedence, and the counts, the menu lines and the report lists all follow it. Each mutator
 * here sets DOMINATION_STALE when it changes a status or the initial solution. The disk functions
 * pair a file dialog with Read_Node_File or Write_Node_File and skip the file when the dialog is
 * cancelled.
 */
#include "locavant/problem/node_status.h"

#include <algorithm>

#include "common/format.h"
#include "common/text_file.h"
#include "locavant/problem/status_file.h"

namespace locavant {
namespace {

// Shared by the status save and open dialogs; the solution dialogs build their own request with
// the SOL filter.
const suite::FileDialogRequest kStatusDialog{"", "Forced Node Files|*.FOR|All Files|*.*", 1, "FOR",
                                             ""};

std::string Node_Text(int i) {
  return "Node " + std::to_string(i);
}

}  // namespace

std::string Status_Word(const NODE_RECORD& node) {
  // Checked first: an initial node with STATUS kForcedOut still reads INITIAL, while a required
  // initial node reads REQUIRED.
  if (node.INITIAL_SOLN && node.STATUS != kForcedIn) return "INITIAL ";
  if (node.STATUS == kForcedOut) return "EXCLUDED";
  if (node.STATUS == kForcedIn) return "REQUIRED";
  return "ALLOWED ";
}

std::string Force_Menu_Line(const Problem& p, int i) {
  return suite::Int_Pad(i, 4) + "   " + Status_Word(p.NODE[i]) + "   " + p.NODE[i].NAME;
}

StatusWordCounts Count_Status_Words(const Problem& p) {
  StatusWordCounts c;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    const std::string word = Status_Word(p.NODE[i]);
    // Classifies by the display word, so each node lands in exactly one count and an excluded
    // initial node counts as initialized.
    if (word == "INITIAL ")
      ++c.initialized;
    else if (word == "EXCLUDED")
      ++c.excluded;
    else if (word == "REQUIRED")
      ++c.required;
    else
      ++c.allowed;
  }
  return c;
}

std::vector<std::string> Status_Count_Lines(const StatusWordCounts& c) {
  return {std::to_string(c.allowed) + " Allowed Nodes",
          std::to_string(c.excluded) + " Excluded Nodes",
          std::to_string(c.required) + " Required Nodes",
          std::to_string(c.initialized) + " Initialized Nodes"};
}

bool Force_Menu_Can_Close(const Problem& p) {
  // With no nodes the comparison is 0 < 0, so the menu cannot close.
  return Count_Status_Words(p).excluded < p.Numbnodes;
}

bool Apply_Node_Request(Problem& p, NodeRequest request, std::span<const int> selected,
                        suite::Dialogs& dialogs) {
  if (selected.empty()) {
    dialogs.Warning("You must select a node");
    return false;
  }
  // Sorted and deduplicated so each node is handled and warned about once, in ascending order: a
  // selection {5, 2, 5} becomes 2, 5.
  std::vector<int> nodes(selected.begin(), selected.end());
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  bool changed = false;
  for (const int i : nodes) {
    if (i < 1 || i > p.Numbnodes) {
      dialogs.Warning(Node_Text(i) + " does not exist... Request Ignored");
      continue;
    }
    std::int8_t& status = p.NODE[i].STATUS;
    // An empty refusal means the request is accepted and next holds the new status; a non-empty
    // one is appended to the node text in the warning.
    std::string refusal;
    std::int8_t next = status;
    switch (request) {
      case NodeRequest::Force:
        // Forcing a node that is excluded moves it straight to required.
        if (status == kForcedIn)
          refusal = " already forced... Request Ignored";
        else
          next = kForcedIn;
        break;
      case NodeRequest::Unforce:
        if (status == kForcedIn)
          next = kStatusFree;
        else
          refusal = " not forced... Request Ignored";
        break;
      case NodeRequest::Exclude:
        if (status == kForcedOut)
          refusal = " already excluded... Request Ignored";
        else if (p.NODE[i].INITIAL_SOLN)
          refusal = " is in INITIAL solution.  It cannot be exclued";
        else
          next = kForcedOut;
        break;
      case NodeRequest::Allow:
        if (status == kForcedOut)
          next = kStatusFree;
        else
          refusal = " not excluded... Request Ignored";
        break;
    }
    if (!refusal.empty()) {
      dialogs.Warning(Node_Text(i) + refusal);
      continue;
    }
    status = next;
    changed = true;
  }
  // A call where every node was refused or missing leaves the domination pass as it was.
  if (changed) p.DOMINATION_STALE = true;
  return changed;
}

void Disallow_All(Problem& p) {
  for (int i = 1; i <= p.Numbnodes; ++i)
    if (!p.NODE[i].INITIAL_SOLN) p.NODE[i].STATUS = kForcedOut;
  p.DOMINATION_STALE = true;
}

void Permit_All(Problem& p) {
  // Unlike Disallow_All this includes initial nodes; INITIAL_SOLN itself is left as it is.
  for (int i = 1; i <= p.Numbnodes; ++i) p.NODE[i].STATUS = kStatusFree;
  p.DOMINATION_STALE = true;
}

void Clear_Initial_Solution(Problem& p) {
  for (int i = 1; i <= p.Numbnodes; ++i) p.NODE[i].INITIAL_SOLN = false;
  p.DOMINATION_STALE = true;
  p.INITIAL_FROM_FILE = false;
}

bool Write_Status_To_Disk(const Problem& p, suite::Dialogs& dialogs) {
  const auto name = suite::Choose_Save_File(dialogs, kStatusDialog);
  // A cancelled dialog returns false without touching the file.
  return name && Write_Node_File(p, kStatusFile, *name, dialogs);
}

bool Read_Status_From_Disk(Problem& p, suite::Dialogs& dialogs) {
  const auto name = suite::Choose_Existing_File(dialogs, kStatusDialog);
  return name && Read_Node_File(p, kStatusFile, *name, dialogs);
}

InitialReadResult Read_Initial_Solution(Problem& p, suite::Dialogs& dialogs) {
  InitialReadResult r;
  const auto name = suite::Choose_Existing_File(
      dialogs, {"", "Solution Files|*.SOL|All Files|*.*", 1, "SOL", ""});
  if (!name) return r;
  // Stored before the read, so it holds the chosen name even when the read fails.
  p.INITIAL_FILE_NAME = *name;
  r.read = Read_Node_File(p, kInitialFile, *name, dialogs);
  if (r.read) p.INITIAL_FROM_FILE = true;
  // Compared whether or not the read succeeded, against the LOCATED flags of the solution held in
  // memory.
  for (int i = 1; i <= p.Numbnodes; ++i)
    if (p.NODE[i].INITIAL_SOLN != p.NODE[i].LOCATED) r.differs_from_held = true;
  return r;
}

bool Write_Solution_To_Disk(Problem& p, suite::Dialogs& dialogs) {
  const auto name =
      suite::Choose_Save_File(dialogs, {"", "Solution File|*.SOL|All Files|*.*", 1, "SOL", ""});
  p.INITIAL_FILE_NAME = name.value_or("");
  return name && Write_Node_File(p, kSolutionFile, *name, dialogs);
}

ForcedNodesLists Forced_Nodes_Lists(const Problem& p) {
  ForcedNodesLists lists;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    const NODE_RECORD& node = p.NODE[i];
    const std::string line = suite::Int_Pad(i, 4) + " " + node.NAME;
    // Same precedence as Status_Word; allowed nodes go in no list.
    if (node.INITIAL_SOLN && node.STATUS != kForcedIn)
      lists.initial.push_back(line);
    else if (node.STATUS == kForcedOut)
      lists.excluded.push_back(line);
    else if (node.STATUS == kForcedIn)
      lists.forced.push_back(line);
  }
  return lists;
}

std::vector<std::string> Forced_Nodes_Headings(const ForcedNodesLists& lists) {
  return {std::to_string(lists.forced.size()) + " Nodes Forced Into Solution",
          std::to_string(lists.excluded.size()) + " Nodes Excluded From Solution",
          std::to_string(lists.initial.size()) + " Nodes Initialized"};
}

suite::PrintDocument Forced_Nodes_Print(Problem& p) {
  // Refreshes the Problem's status counts before the report is built.
  Count_Status(p);
  const ForcedNodesLists lists = Forced_Nodes_Lists(p);
  const std::vector<std::string> headings = Forced_Nodes_Headings(lists);
  // In the order of the headings, so headings[g] titles groups[g].
  const std::vector<std::string>* groups[] = {&lists.forced, &lists.excluded, &lists.initial};
  suite::PrintDocument doc;
  doc.title = "FORCED NODES SUMMARY";
  doc.lines = {{""}, {""}};
  for (int g = 0; g < 3; ++g) {
    // A blank line separates each group from the previous one, and an empty group gets no trailing
    // blank.
    if (g > 0) doc.lines.push_back({""});
    doc.lines.push_back({headings[g], 10, true});
    doc.lines.push_back({""});
    for (const std::string& line : *groups[g]) doc.lines.push_back({line});
    if (!groups[g]->empty()) doc.lines.push_back({""});
  }
  return doc;
}

}  // namespace locavant
