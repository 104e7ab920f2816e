// The program's windows and the ways between them. The four windows are made at start, in the
// order main window, input window, exit confirmation, answer window, all hidden, and kept until
// the program ends; navigation only shows and hides them. The picture of the graph and the help
// window are made the first time they are asked for and kept as well. A window knows this class,
// never its siblings: every move to another window is one of the verbs below.
#pragma once

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "eulerpath/core/graph_entry.h"
#include "eulerpath/core/input_state.h"
#include "eulerpath/input_actions.h"

class QAction;
class QObject;
class QWidget;

namespace platform {
struct CommandLine;
}

namespace platform::qt {
class Dispatcher;
class HelpWindow;
}  // namespace platform::qt

namespace eulerpath {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class PictureWindow;

class Forms : private InputState::Observer {
 public:
  // Every event of the windows is run through `dispatcher`, and every box they show goes to its
  // boxes.
  explicit Forms(platform::qt::Dispatcher& dispatcher);
  ~Forms() override;
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  // What the input window holds; every window shows it.
  InputState& State() { return state_; }

  TForm1& Form1() const { return *form1_; }  // the main window
  TForm2& Form2() const { return *form2_; }
  TForm3& Form3() const { return *form3_; }
  TForm4& Form4() const { return *form4_; }
  // The picture of the graph, made now if it was not yet.
  PictureWindow& Picture();
  // The help window, null until first asked for.
  platform::qt::HelpWindow* Help() const { return help_.get(); }

  // Each verb that shows a window brings it back too when the user has minimised it, and raises it.

  // Makes the main window visible.
  void ShowMain();
  // Makes the input window visible and active; its show event resets the matrix. The picture
  // comes back with it if it was open when the input window was left, without the activation.
  void ShowInput();
  // Leaves the input window for the main window. The picture belongs to the input window: it
  // hides with it and cannot be opened until the input window is back.
  void LeaveInput();
  // Makes the exit confirmation visible.
  void ShowConfirmation();
  // Makes the answer window visible. Coming from hidden, it goes beside the input window, clear
  // of it and of the picture where the screen has room; where it has not, the picture moves to
  // make room for it.
  void ShowAnswer();
  // Makes the help window visible beside whatever is on screen, in front and active (F1 in every
  // window, "Помощь" in the main menu).
  void ShowHelp();
  // Closes the main window, which ends the program.
  void CloseMain();
  // Makes the picture of the graph visible and active; nothing while the input window is hidden.
  // Coming from hidden, it goes beside the input window, clear of it and of the answer window,
  // narrowed as far as its minimum width where the screen has no room for its whole width; where
  // even that covers them, over the least of the grid, the buttons and the answer list.
  void ShowPicture();
  // Whole graphs into the input window, each one undo step.
  GraphEntry& Entry() { return entry_; }
  // The input window's actions, for the windows that offer them in their menus.
  InputActions& Actions() { return actions_; }
  // The start with a file (`eulerpath FILE`): the graph of the file at `path` opened in the input
  // window, shown as «Решить задачу» shows it, so that its reset comes before the graph. A file
  // that holds no graph leaves the main window on screen, with the error box saying why.
  void OpenAtStart(const std::string& path);
  // The start with a command line: an argument that is no option named in the error box, with
  // the main window on screen; otherwise its file opened as OpenAtStart opens it.
  void StartWith(const platform::CommandLine& line);
  // The menu entry of the picture's mode `mode` (in PictureModes()): the picture opened first,
  // then what the mode's entry does there («Пройти самому» starts or ends the walk, a riddle
  // poses the next).
  void ChooseMode(int mode);

 private:
  void InputChanged(InputState::Changes changes) override;
  // The input window came on screen or left it: the picture's actions follow it.
  void inputShown(bool shown);
  // The controls of the input window that the answer window and the picture keep clear of as far
  // as the screen lets them.
  std::vector<const QWidget*> inputInView() const;
  // Where the answer window and the picture go when they come on screen.
  void placeAnswer();
  void placePicture(bool besideAnswer);
  // Tells the picture whether the answer window shows a list that no longer fits the matrix.
  void tellPictureOfAnswer(bool answerShown);
  // After a step of the zoom: the answer window beside the input window, the picture beside
  // them, as they would be placed coming on screen now.
  void placeAfterZoom();

  platform::qt::Dispatcher& dispatcher_;
  InputState state_;               // made before the windows that show it, and gone after them
  bool pictureWithInput_ = false;  // the picture was open when the input window was left
  bool answerHeldBack_ = false;    // the answer window was hidden for a mode of the picture
  // Made in this order and destroyed in the reverse one.
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  GraphEntry entry_;      // through the input window's count box
  InputActions actions_;  // offered by the windows as they set up their menus
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<platform::qt::HelpWindow> help_;
  std::unique_ptr<PictureWindow> picture_;
  // Follows the answer window's showing and hiding for the picture; gone before the windows.
  std::unique_ptr<QObject> answerWatch_;
};

}  // namespace eulerpath
