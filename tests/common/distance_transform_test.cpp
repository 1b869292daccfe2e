/*
 * Checks Transform_Distances, which rewrites a 1-based integer distance matrix in place. Each cell
 * goes through the equation that Equation_Row picks for it, and the result is then scaled when the
 * largest value passes the limit. Matrix builds the row-pointer table the function takes, and
 * Cells strips the padding again for comparison. The tests read the result's applied flag, largest
 * value, messages and refusal text, and they also check whether the cells changed.
 */
#include "common/distance_transform.h"

#include <gtest/gtest.h>

#include "common/distance.h"

namespace suite {
namespace {

// A 1-based square matrix with row pointers for Transform_Distances.
struct Matrix {
  // Row 0 and column 0 are zero padding, so data[r][c] is cell (r, c); rows[0] is null for the
  // same reason.
  explicit Matrix(const std::vector<std::vector<Int32>>& cells)
      : n(static_cast<int>(cells.size())) {
    data.assign(n + 1, std::vector<Int32>(n + 1, 0));
    for (int r = 1; r <= n; ++r)
      for (int c = 1; c <= n; ++c) data[r][c] = cells[r - 1][c - 1];
    rows.push_back(nullptr);
    // The pointers address the inner vectors of data, so data must not be resized after this.
    for (int r = 1; r <= n; ++r) rows.push_back(data[r].data());
  }
  std::vector<std::vector<Int32>> Cells() const {
    std::vector<std::vector<Int32>> out;
    for (int r = 1; r <= n; ++r) out.emplace_back(data[r].begin() + 1, data[r].end());
    return out;
  }
  DistanceTransformResult Apply(const DistanceTransform& t) {
    return Transform_Distances(rows, n, t);
  }
  int n;
  std::vector<std::vector<Int32>> data;
  std::vector<Int32*> rows;
};

// A symmetric 3x3 matrix with a zero diagonal and largest cell 20; with critical distance 10,
// cells 4 are near and 12 and 20 are far.
const std::vector<std::vector<Int32>> kCells = {{0, 4, 20}, {4, 0, 12}, {20, 12, 0}};

TEST(DistanceTransform, EquationRowsSplitByCriticalDistanceAndDiagonal) {
  // The row is 2 when the distance exceeds the critical one, plus 1 off the diagonal; a distance
  // equal to the critical one counts as near, as in (10, 10, 1, 2) giving 1.
  EXPECT_EQ(Equation_Row(10, 10, 1, 1), 0);
  EXPECT_EQ(Equation_Row(10, 10, 1, 2), 1);
  EXPECT_EQ(Equation_Row(11, 10, 2, 2), 2);
  EXPECT_EQ(Equation_Row(11, 10, 2, 1), 3);
}

TEST(DistanceTransform, IdentityLeavesTheMatrixAndNeedsNoScaling) {
  Matrix m(kCells);
  // The fields are critical distance, equations, limit and scale request; an empty equation table
  // leaves every cell as it is.
  const auto r = m.Apply({10, {}, 1000000000, false});
  EXPECT_TRUE(r.applied);
  EXPECT_EQ(m.Cells(), kCells);
  EXPECT_NEAR(static_cast<double>(r.largest), 20, 1e-12);
  EXPECT_EQ(r.messages, std::vector<std::string>{
                            "<<< NO SCALING OF DISTANCES IS NEEDED.  NONE WILL BE DONE >>>"});
}

TEST(DistanceTransform, RepeatedAndLargeDistancesGiveTheValuesOfTheirEquation) {
  // Every cell, small or beyond a million, repeated or not, is its equation's value rounded.
  const std::vector<std::vector<Int32>> cells{
      {0, 7, 1048583, 7}, {7, 7, 300001, 1048583}, {1048583, 9, 0, 7}, {7, 300001, 7, 5}};
  Matrix m(cells);
  DistanceTransform t{8, {}, 2000000000, false};
  // The rows are near diagonal, near off-diagonal, far diagonal and far off-diagonal; 7 and 9 fall
  // near, 300001 and 1048583 fall far.
  t.equations = {{{1, 2, 0.5}, {3, 0.5, 1.3}, {2, 1.5, 0.9}, {4, 0.25, 1.1}}};
  ASSERT_TRUE(m.Apply(t).applied);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) {
      const Int32 old = cells[r - 1][c - 1];
      // The expected value is computed through the same row choice and rounding, so the test pins
      // agreement rather than literal numbers.
      const Extended v = Apply_Equation(t.equations[Equation_Row(old, 8, r, c)], old);
      EXPECT_EQ(m.data[r][c], static_cast<Int32>(Round_Half_Even(v))) << r << "," << c;
    }
}

TEST(DistanceTransform, EachRowActsOnItsOwnCells) {
  struct Case {
    const char* name;
    int row;
    DistanceEquation eq;
    std::vector<std::vector<Int32>> expected;
  };
  // The cases follow constant + coefficient * d^exponent: {5,1,1} takes 20 to 25, {0,1,0.5} takes
  // 12 to 3.46, stored as 3, and a zero cell gives only the constant.
  const std::vector<Case> cases = {
      {"far off-diagonal cells grow by 5", 3, {5, 1, 1}, {{0, 4, 25}, {4, 0, 17}, {25, 17, 0}}},
      {"a zero cell becomes the constant", 0, {7, 3, -2}, {{7, 4, 20}, {4, 7, 12}, {20, 12, 7}}},
      {"exponent -1 makes 4 a quarter, stored as 0",
       1,
       {0, 1, -1},
       {{0, 0, 20}, {0, 0, 12}, {20, 12, 0}}},
      {"square root of the far cells", 3, {0, 1, 0.5}, {{0, 4, 4}, {4, 0, 3}, {4, 3, 0}}},
  };
  for (const Case& c : cases) {
    Matrix m(kCells);
    DistanceTransform t{10, {}, 1000000000, true};
    t.equations[c.row] = c.eq;
    EXPECT_TRUE(m.Apply(t).applied) << c.name;
    EXPECT_EQ(m.Cells(), c.expected) << c.name;
  }
}

TEST(DistanceTransform, ScalingByRequestOrByNecessity) {
  // Doubling makes the largest 20000 (cells 2, 5, 7 become 4, 10, 14).
  const std::vector<std::vector<Int32>> cells = {{0, 5, 10000}, {7, 0, 2}, {1, 3, 0}};
  // Critical distance 0 sends every positive off-diagonal cell to row 3, and every zero diagonal
  // cell to row 0.
  DistanceTransform t{0, {}, 10000, true};
  for (auto& e : t.equations) e.coefficient = 2;
  Matrix scaled(cells);
  const auto r = scaled.Apply(t);
  EXPECT_NEAR(static_cast<double>(r.largest), 20000, 1e-9);  // exp(ln d) is not exact
  EXPECT_EQ(r.messages, std::vector<std::string>{
                            "<<< DISTANCES WILL BE SCALED SO MAXIMUM DISTANCE = 10,000.0 >>>"});
  // Halved back: 5 stays 5, 1 and 3 too; halves would round to even.
  EXPECT_EQ(scaled.Cells(), cells);

  t.scale = false;
  Matrix unscaled(cells);
  const auto u = unscaled.Apply(t);
  EXPECT_EQ(u.messages, std::vector<std::string>{
                            "<<< DISTANCES SHOULD BE SCALED SO MAXIMUM DISTANCE = 10,000.0 >>>\r"
                            "<<< BUT YOU REQUESTED NO SCALING SO THEY WILL NOT BE SCALED >>>"});
  EXPECT_EQ(unscaled.Cells()[0][2], 20000);

  // Too large to hold: scaled to the limit even without the request.
  for (auto& e : t.equations) e.coefficient = 1000000;
  Matrix huge(cells);
  const auto h = huge.Apply(t);
  ASSERT_EQ(h.messages.size(), 2u);
  EXPECT_EQ(h.messages[1],
            "<<< DISTANCES MUST BE SCALED SO MAXIMUM DISTANCE = 2,147,483,646.0 >>>");
  EXPECT_EQ(huge.Cells()[0][2], 2147483646);
  EXPECT_EQ(huge.Cells()[1][2], 429497);  // 2 / 10000 of the limit, rounded
}

TEST(DistanceTransform, HalvesRoundToEven) {
  // Largest 40 scaled to 20 halves every cell: 5, 3 and 1 give exactly 2.5, 1.5 and 0.5.
  const std::vector<std::vector<Int32>> cells = {{0, 5, 1}, {3, 0, 40}, {1, 3, 0}};
  DistanceTransform t{0, {}, 20, true};
  Matrix m(cells);
  EXPECT_TRUE(m.Apply(t).applied);
  EXPECT_EQ(m.Cells(), (std::vector<std::vector<Int32>>{{0, 2, 0}, {2, 0, 20}, {0, 2, 0}}));
}

TEST(DistanceTransform, NegativeCellRefusesAndChangesNothing) {
  const std::vector<std::vector<Int32>> cells = {{0, 5}, {-3, 0}};
  Matrix m(cells);
  DistanceTransform t{0, {}, 1000000000, false};
  // The negative cell at node 2 to node 1 is found before any equation is applied.
  t.equations[3] = {1, 1, 1};
  const auto r = m.Apply(t);
  EXPECT_FALSE(r.applied);
  EXPECT_EQ(
      r.refusal,
      "Distance from node 2 to node 1 is negative (-3)\rThe distance matrix was not changed.");
  EXPECT_EQ(m.Cells(), cells);
}

}  // namespace
}  // namespace suite
