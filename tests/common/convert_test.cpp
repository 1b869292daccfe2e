/*
 * Checks Text_To_Float and Text_To_Int on accepted and rejected texts. Both allow surrounding
 * blanks and a sign; the float parser also allows a point and an exponent. Tabs, commas, hex,
 * out-of-range values, an embedded NUL and any trailing character are refused, and parsing does
 * not follow the process's LC_NUMERIC locale.
 */
#include "common/convert.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace suite {
namespace {

TEST(TextToFloatTest, AcceptsNumbersWithBlanksSignPointAndExponent) {
  const struct {
    const char* text;
    Extended value;
  } cases[] = {
      {"12.5", 12.5L},    {" 3 ", 3},
      {"-1", -1},         {"+7", 7},
      {"1e3", 1000},      {"1E3", 1000},
      {"2.5e-2", 0.025L}, {"-4E+1", -40},
      {"12.", 12},        {".5", 0.5L},
      {"-.5", -0.5L},     {"007", 7},
      {"0", 0},           {"   -0.25  ", -0.25L},
      {"0.1", 0.1L},   // rounded at extended precision, not through a double
      {"1e-5000", 0},  // too small for the type: zero
  };
  for (const auto& c : cases) {
    const auto v = Text_To_Float(c.text);
    ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
  }
}

TEST(TextToFloatTest, RejectsAnythingElse) {
  const char* bad[] = {
      "",     " ",    ".",       "-",        "+",   "1,5", "abc",  "1\t2",  "\t1",
      "1\t",  "--1",  "+-1",     "1e",       "1e+", "e5",  ".e1",  "1.2.3", "1 2",
      "1e5.", "0x10", "1e99999", "-1e99999", "inf", "nan", "1.5f", "12a",
  };
  for (const char* text : bad) {
    EXPECT_FALSE(Text_To_Float(text).has_value()) << '"' << text << '"';
  }
}

// Passing an explicit length of 3 keeps the NUL inside the text, so the parse must fail rather
// than stop at "1".
TEST(TextToFloatTest, EmbeddedNulIsNotIgnored) {
  EXPECT_FALSE(Text_To_Float(std::string_view("1\0"
                                              "2",
                                              3))
                   .has_value());
}

TEST(TextToFloatTest, IgnoresTheProcessLocale) {
  // Two comma-decimal locales are tried. Whichever is set stays active only until the old locale
  // is restored, before any assertion, so an ASSERT that ends the test early still leaves the
  // locale restored.
  const std::string old = std::setlocale(LC_NUMERIC, nullptr);
  const bool changed = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                       std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
  const auto v = Text_To_Float("1.5");
  const auto comma = Text_To_Float("1,5");
  std::setlocale(LC_NUMERIC, old.c_str());
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(*v, 1.5L);
  EXPECT_FALSE(comma.has_value());
  // This is checked last, so both parses above are still tested on a machine without such a locale
  // before the test fails.
  EXPECT_TRUE(changed)
      << "no comma-decimal locale installed (scripts/install-deps.sh makes de_DE.UTF-8)";
}

TEST(TextToIntTest, AcceptsSignedDigitsWithinRange) {
  const struct {
    const char* text;
    std::int64_t value;
  } cases[] = {
      {"0", 0},
      {" 42 ", 42},
      {"-17", -17},
      {"+5", 5},
      {"0010", 10},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
  };
  for (const auto& c : cases) {
    const auto v = Text_To_Int(c.text);
    ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
  }
}

TEST(TextToIntTest, RejectsAnythingElse) {
  // One past each int64 bound is refused rather than clamped, and exponent or decimal forms are
  // refused even when their value is whole.
  const char* bad[] = {
      "",
      " ",
      "-",
      "+",
      "1.0",
      "1.",
      ".5",
      "1e3",
      "--1",
      "+-1",
      "-+1",
      "++1",
      "1 2",
      "1\t",
      "0x1F",
      "abc",
      "1,000",
      "9223372036854775808",
      "-9223372036854775809",
      "99999999999999999999",
  };
  for (const char* text : bad) {
    EXPECT_FALSE(Text_To_Int(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace suite
