// Text to integer on arbitrary bytes. Beyond not crashing: plain decimal text
// (blanks, an optional sign, digits) must be read as an independent reading
// gives it, accepted when in range and refused when not; the throwing parse
// must agree with the other; every int32 printed by std::to_string must read
// back to itself.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "errors.h"
#include "fuzz_expect.h"
#include "int_conversion.h"

namespace {

using tolmek::fuzz::Expect;

// Whether text is blanks, an optional sign and decimal digits, and if so its
// value when that fits int32.
struct PlainDecimal {
  bool plain = false;
  std::optional<std::int32_t> value;
};

PlainDecimal ReadPlainDecimal(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return {};
  const bool negative = text[at] == '-';
  if (text[at] == '+' || text[at] == '-') ++at;
  const std::string_view digits = text.substr(at);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return {};

  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (error == std::errc::result_out_of_range) return {true, std::nullopt};
  Expect(error == std::errc{} && end == digits.data() + digits.size(), "from_chars reads plain digits");
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  if (magnitude > limit) return {true, std::nullopt};
  const auto value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return {true, static_cast<std::int32_t>(value)};
}

void CheckStrictParseAgrees(std::string_view text, std::optional<std::int32_t> parsed) {
  try {
    Expect(tolmek::ParseInt32(text) == parsed, "ParseInt32 gives TryParseInt32's value");
  } catch (const tolmek::ConversionError&) {
    Expect(!parsed, "ParseInt32 throws only on text TryParseInt32 refuses");
  }
}

void CheckPrintedValueReadsBack(const std::uint8_t* data, std::size_t size) {
  std::int32_t value = 0;
  std::memcpy(&value, data, std::min(size, sizeof value));
  Expect(tolmek::TryParseInt32(std::to_string(value)) == value, "std::to_string text reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> parsed = tolmek::TryParseInt32(text);

  const PlainDecimal plain = ReadPlainDecimal(text);
  Expect(!plain.plain || parsed == plain.value,
         "plain decimal text is read as its value, or refused when out of range");

  CheckStrictParseAgrees(text, parsed);
  CheckPrintedValueReadsBack(data, size);
  return 0;
}
