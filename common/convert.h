#pragma once
// Text-to-number conversion of loaders and edit fields: leading and trailing blanks ignored,
// optional sign, digits, one '.', optional exponent; anything else fails (nothing returned).
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/types.h"

namespace suite {

std::optional<Extended> Text_To_Float(std::string_view text);
// Integers: optional sign and digits only, within the 64-bit range.
std::optional<std::int64_t> Text_To_Int(std::string_view text);

}  // namespace suite
