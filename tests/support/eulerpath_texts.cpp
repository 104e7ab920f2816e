// The error texts a count text raises, as eulerpath must show them.
#include "tests/support/eulerpath_texts.h"

#include <limits>

namespace eulerpath::testing {

std::string NotAnInteger(const std::string& text) {
  return "''" + text + "'' is not a valid integer value";
}

std::string CountErrorBox(const std::string& text, int highest) {
  // Decimal: an optional sign, then ASCII digits only, within 32 bits.
  std::string digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.erase(0, 1);
  }
  bool decimal = !digits.empty();
  long long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') decimal = false;
    if (decimal) value = value * 10 + (c - '0');
    if (value > std::numeric_limits<int>::max() + 1LL) decimal = false;  // long before overflow
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
    decimal = false;
  if (!decimal) return NotAnInteger(text) + ".";
  if (value < 1 || value > highest) return kCountOutOfRange + ".";
  return "";
}

}  // namespace eulerpath::testing
