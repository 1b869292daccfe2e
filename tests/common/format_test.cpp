/*
 * Checks the text formatting helpers against tables of expected strings. Format_Number groups
 * thousands, Format_Fixed does not, and Format_Currency adds a dollar sign and puts negatives in
 * parentheses. Format_General gives the shortest text within a precision, and the field, pad and
 * fit helpers align text to a width. Each helper is driven the same way: rounding to the precision
 * in significant digits comes first, then padding or cutting to the decimals or width.
 */
#include "common/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace suite {
namespace {

// precision counts significant digits and decimals counts the digits after the point; one row
// checks all three formatters on the same input.
struct NumberCase {
  Extended value;
  int precision;
  int decimals;
  const char* number;    // Format_Number
  const char* fixed;     // Format_Fixed
  const char* currency;  // Format_Currency
};

TEST(FormatNumberTest, RoundsGroupsAndSigns) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  // The value is first rounded to precision significant digits and then shown with decimals
  // digits; e.g. 1234567 at precision 4 becomes 1235000, then ".00" is added. NaN and infinities
  // ignore both and get no dollar sign.
  const NumberCase cases[] = {
      {1234.5L, 15, 2, "1,234.50", "1234.50", "$1,234.50"},
      {-1234.5L, 15, 2, "-1,234.50", "-1234.50", "($1,234.50)"},
      {0.125L, 15, 2, "0.13", "0.13", "$0.13"},  // exact half: away from zero
      {-0.125L, 15, 2, "-0.13", "-0.13", "($0.13)"},
      {2.675, 15, 2, "2.67", "2.67", "$2.67"},   // the double lies below the half
      {2.675L, 15, 2, "2.68", "2.68", "$2.68"},  // read as written at extended precision
      {999.995L, 15, 2, "1,000.00", "1000.00", "$1,000.00"},  // carry into a new group
      {999999.5L, 15, 0, "1,000,000", "1000000", "$1,000,000"},
      {0, 15, 2, "0.00", "0.00", "$0.00"},
      {-0.0L, 15, 2, "0.00", "0.00", "$0.00"},
      {-0.004L, 15, 2, "0.00", "0.00", "$0.00"},  // rounds to zero: no sign
      {0.005L, 15, 2, "0.01", "0.01", "$0.01"},
      {0.0049L, 15, 2, "0.00", "0.00", "$0.00"},
      {7, 15, 0, "7", "7", "$7"},
      {123.456L, 15, 0, "123", "123", "$123"},
      {-99.5L, 15, 0, "-100", "-100", "($100)"},
      {100, 15, 3, "100.000", "100.000", "$100.000"},
      // More integer digits than the precision: rounded to p digits, then d decimals.
      {1234567, 4, 2, "1,235,000.00", "1235000.00", "$1,235,000.00"},
      {-9999.7L, 3, 1, "-10,000.0", "-10000.0", "($10,000.0)"},
      // Precision limits the decimals of small values.
      {0.000123456L, 3, 8, "0.00012300", "0.00012300", "$0.00012300"},
      {1.23456789L, 4, 6, "1.235000", "1.235000", "$1.235000"},
      // Decimals clamped to 0..18.
      {1.5L, 15, -3, "2", "2", "$2"},
      {0.1L, 18, 40, "0.100000000000000000", "0.100000000000000000", "$0.100000000000000000"},
      {std::numeric_limits<Extended>::quiet_NaN(), 15, 2, "NAN", "NAN", "NAN"},
      {inf, 15, 2, "INF", "INF", "INF"},
      {-inf, 15, 2, "-INF", "-INF", "-INF"},
  };
  for (const NumberCase& c : cases) {
    // The trace labels every failing expectation with the case that produced it.
    SCOPED_TRACE(testing::Message() << "value " << static_cast<double>(c.value) << " p "
                                    << c.precision << " d " << c.decimals);
    EXPECT_EQ(Format_Number(c.value, c.precision, c.decimals), c.number);
    EXPECT_EQ(Format_Fixed(c.value, c.precision, c.decimals), c.fixed);
    EXPECT_EQ(Format_Currency(c.value, c.precision, c.decimals), c.currency);
  }
}

TEST(FormatNumberTest, LargeAndSeventeenDigitValues) {
  EXPECT_EQ(Format_Number(12345678901234567.0L, 17, 0), "12,345,678,901,234,567");
  // The grouping runs across all 31 integer digits, and the trailing zeros come from padding, not
  // from the value's precision.
  EXPECT_EQ(Format_Number(1e30L, 15, 2), "1,000,000,000,000,000,000,000,000,000,000.00");
  // Fifteen significant digits give 1234567.89100000, eight decimals, and zeros pad that out to
  // the requested thirteen.
  EXPECT_EQ(Format_Number(-1234567.891L, 15, 13), "-1,234,567.8910000000000");
}

TEST(FormatNumberTest, IgnoresTheProcessLocale) {
  // The name is copied into a string because the pointer setlocale returns may be overwritten by
  // the next setlocale call.
  const std::string old = std::setlocale(LC_NUMERIC, nullptr);
  // Any locale with a comma as decimal point will do (the set-up script makes one).
  const bool changed = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                       std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
  EXPECT_EQ(Format_Number(1234.5L, 15, 2), "1,234.50");
  EXPECT_EQ(Format_General(0.25L), "0.25");
  // The old locale is restored before the check on changed, so a missing locale cannot leave the
  // process in a comma-decimal locale.
  std::setlocale(LC_NUMERIC, old.c_str());
  EXPECT_TRUE(changed)
      << "no comma-decimal locale installed (scripts/install-deps.sh makes de_DE.UTF-8)";
}

