// The conversions StrToInt, IntToStr and StrToBool: good and bad input, as tables of cases.
#include "platform/core/conversions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace platform {
namespace {

// The name becomes the end of the test's name, so it has to be unique in its table and made of
// letters, digits or underscores.
struct GoodInt {
  const char* name;
  const char* text;
  int value;
  // GoogleTest finds this by the argument's type and prints the case's name instead of the
  // struct's raw bytes.
  friend void PrintTo(const GoodInt& c, std::ostream* out) { *out << c.name; }
};

class StrToIntAccepts : public ::testing::TestWithParam<GoodInt> {};

TEST_P(StrToIntAccepts, Decimal) { EXPECT_EQ(StrToInt(GetParam().text), GetParam().value); }

// The smallest int is written as -2147483647 - 1 because 2147483648 does not fit in an int before
// the minus is applied. ZerosBeforeLargest has 13 digits yet fits: the value sets the limit, not
// the length.
INSTANTIATE_TEST_SUITE_P(
    Table, StrToIntAccepts,
    ::testing::Values(GoodInt{"Zero", "0", 0}, GoodInt{"One", "1", 1}, GoodInt{"Ten", "10", 10},
                      GoodInt{"PlusSign", "+3", 3}, GoodInt{"MinusSign", "-7", -7},
                      GoodInt{"MinusZero", "-0", 0}, GoodInt{"LeadingZeros", "007", 7},
                      GoodInt{"Largest", "2147483647", 2147483647},
                      GoodInt{"Smallest", "-2147483648", -2147483647 - 1},
                      GoodInt{"ZerosBeforeLargest", "0002147483647", 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadText {
  const char* name;
  const char* text;
  friend void PrintTo(const BadText& c, std::ostream* out) { *out << c.name; }
};

class StrToIntRefuses : public ::testing::TestWithParam<BadText> {};

// The text stands between doubled single quotes, so an empty one gives four in a row.
TEST_P(StrToIntRefuses, WithTheTextInTheMessage) {
  const std::string text = GetParam().text;
  try {
    StrToInt(text);
    FAIL() << "no error for \"" << text << "\"";
  } catch (const ConversionError& e) {
    EXPECT_EQ(std::string(e.what()), "''" + text + "'' is not a valid integer value");
  }
}

// The range is tried one step past either end, and with twenty digits, which overflow a signed
// 64-bit integer too. The Unicode digits stand for three but are not ASCII, so they are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, StrToIntRefuses,
    ::testing::Values(
        BadText{"Empty", ""}, BadText{"Letters", "abc"}, BadText{"LeadingSpace", " 3"},
        BadText{"TrailingSpace", "3 "}, BadText{"SignOnly", "-"}, BadText{"PlusOnly", "+"},
        BadText{"TwoSigns", "+-3"}, BadText{"DigitThenLetter", "3a"}, BadText{"HexPrefix", "$1F"},
        BadText{"HexC", "0x1F"}, BadText{"Decimal", "1.5"}, BadText{"ArabicIndicDigit", "\u0663"},
        BadText{"FullwidthDigit", "\uFF13"}, BadText{"Cyrillic", "три"},
        BadText{"AboveLargest", "2147483648"}, BadText{"BelowSmallest", "-2147483649"},
        BadText{"TwentyDigits", "12345678901234567890"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrToInt, RefusesEmbeddedNul) {
  // The literal is split because "\02" would be read as one octal escape. The length 3 is given
  // because a string made from the pointer alone would end at the NUL.
  const std::string text(
      "1\0"
      "2",
      3);
  // Reading only up to the NUL would find a valid "1", so the error proves that the whole string
  // is looked at.
  EXPECT_THROW(StrToInt(text), ConversionError);
  // Named whole, the NUL by its sign, so that no reader of the message stops at it.
  try {
    StrToInt(text);
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.Message(), "''1␀2'' is not a valid integer value");
  }
}

TEST(IntToStr, WritesDecimalWithoutLeadingZeros) {
  // The smallest int is the edge case here: its positive counterpart does not fit in an int.
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"},
               {7, "7"},
               {10, "10"},
               {-45, "-45"},
               {2147483647, "2147483647"},
               {-2147483647 - 1, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(IntToStr(c.value), c.text) << c.value;
}

TEST(StrToBool, ReadsZeroAndOne) {
  EXPECT_FALSE(StrToBool("0"));
  EXPECT_TRUE(StrToBool("1"));
}

TEST(StrToBool, RefusesEverythingElse) {
  // The match is by exact text, not by number: "00" is refused although it equals zero.
  for (const char* text : {"", "2", "true", "00", " 1", "-1"}) {
    try {
      StrToBool(text);
      // Unlike FAIL, this does not return from the test, so the remaining texts are still tried.
      ADD_FAILURE() << "no error for \"" << text << "\"";
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()),
                "''" + std::string(text) + "'' is not a valid boolean value");
    }
  }
}

}  // namespace
}  // namespace platform
