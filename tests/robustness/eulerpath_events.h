// The events a user can give the eulerpath windows now on screen, each with its weight: menus,
// buttons and title-bar closes, clicks, drags and keys on the grid, every way of changing the
// count text, and drags in the picture of the graph, with the count changed or the matrix reset
// from the keyboard while the mouse button is held. What an event does to the program is the run's
// concern, but for the few invariants of a single event that must be checked at a moment inside it
// (eulerpath_invariants.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/robustness/event_run.h"
#include "tests/support/program_under_test.h"

namespace eulerpath {
class PictureWindow;
}

namespace robustness {

class EulerpathEvents {
 public:
  // How the run carries an event out.
  class Runner {
   public:
    virtual ~Runner() = default;
    // An event that must not end the program.
    virtual void Act(const std::string& description, const std::function<void()>& event) = 0;
    // An event that must end it.
    virtual void End(const std::string& description, const std::function<void()>& event) = 0;
  };

  EulerpathEvents(Random& random, Runner& runner) : random_(random), runner_(runner) {}

  // The events of every window of `program` on screen; the one picked must run before `program`
  // is gone.
  std::vector<Choice> Choices(eulerpath::testing::ProgramUnderTest& program);

  // The drags given in the picture, and those of them the keyboard changed the count or reset
  // the matrix across.
  long pictureDrags() const { return pictureDrags_; }
  long draggedAcrossAChange() const { return draggedAcrossAChange_; }

 private:
  eulerpath::TForm2& form2() { return program_->form2; }
  platform::qt::StringGridView& grid() { return *form2().StringGrid1; }

  void addMainWindowEvents(std::vector<Choice>& choices);
  void addConfirmationEvents(std::vector<Choice>& choices);
  void addAnswerWindowEvents(std::vector<Choice>& choices);
  void addInputWindowEvents(std::vector<Choice>& choices);
  void addPictureEvents(std::vector<Choice>& choices, eulerpath::PictureWindow& picture);

  void clickCellEvent(bool twice);
  void rightClickEvent();
  void dragEvent();
  void keyEvent();
  void pickCountEvent();
  void selectInCount(int from, int length);
  void deleteInCountEvent();
  void pasteCountEvent();
  void countArrowEvent();
  void wheelOverCountEvent();
  void pictureDragEvent(eulerpath::PictureWindow& picture);

  Random& random_;
  Runner& runner_;
  eulerpath::testing::ProgramUnderTest* program_ = nullptr;
  long pictureDrags_ = 0;
  long draggedAcrossAChange_ = 0;
};

}  // namespace robustness
