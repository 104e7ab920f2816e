// Seeded random events on the real eulerpath windows, with the program's invariants checked.
//
// Offscreen, boxes answered at once; after every event (eulerpath_invariants.h):
//   - exactly one of the main window, the input window and the exit confirmation on screen;
//   - the grid square, its view showing what the grid holds, the current cell a matrix cell;
//   - once the input window has been shown: headers 1..n and "М", the matrix symmetric with "0" on
//     the diagonal and only "0" or "1" in it, n the count text whenever that text is a good count;
//   - error boxes only for a bad count text, with its message; verdicts only from "Проверка", and
//     the one graph theory gives;
//   - the Solve flag on only after an Eulerian verdict with no change since (tracked here from the
//     events and boxes), off after every change, on right after an Eulerian verdict;
//   - the answer list changed only by a solve, and after one an Euler trail of the matrix;
//   - a count picked from the list, the one already shown included, resets the matrix and switches
//     Solve off; the wheel over the count box without the focus changes nothing;
//   - a dialog answered does what its answer must (eulerpath_runner.h): a good graph typed or
//     opened is the matrix, a bad one shows one error box and changes nothing, and any other answer
//     leaves the input window as it was without a box;
//   - a drag in the picture of the graph from one vertex to another toggles their edge alone, any
//     other drag there changes nothing, and one held while the keyboard changes the count or
//     resets the matrix does nothing when released.
// While a mode of the picture runs, a drag there is the mode's. The dialogs and file dialogs stay
// open until the run answers them; any other modal window is closed at once.
// "Да" and closing the main window end the program: the run checks that it would end, then builds
// the windows afresh. The events are given by eulerpath_events.h, and what the run knows of the
// program by eulerpath_model.h.
//
// Usage: eulerpath_random_events [--seed N] [--events N]  (or ROBUST_SEED, ROBUST_EVENTS)
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <memory>
#include <string>

#include "tests/robustness/eulerpath_events.h"
#include "tests/robustness/eulerpath_invariants.h"
#include "tests/robustness/eulerpath_model.h"
#include "tests/robustness/event_run.h"
#include "tests/robustness/quiet_platform.h"
#include "tests/support/program_under_test.h"

using namespace robustness;
using eulerpath::testing::ProgramUnderTest;

namespace {

const char* const kProgram = "eulerpath_random_events";

class EulerpathRun : private EulerpathEvents::Runner {
 public:
  explicit EulerpathRun(const RunSettings& settings)
      : settings_(settings), random_(settings.seed), events_(random_, *this) {
    rebuild();
  }

  // Runs the events; returns the report of the first break, or "".
  std::string Run() {
    try {
      while (log_.count() < settings_.events) {
        const std::vector<Choice> choices = events_.Choices(*program_);
        Expect(!choices.empty(), "no window of the program is on screen");
        RunOneOf(random_, choices);
      }
    } catch (const Break& broken) {
      return log_.Report(kProgram, settings_, broken.what());
    }
    return "";
  }

  long rebuilds() const { return rebuilds_; }
  const EulerpathInvariants& invariants() const { return invariants_; }
  const EulerpathEvents& events() const { return events_; }

 private:
  void rebuild() {
    program_.reset();
    program_ = std::make_unique<ProgramUnderTest>();
    model_ = Model{};
    ++rebuilds_;
  }

  // Runs the event, then checks every invariant.
  void Act(const std::string& description, const std::function<void()>& event) override {
    Answer(description, Outcome{}, event);
  }

  // Runs the event, then checks every invariant and what `outcome` says.
  void Answer(const std::string& description, const Outcome& outcome,
              const std::function<void()>& event) override {
    log_.Add(description);
    const Snapshot before = TakeSnapshot(*program_);
    program_->boxes.shown.clear();
    answerModalsAtOnce(event);
    const Snapshot after = TakeSnapshot(*program_);
    model_.Follow(before, after, program_->boxes.shown);
    invariants_.Check(*program_, model_, description, outcome, before, after);
  }

  // Runs the event, checks that the program ends, and builds the windows afresh.
  void End(const std::string& description, const std::function<void()>& event) override {
    log_.Add(description);
    program_->boxes.shown.clear();
    const bool ended = eulerpath::testing::EndsTheProgram(event, 5);
    Expect(ended, "the program did not end");
    Expect(program_->boxes.shown.empty(), "a box was shown while the program ended");
    rebuild();
  }

  // A modal window opened by the event that the run does not answer by its events is answered as
  // soon as it shows: inside the event where it runs a loop of its own, else once the event has
  // returned (the about box).
  static void answerModalsAtOnce(const std::function<void()>& event) {
    const auto unanswered = [] {
      QWidget* modal = QApplication::activeModalWidget();
      return AnsweredByTheRun(modal) ? nullptr : qobject_cast<QDialog*>(modal);
    };
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (QDialog* dialog = unanswered()) dialog->reject();
    });
    answer.start();
    event();
    while (QDialog* dialog = unanswered()) dialog->reject();
  }

  RunSettings settings_;
  Random random_;
  EventLog log_;
  EulerpathEvents events_;
  std::unique_ptr<ProgramUnderTest> program_;
  Model model_;
  EulerpathInvariants invariants_;
  long rebuilds_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QuietenPlatformNotes();
  return RunAndReport<EulerpathRun>(
      argc, argv, kProgram, [] { eulerpath::testing::PrepareTestApplication(); },
      [](const EulerpathRun& run) {
        const EulerpathInvariants& seen = run.invariants();
        return std::to_string(seen.verdicts()) + " verdicts, " + std::to_string(seen.solves()) +
               " solves, " + std::to_string(seen.errorBoxes()) + " error boxes, " +
               std::to_string(run.rebuilds()) + " program starts, " +
               std::to_string(run.events().pictureDrags()) + " drags in the picture (" +
               std::to_string(run.events().draggedAcrossAChange()) +
               " across a count change or reset); actions taken: " + run.events().actionTally() +
               "; dialogs answered: " + run.events().dialogTally();
      });
}
