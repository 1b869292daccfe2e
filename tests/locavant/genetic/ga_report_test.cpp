// The genetic parameters report: settings in their form's formats, the run's statistics and the
// two forms of the target line.
#include "locavant/genetic/ga_report.h"

#include <gtest/gtest.h>

namespace locavant {
namespace {

// Returns the first field with that label; "(hidden)" and "(missing)" let a test tell an invisible
// or absent field apart from a real value.
std::string Value_Of(const std::vector<ReportField>& fields, const std::string& label) {
  for (const auto& f : fields)
    if (f.label == label) return f.value_visible ? f.value : "(hidden)";
  return "(missing)";
}

TEST(GAReport, FieldsShowTheSettingsAndTheRun) {
  Problem p;
  p.SETTINGS.GA_mutation_prob = 0.3L;
  p.SETTINGS.GA_date_rule = 'R';
  p.GA_iteration = 17;
  // The expected 1.75 seconds is 86400 - 86399.5 + 1.25.
  p.GA_start_time = 86399.5;  // the run crossed midnight
  p.GA_end_time = 1.25;
  p.WEIGHTED_DISTANCE = 123456.5L;
  p.TOTAL_DEMAND = 1000;
  auto fields = GA_Inputs_Fields(p);
  EXPECT_EQ(Value_Of(fields, "Population Size"), "50");
  EXPECT_EQ(Value_Of(fields, "Mutation Probability"), "0.300000");
  EXPECT_EQ(Value_Of(fields, "Minimum Compatibility"), "0.100000");
  EXPECT_EQ(Value_Of(fields, "Date Selection"), "Rank");
  EXPECT_EQ(Value_Of(fields, "Father Selection"), "Fitness");
  EXPECT_EQ(Value_Of(fields, "Random Number Seed"), "9873573");
  EXPECT_EQ(Value_Of(fields, "Solution Time (Sec.)"), "1.75");
  EXPECT_EQ(Value_Of(fields, "Actual # Iterations"), "17");
  EXPECT_EQ(Value_Of(fields, "Total Distance"), "123,456.500000");
  // The average is WEIGHTED_DISTANCE over TOTAL_DEMAND: 123456.5 / 1000 = 123.4565.
  EXPECT_EQ(Value_Of(fields, "Average Distance"), "123.456500");
  EXPECT_EQ(Value_Of(fields, "Target Value NOT Used:"), "(hidden)");

  // With a target set, the label changes to "Target Value Used:" and the value shows three
  // decimals.
  p.SETTINGS.GA_use_target = true;
  p.SETTINGS.GA_target_value = 1234.5L;
  fields = GA_Inputs_Fields(p);
  EXPECT_EQ(Value_Of(fields, "Target Value Used:"), "1234.500");
  const auto lines = GA_Inputs_Report(p);
  EXPECT_EQ(lines.front(), "Genetic Algorithm Parameters");
  EXPECT_EQ(lines.back().substr(0, 18), "Target Value Used:");
  // The last report line starts with the label and ends with the value.
  EXPECT_EQ(lines.back().substr(lines.back().size() - 8), "1234.500");
}

}  // namespace
}  // namespace locavant
