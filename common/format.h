#pragma once
// Number and text formatting of reports, labels and files. US-English separators always:
// ',' thousands, '.' decimal, '$' currency, negative currency in parentheses.
#include <cstdint>
#include <string>

#include "common/types.h"

namespace suite {

// "Number format": grouped thousands, exactly `decimals` digits after the point, the value first
// rounded to at most `precision` significant digits (halves away from zero).
// Common to every number form here: the value is taken at the 18 significant digits an Extended
// carries (so 2.675 read from text rounds as 2.675) and rounded once, at the coarser of the two
// limits; precision is clamped to 1..18 and decimals to 0..18; a value that rounds to zero has
// no sign; NaN and infinities print as "NAN", "INF" and "-INF".
std::string Format_Number(Extended value, int precision, int decimals);
// "Fixed format": as Format_Number without the thousands separators.
std::string Format_Fixed(Extended value, int precision, int decimals);
// "Currency format": "$1,234.50", negatives as "($1,234.50)".
std::string Format_Currency(Extended value, int precision, int decimals);
// "General float format": the shortest text of at most `precision` significant digits (no
// trailing zeros), in fixed notation unless the decimal exponent is below -4 (values under
// 0.0001) or at least `precision`, then scientific ("1.5E+20", "1E-7"). Used for the load
// form's weight label and the parameter form's fields.
std::string Format_General(Extended value, int precision = 15);

// Field forms of the files and reports: a:w right-aligns text in w characters (never cuts);
// v:w:d writes v in fixed notation with d decimals (18 significant digits at most),
// right-aligned in w.
std::string Field_Text(const std::string& a, int w);
std::string Field_Int(std::int64_t v, int w);
std::string Field_Fixed(Extended v, int w, int d);

// Report text helpers. Pad_* add blanks on the named side up to w characters and never cut;
// Fit_* first cut s to its first w characters, then pad (Fit_Left pads on the left).
std::string Pad_Left(const std::string& s, int w);
std::string Pad_Right(const std::string& s, int w);
std::string Fit_Left(const std::string& s, int w);
std::string Fit_Right(const std::string& s, int w);
// The decimal text of n padded on the left to w characters.
std::string Int_Pad(std::int64_t n, int w);
// "TRUE " or "FALSE" (five characters both).
std::string Bool_Text(bool b);
// The last three characters of s in upper case (all of s when shorter): a file's extension.
std::string Ext_Of(const std::string& s);
// Decimals that keep x printed in about n characters: n - 2 (n - 3 when negative) less one for
// every integer digit beyond the first, never below 0; 1 for zero when n >= 3, else 0.
int Decimals_For_Width(int n, Extended x);

}  // namespace suite
