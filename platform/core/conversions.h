// The text and number conversions every program operation relies on, and the error they raise.
//
// Texts are UTF-8 std::strings throughout the toolkit-free code. A failed conversion raises
// ConversionError; the dispatcher of the Qt layer catches it and shows its message in the error
// box.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Base of every error an event handler may raise on purpose. Message() is the UTF-8 message shown
// to the user (before the error box adds its full stop, see ErrorBoxText), whole with its length:
// a typed or pasted NUL byte stays in it, where what() stops at the first one.
class Error : public std::runtime_error {
 public:
  explicit Error(std::string message) : std::runtime_error(message), message_(std::move(message)) {}
  explicit Error(const char* message) : Error(std::string(message)) {}

  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

class ConversionError : public Error {
 public:
  using Error::Error;
};

// Decimal text: an optional "+" or "-" followed by one or more ASCII digits, nothing else (no
// spaces, no other scripts' digits), and the value must fit a 32-bit signed integer.
// Raises ConversionError "''<text>'' is not a valid integer value" otherwise, the text's control
// characters shown by their signs (VisibleControls in app_text.h).
int StrToInt(std::string_view text);

// Decimal, with "-" for negatives and no leading zeros.
std::string IntToStr(int value);

// "0" is false and "1" is true; anything else raises ConversionError
// "''<text>'' is not a valid boolean value", the text's control characters shown as above.
bool StrToBool(std::string_view text);

}  // namespace platform
