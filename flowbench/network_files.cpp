/*
 * Reads and writes the two text files of a network and drives the load and save dialogs around
 * them. Loading reads the link file through IntegerReader into a local buffer, checks the counts
 * and every link, reads the node names, and only then copies everything into the network; a
 * failure goes through Fail, which warns, empties the network and beeps. Saving builds each file's
 * text from the network and writes the link file before the node file. The link file's name is
 * derived from the node file's, with a dialog only when no derived file exists (load) or when one
 * already exists (save).
 */
#include "flowbench/network_files.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/format.h"

namespace flowbench {

namespace {

// Free-format integers over the lines of a file: blanks and line ends separate them; a line is
// left for the next one by Skip_Line.
class IntegerReader {
 public:
  // The reader keeps a reference, so the lines must outlive it; line_ and pos_ mark where the next
  // number may start.
  explicit IntegerReader(const std::vector<std::string>& lines) : lines_(lines) {}

  std::optional<std::int64_t> Next() {
    // Blanks and tabs are skipped across line ends; running out of lines means no number.
    for (;;) {
      if (line_ >= lines_.size()) return std::nullopt;
      const std::string& s = lines_[line_];
      while (pos_ < s.size() && (s[pos_] == ' ' || s[pos_] == '\t')) ++pos_;
      if (pos_ < s.size()) break;
      ++line_;
      pos_ = 0;
    }
    const std::string& s = lines_[line_];
    const std::size_t start = pos_;
    // One sign is allowed; a sign with no digits after it fails below.
    if (s[pos_] == '-' || s[pos_] == '+') ++pos_;
    const std::size_t digits = pos_;
    std::int64_t value = 0;
    while (pos_ < s.size() && std::isdigit(static_cast<unsigned char>(s[pos_]))) {
      value = value * 10 + (s[pos_] - '0');
      // Capping the magnitude during the scan keeps a long digit run from overflowing 64 bits; the
      // cap lies above any int32 magnitude, so the range test below still decides.
      if (value > 4294967296LL) return std::nullopt;
      ++pos_;
    }
    if (pos_ == digits) return std::nullopt;
    // A number must end at a blank, a tab or the line end, so "12x" or "3,4" fails instead of
    // reading 12 or 3.
    if (pos_ < s.size() && s[pos_] != ' ' && s[pos_] != '\t') return std::nullopt;
    if (s[start] == '-') value = -value;
    // Example: "-2147483648" passes and gives INT32_MIN, while "2147483648" fails.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
  }
  void Skip_Line() {
    // Drops whatever is left of the current line, such as the zero fields after the counts.
    ++line_;
    pos_ = 0;
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t line_ = 0, pos_ = 0;
};

// A number in its 10-character field; one that fills the field gets a blank before it, so it
// cannot run into the number before.
std::string Field10(std::int64_t v) {
  const std::string s = std::to_string(v);
  // Example: -100000000 and 2147483647 both fill ten characters and come out as eleven with a
  // leading blank, so the reader still sees two numbers.
  return s.size() >= 10 ? " " + s : suite::Pad_Left(s, 10);
}

// What a link may hold, checked when it is read: the message for a link that breaks it.
std::optional<std::string> Invalid_Link(int k, const NetworkLink& l, int node_count) {
  const std::string link = "Link " + std::to_string(k);
  // A negative origin, as a removal mark would be, fails here too since it is below 1.
  for (const std::int32_t n : {l.origin, l.destination})
    if (n < 1 || n > node_count)
      return link + " names node " + std::to_string(n) + ", which is not one of the nodes 1 to " +
             std::to_string(node_count) + " of the file";
  // No test against 2147483647 is needed, since an int32 cannot exceed it.
  if (l.lowerBound < 0 || l.upperBound < l.lowerBound)
    return link + " has the bounds " + std::to_string(l.lowerBound) + " to " +
           std::to_string(l.upperBound) +
           ":\rbounds must lie within 0 to 2147483647, the lower not above the upper";
  if (l.unitCost < kMinUnitCost || l.unitCost > kMaxUnitCost)
    return link + " has the unit cost " + std::to_string(l.unitCost) +
           ":\runit costs must lie within -100000000 to 100000000";
  return std::nullopt;
}

void Clear_Load_Flags(Network& net) {
  // Zero_Solution already clears ResultsStale; the other flags are cleared on the next line.
  Zero_Solution(net);
  net.DataUnsaved = net.ResultsUnshown = net.ResultsStale = net.Solved = false;
}

void Empty_Network(Network& net) {
  net.NodeCount = net.LinkCount = 0;
  net.ProblemName.clear();
  Clear_Load_Flags(net);
}

LoadOutcome Fail(Network& net, suite::Dialogs& dialogs) {
  dialogs.Warning(kFatalReadError);
  Empty_Network(net);
  dialogs.Beep();
  return LoadOutcome::Failed;
}

std::string Problem_Name_Of(const std::string& node_file) {
  std::string name = suite::Base_Name(node_file);
  // Drops the last four characters, an extension such as ".NDE": a base name PLANT.NDE gives
  // PLANT, and a name of four characters or fewer gives an empty name.
  name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
  return name.substr(0, 20);
}

}  // namespace

bool Continue_Question(const Network& net, suite::Dialogs& dialogs) {
  // With nothing unsaved and nothing unshown, no question is asked and the action goes on.
  if (!net.DataUnsaved && !net.ResultsUnshown) return true;
  dialogs.Beep();
  return dialogs.Ask_Yes_No(suite::MessageKind::Warning, kContinueQuestion);
}

std::string Link_File_For(const std::string& node_file) {
  if (node_file.size() < 3) return "LIN";
  const std::string ext = node_file.substr(node_file.size() - 3);
  bool lower = true;
  // Only three lower-case letters give "lin": "plant.nde" gives "plant.lin", while "plant.Nde"
  // gives "plant.LIN".
  for (const char c : ext) lower = lower && std::islower(static_cast<unsigned char>(c));
  return node_file.substr(0, node_file.size() - 3) + (lower ? "lin" : "LIN");
}

std::string Existing_Link_File(const std::string& node_file) {
  // The upper-case name is tried first, so an existing ".LIN" file wins over a lower-case one.
  const std::string upper =
      node_file.size() < 3 ? "LIN" : node_file.substr(0, node_file.size() - 3) + "LIN";
  if (suite::File_Exists(upper)) return upper;
  const std::string matched = Link_File_For(node_file);
  return suite::File_Exists(matched) ? matched : std::string();
}

std::string Node_File_Text(const Network& net) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(net.NodeCount));
  for (int n = 1; n <= net.NodeCount; ++n) lines.push_back(net.Nodes[n].name);
  return suite::Join_CrLf(lines);
}

