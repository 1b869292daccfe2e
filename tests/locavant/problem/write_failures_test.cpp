// Every file locavant writes, failing half-way and at the final rename: the old file stays as it
// was, the user is told, and the writer reports the failure.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "common/recording.h"
#include "common/text_file.h"
#include "locavant/problem/assignment_file.h"
#include "locavant/problem/distance_file.h"
#include "locavant/problem/editor_ops.h"
#include "locavant/problem/status_file.h"
#include "tests/locavant/fixture.h"
#include "tests/support/write_faults.h"

namespace locavant {
namespace {

using Writer = std::function<bool(const Problem&, const std::string&, suite::Dialogs&,
                                  const suite::WriteFaults*)>;

// Sites 2 and 4 are opened, and Median_Objective runs before the writers. Write_Node_File needs a
// file kind, so two lambdas fix it to fit the shared Writer signature. The other three writers
// already match that signature.
TEST(WriteFailures, EveryWriterKeepsTheOldFileAndSaysSo) {
  Problem p = fixture::Make_Euclidean_Problem(3, {{0, 0}, {10, 0}, {20, 5}, {7, 7}}, {5, 6, 7},
                                              {0, 0, 0, 9});
  fixture::Open_Sites(p, {2, 4});
  Median_Objective(p);
  struct Case {
    const char* file;
    Writer write;
  };
  const Case cases[] = {
      {"status.FOR",
       [](const Problem& q, const std::string& n, suite::Dialogs& d, const suite::WriteFaults* f) {
         return Write_Node_File(q, kStatusFile, n, d, f);
       }},
      {"solution.SOL",
       [](const Problem& q, const std::string& n, suite::Dialogs& d, const suite::WriteFaults* f) {
         return Write_Node_File(q, kSolutionFile, n, d, f);
       }},
      {"assign.ASS", Write_Assignment_File},
      {"nodes.euc", Write_Demand_Data},
      {"dist.eud", Write_Distance_File},
  };
  // Expect_Old_File_Kept receives each file's path and a call that runs its writer with the
  // dialogs and fault settings that helper provides.
  for (const Case& c : cases)
    test_support::Expect_Old_File_Kept(
        fixture::Temp_Path(c.file),
        [&](const std::string& path, suite::Dialogs& d, const suite::WriteFaults* f) {
          return c.write(p, path, d, f);
        });
}

}  // namespace
}  // namespace locavant
