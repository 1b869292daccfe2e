#include "common/convert.h"

#include <locale.h>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace suite {

namespace {

bool Is_Digit(char c) {
  return c >= '0' && c <= '9';
}

// The text without its leading and trailing blanks (spaces only).
std::string_view Trim_Blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// [sign] digits [. digits] [(e|E) [sign] digits], with at least one mantissa digit.
bool Is_Real_Syntax(std::string_view s) {
  std::size_t k = 0;
  const std::size_t n = s.size();
  if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
  std::size_t mantissa_digits = 0;
  while (k < n && Is_Digit(s[k])) ++k, ++mantissa_digits;
  if (k < n && s[k] == '.') {
    ++k;
    while (k < n && Is_Digit(s[k])) ++k, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return false;
  if (k < n && (s[k] == 'e' || s[k] == 'E')) {
    ++k;
    if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
    std::size_t exponent_digits = 0;
    while (k < n && Is_Digit(s[k])) ++k, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return k == n;
}

// The "C" locale, so that the decimal point is '.' whatever locale the process runs in.
locale_t CLocale() {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c_locale;
}

}  // namespace

std::optional<Extended> Text_To_Float(std::string_view text) {
  const std::string_view s = Trim_Blanks(text);
  if (!Is_Real_Syntax(s)) return std::nullopt;
  const std::string z(s);
  errno = 0;
  char* end = nullptr;
  const locale_t c_locale = CLocale();
  const Extended value =
      c_locale ? strtold_l(z.c_str(), &end, c_locale) : std::strtold(z.c_str(), &end);
  if (end != z.c_str() + z.size()) return std::nullopt;
  // Overflow fails; a value too small for the type reads as zero or a denormal.
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> Text_To_Int(std::string_view text) {
  std::string_view s = Trim_Blanks(text);
  if (!s.empty() && s[0] == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  std::int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace suite
