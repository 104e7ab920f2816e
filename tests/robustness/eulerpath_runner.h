// How the eulerpath run carries out an event the events module picked, and what an answer to a
// dialog may do to the input window besides what any event may.
#pragma once

#include <functional>
#include <string>

namespace robustness {

struct Outcome {
  enum Kind {
    kAny,        // what any event may do (eulerpath_random_events.cpp)
    kEnters,     // `matrix` in the input window, without an error box
    kRefused,    // one error box, and nothing in the input window changes
    kKeeps,      // nothing in the input window changes, and no box
    kMayRefuse,  // kRefused when it shows an error box, else kAny (a mode that cannot start)
  } kind = kAny;
  std::string matrix;  // for kEnters: "011/101/110"
};

class EulerpathRunner {
 public:
  virtual ~EulerpathRunner() = default;
  // An event that must not end the program.
  virtual void Act(const std::string& description, const std::function<void()>& event) = 0;
  // An answer to a dialog, which must do what `outcome` says.
  virtual void Answer(const std::string& description, const Outcome& outcome,
                      const std::function<void()>& event) = 0;
  // An event that must end it.
  virtual void End(const std::string& description, const std::function<void()>& event) = 0;
};

}  // namespace robustness
