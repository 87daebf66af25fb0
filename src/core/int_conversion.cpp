#include "int_conversion.h"

#include <string>

#include "errors.h"

namespace tolmek {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the hexadecimal prefix at the start of rest, or 0 if none. A lone
// "0" not followed by x/X is an ordinary decimal digit.
std::size_t HexPrefixLength(std::string_view rest) {
  if (rest.empty()) return 0;
  if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') return 1;
  if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) return 2;
  return 0;
}

std::optional<std::uint32_t> ParseHexBits(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t bits = 0;
  int significant = 0;
  for (char c : digits) {
    const int d = HexDigitValue(c);
    if (d < 0) return std::nullopt;
    if (significant > 0 || d != 0) ++significant;
    if (significant > 8) return std::nullopt;
    bits = (bits << 4) | static_cast<std::uint32_t>(d);
  }
  return bits;
}

// Magnitude of a decimal number, limited to 2^31 (the magnitude of INT32_MIN).
std::optional<std::uint32_t> ParseDecimalMagnitude(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 31;
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > kMaxMagnitude) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<std::int32_t> TryParseInt32(std::string_view text) {
  std::size_t pos = text.find_first_not_of(' ');
  if (pos == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::string_view rest = text.substr(pos);
  if (const std::size_t prefix = HexPrefixLength(rest); prefix > 0) {
    const auto bits = ParseHexBits(rest.substr(prefix));
    if (!bits) return std::nullopt;
    // The pattern is the value; a minus sign negates it modulo 2^32.
    return static_cast<std::int32_t>(negative ? 0u - *bits : *bits);
  }
  const auto magnitude = ParseDecimalMagnitude(rest);
  if (!magnitude) return std::nullopt;
  if (negative) return static_cast<std::int32_t>(0u - *magnitude);
  if (*magnitude > 2147483647u) return std::nullopt;
  return static_cast<std::int32_t>(*magnitude);
}

std::int32_t ParseInt32(std::string_view text) {
  if (const auto value = TryParseInt32(text)) return *value;
  throw ConversionError(std::string(text));
}

}  // namespace tolmek
