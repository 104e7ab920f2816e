// The invariants of the eulerpath windows that a run checks after every event (they are listed at
// the top of eulerpath_random_events.cpp), and the tally of what the run saw.
#pragma once

#include <string>

#include "tests/robustness/eulerpath_model.h"

namespace robustness {

class EulerpathInvariants {
 public:
  // Raises Break at the first invariant that `program` breaks after `event`, which went from
  // `before` to `after`; `model` has taken the event in.
  void Check(eulerpath::testing::ProgramUnderTest& program, const Model& model,
             const std::string& event, const Snapshot& before, const Snapshot& after);

  long verdicts() const { return verdicts_; }
  long solves() const { return solves_; }
  long errorBoxes() const { return errorBoxes_; }

 private:
  void checkWindows(eulerpath::testing::ProgramUnderTest& program);
  void checkGridAndView(eulerpath::testing::ProgramUnderTest& program, const Model& model,
                        const Snapshot& s);
  void checkBoxes(const Boxes& boxes, const Snapshot& before, const Snapshot& after);
  void checkSolveFlag(const Model& model, const Boxes& boxes, const Snapshot& before,
                      const Snapshot& after);
  void checkAnswer(eulerpath::testing::ProgramUnderTest& program, const std::string& event,
                   bool errorShown, const Snapshot& before, const Snapshot& after);

  long verdicts_ = 0;
  long solves_ = 0;
  long errorBoxes_ = 0;
};

}  // namespace robustness
