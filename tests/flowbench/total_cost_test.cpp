// Totals of integer data are exact, however large, and shown in the number format.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/format.h"
#include "fixture.h"
#include "flowbench/cli/tool.h"
#include "flowbench/network.h"
#include "flowbench/network_lists.h"

namespace {

using flowbench::ExactTotal;

void Write_Text(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(TotalCost, FormatRoundsToItsDigitsLikeTheNumberFormat) {
  struct Case {
    std::int64_t value;
    int precision;
    const char* text;
  };
  const Case cases[] = {
      {0, 15, "0"},
      {515, 15, "515"},
      {-1234, 15, "-1,234"},
      {999999999999999, 15, "999,999,999,999,999"},
      {1234567890123456, 15, "1,234,567,890,123,460"},
      {-9999999999999995, 15, "-10,000,000,000,000,000"},
      {-614000000000001149, 15, "-614,000,000,000,001,000"},
      {1234567, 3, "1,230,000"},
      {-1250, 3, "-1,250"},
      {-1255, 3, "-1,260"},
      {4, 1, "4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(flowbench::Format_Total(c.value, c.precision), c.text) << c.value;
    // The values above are exact in an Extended, so the general number format agrees.
    EXPECT_EQ(flowbench::Format_Total(c.value, c.precision),
              suite::Format_Number(static_cast<suite::Extended>(c.value), c.precision, 0))
        << c.value;
  }
  const ExactTotal wide = ExactTotal{2147483647} * 5000 * 100000000;
  EXPECT_EQ(flowbench::Total_Digits(wide), "1073741823500000000000");
  EXPECT_EQ(flowbench::Total_Digits(-wide), "-1073741823500000000000");
  EXPECT_EQ(flowbench::Format_Total(-wide - 123456789, 15), "-1,073,741,823,500,120,000,000");
}

// 5000 links with costs near -1e8 and flows near 1.2e6: a total near -6.14e17, where a sum in
// doubles loses the last digits. The exact value follows from the sums of k and k^2.
TEST(TotalCost, LargeTotalsAreExact) {
  flowbench::Network net = flowbench_test::Make_Network({"A", "B"}, {});
  const std::int64_t n = flowbench::kMaxNetworkLinks, a = 1228000, b = 100000000;
  net.LinkCount = static_cast<int>(n);
  double in_doubles = 0;
  for (int k = 1; k <= n; ++k) {
    net.Links[k] = {1 + k % 2,
                    2 - k % 2,
                    0,
                    2000000,
                    static_cast<std::int32_t>(k - b),
                    static_cast<std::int32_t>(a + k)};
    in_doubles += static_cast<double>(k - b) * static_cast<double>(a + k);
  }
  const ExactTotal s1 = n * (n + 1) / 2, s2 = n * (n + 1) * (2 * n + 1) / 6;
  const ExactTotal exact = -(ExactTotal{n} * a * b + (b - a) * s1 - s2);
  EXPECT_EQ(flowbench::Total_Cost(net), exact);
  EXPECT_NE(static_cast<ExactTotal>(in_doubles), exact);  // the fault this guards against
  net.TotalCost = flowbench::Total_Cost(net);
  EXPECT_EQ(flowbench::Results_Lists(net, flowbench::ListOrder::Input, false).cost_label,
            "TOTAL COST = " + flowbench::Format_Total(exact, 15));
}

// Two nodes joined by links in both directions whose bounds force the largest flow: the total
// passes 64 bits and the tool's JSON still carries it exactly.
TEST(TotalCost, ToolWritesTotalsBeyondSixtyFourBitsExactly) {
  struct Case {
    int pairs;
    std::int32_t cost;
    const char* total;
  };
  const Case cases[] = {
      {2500, 100000000, "1073741823500000000000"},
      {2500, -100000000, "-1073741823500000000000"},
      {1, 7, "30064771058"},
  };
  for (const Case& c : cases) {
    const std::string nde = flowbench_test::Temp_Path("wide.NDE");
    std::ostringstream lin;
    lin << 2 * c.pairs << " 2 0 0 0\n";
    for (int p = 0; p < c.pairs; ++p) {
      lin << "1 2 2147483647 2147483647 " << c.cost << "\n";
      lin << "2 1 2147483647 2147483647 " << c.cost << "\n";
    }
    Write_Text(nde, "A\nB\n");
    Write_Text(flowbench_test::Temp_Path("wide.LIN"), lin.str());
    std::ostringstream out, err;
    ASSERT_EQ(flowbench::cli::Run_Tool({"solve", nde, "--json"}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find(std::string("\"total_cost\": ") + c.total + ",\n"), std::string::npos)
        << c.total;
  }
}

}  // namespace