// Fixed form is used from 0.0001 upward and until the decimal exponent reaches the precision.
// Rounding happens before that choice: 99.6 at two digits is 100, exponent 2, so it prints as
// 1E+2, while 9.96 becomes 10 and stays fixed.
TEST(FormatGeneralTest, ShortestTextWithinPrecision) {
  const struct {
    Extended value;
    int precision;
    const char* text;
  } cases[] = {
      {0.25L, 15, "0.25"},
      {1, 15, "1"},
      {0.5L, 15, "0.5"},
      {0.1, 15, "0.1"},  // the double's tail lies beyond 15 digits
      {12.5L, 15, "12.5"},
      {-3, 15, "-3"},
      {0, 15, "0"},
      {-0.0L, 15, "0"},
      {100, 15, "100"},
      {1234567, 15, "1234567"},
      {1.0L / 3, 15, "0.333333333333333"},
      {2.0L / 3, 4, "0.6667"},
      {0.0001L, 15, "0.0001"},  // smallest fixed form
      {0.00001L, 15, "1E-5"},
      {1e-7L, 15, "1E-7"},
      {-2.5e-9L, 15, "-2.5E-9"},
      {1.5e20L, 15, "1.5E+20"},
      {1e15L, 15, "1E+15"},  // exponent reaches the precision
      {999999999999999.0L, 15, "999999999999999"},
      {9999999999999999.0L, 15, "1E+16"},  // rounding carries into the exponent
      {9.96L, 2, "10"},
      {99.6L, 2, "1E+2"},
      {1234.5L, 3, "1.23E+3"},
      {std::numeric_limits<Extended>::quiet_NaN(), 15, "NAN"},
      {-std::numeric_limits<Extended>::infinity(), 15, "-INF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "value " << static_cast<double>(c.value) << " p " << c.precision);
    EXPECT_EQ(Format_General(c.value, c.precision), c.text);
  }
}

// Fields pad on the left to the width and never cut; Field_Fixed rounds half away from zero, as
// -2.5 to -3 shows.
TEST(FieldTest, RightAlignsAndNeverCuts) {
  EXPECT_EQ(Field_Text("ab", 5), "   ab");
  EXPECT_EQ(Field_Text("abcdef", 3), "abcdef");
  EXPECT_EQ(Field_Int(-42, 6), "   -42");
  EXPECT_EQ(Field_Int(1234567, 3), "1234567");
  EXPECT_EQ(Field_Fixed(3.14159L, 8, 3), "   3.142");
  EXPECT_EQ(Field_Fixed(-2.5L, 5, 0), "   -3");
  EXPECT_EQ(Field_Fixed(123456.789L, 4, 2), "123456.79");
  EXPECT_EQ(Field_Fixed(1234567.0L, 12, 1), "   1234567.0");  // no grouping
}

// Pad only widens, while Fit also cuts, always keeping the leftmost characters; a width of zero or
// less gives an empty string. Ext_Of upper-cases what follows the last dot, or the whole name when
// there is none.
TEST(TextHelpersTest, PadAndFit) {
  EXPECT_EQ(Pad_Left("abc", 5), "  abc");
  EXPECT_EQ(Pad_Right("abc", 5), "abc  ");
  EXPECT_EQ(Pad_Left("abcdef", 3), "abcdef");
  EXPECT_EQ(Pad_Right("abcdef", 3), "abcdef");
  EXPECT_EQ(Fit_Left("abcdef", 3), "abc");
  EXPECT_EQ(Fit_Right("abcdef", 3), "abc");
  EXPECT_EQ(Fit_Left("ab", 4), "  ab");
  EXPECT_EQ(Fit_Right("ab", 4), "ab  ");
  EXPECT_EQ(Fit_Right("ab", 0), "");
  EXPECT_EQ(Fit_Left("ab", -1), "");
  EXPECT_EQ(Int_Pad(7, 4), "   7");
  EXPECT_EQ(Int_Pad(-12345, 3), "-12345");
  EXPECT_EQ(Bool_Text(true), "TRUE ");
  EXPECT_EQ(Bool_Text(false), "FALSE");
  EXPECT_EQ(Ext_Of("data.euc"), "EUC");
  EXPECT_EQ(Ext_Of("C:\\x\\Net.Ned"), "NED");
  EXPECT_EQ(Ext_Of("ab"), "AB");
}

// For a nonzero x the decimals fill the width after the sign, integer digits and point: -123 in 12
// takes 1+3+1 = 5, leaving 7. They drop to 0 when even the point plus one decimal would not fit,
// and zero gets at most one decimal.
TEST(TextHelpersTest, DecimalsForWidth) {
  const struct {
    int n;
    Extended x;
    int decimals;
  } cases[] = {
      {13, 12345.6L, 7}, {6, 0, 1},      {2, 0, 0},        {3, 0, 1}, {13, -5, 10},
      {13, 9.99L, 11},   {13, 10, 10},   {13, 0.001L, 11}, {2, 5, 0}, {3, -5, 0},
      {4, -5, 1},        {10, 1e12L, 0}, {12, -123.0L, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Decimals_For_Width(c.n, c.x), c.decimals)
        << "n " << c.n << " x " << static_cast<double>(c.x);
  }
}

}  // namespace
}  // namespace suite
