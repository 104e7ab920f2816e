// What every random event run shares: its settings, a random source that gives the same events for
// the same seed on every machine, the weighted choice of the next event, the log of the last
// events, and the report of a break.
//
// A run takes its seed and event count from the command line (--seed N --events N) or, where they
// are not given there, from ROBUST_SEED and ROBUST_EVENTS. On a break it prints the seed, the
// number of the event and the events before it, so that the same command with that seed replays it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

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

// One kind of event a runner may give next, with its weight: the chance of it is its weight in
// the sum of all weights. A weight of 0 rules it out for now.
struct Choice {
  int weight;
  std::function<void()> event;
};

// Picks one of `choices` by their weights and runs it; at least one weight must be above 0.
void RunOneOf(Random& random, const std::vector<Choice>& choices);

// What a runner's main does once its application exists: reads the settings (2 when they are not
// understood), lets `prepare` set the application up as the program does, runs a `Run` made from
// the settings, and prints the break (1) or, for a clean run, `describe(run)` of what ran (0).
template <typename Run, typename Prepare, typename Describe>
int RunAndReport(int argc, char** argv, const char* program, Prepare prepare, Describe describe) {
  RunSettings settings;
  try {
    settings = ReadSettings(argc, argv);
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
  prepare();
  Run run(settings);
  const std::string report = run.Run();
  if (!report.empty()) {
    std::fprintf(stderr, "%s", report.c_str());
    return 1;
  }
  std::printf("%s: seed %llu, %ld events, no break (%s)\n", program,
              static_cast<unsigned long long>(settings.seed), settings.events,
              describe(run).c_str());
  return 0;
}

}  // namespace robustness
