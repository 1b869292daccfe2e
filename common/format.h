#pragma once
// Number and text formatting of reports, labels and files. US-English separators always:
// ',' thousands, '.' decimal, '$' currency, negative currency in parentheses.
#include <cstdint>
#include <string>

#include "common/types.h"

namespace suite {

// "Number format": grouped thousands, exactly `decimals` digits after the point, the value first
// rounded to at most `precision` significant digits (halves away from zero).
std::string FormatNumber(Extended value, int precision, int decimals);
// "Fixed format": as FormatNumber without the thousands separators.
std::string FormatFixed(Extended value, int precision, int decimals);
// "Currency format": "$1,234.50", negatives as "($1,234.50)".
std::string FormatCurrency(Extended value, int precision, int decimals);
// "General float format": the shortest text of at most `precision` significant digits, in
// fixed notation unless the exponent is below -5 or at least `precision`, then scientific
// ("1.5E+20"). Used for the load form's weight label and the parameter form's fields.
std::string FormatGeneral(Extended value, int precision = 15);

// Field forms of the files and reports: a:w right-aligns text in w characters (never cuts);
// v:w:d writes v in fixed notation with d decimals, right-aligned in w.
std::string FieldText(const std::string& a, int w);
std::string FieldInt(std::int64_t v, int w);
std::string FieldFixed(Extended v, int w, int d);

// Report text helpers.
std::string Pad_Left(const std::string& s, int w);
std::string Pad_Right(const std::string& s, int w);
std::string Fit_Left(const std::string& s, int w);
std::string Fit_Right(const std::string& s, int w);
std::string Int_Pad(std::int64_t n, int w);
std::string Bool_Text(bool b);
std::string Ext_Of(const std::string& s);
int Decimals_For_Width(int n, Extended x);

}  // namespace suite
