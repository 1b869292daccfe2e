#include "locavant/problem/status_file.h"

#include <optional>

#include "common/convert.h"
#include "common/format.h"

namespace locavant {
namespace {

// Reads whole numbers the way the files are laid out: a number may follow blanks and line ends;
// after it the rest of its line is skipped. Lines are taken from the file one at a time, so a
// read stops after the numbers the format holds, however long the file.
class NumberCursor {
 public:
  explicit NumberCursor(suite::LineReader& reader) : reader_(reader) {}

  // The next number as a whole number; nothing at the end of the file or when the next item is
  // no number (its line is then skipped all the same).
  std::optional<std::int64_t> Next_On_Line() {
    while (const auto text = reader_.Next()) {
      const auto start = text->find_first_not_of(" \t");
      if (start == std::string::npos) continue;  // blank lines are passed over
      const auto end = text->find_first_of(" \t", start);
      return suite::Text_To_Int(std::string_view(*text).substr(start, end - start));
    }
    return std::nullopt;
  }

 private:
  suite::LineReader& reader_;
};

// The longest part of a line worth keeping: a number of a node file fits in far less.
constexpr std::size_t kNodeFileLineChars = 4096;

std::string Count_Error_Text(const std::string& name, std::int64_t on_file, int entered) {
  return "NUMBER OF NODES on FILE <" + name + ">" + "\r" +
         "IS INCOMPATIBLE WITH THE NUMBER ENTERED BEFORE...FATAL ERROR" + "\r" +
         "NODES ON FILE     = " + std::to_string(on_file) + "\r" +
         "NUMBER OF NODES ENTERED = " + std::to_string(entered);
}

// A number right-aligned in 10 characters, with a blank before it when it fills them, so that
// neighbouring numbers never run together.
std::string Spaced_Field(std::int64_t v) {
  std::string text = suite::Field_Int(v, 10);
  return text.front() == ' ' ? text : " " + text;
}

void Show_Read_Error(suite::Dialogs& dialogs, const std::string& name) {
  dialogs.Beep();
  dialogs.Warning(Read_Error_Text(name));
}

}  // namespace

std::string Read_Error_Text(const std::string& name) {
  return "SERIOUS ERROR READING FILE [" + name + "]" + "\r" +
         "DATA ARE PROBABLY INCORRECTLY STORED IN MEMORY" + "\r" +
         "Probable cause is a corruption of the file on the disk" + "\r" +
         "Suggest you DELETE the file [" + name + "]" + "\r" +
         "Also suggest you not rely on data that were read";
}

std::vector<std::string> Node_File_Lines(const Problem& p, char kind) {
  std::vector<std::string> lines;
  lines.reserve(p.Numbnodes + 1);
  lines.push_back(suite::Field_Int(p.Numbnodes, 10));
  for (int i = 1; i <= p.Numbnodes; ++i) {
    const NODE_RECORD& node = p.NODE[i];
    if (kind == kStatusFile) {
      lines.push_back(suite::Field_Int(node.STATUS, 10));
      continue;
    }
    // Only a demand node has an assignment; a candidate-only node keeps the working values of
    // the heuristics, which mean nothing in the file.
    const bool assigned = i <= p.NUMB_DEMANDS && node.ASSIGNED_TO != 0 &&
                          node.ASSIGNED_TO <= p.Numbnodes && node.ASSIGNED_DIST >= 0;
    lines.push_back(Spaced_Field(node.LOCATED ? 1 : 0) +
                    Spaced_Field(assigned ? node.ASSIGNED_TO : 0) +
                    Spaced_Field(assigned ? node.ASSIGNED_DIST : 0));
  }
  return lines;
}

bool Write_Node_File(const Problem& p, char kind, const std::string& name, suite::Dialogs& dialogs,
                     const suite::WriteFaults* faults) {
  if (kind != kStatusFile && kind != kSolutionFile) return false;
  if (!suite::Write_File_Atomically(name, suite::Join_CrLf(Node_File_Lines(p, kind)), faults)) {
    suite::Show_Write_Error(dialogs, name);
    return false;
  }
  return true;
}

bool Read_Node_File(Problem& p, char kind, const std::string& name, suite::Dialogs& dialogs) {
  if (kind != kStatusFile && kind != kInitialFile) return false;
  suite::LineReader reader(name, kNodeFileLineChars);
  if (!reader.Open()) {
    Show_Read_Error(dialogs, name);
    return false;
  }
  NumberCursor cursor(reader);
  const auto count = cursor.Next_On_Line();
  if (!count) {
    // No node count at all: nothing can be matched with the nodes held.
    Show_Read_Error(dialogs, name);
    return false;
  }
  if (*count != p.Numbnodes) {
    dialogs.Beep();
    dialogs.Warning(Count_Error_Text(name, *count, p.Numbnodes));
    return false;
  }
  bool error = false;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    const auto value = cursor.Next_On_Line();
    if (kind == kStatusFile && value && *value >= -1 && *value <= 1) {
      p.NODE[i].STATUS = static_cast<std::int8_t>(*value);
    } else if (kind == kInitialFile && value && (*value == 0 || *value == 1)) {
      p.NODE[i].INITIAL_SOLN = *value == 1;
    } else {
      error = true;  // the node keeps what it had
    }
  }
  if (error || reader.Failed()) Show_Read_Error(dialogs, name);
  p.DOMINATION_STALE = true;
  return true;
}

}  // namespace locavant
