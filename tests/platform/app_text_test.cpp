// The application title and the error box texts, as a table of cases.
#include "platform/core/app_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/case_name.h"

namespace platform {
namespace {

// Runs tables of inputs and expected texts through the functions that make the application title
// and the error box message, and through the one that makes control characters visible. A row of
// the first two tables becomes a GoogleTest case of its own through a parameterized fixture, one
// fixture to a function so that the tables stay apart. The control characters go through a plain
// loop instead.
struct TextCase {
  const char* name;
  const char* input;
  const char* expected;
  // GoogleTest finds this when it prints a parameter, so a failure names the row instead of
  // dumping the struct's bytes.
  friend void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }
};

using testing_support::CaseName;

class ApplicationTitleOf : public ::testing::TestWithParam<TextCase> {};

TEST_P(ApplicationTitleOf, Executable) {
  EXPECT_EQ(ApplicationTitle(GetParam().input), GetParam().expected);
}

// The title is what follows the last slash, cut at the first full stop, with its first letter kept
// and the rest lowered: /x/Euler.Path.exe gives Euler.Path.exe, then Euler. For .hidden the cut
// falls at the start and leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ApplicationTitleOf,
    ::testing::Values(TextCase{"PlainLowerCase", "/usr/bin/eulerpath", "eulerpath"},
                      TextCase{"NoFolder", "timestable", "timestable"},
                      TextCase{"UpperCaseLowered", "/opt/EULERPATH", "Eulerpath"},
                      TextCase{"FirstLetterKept", "/x/eULERPATH", "eulerpath"},
                      TextCase{"UpToFirstFullStop", "/x/Euler.Path.exe", "Euler"},
                      TextCase{"DotsInFolderIgnored", "/a.b/c.d/Tables.bin", "Tables"},
                      TextCase{"DigitsAndSignsKept", "/x/PROG-2_X", "Prog-2_x"},
                      TextCase{"CyrillicLowered", "/x/ГРАФ", "Граф"},
                      TextCase{"CyrillicIoLowered", "/x/ЁЖ", "Ёж"},
                      TextCase{"Latin1Lowered", "/x/ÉCOLE", "École"},
                      TextCase{"FileNameStartsWithDot", "/x/.hidden", ""},
                      TextCase{"TrailingSlash", "/x/", ""}),
    CaseName<TextCase>);

class ErrorBoxTextOf : public ::testing::TestWithParam<TextCase> {};

TEST_P(ErrorBoxTextOf, Message) { EXPECT_EQ(ErrorBoxText(GetParam().input), GetParam().expected); }

// "." is code 46: a full stop is added after any character above it, and after none at or below.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorBoxTextOf,
    ::testing::Values(
        TextCase{"EndsInLetter", "'''' is not a valid integer value",
                 "'''' is not a valid integer value."},
        TextCase{"EndsInFullStop", "Done.", "Done."}, TextCase{"EndsInHyphen", "a-", "a-"},  // 45
        TextCase{"EndsInSlash", "a/", "a/."},                                                // 47
        TextCase{"EndsInDigit", "value 10", "value 10."},
        TextCase{"EndsInApostrophe", "''x''", "''x''"},  // 39
        TextCase{"EndsInSpace", "x ", "x "}, TextCase{"EndsInExclamation", "Stop!", "Stop!"},
        TextCase{"EndsInQuestionMark", "Why?", "Why?."},  // 63
        TextCase{"EndsInCyrillic", "Количество вершин должно быть от 1 до 10",
                 "Количество вершин должно быть от 1 до 10."},
        TextCase{"EndsInCyrillicLetter", "Ошибка", "Ошибка."},
        TextCase{"EndsInEllipsis", "Wait\u2026", "Wait\u2026."}, TextCase{"Empty", "", ""}),
    CaseName<TextCase>);

TEST(VisibleControls, ShowsEachControlCharacterByItsSignAndKeepsTheRest) {
  using namespace std::string_literals;
  const struct {
    const char* name;
    // A std::string, not a pointer as in TextCase, since a pointer's text would end at the NUL in
    // the first row.
    std::string text;
    std::string shown;
  } cases[] = {
      {"NUL inside", "0\0x"s, "0␀x"},
      {"tab, line break, carriage return", "a\tb\nc\r", "a␉b␊c␍"},
      {"the last control and DEL", "\x1F\x7F", "␟␡"},
      {"space and Cyrillic kept", "два 2", "два 2"},
      {"broken UTF-8 kept byte for byte", "x\xD0", "x\xD0"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VisibleControls(c.text), c.shown);
  }
}

// 0xD0 opens a two-byte UTF-8 character whose second byte is absent here. The byte is kept as it
// is and a full stop still follows.
TEST(ErrorBoxText, BrokenUtf8TailCountsAsAboveFullStop) {
  EXPECT_EQ(ErrorBoxText("x\xD0"), "x\xD0.");
}

}  // namespace
}  // namespace platform
