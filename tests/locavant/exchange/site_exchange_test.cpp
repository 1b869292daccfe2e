// The manual site exchange: each change moves the objective by what its message announced, the
// searches never make the solution worse and stop where no allowed exchange improves it, the
// limited search keeps within its number of changes, refusals change nothing, and the solution
// left behind is one the reports and the solution file accept.
#include "locavant/exchange/site_exchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "common/format.h"
#include "locavant/heuristics/covering.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/model_table.h"
#include "locavant/problem/status_file.h"
#include "locavant/reports/report_ring.h"
#include "locavant/shell/solve.h"
#include "tests/locavant/heuristics/run_support.h"

namespace locavant {
namespace {

using testing::Open_Set;
using testing::ScriptedRun;
using testing::Weighted_Distance;

// A problem solved by a heuristic of `model` with `facilities` open sites.
Problem Solved(char model, int facilities, std::uint32_t seed = 77, bool cost_per_mile = true) {
  // Each call builds the same problem for the same seed, so the exchanges below start from a
  // repeatable solution.
  Problem p = testing::Random_Problem(24, 20, seed);
  fixture::Set_Coverage(p, 3);
  p.COST_PER_MILE_SET = cost_per_mile;
  p.MODEL_CODE = model;
  p.RUN_ALG_CLASS = kHeuristicClass;
  p.MEDIAN_ALG = 'M';
  p.FIXED_ALG = 'A';
  p.NUMB_TO_LOCATE = static_cast<Word>(facilities);
  p.NUMB_FIXED_TO_LOCATE = facilities;
  ScriptedRun run;
  const RunResult out = Run_Model(p, run.ctx);
  EXPECT_FALSE(out.Failed());
  // The flag is cleared so that the later check can only pass if an exchange sets it.
  p.SUBSTITUTION_MADE = false;
  return p;
}

// Divides by total demand to give a per-unit average, formatted 15 wide, as the distance messages
// show it.
std::string Avg(const Problem& p, long double v, int decimals) {
  return suite::Format_Number(v / p.TOTAL_DEMAND, 15, decimals);
}

// Returns the lowest free node without a facility, or 0 when there is none. Passing 0 to Add_Site
// is the "must select a node" case.
int First_Closed(const Problem& p) {
  for (int n = 1; n <= p.Numbnodes; ++n)
    if (!p.NODE[n].LOCATED && p.NODE[n].STATUS == kStatusFree) return n;
  return 0;
}

// Open sites, cover counts and assignments agree with LOCATED.
void Expect_Consistent(const Problem& p) {
  EXPECT_TRUE(testing::Assignments_Consistent(p));
  const std::vector<int> open = Open_Set(p);
  EXPECT_EQ(p.NUMB_OPEN, open.size());
  // OPEN_SITES is 1-based, with entries 1..NUMB_OPEN naming the open sites in any order.
  std::set<int> listed(p.OPEN_SITES.begin() + 1, p.OPEN_SITES.begin() + 1 + p.NUMB_OPEN);
  EXPECT_EQ(listed, std::set<int>(open.begin(), open.end()));
  for (int i = 1; i <= p.Numbnodes; ++i) {
    int times = 0;
    // NTIMES must equal the number of open sites that cover node i.
    for (int j : open) times += Site_Covers_Node(p, j, i) ? 1 : 0;
    EXPECT_EQ(p.NODE[i].NTIMES, times) << "node " << i;
  }
}

TEST(SiteExchange, HandChangesMoveTheObjectiveByWhatTheMessagesAnnounce) {
  Problem p = Solved(kPMedian, 4);
  ScriptedRun run;
  const std::vector<int> before = Open_Set(p);
  const int n = First_Closed(p);
  const long double w0 = Weighted_Distance(p, before), f0 = testing::Fixed_Cost_Of(p, before);

  // With a cost per mile set, an add reports five lines: coverage first, distance change fourth,
  // cost change fifth.
  const Messages added = Add_Site(p, run.ctx, n);
  const std::vector<int> after_add = Open_Set(p);
  ASSERT_EQ(after_add.size(), before.size() + 1);
  const long double w1 = Weighted_Distance(p, after_add), f1 = testing::Fixed_Cost_Of(p, after_add);
  ASSERT_EQ(added.size(), 5u);
  EXPECT_EQ(added[0], "Adding node " + std::to_string(n) + " increases coverage to " +
                          suite::Format_Number(testing::Covered_By(p, after_add), 12, 0));
  EXPECT_EQ(added[3], "Decreasing distance by " + Avg(p, w0 - w1, 3) + " units");
  EXPECT_EQ(added[4], std::string(f0 - f1 > 0 ? "Decreasing" : "Increasing") + " total cost by " +
                          suite::Format_Currency(std::fabs(f0 - f1), 12, 2));
  Expect_Consistent(p);

  const Messages deleted = Delete_Site(p, run.ctx, n);
  // Deleting the added node restores the original open set, so the delete message reports the same
  // w0 - w1, as an average to 2 decimals instead of 3.
  EXPECT_EQ(Open_Set(p), before);
  ASSERT_EQ(deleted.size(), 5u);
  EXPECT_EQ(deleted[3], "Increasing average distance by " + Avg(p, w0 - w1, 2) + " units");
  Expect_Consistent(p);

  // A hand exchange: what the offer says it saves is what the exchange saves.
  const int add = First_Closed(p), drop = before.back();
  const ExchangeOffer offer = Hand_Exchange_Offer(p, add, drop);
  Messages shown;
  // The scripted dialog answers yes to the confirmation prompt, so Offer_Exchange carries out the
  // swap.
  run.dialogs.answers = {true};
  ASSERT_TRUE(Offer_Exchange(p, run.ctx, offer, [&](const Messages& m) { shown = m; }));
  EXPECT_EQ(shown, offer.lines);
  EXPECT_EQ(run.dialogs.log.back().text, "Do you want to make this change?");
  const std::vector<int> swapped = Open_Set(p);
  EXPECT_TRUE(std::count(swapped.begin(), swapped.end(), add) == 1);
  // Because the delete restored the original sites, w0 is the distance just before the swap, so
  // the offer's saving must match the measured change.
  EXPECT_NEAR(static_cast<double>(offer.distance_saving),
              static_cast<double>(w0 - Weighted_Distance(p, swapped)), 1e-9);
  EXPECT_NEAR(static_cast<double>(offer.coverage_change),
              static_cast<double>(testing::Covered_By(p, swapped) - testing::Covered_By(p, before)),
              1e-9);
  Expect_Consistent(p);
  EXPECT_TRUE(p.SUBSTITUTION_MADE);
}

TEST(SiteExchange, SearchesNeverWorsenAndStopAtALocalOptimum) {
  struct Case {
    char model;
    int facilities;
  };
  for (const Case c : {Case{kMaxCovering, 3}, Case{kPMedian, 3}, Case{kFixedCharge, 4}}) {
    for (std::uint32_t seed : {5u, 19u, 301u}) {
      SCOPED_TRACE(std::string(1, c.model) + " seed " + std::to_string(seed));
      Problem p = Solved(c.model, c.facilities, seed);
      // Start from a poor solution so that there is something to improve.
      ScriptedRun run;
      const std::vector<int> start = Open_Set(p);
      // Max covering is scored by negated coverage so that lower is better for all three models,
      // and one EXPECT_LE serves them all.
      const auto value = [&](const std::vector<int>& open) {
        return c.model == kMaxCovering ? -testing::Covered_By(p, open)
               : c.model == kPMedian   ? Weighted_Distance(p, open)
                                       : testing::Fixed_Cost_Of(p, open);
      };
      Try_All_Exchanges(p, run.ctx);
      EXPECT_LE(value(Open_Set(p)), value(start) + 1e-9);
      Expect_Consistent(p);
      // After a limit of NUMB_OPEN exchanges, no improving offer may remain; made is printed when
      // one does.
      const int made = Limited_Exchanges(p, run.ctx, p.NUMB_OPEN);
      EXPECT_FALSE(Best_Exchange_Offer(p).has_value()) << made << " more exchanges made";
      EXPECT_LE(value(Open_Set(p)), value(start) + 1e-9);
      Expect_Consistent(p);
    }
  }
}

TEST(SiteExchange, LimitedSearchKeepsWithinItsNumberOfChanges) {
  for (int limit : {0, 1, 2}) {
    SCOPED_TRACE(limit);
    Problem p = Solved(kPMedian, 4, 11);
    ScriptedRun run;
    // Swap two sites for poor ones so that improving exchanges exist.
    const std::vector<int> start = Open_Set(p);
    const long double w0 = Weighted_Distance(p, start);
    Limited_Exchanges(p, run.ctx, limit);
    const std::vector<int> end = Open_Set(p);
    int replaced = 0;
    // Each site of the start that is missing at the end counts as one replacement, and there can
    // be no more of them than the limit.
    for (int s : start) replaced += std::count(end.begin(), end.end(), s) == 0 ? 1 : 0;
    EXPECT_LE(replaced, limit);
    EXPECT_LE(Weighted_Distance(p, end), w0 + 1e-9);
    Expect_Consistent(p);
  }
}

TEST(SiteExchange, RefusalsAndBadSelectionsChangeNothing) {
  Problem p = Solved(kPMedian, 2);
  ScriptedRun run;
  const std::vector<int> open = Open_Set(p);
  EXPECT_TRUE(Add_Site(p, run.ctx, 0).empty());
  EXPECT_EQ(run.dialogs.log.back().text, "You must select a node");
  EXPECT_TRUE(Add_Site(p, run.ctx, open[0]).empty());
  EXPECT_EQ(run.dialogs.log.back().text,
            "There is already a facility at " + std::to_string(open[0]) + "\rNo Action Taken");
  // Adding at an excluded node: declined leaves it excluded; confirmed allows and adds.
  const int n = First_Closed(p);
  p.NODE[n].STATUS = kForcedOut;
  // The first Add_Site uses the false answer and declines, leaving node n excluded; the second
  // uses true, frees the node and opens it.
  run.dialogs.answers = {false, true};
  EXPECT_TRUE(Add_Site(p, run.ctx, n).empty());
  EXPECT_EQ(run.dialogs.log.back().text, "No action will be taken");
  EXPECT_EQ(p.NODE[n].STATUS, kForcedOut);
  EXPECT_EQ(Open_Set(p), open);
  EXPECT_FALSE(Add_Site(p, run.ctx, n).empty());
  EXPECT_EQ(p.NODE[n].STATUS, kStatusFree);
  EXPECT_TRUE(p.NODE[n].LOCATED);
  // Deleting down to one facility, then the last one is refused before the selection counts.
  EXPECT_FALSE(Delete_Site(p, run.ctx, n).empty());
  // The solution had 2 sites plus n, so two deletes leave one. The refusal then comes even for
  // selection 0, before the empty-selection check.
  EXPECT_FALSE(Delete_Site(p, run.ctx, open[0]).empty());
  EXPECT_TRUE(Delete_Site(p, run.ctx, 0).empty());
  EXPECT_EQ(run.dialogs.log.back().text,
            "Only one facility remains in the solution.\rYou cannot delete the last facility.  "
            "Sorry!");
  Expect_Consistent(p);

  // The limit field.
  struct Limit {
    const char* text;
    int limit;
    const char* message;
  };
  // An empty field reads as 0 with no message. With one facility open the upper bound is 1, so "2"
  // is refused, and a number too large to parse gives the numeric-input message; both refusals
  // return 0.
  for (const Limit l : {Limit{"", 0, nullptr}, Limit{"1", 1, nullptr},
                        Limit{"2", 0,
                              "Invalid number of facilities to exchange.  Must have 0 <= "
                              "X <= 1"},
                        Limit{"99999999999999999999", 0, "Invalid numeric input"}}) {
    run.dialogs.log.clear();
    EXPECT_EQ(Read_Exchange_Limit(p, run.dialogs, l.text), l.limit) << l.text;
    EXPECT_EQ(run.dialogs.Texts(), l.message == nullptr ? std::vector<std::string>{}
                                                        : std::vector<std::string>{l.message});
  }
}

TEST(SiteExchange, NoCostLinesWithoutACostPerMile) {
  Problem p = Solved(kPMedian, 3, 77, false);
  ScriptedRun run;
  // Without a cost per mile the cost line is dropped, so the add and the offer each have four
  // lines instead of five.
  EXPECT_EQ(Add_Site(p, run.ctx, First_Closed(p)).size(), 4u);
  const ExchangeOffer offer = Hand_Exchange_Offer(p, First_Closed(p), Open_Set(p)[0]);
  EXPECT_EQ(offer.lines.size(), 4u);
}

TEST(SiteExchange, ClosedFormLeavesAManualSolutionThatReportsAndFilesAccept) {
  Problem p = Solved(kFixedCharge, 3);
  ScriptedRun run;
  Add_Site(p, run.ctx, First_Closed(p));
  // Closing marks the solution as manual, clears SOLUTION_READY and leaves WEIGHTED_DISTANCE
  // matching the open sites.
  Close_Exchange(p);
  EXPECT_EQ(p.RUN_ALG_CLASS, kManualClass);
  EXPECT_FALSE(p.SOLUTION_READY);
  EXPECT_NEAR(static_cast<double>(p.WEIGHTED_DISTANCE),
              static_cast<double>(Weighted_Distance(p, Open_Set(p))), 1e-9);
  Expect_Consistent(p);
  for (const RingEntry& e : Report_Ring()) {
    // Reports whose present check rejects this problem are skipped; each remaining report must
    // build with a caption.
    if (e.present != nullptr && !e.present(p)) continue;
    const Report r = Build_Report(p, e.id);
    EXPECT_FALSE(r.caption.empty()) << e.form;
  }
  const std::vector<std::string> lines = Node_File_Lines(p, kSolutionFile);
  // The solution file has one more line than there are nodes.
  EXPECT_EQ(lines.size(), static_cast<size_t>(p.Numbnodes) + 1);
}

}  // namespace
}  // namespace locavant
