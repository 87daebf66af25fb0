#pragma once
// Text to 32-bit signed integer, as the edit fields are read.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolmek {

// Accepts leading blanks, then an optional sign directly followed by decimal
// digits (value within the int32 range) or by hexadecimal digits introduced by
// "$", "x", "X", "0x" or "0X" (at most eight significant digits, read as the
// 32-bit pattern, so $FFFFFFFF is -1). Anything else, trailing blanks
// included, gives no value.
std::optional<std::int32_t> TryParseInt32(std::string_view text);

// As TryParseInt32, but throws ConversionError naming the text.
std::int32_t ParseInt32(std::string_view text);

}  // namespace tolmek
