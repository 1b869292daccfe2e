/*
 * Tests reading a border file into a Problem's point list and drawing that list as segments.
 * Well-formed texts, with or without a leading count line and with outlines broken at -999, must
 * load without any dialog. Bad texts must clear any border already held, reset the loaded flag and
 * report exactly one error that names the file. Each case writes its text through Write_Border to
 * a temporary file, reads it back into a fresh Problem and records the dialogs.
 */
#include "locavant/maps/border_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/recording.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

// Binary mode keeps the \r\n line ends of a case byte for byte. Every call with the same name
// overwrites the same temporary file.
std::string Write_Border(const std::string& name, const std::string& text) {
  const std::string path = fixture::Temp_Path(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::vector<std::pair<double, double>> Points(const Problem& p) {
  std::vector<std::pair<double, double>> v;
  for (const BorderPoint& b : p.BORDER_LIST) v.emplace_back(b.x, b.y);
  return v;
}

struct GoodCase {
  const char* what;
  const char* text;
  std::vector<std::pair<double, double>> points;
  std::size_t segments;
};

// The count line only marks where points begin and is not checked against them. In the first case,
// 3 points give 2 segments. In the -999 case the six points give 3 segments: 0.5→1, 5→6 and 6→7,
// with none to or from the break.
TEST(BorderFile, ReadsPointsAfterAnOptionalCountLineAndBreaksOutlinesAtMinus999) {
  const GoodCase cases[] = {
      {"count line, then points",
       "3\r\n1.5 2\r\n3 4.25\r\n5 6\r\n",
       {{1.5, 2}, {3, 4.25}, {5, 6}},
       2},
      {"first line with decimals is a point", "1.0 2.0\n3 4\n", {{1, 2}, {3, 4}}, 1},
      {"two whole numbers first are taken for the count",
       "10 20\n3.5 4\n5 6 extra words\n",
       {{3.5, 4}, {5, 6}},
       1},
      {"a count too large for any integer is never used",
       "99999999999999999999999\n1.5 2\n",
       {{1.5, 2}},
       0},
      {"-999 lines part outlines",
       "6\n0.5 0\n1 0\n-999 -999\n5 5\n6 5\n7 6\n",
       {{0.5, 0}, {1, 0}, {-999, -999}, {5, 5}, {6, 5}, {7, 6}},
       3},
      {"one point draws nothing; blank lines are skipped", "1\n\n2.5 3\n\n  \n", {{2.5, 3}}, 0},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.what);
    Problem p;
    suite::RecordingDialogs dialogs;
    ASSERT_TRUE(Read_Border_File(p, Write_Border("good.brd", c.text), dialogs));
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_TRUE(p.BORDER_LOADED);
    EXPECT_EQ(Points(p), c.points);
    suite::ChartSeries border;
    Draw_Border(p, -1, border);
    ASSERT_EQ(border.segments.size(), c.segments);
    if (c.segments > 0) {
      // Draw_Border is given -1, so the expected first segment starts at the negated x of the
      // first point. Its y is not negated, so it ends at the second point's y.
      EXPECT_EQ(border.segments[0].x0, -c.points[0].first);
      EXPECT_EQ(border.segments[0].y1, c.points[1].second);
    }
  }
}

TEST(BorderFile, BadInputLeavesNoBorderAndSaysWhy) {
  std::string huge = "5\n";
  // A count of 5 followed by kMaxBorderPoints + 1 point lines shows that the limit applies to the
  // points read, not to the count given.
  for (std::size_t i = 0; i <= kMaxBorderPoints; ++i) huge += "1.5 2\n";
  const struct {
    const char* what;
    std::string text;
    const char* message;
  } cases[] = {
      {"truncated point", "3\n1.5 2\n3.25", ", line 3: two numbers expected."},
      {"binary",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0\x03\0>\0",
                   14),
       " does not start with a count or a point."},
      {"binary with a dot",
       std::string("\x7f"
                   "ELF\x02\x01.\0\0\0\x03\0>\0",
                   14),
       ", line 1: two numbers expected."},
      {"binary after a count", std::string("4\n\x01\x02.\xff\xfe 3\n", 10),
       ", line 2: two numbers expected."},
      {"not numbers", "2\n1.0 north\n", ", line 2: two numbers expected."},
      {"too many points", huge, " holds more than 1,000,000 points."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Problem p;
    // A border from an earlier load is put in place first, so each case can check that a failure
    // clears it.
    p.BORDER_LIST = {{1, 1}, {2, 2}};
    p.BORDER_LOADED = true;
    suite::RecordingDialogs dialogs;
    const std::string path = Write_Border("bad.brd", c.text);
    EXPECT_FALSE(Read_Border_File(p, path, dialogs));
    EXPECT_TRUE(p.BORDER_LIST.empty());
    EXPECT_FALSE(p.BORDER_LOADED);
    ASSERT_EQ(dialogs.log.size(), 1u);
    EXPECT_EQ(dialogs.log[0].kind, suite::MessageKind::Error);
    EXPECT_EQ(dialogs.log[0].text, "Border file [" + path + "]" + c.message);
  }
}

TEST(BorderFile, CancelledDialogEmptiesTheListAndKeepsTheFlag) {
  Problem p;
  p.BORDER_LIST = {{1, 1}, {2, 2}};
  p.BORDER_LOADED = true;
  suite::RecordingDialogs dialogs;
  // An empty path is the cancelled-dialog case. It returns true and empties the list but leaves
  // BORDER_LOADED set. A missing file afterwards fails with a read error.
  EXPECT_TRUE(Read_Border_File(p, "", dialogs));
  EXPECT_TRUE(p.BORDER_LIST.empty());
  EXPECT_TRUE(p.BORDER_LOADED);
  EXPECT_FALSE(Read_Border_File(p, fixture::Temp_Path("missing.brd"), dialogs));
  EXPECT_TRUE(dialogs.Saw("could not be read."));
}

}  // namespace
}  // namespace locavant
