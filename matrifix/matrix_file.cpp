/*
 * Builds the save dialog request used by the equation and cell forms and writes the matrix through
 * the shared atomic distance-file writer. Write_And_Report records the outcome in MATRIX_SAVED and
 * reports it as information or a warning.
 */
#include "matrifix/matrix_file.h"

#include <array>

#include "common/distance_file.h"
#include "common/load_steps.h"

namespace matrifix {

suite::FileDialogRequest Matrix_Save_Request(const std::string& data_ext) {
  static constexpr std::array<const char*, 4> kDataExts{".EUC", ".GRT", ".MAN", ".NET"};
  suite::FileDialogRequest r;
  r.title = "Save Distances";
  r.filter =
      "Euclidean Distances|*.EUD|Great Circle Distances|*.GRD|Manhattan Distances|*.MAD|Network "
      "Distances|*.NED|All Files|*.*";
  // Starts at 5, the All Files entry, for an extension not among the four. '.GRT' matches at k = 1
  // and gives index 2, Great Circle Distances.
  r.filter_index = static_cast<int>(kDataExts.size()) + 1;
  for (std::size_t k = 0; k < kDataExts.size(); ++k)
    if (data_ext == kDataExts[k]) r.filter_index = static_cast<int>(k) + 1;
  // Only a leading dot is dropped, so '.MAN' gives 'MAN' and then 'MAD'. An empty extension stays
  // empty and gets no letter.
  std::string ext = data_ext.empty() || data_ext[0] != '.' ? data_ext : data_ext.substr(1);
  if (!ext.empty()) ext.back() = 'D';
  r.default_ext = ext;
  return r;
}

bool Write_Matrix_File(const MatrixState& s, const std::string& path,
                       const suite::WriteFaults* faults) {
  return suite::Write_File_Atomically(path, suite::Distance_File_Text(Matrix_Rows(s), s.Numbnodes),
                                      faults);
}

std::string Written_Message(const std::string& name, long long records) {
  return "<<< File [" + name + "] successfully written with " + std::to_string(records) +
         " records >>>";
}

std::string Write_Failed_Message(const std::string& name) {
  return "<<< Fatal error writing file [" + name + "] >>>";
}

bool Write_And_Report(MatrixState& s, const std::string& path, suite::Dialogs& dialogs,
                      const suite::WriteFaults* faults) {
  s.MATRIX_SAVED = Write_Matrix_File(s, path, faults);
  if (s.MATRIX_SAVED)
    dialogs.Information(Written_Message(path, static_cast<long long>(s.Numbnodes) * s.Numbnodes));
  else
    dialogs.Warning(Write_Failed_Message(path));
  return s.MATRIX_SAVED;
}

std::string Ask_Matrix_File_Name(const MatrixState& s, suite::Dialogs& dialogs) {
  return suite::Ask_Distance_File_Name(dialogs, Matrix_Save_Request(s.DATA_EXT));
}

}  // namespace matrifix