std::string Link_File_Text(const Network& net) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(net.LinkCount) + 1);
  // The header line holds the link count, the node count and three zero fields; the reader takes
  // only the first two and skips the rest of that line.
  lines.push_back(Field10(net.LinkCount) + Field10(net.NodeCount) + Field10(0) + Field10(0) +
                  Field10(0));
  for (int k = 1; k <= net.LinkCount; ++k) {
    const NetworkLink& l = net.Links[k];
    lines.push_back(Field10(l.origin) + Field10(l.destination) + Field10(l.lowerBound) +
                    Field10(l.upperBound) + Field10(l.unitCost));
  }
  return suite::Join_CrLf(lines);
}

LoadOutcome Load_Network(Network& net, const std::string& node_file, const std::string& link_file,
                         suite::Dialogs& dialogs) {
  const auto link_lines = suite::Read_Text_Lines(link_file);
  // The link file is read first; a missing or empty one fails before the node file is opened.
  if (!link_lines || link_lines->empty()) return Fail(net, dialogs);
  IntegerReader in(*link_lines);
  const auto links = in.Next();
  const auto nodes = in.Next();
  if (!links || !nodes || *links < 0 || *nodes < 0) return Fail(net, dialogs);
  in.Skip_Line();
  // The limits are tested before any buffer sized by the counts is made; a refusal shows one
  // warning per exceeded limit.
  if (*links > kMaxNetworkLinks || *nodes > kMaxNetworkNodes) {
    if (*links > kMaxNetworkLinks) dialogs.Warning(kTooManyLinks);
    if (*nodes > kMaxNetworkNodes) dialogs.Warning(kTooManyNodes);
    Empty_Network(net);
    return LoadOutcome::Refused;
  }
  const int link_count = static_cast<int>(*links), node_count = static_cast<int>(*nodes);

  // The links go into a local buffer, so the network is written only after every link and the node
  // file have passed.
  std::vector<NetworkLink> read_links(static_cast<std::size_t>(link_count) + 1);
  for (int k = 1; k <= link_count; ++k) {
    std::int64_t v[5];
    for (auto& x : v) {
      // Next crosses line ends, so a link's five numbers may be spread over several lines; after
      // the fifth the rest of its line is dropped.
      const auto n = in.Next();
      if (!n) return Fail(net, dialogs);
      x = *n;
    }
    in.Skip_Line();
    read_links[k] = {static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1]),
                     static_cast<std::int32_t>(v[2]), static_cast<std::int32_t>(v[3]),
                     static_cast<std::int32_t>(v[4]), 0};
  }
  const auto node_lines = suite::Read_Text_Lines(node_file);
  // The node file needs at least node_count lines; further lines are ignored.
  if (!node_lines || node_lines->size() < static_cast<std::size_t>(node_count))
    return Fail(net, dialogs);
  for (int k = 1; k <= link_count; ++k) {
    if (const auto why = Invalid_Link(k, read_links[k], node_count)) {
      dialogs.Warning(*why);
      return Fail(net, dialogs);
    }
  }

  for (int n = 1; n <= node_count; ++n) {
    std::string name = (*node_lines)[n - 1].substr(0, kNameLength);
    // Leading blanks go after the cut to 12 characters, so a name indented by 3 keeps at most 9
    // characters; trailing blanks stay.
    name.erase(0, name.find_first_not_of(' '));  // all of it when it is only blanks
    net.Nodes[n] = {std::move(name), 0};
  }
  // Only slots 1..link_count are overwritten; slots past the new count keep old data outside the
  // valid range.
  for (int k = 1; k <= link_count; ++k) net.Links[k] = read_links[k];
  net.NodeCount = node_count;
  net.LinkCount = link_count;
  net.ProblemName = Problem_Name_Of(node_file);
  Clear_Load_Flags(net);
  return LoadOutcome::Loaded;
}

