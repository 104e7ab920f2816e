// StrToInt, IntToStr and StrToBool, and the conversion error's message.
#include "platform/core/conversions.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/core/app_text.h"

namespace platform {

namespace {

// The text between two pairs of apostrophes, its control characters visible.
std::string Quoted(std::string_view text) { return "''" + VisibleControls(text) + "''"; }

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int StrToInt(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // The magnitude may reach one more below zero than above it.
  const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
  std::int64_t magnitude = 0;
  bool valid = !digits.empty();
  for (std::size_t i = 0; valid && i < digits.size(); ++i) {
    valid = IsAsciiDigit(digits[i]);
    magnitude = magnitude * 10 + (digits[i] - '0');
    valid = valid && magnitude <= limit;  // stops long before int64 could overflow
  }
  if (!valid) throw ConversionError(Quoted(text) + " is not a valid integer value");
  return static_cast<int>(negative ? -magnitude : magnitude);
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
