// The events a user can give the eulerpath windows now on screen, each with its weight: menus,
// buttons and title-bar closes, clicks, drags and keys on the grid, every way of changing the
// count text, and drags in the picture of the graph, with the count changed or the matrix reset
// from the keyboard while the mouse button is held. The input window's actions open every dialog
// and start every mode of the picture (those of modes/mode_list.h, by their object names), whose
// buttons and keys then take their turn; the dialogs are answered by eulerpath_dialogs.h. What an
// event does to the program is the run's concern, but for the few invariants of a single event that
// must be checked at a moment inside it (eulerpath_invariants.h).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/robustness/eulerpath_dialogs.h"
#include "tests/robustness/eulerpath_runner.h"
#include "tests/robustness/event_run.h"
#include "tests/support/program_under_test.h"

namespace eulerpath {
class PictureWindow;
}

namespace robustness {

class EulerpathEvents {
 public:
  using Runner = EulerpathRunner;

  EulerpathEvents(Random& random, Runner& runner)
      : random_(random), runner_(runner), dialogs_(random, runner) {}

  // The events of every window of `program` on screen; the one picked must run before `program`
  // is gone.
  std::vector<Choice> Choices(eulerpath::testing::ProgramUnderTest& program);

  // The drags given in the picture, and those of them the keyboard changed the count or reset
  // the matrix across.
  long pictureDrags() const { return pictureDrags_; }
  long draggedAcrossAChange() const { return draggedAcrossAChange_; }
  // How often each dialog was answered, and each action that opens one or starts a mode of the
  // picture was taken.
  std::string dialogTally() const { return dialogs_.Tally(); }
  std::string actionTally() const;

 private:
  eulerpath::TForm2& form2() { return program_->form2; }
  platform::qt::StringGridView& grid() { return *form2().StringGrid1; }

  void addMainWindowEvents(std::vector<Choice>& choices);
  void addConfirmationEvents(std::vector<Choice>& choices);
  void addAnswerWindowEvents(std::vector<Choice>& choices);
  void addInputWindowEvents(std::vector<Choice>& choices);
  void addPictureEvents(std::vector<Choice>& choices, eulerpath::PictureWindow& picture);
  void addActionEvents(std::vector<Choice>& choices);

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
  void pictureButtonEvent(eulerpath::PictureWindow& picture);
  void pictureKeyEvent(eulerpath::PictureWindow& picture);

  Random& random_;
  Runner& runner_;
  eulerpath::testing::ProgramUnderTest* program_ = nullptr;
  long pictureDrags_ = 0;
  long draggedAcrossAChange_ = 0;
  DialogEvents dialogs_;
  std::map<std::string, long> actionsTaken_;
};

}  // namespace robustness