LoadOutcome Load_Procedure(Network& net, suite::Dialogs& dialogs) {
  if (!Continue_Question(net, dialogs)) return LoadOutcome::Cancelled;
  suite::FileDialogRequest nodes;
  nodes.title = "Input the name of the file with the NODE information";
  nodes.filter = "Node Files|*.NDE|All Files|*.*";
  // Cancelling this dialog or the link file dialog returns before the network is touched.
  const auto node_file = suite::Choose_Existing_File(dialogs, nodes);
  if (!node_file) return LoadOutcome::Cancelled;

  std::string link_file = Existing_Link_File(*node_file);
  if (link_file.empty()) {
    suite::FileDialogRequest links;
    links.title = "Input the name of the file with LINK information";
    links.filter = "Link Data Files|*.LIN|All Files|*.*";
    const auto chosen = suite::Choose_Existing_File(dialogs, links);
    if (!chosen) return LoadOutcome::Cancelled;
    link_file = *chosen;
  }
  return Load_Network(net, *node_file, link_file, dialogs);
}

bool Save_Network(Network& net, const std::string& node_file, const std::string& link_file,
                  suite::Dialogs& dialogs, const suite::WriteFaults* faults) {
  // The && keeps the node file from being written when writing the link file fails.
  const bool ok = suite::Write_File_Atomically(link_file, Link_File_Text(net), faults) &&
                  suite::Write_File_Atomically(node_file, Node_File_Text(net), faults);
  if (!ok) {
    dialogs.Beep();
    dialogs.Warning(kWriteFailed);
    return false;
  }
  net.DataUnsaved = false;
  return true;
}

bool Save_Procedure(Network& net, suite::Dialogs& dialogs) {
  suite::FileDialogRequest nodes;
  nodes.title = "Specify the file in which to store the NODE information";
  nodes.filter = "Node Data Files|*.NDE|All Files|*.*";
  nodes.default_ext = "*.NDE";
  const auto node_file = suite::Choose_Save_File(dialogs, nodes);
  if (!node_file) {
    dialogs.Warning(kFilesNotSaved);
    return false;
  }
  std::optional<std::string> link_file = Link_File_For(*node_file);
  // When the derived link file already exists, a dialog lets the user choose the name, and
  // cancelling it saves nothing; otherwise the derived name is used without asking.
  if (suite::File_Exists(*link_file)) {
    suite::FileDialogRequest links;
    links.title = "Specify the file in which to store the LINK information";
    links.filter = "Link Data Files|*.LIN|All Files|*.*";
    links.initial_name = *link_file;
    link_file = suite::Choose_Save_File(dialogs, links);
  }
  if (!link_file) {
    dialogs.Warning(kFilesNotSaved);
    return false;
  }
  return Save_Network(net, *node_file, *link_file, dialogs);
}

}  // namespace flowbench
