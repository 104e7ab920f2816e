// «Проверь себя» without a window: the pairs a round asks, the order they come in, answers right
// and wrong (a pair asked again later), the count, the marks of the cells, the texts, the time and
// a new round on the mistakes. The random source and the clock are the tests' own.
#include "timestable/core/practice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using timestable::CellMark;
using timestable::ElapsedText;
using timestable::Factors;
using timestable::PracticePairs;
using timestable::PracticeRound;
using timestable::PracticeSet;
using Verdict = PracticeRound::Verdict;

// A seeded linear congruential source: the same seed, the same round.
timestable::RandomIndex Seeded(std::uint32_t seed) {
  auto state = std::make_shared<std::uint32_t>(seed);
  return [state](int count) {
    *state = *state * 1664525u + 1013904223u;
    return static_cast<int>((*state >> 8) % static_cast<std::uint32_t>(count));
  };
}

// A clock the test moves by hand.
struct FakeClock {
  std::shared_ptr<std::int64_t> now = std::make_shared<std::int64_t>(5000);
  timestable::MillisecondClock clock() const {
    return [now = now] { return *now; };
  }
};

std::string Text(const std::vector<Factors>& pairs) {
  std::string text;
  for (const Factors& f : pairs) {
    text += (text.empty() ? "" : " ") + std::to_string(f.ACol) + "x" + std::to_string(f.ARow);
  }
  return text;
}

// The pair of a cell, smaller factor first.
std::pair<int, int> Pair(const Factors& f) {
  return {std::min(f.ACol, f.ARow), std::max(f.ACol, f.ARow)};
}

