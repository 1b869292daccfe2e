#include "common/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace suite {

namespace {

constexpr int kMaxDigits = 18;  // decimal digits an Extended carries (LDBL_DIG)

int Clamp(int v, int lo, int hi) {
  return std::min(std::max(v, lo), hi);
}

// A finite value as decimal digits: |value| = 0.d1 d2 ... x 10^(point), or zero when `sig` is
// empty. The digits are the value correctly rounded to kMaxDigits significant digits, so a
// decimal text read into an Extended is rounded as the decimal the user wrote.
struct Decimal {
  bool negative = false;
  std::string sig;  // significant digits, no leading or trailing zeros
  int exp10 = 0;    // power of ten of sig[0]
};

Decimal To_Decimal(Extended value) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Le", kMaxDigits - 1, std::fabs(value));
  // "d.ddddde+XX"; the decimal point follows the C locale of the process, so only digits count.
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (std::isdigit(static_cast<unsigned char>(*p))) d.sig.push_back(*p);
  }
  if (*p == 'e') d.exp10 = std::atoi(p + 1);
  while (!d.sig.empty() && d.sig.back() == '0') d.sig.pop_back();
  return d;
}

// Rounds `d` to whole units of 10^last, halves away from zero. Returns the digits of the
// integer count of those units without leading zeros ("0" when it rounds to zero).
std::string Round_At(const Decimal& d, int last) {
  if (d.sig.empty()) return "0";
  const int keep = d.exp10 - last + 1;  // digits of sig in front of the rounding position
  if (keep < 0) return "0";
  if (keep == 0) return d.sig[0] >= '5' ? "1" : "0";
  const int n = static_cast<int>(d.sig.size());
  if (keep >= n) return d.sig + std::string(keep - n, '0');
  std::string out = d.sig.substr(0, keep);
  if (d.sig[keep] >= '5') {
    int k = keep - 1;
    while (k >= 0 && out[k] == '9') out[k--] = '0';
    if (k < 0) {
      out.insert(out.begin(), '1');
    } else {
      ++out[k];
    }
  }
  return out;
}

std::string Group(const std::string& digits) {
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int k = 0; k < n; ++k) {
    if (k > 0 && (n - k) % 3 == 0) out.push_back(',');
    out.push_back(digits[k]);
  }
  return out;
}

std::string Non_Finite(Extended value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

struct FixedParts {
  bool negative = false;  // false when the rounded value is zero
  std::string integer;
  std::string fraction;
};

// The value rounded to at most `precision` significant digits and `decimals` decimals, in
// one rounding step at the coarser of the two positions.
FixedParts To_Fixed_Parts(Extended value, int precision, int decimals) {
  precision = Clamp(precision, 1, kMaxDigits);
  decimals = Clamp(decimals, 0, kMaxDigits);
  const Decimal d = To_Decimal(value);
  const int last = d.sig.empty() ? -decimals : std::max(d.exp10 - precision + 1, -decimals);
  std::string units = Round_At(d, last);
  FixedParts parts;
  parts.negative = d.negative && units != "0";
  if (last >= 0) {
    parts.integer = units == "0" ? units : units + std::string(last, '0');
  } else {
    const int frac = -last;
    if (static_cast<int>(units.size()) <= frac) {
      units.insert(0, frac + 1 - units.size(), '0');
    }
    parts.integer = units.substr(0, units.size() - frac);
    parts.fraction = units.substr(units.size() - frac);
  }
  parts.fraction.append(decimals - parts.fraction.size(), '0');
  return parts;
}

std::string Join(const FixedParts& p, bool grouped) {
  std::string out = grouped ? Group(p.integer) : p.integer;
  if (!p.fraction.empty()) {
    out += '.';
    out += p.fraction;
  }
  return out;
}

// Prefixes a minus sign. Built by appending: GCC 12 at -O3 misreads the inlined
// `literal + string` as an overlapping copy and warns (-Wrestrict).
std::string Signed(bool negative, const std::string& text) {
  std::string out;
  if (negative) out += '-';
  out += text;
  return out;
}

}  // namespace

