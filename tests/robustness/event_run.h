// What every random event run shares: its settings, a random source that gives the same events for
// the same seed on every machine, the log of the last events, and the report of a break.
//
// A run takes its seed and event count from the command line (--seed N --events N) or, where they
// are not given there, from ROBUST_SEED and ROBUST_EVENTS. On a break it prints the seed, the
// number of the event and the events before it, so that the same command with that seed replays it.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace robustness {

struct RunSettings {
  std::uint64_t seed = 1;
  long events = 10000;
};

// Raises std::invalid_argument for an argument or variable that is not understood.
RunSettings ReadSettings(int argc, char** argv);

// SplitMix64: small, and the same numbers everywhere (the standard distributions are not).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // 0 <= result < n, for n >= 1.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // lowest <= result <= highest.
  int Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
  bool Percent(int percent) { return Below(100) < percent; }
  template <typename T>
  T Pick(std::initializer_list<T> items) {
    return items.begin()[Below(static_cast<int>(items.size()))];
  }

 private:
  std::uint64_t state_;
};

// An invariant that no longer holds.
class Break : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises Break with `what` unless `holds`.
inline void Expect(bool holds, const std::string& what) {
  if (!holds) throw Break(what);
}

// The events of a run, numbered from 1; keeps the last few for the report.
class EventLog {
 public:
  void Add(std::string description);
  long count() const { return count_; }
  // The report of a break at the last event added, with the command that replays it.
  std::string Report(const char* program, const RunSettings& settings,
                     const std::string& what) const;

 private:
  static constexpr std::size_t kKept = 25;
  long count_ = 0;
  std::deque<std::string> last_;
};

// The text "Количество вершин..." or "''text'' is not a valid integer value", with its full stop,
// that the error box shows for a count text outside 1..`highest`; "" for a good count text.
std::string CountErrorBox(const std::string& text, int highest);

}  // namespace robustness
