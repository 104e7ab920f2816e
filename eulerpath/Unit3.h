// TForm3, the exit confirmation: "Да" ends the program by closing the main window, "Нет" and the
// title-bar close button bring the main window back.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class Forms;

class TForm3 : public QWidget {
  Q_OBJECT

 public:
  TForm3(Forms& forms, platform::qt::Dispatcher& dispatcher);

  // "Да": closes the main window, which ends the program.
  void Button1Click();
  // "Нет": the main window instead of this one.
  void Button2Click();
  // The title-bar close button: as "Нет", so that a window stays to reach the program by.
  void FormClose();

  QLabel* Label1 = nullptr;
  QPushButton* Button1 = nullptr;  // "Да"
  QPushButton* Button2 = nullptr;  // "Нет"

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void setupWindow();
  void bindEvents();

  Forms& forms_;
  platform::qt::Dispatcher& dispatcher_;
};

}  // namespace eulerpath
