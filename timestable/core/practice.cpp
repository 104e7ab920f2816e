// «Проверь себя»: the round, its checks and its texts.
#include "timestable/core/practice.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/core/conversions.h"
#include "platform/core/wording.h"
#include "timestable/core/cell_sentence.h"

namespace timestable {

using platform::IntToStr;

namespace {

const std::string kTimes = " × ";

// Gives a cell and its mirror one key: (7, 4) and (4, 7) both become (4, 7).
std::pair<int, int> Key(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

// "4 × 7 = 28".
std::string Equation(const Factors& f) {
  return IntToStr(f.ACol) + kTimes + IntToStr(f.ARow) + " = " + IntToStr(f.Product());
}

// The number `text` holds as digits with spaces around; -1 for anything else.
int AnswerNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Four digits at most keep the number within int. Leading zeros count towards the length, so
  // "0028" is 28 but "00028" is refused.
  if (text.empty() || text.size() > 4) return -1;
  int number = 0;
  for (char c : text) {
    // A sign or a space between digits is refused too, so a valid result is not negative and -1
    // stays free as the failure value.
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

std::vector<Factors> PracticePairs(int n, PracticeSet set) {
  const int from = set == PracticeSet::HardOnly ? kHardFrom : 1;
  std::vector<Factors> pairs;
  for (int c = from; c <= n; ++c) {
    // Starting at r = c skips the mirrors. Size 3 gives 1×1, 1×2, 1×3, 2×2, 2×3 and 3×3; a hard
    // set of size 7 gives 6×6, 6×7 and 7×7.
    for (int r = c; r <= n; ++r) pairs.push_back({c, r});
  }
  return pairs;
}

PracticeRound::PracticeRound(const std::vector<Factors>& pairs, RandomIndex random,
                             MillisecondClock clock)
    : clock_(std::move(clock)), pairs_(pairs) {
  // With no pairs the queue would be empty from the start, and Current() reads its front.
  if (pairs_.empty()) throw std::invalid_argument("a round needs at least one pair");
  // Shuffled (Fisher and Yates), and each asked as one of its two cells.
  for (int i = Total() - 1; i > 0; --i) std::swap(pairs_[i], pairs_[random(i + 1)]);
  for (Factors& f : pairs_) {
    // A square is its own mirror, so no random number is drawn for it. A scripted random source
    // has to allow for that.
    if (f.ACol != f.ARow && random(2) == 1) std::swap(f.ACol, f.ARow);
  }
  for (int i = 0; i < Total(); ++i) {
    // The index is built after the shuffle, since it stores positions in pairs_. A mirror has the
    // same key, so 4 × 7 together with 7 × 4 is refused as well.
    if (!index_.emplace(Key(pairs_[i].ACol, pairs_[i].ARow), i).second)
      throw std::invalid_argument("a pair is in the round twice");
    queue_.push_back(i);
  }
  marks_.assign(pairs_.size(), CellMark::Waiting);
  mistaken_.assign(pairs_.size(), false);
  answerMs_.assign(pairs_.size(), 0);
  start_ = clock_();
  // The first question is timed from the start of the round.
  askedAt_ = start_;
  feedback_ = "Впишите ответ и нажмите Enter";
}

PracticeRound::Verdict PracticeRound::Answer(std::string_view text) {
  if (Finished()) return Verdict::NotANumber;
  const int number = AnswerNumber(text);
  // Unreadable text uses up no try and does not mark the pair as mistaken.
  if (number < 0) {
    feedback_ = "Впишите ответ цифрами";
    return Verdict::NotANumber;
  }
  const int asked = queue_.front();
  const Factors f = pairs_[asked];
  if (number == f.Product()) {
    const std::int64_t now = clock_();
    // After a first wrong try askedAt_ is not moved, so the time of a right second try includes
    // the failed one.
    answerMs_[asked] = now - askedAt_;
    askedAt_ = now;
    marks_[asked] = CellMark::Right;
    ++right_;
    tries_ = 0;
    queue_.pop_front();
    // Fixes the end time once the last pair has left the queue; from then on ElapsedMs() stops
    // growing.
    if (Finished()) end_ = now;
    feedback_ = "Верно: " + ProductSentence(f.ACol, f.ARow, false);
    return Verdict::Right;
  }
  // Not cleared later, so a pair answered right at the second try still counts as a mistake.
  mistaken_[asked] = true;
  if (tries_ == 0) {
    tries_ = 1;
    feedback_ = "Неверно, попробуйте ещё раз";
    return Verdict::TryAgain;
  }
  tries_ = 0;
  marks_[asked] = CellMark::Wrong;
  queue_.pop_front();
  // Measured after the pair has left the queue. With five others waiting it goes behind the third;
  // with one, behind that one; with none, it is asked again at once.
  const auto later = std::min<std::size_t>(kAskAgainAfter, queue_.size());
  queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(later), asked);
  askedAt_ = clock_();  // another question now
  feedback_ = "Неверно: " + Equation(f) + ", а не " + IntToStr(number);
  return Verdict::AskedLater;
}

int PracticeRound::FirstTimeRight() const {
  int count = 0;
  for (int i = 0; i < Total(); ++i) count += marks_[i] == CellMark::Right && !mistaken_[i];
  return count;
}

std::int64_t PracticeRound::ElapsedMs() const { return (Finished() ? end_ : clock_()) - start_; }

int PracticeRound::PairAt(int ACol, int ARow) const {
  const auto found = index_.find(Key(ACol, ARow));
  return found == index_.end() ? -1 : found->second;
}

CellMark PracticeRound::Mark(int ACol, int ARow) const {
  const int pair = PairAt(ACol, ARow);
  if (pair < 0) return CellMark::NotAsked;
  // The front of the queue is tested first because marks_ does not record which pair is being
  // asked; its stored mark is still Waiting or Wrong.
  if (!Finished() && queue_.front() == pair) return CellMark::Current;
  return marks_[pair];
}

std::vector<Factors> PracticeRound::Mistakes() const {
  std::vector<Factors> mistakes;
  for (int i = 0; i < Total(); ++i) {
    if (mistaken_[i]) mistakes.push_back(pairs_[i]);
  }
  std::sort(mistakes.begin(), mistakes.end(), [](const Factors& a, const Factors& b) {
    return Key(a.ACol, a.ARow) < Key(b.ACol, b.ARow);
  });
  return mistakes;
}

std::vector<Factors> PracticeRound::Slow() const {
  std::vector<Factors> slow;
  for (int i = 0; i < Total(); ++i) {
    // Exactly 8000 ms is not yet slow. Leaving out mistaken pairs keeps this list apart from
    // Mistakes().
    if (!mistaken_[i] && marks_[i] == CellMark::Right && answerMs_[i] > kSlowMs)
      slow.push_back(pairs_[i]);
  }
  std::sort(slow.begin(), slow.end(), [](const Factors& a, const Factors& b) {
    return Key(a.ACol, a.ARow) < Key(b.ACol, b.ARow);
  });
  return slow;
}

std::vector<Factors> PracticeRound::Hard() const {
  std::vector<Factors> hard = Mistakes();
  const std::vector<Factors> slow = Slow();
  // The two lists share no pair, so the result can start a new round without the constructor
  // throwing on a duplicate.
  hard.insert(hard.end(), slow.begin(), slow.end());
  std::sort(hard.begin(), hard.end(), [](const Factors& a, const Factors& b) {
    return Key(a.ACol, a.ARow) < Key(b.ACol, b.ARow);
  });
  return hard;
}

std::string PracticeRound::SlowLine() const {
  std::string line;
  for (const Factors& f : Slow()) line += (line.empty() ? "Долго думали: " : ", ") + Equation(f);
  return line;
}

std::string PracticeRound::QuestionLine() const {
  // Current() must not be called on an empty queue.
  if (Finished()) return "";
  const Factors f = Current();
  return IntToStr(f.ACol) + kTimes + IntToStr(f.ARow) + " = ?";
}

std::string PracticeRound::CountLine() const {
  return "Верно " + IntToStr(right_) + " из " + IntToStr(Total()) + ", осталось " +
         IntToStr(Left());
}

std::string PracticeRound::SummaryLine() const {
  return "Готово! Время " + ElapsedText(ElapsedMs()) + ".";
}

std::string PracticeRound::FirstTimeLine() const {
  return "С первого раза верно " + IntToStr(FirstTimeRight()) + " из " + IntToStr(Total());
}

std::string PracticeRound::MistakesLine() const {
  std::vector<std::string> equations;
  for (const Factors& f : Mistakes()) equations.push_back(Equation(f));
  return equations.empty() ? "" : "Ошибки: " + platform::Listed(equations, platform::kComma);
}

std::string ElapsedText(std::int64_t ms) {
  // 125400 ms is 125 whole seconds, shown as "2:05". Negative times count as 0, and minutes run on
  // past the hour: 3600000 ms is "60:00".
  const std::int64_t seconds = std::max<std::int64_t>(ms, 0) / 1000;
  const std::int64_t s = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

}  // namespace timestable
