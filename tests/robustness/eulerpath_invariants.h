// The invariants of the eulerpath windows that a run checks after every event (they are listed at
// the top of eulerpath_random_events.cpp), and the tally of what the run saw.
#pragma once

#include <string>

#include "tests/robustness/eulerpath_model.h"
#include "tests/robustness/eulerpath_runner.h"

namespace robustness {

class EulerpathInvariants {
 public:
  // Raises Break at the first invariant that `program` breaks after `event`, which went from
  // `before` to `after`; `model` has taken the event in.
  void Check(eulerpath::testing::ProgramUnderTest& program, const Model& model,
             const std::string& event, const Outcome& outcome, const Snapshot& before,
             const Snapshot& after);

  long verdicts() const { return verdicts_; }
  long solves() const { return solves_; }
  long errorBoxes() const { return errorBoxes_; }

 private:
  void checkWindows(eulerpath::testing::ProgramUnderTest& program);
  void checkGridAndView(eulerpath::testing::ProgramUnderTest& program, const Model& model,
                        const Snapshot& s);
  void checkBoxes(const Boxes& boxes, const Outcome& outcome, const Snapshot& before,
                  const Snapshot& after);
  void checkOutcome(const Boxes& boxes, const Outcome& outcome, const Snapshot& before,
                    const Snapshot& after);
  void checkSolveFlag(const Model& model, const Boxes& boxes, const Snapshot& before,
                      const Snapshot& after);
  void checkAnswer(eulerpath::testing::ProgramUnderTest& program, const std::string& event,
                   bool errorShown, const Snapshot& before, const Snapshot& after);

  long verdicts_ = 0;
  long solves_ = 0;
  long errorBoxes_ = 0;
};

// The invariants of single events, checked inside the event, where it knows what they need.

// After a count is picked from the opened list, the one already shown included: the list closed,
// `count` shown, the matrix reset and Solve off.
void CheckCountPicked(eulerpath::testing::ProgramUnderTest& program, int count);
// After the wheel over the count box without the focus, `before` taken just before it: nothing
// changed, and the box has not taken the focus.
void CheckWheelChangedNothing(eulerpath::testing::ProgramUnderTest& program,
                              const Snapshot& before);

}  // namespace robustness
