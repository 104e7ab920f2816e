// The program's windows and the ways between them. The four windows are made at start, in the
// order main window, input window, exit confirmation, answer window, all hidden, and kept until
// the program ends; navigation only shows and hides them. The picture of the graph and the help
// window are made the first time they are asked for and kept as well. A window knows this class,
// never its siblings: every move to another window is one of the verbs below.
#pragma once

#include <QStringList>
#include <memory>

class QAction;
class QObject;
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

class Forms {
 public:
  // Every event of the windows is run through `dispatcher`, and every box they show goes to its
  // boxes.
  explicit Forms(platform::qt::Dispatcher& dispatcher);
  ~Forms();
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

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
  // Puts `lines` into the answer list and makes the answer window visible beside the input window.
  void ShowAnswer(const QStringList& lines);
  // Makes the help window visible beside whatever is on screen, in front and active (F1 in every
  // window, "Помощь" in the main menu).
  void ShowHelp();
  // Closes the main window, which ends the program.
  void CloseMain();
  // Makes the picture of the graph visible, beside the input window, and brings it to the front.
  void ShowPicture();
  // "Рисунок графа" for `window`: F2 there, and for its context menus; it shows the picture.
  QAction* AddPictureAction(QWidget& window);
  // The matrix changed: the walk of the last solve no longer belongs to it.
  void DropWalk();

 private:
  // Tells the picture whether the answer window shows a list that no longer fits the matrix.
  void tellPictureOfAnswer(bool answerShown);

  platform::qt::Dispatcher& dispatcher_;
  // The answer list is the walk of the matrix as it stands: solved, and not changed since.
  bool answerFitsMatrix_ = false;
  bool pictureWithInput_ = false;  // the picture was open when the input window was left
  // Made in this order and destroyed in the reverse one.
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<TForm5> form5_;
  // Follows the answer window's showing and hiding for the picture; gone before the windows.
  std::unique_ptr<QObject> answerWatch_;
};

}  // namespace eulerpath
