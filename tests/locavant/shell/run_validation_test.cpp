/*
 * Tests Check_Number_To_Locate, Number_Key_Allowed and Minus_One_Allowed. The check parses the
 * typed facility count against the problem's node statuses, model code, run class and fixed-charge
 * algorithm. It stores either the accepted number or the lower bound, and reports whether the
 * Execute button must be disabled. On a refusal it logs exactly one warning dialog. The key filter
 * decides which keystrokes may enter that field.
 */
#include "locavant/shell/run_validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/recording.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

// Every distance is 1, so the bounds depend only on the node statuses set by each case.
Problem Nodes(int n) {
  return fixture::Make_Problem(n, fixture::Matrix(n, std::vector<Int32>(n, 1)));
}

TEST(NumberToLocate, BoundsFollowTheModelAndAlgorithm) {
  struct Case {
    const char* what;
    char model;
    int run_class;
    char fixed_alg;
    const char* text;
    LocateCheck check;
    int value;
    const char* message;  // empty: none
  };
  // With 40 nodes, 5 excluded (36..40) caps the count at 35. Forced nodes 1 and 2 plus initial
  // node 3 give a lower bound of 3 wherever initial nodes count, but only 2 for the Lagrangian
  // class or fixed-charge drop. A refused or non-numeric entry stores that lower bound.
  const Case cases[] = {
      {"greedy covering counts forced and initial", 'C', 0, 'A', "2", LocateCheck::OutOfRange, 3,
       "Invalid number of facilities to locate.  Must have 3 <= X <= 35"},
      {"Lagrangian counts forced only", 'C', 2, 'A', "2", LocateCheck::Valid, 2, ""},
      {"5 of 40 excluded refuses 36", 'M', 0, 'A', "36", LocateCheck::OutOfRange, 3,
       "Invalid number of facilities to locate.  Must have 3 <= X <= 35"},
      {"upper bound accepted", 'M', 0, 'A', "35", LocateCheck::Valid, 35, ""},
      {"minus one refused for P-median", 'M', 0, 'A', "-1", LocateCheck::OutOfRange, 3,
       "Invalid number of facilities to locate.  Must have 3 <= X <= 35"},
      {"minus one accepted for fixed charge", 'F', 0, 'E', "-1", LocateCheck::Valid, -1, ""},
      {"fixed charge add counts initial", 'F', 0, 'A', "2", LocateCheck::OutOfRange, 3,
       "Invalid number of facilities to locate.  Must have -1 or 3 <= X <= 35"},
      {"fixed charge drop counts forced", 'F', 0, 'D', "2", LocateCheck::Valid, 2, ""},
      {"zero refused", 'F', 0, 'D', "0", LocateCheck::OutOfRange, 2,
       "Invalid number of facilities to locate.  Must have -1 or 2 <= X <= 35"},
      {"not a number", 'M', 0, 'A', "4x", LocateCheck::NotNumeric, 3, "Invalid numeric input"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Problem p = Nodes(40);
    // Status -1 removes these five nodes from the candidates, which is where the upper bound 40 -
    // 5 = 35 comes from.
    for (int j = 36; j <= 40; ++j) p.NODE[j].STATUS = -1;
    // Status 1 forces nodes 1 and 2 open, while node 3 counts only through INITIAL_SOLN for
    // algorithms that start from the initial solution.
    p.NODE[1].STATUS = p.NODE[2].STATUS = 1;
    p.NODE[3].INITIAL_SOLN = true;
    p.MODEL_CODE = c.model;
    p.RUN_ALG_CLASS = static_cast<std::uint8_t>(c.run_class);
    p.FIXED_ALG = c.fixed_alg;
    suite::RecordingDialogs dialogs;
    const LocateOutcome r = Check_Number_To_Locate(p, c.text, dialogs);
    EXPECT_EQ(r.check, c.check);
    EXPECT_EQ(r.value, c.value);
    // Execute stays enabled exactly when the check passes, including the -1 case for fixed charge.
    EXPECT_EQ(r.disable_execute, c.check != LocateCheck::Valid);
    // Models that allow -1 store into the signed NUMB_FIXED_TO_LOCATE, and the others into
    // NUMB_TO_LOCATE, so the check is read back from the matching field.
    const int stored = Minus_One_Allowed(c.model) ? p.NUMB_FIXED_TO_LOCATE : p.NUMB_TO_LOCATE;
    EXPECT_EQ(stored, c.value);
    // An empty message means the case must produce no dialog at all.
    if (*c.message) {
      ASSERT_EQ(dialogs.log.size(), 1u);
      EXPECT_EQ(dialogs.log[0].text, c.message);
      EXPECT_EQ(dialogs.log[0].kind, suite::MessageKind::Warning);
    } else {
      EXPECT_TRUE(dialogs.log.empty());
    }
  }
}

TEST(NumberToLocate, IntegratedModelKeepsItsRunButtonAndHugeValuesAreRefused) {
  Problem p = Nodes(10);
  p.MODEL_CODE = 'V';
  suite::RecordingDialogs dialogs;
  // For model 'V', 11 on a 10-node problem still leaves Execute enabled.
  EXPECT_FALSE(Check_Number_To_Locate(p, "11", dialogs).disable_execute);
  p.MODEL_CODE = 'M';
  // With no forced or initial nodes the lower bound is 1, so refusing 65537 stores 1.
  const LocateOutcome r = Check_Number_To_Locate(p, "65537", dialogs);
  EXPECT_EQ(r.check, LocateCheck::OutOfRange);
  EXPECT_EQ(p.NUMB_TO_LOCATE, 1);
}

TEST(NumberToLocate, KeyFilter) {
  // Digits and backspace always pass, a minus only when -1 is allowed for the model, and a decimal
  // point never.
  EXPECT_TRUE(Number_Key_Allowed('7', false));
  EXPECT_TRUE(Number_Key_Allowed('\b', false));
  EXPECT_FALSE(Number_Key_Allowed('-', false));
  EXPECT_TRUE(Number_Key_Allowed('-', Minus_One_Allowed('F')));
  EXPECT_FALSE(Number_Key_Allowed('.', true));
  EXPECT_FALSE(Minus_One_Allowed('M'));
}

}  // namespace
}  // namespace locavant
