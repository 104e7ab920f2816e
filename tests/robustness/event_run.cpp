// The random event runs' settings, random source, weighted choice and break report.
#include "tests/robustness/event_run.h"

#include <cstdlib>
#include <sstream>

namespace robustness {

namespace {

std::uint64_t Number(const std::string& text, const char* what) {
  std::size_t used = 0;
  unsigned long long value = 0;
  try {
    // stoull skips leading white space and stops at the first character it cannot use, so "12x"
    // gives 12 with `used` at 2.
    value = std::stoull(text, &used);
  } catch (const std::exception&) {
    // Text without digits and a value too large for the type both throw, and both end in the
    // refusal below.
    used = 0;
  }
  // Empty text stops at the first test, so front() is not called on it. The sign is tested because
  // stoull takes "-1" and wraps it to a huge number.
  if (used == 0 || used != text.size() || text.front() == '-')
    throw std::invalid_argument(std::string(what) + " must be a whole number, not \"" + text +
                                "\"");
  return value;
}

}  // namespace

RunSettings ReadSettings(int argc, char** argv) {
  RunSettings settings;
  // The variables are read first so that an option can overwrite them; one that is not a number is
  // refused even when the option is given too.
  if (const char* seed = std::getenv("ROBUST_SEED")) settings.seed = Number(seed, "ROBUST_SEED");
  if (const char* events = std::getenv("ROBUST_EVENTS"))
    settings.events = static_cast<long>(Number(events, "ROBUST_EVENTS"));
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc || (option != "--seed" && option != "--events"))
      throw std::invalid_argument("usage: " + std::string(argv[0]) + " [--seed N] [--events N]");
    // Stepping `i` here uses up the value, so the loop goes on at the next option. An option given
    // twice keeps its last value.
    const std::string value = argv[++i];
    if (option == "--seed") {
      settings.seed = Number(value, "--seed");
    } else {
      settings.events = static_cast<long>(Number(value, "--events"));
    }
  }
  return settings;
}

std::uint64_t Random::Next() {
  // Only this addition changes the state; the mixing below works on a copy. Unsigned overflow
  // wraps, which the sequence relies on.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

void EventLog::Add(std::string description) {
  ++count_;
  last_.push_back(std::to_string(count_) + ": " + std::move(description));
  if (last_.size() > kKept) last_.pop_front();
}

std::string EventLog::Report(const char* program, const RunSettings& settings,
                             const std::string& what) const {
  std::ostringstream report;
  report << "BREAK in " << program << ", seed " << settings.seed << ", event " << count_ << ": "
         << what << "\nreplay: " << program << " --seed " << settings.seed << " --events " << count_
         << "\nlast events:\n";
  for (const std::string& event : last_) report << "  " << event << "\n";
  return report.str();
}

void RunOneOf(Random& random, const std::vector<Choice>& choices) {
  int total = 0;
  for (const Choice& choice : choices) total += choice.weight;
  int pick = random.Below(total);
  for (const Choice& choice : choices) {
    // Weights 1, 0, 3 give a pick of 0 to 3: 0 runs the first; 1 becomes 0, which is not below the
    // weight 0, and runs the third.
    if (pick < choice.weight) {
      choice.event();
      return;
    }
    pick -= choice.weight;
  }
}

}  // namespace robustness
