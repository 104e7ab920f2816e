#include "core/conversions.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

std::string Quoted(std::string_view text) { return "''" + std::string(text) + "''"; }

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int StrToInt(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  bool valid = !digits.empty();
  // Accumulate as a negative number so that the most negative int needs no special case.
  std::int64_t value = 0;
  for (char c : digits) {
    if (!valid) break;
    if (!IsAsciiDigit(c)) {
      valid = false;
      break;
    }
    value = value * 10 - (c - '0');
    valid = value >= std::numeric_limits<int>::min();
  }
  if (!negative && valid) {
    value = -value;
    valid = value <= std::numeric_limits<int>::max();
  }
  if (!valid) throw ConversionError(Quoted(text) + " is not a valid integer value");
  return static_cast<int>(value);
}

std::string IntToStr(int value) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool StrToBool(std::string_view text) {
  if (text == "0") return false;
  if (text == "1") return true;
  throw ConversionError(Quoted(text) + " is not a valid boolean value");
}

}  // namespace platform