TEST(PracticePairs, EveryPairOnceOrOnlyTheHardOnes) {
  const struct {
    const char* name;
    int n;
    PracticeSet set;
    const char* pairs;
  } cases[] = {
      {"size 2", 2, PracticeSet::Every, "1x1 1x2 2x2"},
      {"size 3", 3, PracticeSet::Every, "1x1 1x2 1x3 2x2 2x3 3x3"},
      {"hard at size 5: none", 5, PracticeSet::HardOnly, ""},
      {"hard at size 6", 6, PracticeSet::HardOnly, "6x6"},
      {"hard at size 10", 10, PracticeSet::HardOnly,
       "6x6 6x7 6x8 6x9 6x10 7x7 7x8 7x9 7x10 8x8 8x9 8x10 9x9 9x10 10x10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(PracticePairs(c.n, c.set)), c.pairs) << c.name;
  }
  EXPECT_EQ(PracticePairs(10, PracticeSet::Every).size(), 55u);
}

// A round of size 3 answered by a script: "R" the right product, "W" a wrong one, "X" letters.
// What was asked is written one letter a question, the same letter for the same pair, in the order
// the pairs first came ("aabc" asked the first pair twice); the verdicts as R, T (try again),
// L (asked later) and N (not a number).
TEST(PracticeRound, RoundsOfSize3AnsweredByScript) {
  const struct {
    const char* name;
    const char* answers;
    const char* asked;
    const char* verdicts;
    int mistakes;
  } cases[] = {
      {"all right", "RRRRRR", "abcdef", "RRRRRR", 0},
      {"one wrong answer, then right", "WRRRRRR", "aabcdef", "TRRRRRR", 1},
      {"two wrong answers: asked again three questions later", "WWRRRRRR", "aabcdaef", "TLRRRRRR",
       1},
      {"two wrong answers near the end: asked again after the last other", "RRRRWWRR", "abcdeefe",
       "RRRRTLRR", 1},
      {"wrong twice, and twice again when asked again", "WWRRRWWRRR", "aabcdaaefa", "TLRRRTLRRR",
       1},
      {"letters count for nothing", "XRXWRRRRR", "aabbbcdef", "NRNTRRRRR", 1},
      {"two pairs wrong twice each", "WWWWRRRRRR", "aabbcdabef", "TLTLRRRRRR", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PracticeRound round(PracticePairs(3, PracticeSet::Every), Seeded(7), FakeClock().clock());
    ASSERT_EQ(round.Total(), 6);
    std::map<std::pair<int, int>, char> letters;
    std::set<std::pair<int, int>> answeredRight;
    std::string asked;
    std::string verdicts;
    for (const char* step = c.answers; *step; ++step) {
      ASSERT_FALSE(round.Finished());
      const Factors current = round.Current();
      const auto pair = Pair(current);
      if (!letters.count(pair)) letters[pair] = static_cast<char>('a' + letters.size());
      asked += letters[pair];
      const std::string answer = *step == 'R'   ? std::to_string(current.Product())
                                 : *step == 'W' ? std::to_string(current.Product() + 1)
                                                : "сорок";
      const Verdict verdict = round.Answer(answer);
      verdicts += "NRTL"[static_cast<int>(verdict)];
      if (verdict == Verdict::Right) {
        EXPECT_TRUE(answeredRight.insert(pair).second) << "answered right twice";
        // The cell and its mirror show the product from now on.
        EXPECT_EQ(round.Mark(current.ACol, current.ARow), CellMark::Right);
        EXPECT_EQ(round.Mark(current.ARow, current.ACol), CellMark::Right);
      }
      if (verdict == Verdict::AskedLater) {
        EXPECT_EQ(round.Mark(current.ARow, current.ACol), CellMark::Wrong);
      }
      const int right = static_cast<int>(answeredRight.size());
      EXPECT_EQ(round.CountLine(),
                "Верно " + std::to_string(right) + " из 6, осталось " + std::to_string(6 - right));
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(verdicts, c.verdicts);
    EXPECT_TRUE(round.Finished());
    EXPECT_EQ(answeredRight.size(), 6u);
    EXPECT_EQ(static_cast<int>(round.Mistakes().size()), c.mistakes);
    EXPECT_EQ(round.FirstTimeRight(), 6 - c.mistakes);
    // Over: nothing more is taken.
    EXPECT_EQ(round.Answer("1"), Verdict::NotANumber);
  }
}

TEST(PracticeRound, HardOnlyAtSize10AsksTheFifteenPairsEachOnce) {
  PracticeRound round(PracticePairs(10, PracticeSet::HardOnly), Seeded(3), FakeClock().clock());
  std::set<std::pair<int, int>> asked;
  while (!round.Finished()) {
    const Factors current = round.Current();
    EXPECT_GE(std::min(current.ACol, current.ARow), 6);
    EXPECT_TRUE(asked.insert(Pair(current)).second) << Text({current}) << " asked again";
    EXPECT_EQ(round.Mark(current.ARow, current.ACol), CellMark::Current);
    ASSERT_EQ(round.Answer(std::to_string(current.Product())), Verdict::Right);
    EXPECT_EQ(round.Mark(current.ACol, current.ARow), CellMark::Right);
    EXPECT_EQ(round.Mark(current.ARow, current.ACol), CellMark::Right);
  }
  EXPECT_EQ(asked.size(), 15u);
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 10; ++r) {
      EXPECT_EQ(round.Mark(c, r), c >= 6 && r >= 6 ? CellMark::Right : CellMark::NotAsked)
          << c << "x" << r;
    }
  }
}

TEST(PracticeRound, MarksOfTheCellsAsTheRoundGoes) {
  // One pair, asked as 4 × 7 (a source that always draws 0 leaves the order and the cell).
  PracticeRound round(
      {{4, 7}, {2, 2}}, [](int) { return 0; }, FakeClock().clock());
  ASSERT_EQ(round.Current(), (Factors{2, 2}));  // the two swapped by the shuffle's only draw
  EXPECT_EQ(round.Mark(2, 2), CellMark::Current);
  EXPECT_EQ(round.Mark(4, 7), CellMark::Waiting);
  EXPECT_EQ(round.Mark(7, 4), CellMark::Waiting);
  EXPECT_EQ(round.Mark(3, 3), CellMark::NotAsked);
  round.Answer("4");
  EXPECT_EQ(round.Mark(7, 4), CellMark::Current);
  EXPECT_FALSE(round.CurrentTriedWrong());
  round.Answer("27");
  EXPECT_TRUE(round.CurrentTriedWrong());
  EXPECT_EQ(round.Mark(4, 7), CellMark::Current);
  round.Answer("27");  // the last pair: asked again at once, marked wrong meanwhile
  EXPECT_EQ(round.Mark(4, 7), CellMark::Current);
  EXPECT_FALSE(round.CurrentTriedWrong());
  round.Answer("28");
  EXPECT_EQ(round.Mark(4, 7), CellMark::Right);
  EXPECT_TRUE(round.Finished());
}

TEST(PracticeRound, WhatEachAnswerSays) {
  const struct {
    const char* name;
    std::vector<const char*> answers;
    const char* feedback;
  } cases[] = {
      {"before any answer", {}, "Впишите ответ и нажмите Enter"},
      {"right", {"28"}, "Верно: D × g = 4 × 7 = 28"},
      {"right, with spaces around", {" 28 "}, "Верно: D × g = 4 × 7 = 28"},
      {"first wrong try", {"24"}, "Неверно, попробуйте ещё раз"},
      {"second wrong try", {"24", "27"}, "Неверно: 4 × 7 = 28, а не 27"},
      {"empty", {""}, "Впишите ответ цифрами"},
      {"letters", {"2a"}, "Впишите ответ цифрами"},
      {"a sign", {"-28"}, "Впишите ответ цифрами"},
      {"too many digits", {"00028"}, "Впишите ответ цифрами"},
      {"leading zero", {"028"}, "Верно: D × g = 4 × 7 = 28"},
  };
  for (const auto& c : cases) {
    PracticeRound round(
        {{4, 7}}, [](int) { return 0; }, FakeClock().clock());
    for (const char* answer : c.answers) round.Answer(answer);
    EXPECT_EQ(round.Feedback(), c.feedback) << c.name;
  }
}

TEST(PracticeRound, SummaryWithTheTimeAndTheMistakesAndARoundOnThem) {
  FakeClock time;
  PracticeRound round(
      {{6, 8}, {4, 7}, {2, 3}}, [](int) { return 0; }, time.clock());
  std::map<std::pair<int, int>, int> wrongTries = {{{4, 7}, 1}, {{6, 8}, 2}};
  while (!round.Finished()) {
    *time.now += 25000;
    EXPECT_EQ(round.SummaryLine().empty(), false);
    const Factors current = round.Current();
    int& wrong = wrongTries[Pair(current)];
    round.Answer(std::to_string(current.Product() + (wrong > 0 ? 1 : 0)));
    if (wrong > 0) --wrong;
  }
  *time.now += 60000;  // time after the last answer does not count
  EXPECT_EQ(round.ElapsedMs(), 6 * 25000);
  EXPECT_EQ(round.SummaryLine(), "Готово! Время 2:30.");
  EXPECT_EQ(round.FirstTimeLine(), "С первого раза верно 1 из 3");
  EXPECT_EQ(round.MistakesLine(), "Ошибки: 4 × 7 = 28, 6 × 8 = 48");

  PracticeRound again(round.Mistakes(), Seeded(1), time.clock());
  std::set<std::pair<int, int>> pairs;
  for (const Factors& f : again.Pairs()) pairs.insert(Pair(f));
  EXPECT_EQ(pairs, (std::set<std::pair<int, int>>{{4, 7}, {6, 8}}));
  EXPECT_EQ(again.CountLine(), "Верно 0 из 2, осталось 2");
  EXPECT_EQ(again.MistakesLine(), "");
}

// Each right answer's time counts from when its question came (after the last answer, or after a
// second wrong try put another question first); a right answer slower than 8 s is hard, as a
// mistake is, and both come back in a round on the hard ones.
TEST(PracticeRound, EachAnswersTimeIsKeptAndASlowOneIsHard) {
  FakeClock time;
  PracticeRound round(
      {{2, 3}, {4, 7}, {6, 8}, {5, 5}}, [](int) { return 0; }, time.clock());
  const struct {
    std::int64_t wait;  // before the answer
    bool right;
  } answers[] = {
      {3000, true},                 // 3 × 2 (or 2 × 3) quickly
      {8000, true},                 // just 8 s: not slow
      {9000, false},                // a wrong try: a mistake, not a slow one
      {1000, true},  {8001, true},  // the last one slow
  };
  std::map<std::pair<int, int>, std::int64_t> took;
  for (const auto& a : answers) {
    ASSERT_FALSE(round.Finished());
    const Factors asked = round.Current();
    EXPECT_EQ(round.QuestionLine(),
              std::to_string(asked.ACol) + " × " + std::to_string(asked.ARow) + " = ?");
    *time.now += a.wait;
    round.Answer(std::to_string(asked.Product() + (a.right ? 0 : 1)));
    if (a.right) took[Pair(asked)] += a.wait;
  }
  ASSERT_TRUE(round.Finished());
  EXPECT_EQ(round.QuestionLine(), "");
  for (int i = 0; i < round.Total(); ++i) {
    SCOPED_TRACE(Text({round.Pairs()[i]}));
    const std::pair<int, int> pair = Pair(round.Pairs()[i]);
    // A try that went wrong counts into the time of the right answer after it.
    const std::int64_t expected = pair == Pair(round.Pairs()[2]) ? 10000 : took[pair];
    EXPECT_EQ(round.AnswerTimes()[i], expected);
  }
  const Factors slow = round.Pairs()[3];
  EXPECT_EQ(Text(round.Slow()), Text({slow}));
  EXPECT_EQ(round.SlowLine(), "Долго думали: " + std::to_string(slow.ACol) + " × " +
                                  std::to_string(slow.ARow) + " = " +
                                  std::to_string(slow.Product()));
  std::set<std::pair<int, int>> hard;
  for (const Factors& f : round.Hard()) hard.insert(Pair(f));
  EXPECT_EQ(hard, (std::set<std::pair<int, int>>{Pair(round.Pairs()[2]), Pair(slow)}));
  EXPECT_EQ(round.Mistakes().size(), 1u);
}

TEST(PracticeRound, TheRandomSourceDecidesTheOrderAndTheCellAsked) {
  std::set<std::pair<int, int>> firstAsked;
  std::set<bool> lowerTriangle;
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    PracticeRound round(PracticePairs(3, PracticeSet::Every), Seeded(seed), [] { return 0; });
    firstAsked.insert(Pair(round.Current()));
    for (const Factors& f : round.Pairs()) {
      if (f.ACol != f.ARow) lowerTriangle.insert(f.ACol < f.ARow);
    }
  }
  EXPECT_EQ(firstAsked.size(), 6u);
  EXPECT_EQ(lowerTriangle.size(), 2u);
}

TEST(PracticeRound, ARoundNeedsPairsEachOnce) {
  const auto clock = [] { return std::int64_t{0}; };
  EXPECT_THROW(PracticeRound({}, Seeded(1), clock), std::invalid_argument);
  EXPECT_THROW(PracticeRound({{2, 3}, {3, 2}}, Seeded(1), clock), std::invalid_argument);
}

TEST(ElapsedText, MinutesAndSeconds) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0:00"}, {999, "0:00"}, {59999, "0:59"}, {125000, "2:05"}, {3600000, "60:00"}};
  for (const auto& [ms, text] : cases) EXPECT_EQ(ElapsedText(ms), text) << ms;
}

}  // namespace
