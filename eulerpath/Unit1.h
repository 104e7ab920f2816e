// TForm1, the main window: the picture and the main menu, which leads to the input window, the
// exit confirmation, the help window and the about box. Closing it ends the program.
#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMenuBar;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class Forms;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  TForm1(Forms& forms, platform::qt::Dispatcher& dispatcher);

  // "Закрыть программу": the exit confirmation instead of this window.
  void N2Click();
  // "Решить задачу": the input window instead of this window.
  void N4Click();
  // "Помощь" (F1): the help window, beside whatever is on screen.
  void N6Click();
  // "О программе": the about box, modal.
  void N7Click();

  QLabel* Image1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QAction* N1 = nullptr;  // "Программа"
  QAction* N2 = nullptr;
  QAction* N3 = nullptr;  // "Задача"
  QAction* N4 = nullptr;
  QAction* N6 = nullptr;
  QAction* N7 = nullptr;

 private:
  void setupWindow();
  void setupImage();
  void setupMenu();
  void bindEvents();

  Forms& forms_;
  platform::qt::Dispatcher& dispatcher_;
};

}  // namespace eulerpath
