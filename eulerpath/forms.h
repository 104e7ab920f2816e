// The program's windows and the ways between them. The four windows are made at start, in the
// order main window, input window, exit confirmation, answer window, all hidden, and kept until
// the program ends; navigation only shows and hides them. The picture of the graph and the help
// window are made the first time they are asked for and kept as well. A window knows this class,
// never its siblings: every move to another window is one of the verbs below.
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "eulerpath/core/input_state.h"
#include "eulerpath/graph_actions.h"

class QAction;
class QWidget;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class HelpWindow;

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
  TForm5& Form5();
  HelpWindow* Help() const { return help_.get(); }  // null until first asked for

  // Each verb that shows a window brings it back too when the user has minimised it, and raises it.

  // Makes the main window visible.
  void ShowMain();
  // Makes the input window visible; its show event resets the matrix. The picture comes back
  // with it if it was open when the input window was left.
  void ShowInput();
  // Leaves the input window for the main window; the picture hides with the input window.
  void LeaveInput();
  // Makes the exit confirmation visible.
  void ShowConfirmation();
  // Makes the answer window visible beside the input window.
  void ShowAnswer();
  // Makes the help window visible beside whatever is on screen, in front and active (F1 in every
  // window, "Помощь" in the main menu).
  void ShowHelp();
  // Closes the main window, which ends the program.
  void CloseMain();
  // Makes the picture of the graph visible, beside the input window, and brings it to the front.
  void ShowPicture();
  // "Рисунок графа" for `window`: F2 there, and for its context menus; it shows the picture.
  QAction* AddPictureAction(QWidget& window);
  // «Отменить» (Ctrl+Z) and «Повторить» (Ctrl+Y, Ctrl+Shift+Z) for `window` and the context menu
  // of `menuOwner`: they undo and redo the changes of the matrix, each entered as the user would
  // enter it, and are enabled while there is something to undo or redo.
  void AddHistoryActions(QWidget& window, QWidget& menuOwner);
  // Examples, random graphs, «Ввести граф…» (Ctrl+E), «Вставить граф» (Ctrl+V) and «Копировать
  // граф как текст» (`copyShortcut`) for `window` and the context menu of `menuOwner`; every graph
  // goes in through the input window as the user would enter it, as one undo step.
  void AddGraphActions(QWidget& window, QWidget& menuOwner, const QKeySequence& copyShortcut);
  GraphActions& Graphs() { return graphs_; }

 private:
  void InputChanged(InputState::Changes changes) override;

  platform::qt::Dispatcher& dispatcher_;
  InputState state_;     // made before the windows that show it, and gone after them
  GraphActions graphs_;  // made before the windows that offer it
  std::vector<QPointer<QAction>> undoActions_;
  std::vector<QPointer<QAction>> redoActions_;
  bool pictureWithInput_ = false;  // the picture was open when the input window was left
  // Made in this order and destroyed in the reverse one.
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<TForm5> form5_;
};

}  // namespace eulerpath
