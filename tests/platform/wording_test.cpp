// The Russian wording: number agreement for every noun, lists, edges, walks and quotes.
#include "platform/core/wording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace platform {

namespace {

using testing_support::CaseName;

// The rule as a grammar book states it, read off the number's last two digits as written.
std::string_view FormByDigits(int k, const Noun& noun) {
  // Works for counts from 0 up, on the decimal text instead of remainders, so it shares no
  // arithmetic with a rule built on k % 10 and k % 100. For 21 the tens digit is '2' and the last
  // '1', which gives noun.one; for 111 the tens digit is '1', which gives noun.many.
  const std::string digits = std::to_string(k);
  const char last = digits.back();
  // A one-digit number has no tens digit; '0' stands in for it, so that 1 to 9 go on to the tests
  // of the last digit.
  const char tens = digits.size() >= 2 ? digits[digits.size() - 2] : '0';
  // Has to come before the tests of the last digit: 11 to 14 end in 1 to 4 and would otherwise
  // take noun.one or noun.few.
  if (tens == '1') return noun.many;  // 10..19 in the last two digits
  if (last == '1') return noun.one;
  if (last == '2' || last == '3' || last == '4') return noun.few;
  // What is left ends in 0 or in 5 to 9, the count 0 included.
  return noun.many;
}

struct NounCase {
  const char* name;
  Noun noun;
};

class EveryNoun : public ::testing::TestWithParam<NounCase> {};

// The range holds each pair of last digits from 00 to 99, and goes on to 111 so that a rule
// written for k == 11, and not for numbers ending in 11, fails.
TEST_P(EveryNoun, AgreesWithEveryCountFrom0To111) {
  const Noun& noun = GetParam().noun;
  for (int k = 0; k <= 111; ++k) {
    // The loop's failures look alike without the count, so the trace adds k to each message.
    SCOPED_TRACE(k);
    EXPECT_EQ(Agreeing(k, noun), FormByDigits(k, noun));
    // Counted is the number, one space and the form. The form is turned into a std::string because
    // the + chain joins strings, not views.
    EXPECT_EQ(Counted(k, noun), std::to_string(k) + " " + std::string(FormByDigits(k, noun)));
  }
}

// The sweep covers only the nouns listed here; a noun added to the wording needs its own entry to
// be checked.
INSTANTIATE_TEST_SUITE_P(Nouns, EveryNoun,
                         ::testing::Values(NounCase{"EdgesOf", nouns::kEdgesOf},
                                           NounCase{"ComponentsOf", nouns::kComponentsOf},
                                           NounCase{"ComponentsIn", nouns::kComponentsIn},
                                           NounCase{"Columns", nouns::kColumns},
                                           NounCase{"Numbers", nouns::kNumbers},
                                           NounCase{"NumbersEach", nouns::kNumbersEach},
                                           NounCase{"Rows", nouns::kRows},
                                           NounCase{"Edges", nouns::kEdges},
                                           NounCase{"Strokes", nouns::kStrokes},
                                           NounCase{"PiecesOf", nouns::kPiecesOf},
                                           NounCase{"Needed", nouns::kNeeded}),
                         CaseName<NounCase>);

// The counts where the forms turn, written out, for a noun whose three forms all differ.
TEST(Counted, TurnsAtTheCountsAGrammarBookNames) {
  // The expected texts below are typed by hand, so they hold even if FormByDigits and Agreeing
  // were wrong in the same way.
  const Noun edges{"ребро", "ребра", "рёбер"};
  // Each turn stands next to its exception: 1 and 21 take the first form but 11 does not, 2 and 22
  // the second but 12 does not. 112 and 1021 lie past the sweep above.
  const std::vector<std::pair<int, const char*>> rows{
      {0, "0 рёбер"},     {1, "1 ребро"},     {2, "2 ребра"},      {4, "4 ребра"},
      {5, "5 рёбер"},     {11, "11 рёбер"},   {12, "12 рёбер"},    {14, "14 рёбер"},
      {21, "21 ребро"},   {22, "22 ребра"},   {100, "100 рёбер"},  {101, "101 ребро"},
      {111, "111 рёбер"}, {112, "112 рёбер"}, {1021, "1021 ребро"}};
  for (const auto& [k, text] : rows) EXPECT_EQ(Counted(k, edges), text) << k;
  // The same count with a noun in another case: 21 still picks the singular form, but the genitive
  // "ребра" instead of "ребро" as in the table.
  EXPECT_EQ(Counted(21, nouns::kEdgesOf), "21 ребра");
  EXPECT_EQ(Counted(3, nouns::kComponentsIn), "3 компонентах");
}

// `last` is the separator put before the last number only; the others are joined by ", ". With
// kComma the two are the same, and the list has no conjunction.
struct ListCase {
  const char* name;
  std::vector<int> numbers;
  std::string_view last;
  const char* expected;
};

class ListedNumbers : public ::testing::TestWithParam<ListCase> {};

// Both overloads get the same numbers, once as ints and once as their decimal texts, and have to
// give the same result.
TEST_P(ListedNumbers, JoinTheLastByTheConjunctionAndTheOthersByCommas) {
  const ListCase& c = GetParam();
  EXPECT_EQ(Listed(c.numbers, c.last), c.expected);
  std::vector<std::string> items;
  for (const int n : c.numbers) items.push_back(std::to_string(n));
  EXPECT_EQ(Listed(items, c.last), c.expected);
}

// No numbers give an empty text, and a single number stands alone: the conjunction appears from
// two items on, as in "3 и 5".
INSTANTIATE_TEST_SUITE_P(Table, ListedNumbers,
                         ::testing::Values(ListCase{"None", {}, kAnd, ""},
                                           ListCase{"One", {3}, kAnd, "3"},
                                           ListCase{"Two", {3, 5}, kAnd, "3 и 5"},
                                           ListCase{"Three", {1, 2, 4}, kAnd, "1, 2 и 4"},
                                           ListCase{"TwoOr", {2, 5}, kOr, "2 или 5"},
                                           ListCase{"FourOr", {1, 2, 3, 10}, kOr, "1, 2, 3 или 10"},
                                           ListCase{"CommasOnly", {1, 2, 4}, kComma, "1, 2, 4"}),
                         CaseName<ListCase>);

// Commas inside an item are left alone, so the pair stays readable as two sets. The call leaves
// out the separator, which pins " и " as the default.
TEST(Listed, TakesTheItemsAsTheyAre) {
  EXPECT_EQ(Listed(std::vector<std::string>{"{1, 2}", "{3, 4}"}), "{1, 2} и {3, 4}");
}

// An edge keeps the order it is given in: (10, 1) stays "10-1" and is not sorted. Empty lists give
// empty texts, and a walk of one vertex has no arrow.
TEST(EdgesAndWalks, AreWrittenAsTheAnswerListWritesThem) {
  EXPECT_EQ(EdgeText(3, 4), "3-4");
  EXPECT_EQ(EdgeText(10, 1), "10-1");
  EXPECT_EQ(EdgesText({}), "");
  EXPECT_EQ(EdgesText({{1, 2}}), "1-2");
  EXPECT_EQ(EdgesText({{1, 2}, {2, 3}, {3, 10}}), "1-2, 2-3, 3-10");
  EXPECT_EQ(ArrowsText({}), "");
  EXPECT_EQ(ArrowsText({7}), "7");
  EXPECT_EQ(ArrowsText({1, 2, 3, 1}), "1 → 2 → 3 → 1");
}

// The limit counts bytes of UTF-8, not letters, and the ellipsis comes on top of it: 30 bytes stay
// whole, while 31 are cut to 30 and marked.
TEST(Quote, CutsALongTextAfter30BytesWithoutSplittingALetter) {
  EXPECT_EQ(Quote(""), "«»");
  EXPECT_EQ(Quote(std::string(30, 'x')), "«" + std::string(30, 'x') + "»");
  EXPECT_EQ(Quote(std::string(31, 'x')), "«" + std::string(30, 'x') + "…»");
  // "ы" is two bytes: after "a" the 30th byte would be the first half of the 15th letter.
  std::string letters;
  // 16 letters of two bytes are 32 bytes, over the limit with or without the "a" in front.
  for (int i = 0; i < 16; ++i) letters += "ы";
  std::string fourteen;
  for (int i = 0; i < 14; ++i) fourteen += "ы";
  // "a" and 14 letters make 1 + 28 = 29 bytes. The 15th letter would take bytes 30 and 31, so the
  // cut falls back to 29.
  EXPECT_EQ(Quote("a" + letters), "«a" + fourteen + "…»");
  // Without the "a" the cut falls between letters: 15 letters are exactly 30 bytes, and only the
  // 16th is dropped.
  EXPECT_EQ(Quote(letters), "«" + fourteen + "ы…»");
}

}  // namespace

}  // namespace platform