std::string Format_Number(Extended value, int precision, int decimals) {
  if (!std::isfinite(value)) return Non_Finite(value);
  const FixedParts p = To_Fixed_Parts(value, precision, decimals);
  return Signed(p.negative, Join(p, true));
}

std::string Format_Fixed(Extended value, int precision, int decimals) {
  if (!std::isfinite(value)) return Non_Finite(value);
  const FixedParts p = To_Fixed_Parts(value, precision, decimals);
  return Signed(p.negative, Join(p, false));
}

std::string Format_Currency(Extended value, int precision, int decimals) {
  if (!std::isfinite(value)) return Non_Finite(value);
  const FixedParts p = To_Fixed_Parts(value, precision, decimals);
  std::string text(1, '$');
  text += Join(p, true);
  if (!p.negative) return text;
  text.insert(text.begin(), '(');
  text += ')';
  return text;
}

std::string Format_General(Extended value, int precision) {
  if (!std::isfinite(value)) return Non_Finite(value);
  precision = Clamp(precision, 1, kMaxDigits);
  const Decimal d = To_Decimal(value);
  if (d.sig.empty()) return "0";
  std::string digits = Round_At(d, d.exp10 - precision + 1);
  // Rounding up may have added a digit in front (9.99 -> 10.0).
  const int exp10 = d.exp10 + static_cast<int>(digits.size()) - precision;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = d.negative ? "-" : "";
  const int n = static_cast<int>(digits.size());
  if (exp10 < -4 || exp10 >= precision) {
    out += digits.substr(0, 1);
    if (n > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += exp10 < 0 ? "E-" : "E+";
    out += std::to_string(std::abs(exp10));
  } else if (exp10 < 0) {
    out += "0." + std::string(-exp10 - 1, '0') + digits;
  } else if (n <= exp10 + 1) {
    out += digits + std::string(exp10 + 1 - n, '0');
  } else {
    out += digits.substr(0, exp10 + 1) + "." + digits.substr(exp10 + 1);
  }
  return out;
}

std::string Field_Text(const std::string& a, int w) {
  return Pad_Left(a, w);
}

std::string Field_Int(std::int64_t v, int w) {
  return Pad_Left(std::to_string(v), w);
}

std::string Field_Fixed(Extended v, int w, int d) {
  return Pad_Left(Format_Fixed(v, kMaxDigits, d), w);
}

std::string Pad_Left(const std::string& s, int w) {
  const int n = static_cast<int>(s.size());
  return n >= w ? s : std::string(w - n, ' ') + s;
}

std::string Pad_Right(const std::string& s, int w) {
  const int n = static_cast<int>(s.size());
  return n >= w ? s : s + std::string(w - n, ' ');
}

std::string Fit_Left(const std::string& s, int w) {
  return Pad_Left(s.substr(0, static_cast<std::size_t>(std::max(w, 0))), w);
}

std::string Fit_Right(const std::string& s, int w) {
  return Pad_Right(s.substr(0, static_cast<std::size_t>(std::max(w, 0))), w);
}

std::string Int_Pad(std::int64_t n, int w) {
  return Pad_Left(std::to_string(n), w);
}

std::string Bool_Text(bool b) {
  return b ? "TRUE " : "FALSE";
}

std::string Ext_Of(const std::string& s) {
  std::string ext = s.size() > 3 ? s.substr(s.size() - 3) : s;
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

int Decimals_For_Width(int n, Extended x) {
  if (x == 0) return n >= 3 ? 1 : 0;
  int d = x > 0 ? (n < 3 ? 0 : n - 2) : (n < 4 ? 0 : n - 3);
  const Extended ax = std::fabs(x);
  Extended b = 1;
  while (10 * b <= ax && d >= 0) {
    --d;
    b *= 10;
  }
  return std::max(d, 0);
}

}  // namespace suite
