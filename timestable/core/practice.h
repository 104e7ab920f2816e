// «Проверь себя»: a round of questions on the table's products, free of any toolkit.
//
// A round blanks a set of pairs of factors (a cell with its mirror, as the table blanks them) and
// asks them one at a time in a random order; each pair is asked as one of its two cells, also
// chosen at random. An answer is checked against the product: right, the pair is done and the next
// one is asked; a first wrong try asks the same again; a second one puts the pair back into the
// queue, to be asked again after a few others. A pair counts as a mistake from its first wrong try
// on. Each right answer's time, from the moment its question was asked, is kept; one that took over
// kSlowMs counts as hard, as a mistake does. The round ends when every pair was answered right; it
// then knows its time, its mistakes and its slow answers, which a new round («Ещё раз — только
// ошибки») can take as its pairs.
//
// Data flow: the window asks Current(), passes the typed text to Answer(), and shows Mark() for
// each cell, Feedback() and CountLine(); the random source and the clock come from outside, so a
// test decides them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace timestable {

// A cell of the table, both factors from 1; its mirror is (ARow, ACol).
struct Factors {
  int ACol = 0;
  int ARow = 0;
  int Product() const { return ACol * ARow; }
  friend bool operator==(const Factors&, const Factors&) = default;
};

enum class PracticeSet {
  Every,    // every pair of factors of the table
  HardOnly  // «только трудные»: the pairs whose factors are both 6 or more
};

// The smallest factor of a hard pair.
inline constexpr int kHardFrom = 6;

// The pairs of factors of a size-n table in `set`, each once, as the cell with ACol <= ARow,
// column by column. Empty for HardOnly below size 6.
std::vector<Factors> PracticePairs(int n, PracticeSet set);

// A number from 0 to count - 1 (count >= 1), evenly drawn.
using RandomIndex = std::function<int(int count)>;
// Milliseconds on a clock that never goes back.
using MillisecondClock = std::function<std::int64_t()>;

// What a cell shows of the round.
enum class CellMark {
  NotAsked,  // not in the round: it shows its product
  Waiting,   // blank, to be asked
  Current,   // blank, being asked now (the cell or its mirror)
  Wrong,     // blank, answered wrong twice, to be asked again
  Right      // answered right: it shows its product
};

class PracticeRound {
 public:
  enum class Verdict {
    NotANumber,  // not an answer (empty, not digits, or the round is over): nothing counted
    Right,
    TryAgain,   // the first wrong try: the same question stays
    AskedLater  // the second wrong try: the pair comes back later in the round
  };

  // A round on `pairs` (cells or their mirrors, each pair once; at least one), started now.
  PracticeRound(const std::vector<Factors>& pairs, RandomIndex random, MillisecondClock clock);

  // The pairs of the round, each as the cell it is asked as, in the order first asked.
  const std::vector<Factors>& Pairs() const { return pairs_; }
  bool Finished() const { return queue_.empty(); }
  // The cell asked now; only before the round is finished.
  Factors Current() const { return pairs_[queue_.front()]; }
  // Whether the question asked now already had a wrong try.
  bool CurrentTriedWrong() const { return tries_ > 0; }

  // Checks `text` (digits, spaces around allowed) as the answer to Current().
  Verdict Answer(std::string_view text);

  int Total() const { return static_cast<int>(pairs_.size()); }
  int RightCount() const { return right_; }
  int Left() const { return Total() - right_; }
  // The pairs answered right at the first try.
  int FirstTimeRight() const;
  // The time from the start to the last answer (to now while the round goes on).
  std::int64_t ElapsedMs() const;

  // What the cell (ACol, ARow) shows; the mirror of a pair shows the same.
  CellMark Mark(int ACol, int ARow) const;
  // The pairs with a wrong try, as asked, ordered by their factors.
  std::vector<Factors> Mistakes() const;
  // How long the right answer to each of Pairs() took, in the same order; 0 before it came.
  const std::vector<std::int64_t>& AnswerTimes() const { return answerMs_; }
  // The pairs answered right at the first try but after more than kSlowMs, ordered as Mistakes().
  std::vector<Factors> Slow() const;
  // The pairs to practise again: the mistakes and the slow answers, ordered as Mistakes().
  std::vector<Factors> Hard() const;

  // «Впишите ответ и нажмите Enter», then what the last answer got: «Верно: D × g = 4 × 7 = 28»,
  // «Неверно, попробуйте ещё раз», «Неверно: 4 × 7 = 28, а не 24», «Впишите ответ цифрами».
  const std::string& Feedback() const { return feedback_; }
  // «Верно 12 из 15, осталось 3».
  std::string CountLine() const;
  // Once finished: «Готово! Время 2:05.», «С первого раза верно 12 из 15», and «Ошибки: 4 × 7 =
  // 28, 6 × 8 = 48» (empty without mistakes).
  std::string SummaryLine() const;
  std::string FirstTimeLine() const;
  std::string MistakesLine() const;
  // «Долго думали: 7 × 8 = 56» for the slow answers; empty without them.
  std::string SlowLine() const;
  // «7 × 8 = ?»: the question asked now, in numbers; empty once finished.
  std::string QuestionLine() const;

  // How many other questions come before a pair answered wrong twice is asked again.
  static constexpr int kAskAgainAfter = 3;
  // A right answer slower than this (in milliseconds) counts as hard.
  static constexpr std::int64_t kSlowMs = 8000;

 private:
  // The index into pairs_ of the pair holding the cell (ACol, ARow) or its mirror; -1 for none.
  int PairAt(int ACol, int ARow) const;

  MillisecondClock clock_;
  std::vector<Factors> pairs_;
  std::deque<int> queue_;                     // indices into pairs_, the one asked now first
  std::vector<CellMark> marks_;               // of each pair, Current aside
  std::vector<bool> mistaken_;                // of each pair
  std::map<std::pair<int, int>, int> index_;  // (smaller, larger factor) -> pair
  int tries_ = 0;                             // wrong tries at the question asked now
  int right_ = 0;
  std::vector<std::int64_t> answerMs_;  // of each pair
  std::int64_t start_ = 0;
  std::int64_t askedAt_ = 0;  // when the question asked now came
  std::int64_t end_ = 0;
  std::string feedback_;
};

// "2:05": minutes and seconds, the seconds rounded down.
std::string ElapsedText(std::int64_t ms);

}  // namespace timestable
