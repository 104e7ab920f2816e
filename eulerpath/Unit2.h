// TForm2, the matrix input window: the count box, the adjacency matrix grid and the buttons of the
// four steps. Its operations (reset, toggling, check, search) are InputOperations; the window lends
// them its controls and binds every event to them, and itself only leads back to the main window.
// The controls are made when the window is first shown, or at platform::qt::FinishSetUp.
#pragma once

#include <QStringList>
#include <QWidget>
#include <string>

#include "eulerpath/core/input_operations.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;

namespace platform::qt {
class Dispatcher;
class StringGridView;
}  // namespace platform::qt

namespace eulerpath {

class Forms;

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  TForm2(Forms& forms, platform::qt::Dispatcher& dispatcher);

  // "Выход": the main window instead of this one.
  void Button1Click();
  // The title-bar close button: the main window comes back; this one then hides.
  void FormClose();

  QLabel* Label4 = nullptr;  // "Шаг 1"
  QLabel* Label3 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLabel* Label5 = nullptr;  // "Шаг 2"
  QLabel* Label1 = nullptr;
  platform::qt::StringGridView* StringGrid1 = nullptr;
  QLabel* Label7 = nullptr;  // "Шаг 3"
  QPushButton* Button2 = nullptr;
  QLabel* Label2 = nullptr;  // "Шаг 4"
  QPushButton* Button3 = nullptr;
  QPushButton* Button1 = nullptr;
  QAction* PictureAction = nullptr;  // "Рисунок графа": the grid's context menu and F2

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void setupWindow();
  void setupControls();  // at the first show (deferred_setup.h)
  void setupCountBox();
  void setupGrid();
  void setupButtons();
  void setupTabOrder();
  void bindEvents();

  // What the operations touch: this window's controls and the answer window's list. The lines of
  // one search are gathered here and go into the answer list together when it is shown.
  class Controls : public InputControls {
   public:
    explicit Controls(TForm2& form) : form_(form) {}
    platform::TStringGrid& StringGrid1() override;
    std::string ComboBox1Text() const override;
    void SetButton3Enabled(bool enabled) override;
    void ClearAnswer() override;
    void AddAnswerLine(const std::string& line) override;
    void ShowAnswerWindow() override;
    platform::Boxes& Boxes() override;

   private:
    TForm2& form_;
    QStringList lines_;
  };

  Forms& forms_;
  platform::qt::Dispatcher& dispatcher_;
  Controls controls_{*this};
  InputOperations operations_{controls_};
};

}  // namespace eulerpath
