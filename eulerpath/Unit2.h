// TForm2, the matrix input window: the count box, the adjacency matrix grid and the buttons of the
// four steps. Its operations (reset, toggling, check, search) are InputOperations, run against the
// input state, which the grid and "Решить задачу" show; the window binds every event to them, and
// itself only leads back to the main window. Whole graphs (GraphEntry) reach it as picks of its
// count box. The controls are made when the window is first shown, or at
// platform::qt::FinishSetUp; the grid's select-cell event is bound from the start, so that a
// drag in the picture edits the matrix whether or not the window was ever shown.
#pragma once

#include <QWidget>
#include <string>

#include "eulerpath/core/graph_entry.h"
#include "eulerpath/core/input_operations.h"
#include "eulerpath/core/input_state.h"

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

class TForm2 : public QWidget, public CountBox, private InputState::Observer {
  Q_OBJECT

 public:
  // Shows and edits `state`, which must outlive the window.
  TForm2(Forms& forms, platform::qt::Dispatcher& dispatcher, InputState& state);
  ~TForm2() override;

  // "Выход": the main window instead of this one.
  void Button1Click();
  // The title-bar close button: the main window comes back; this one then hides.
  void FormClose();

  // Picks `count` from the count box's list: one change event, also for the count shown. Makes
  // the controls first where the window was never shown.
  void PickCount(int count) override;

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
  // A paste key in the count box: one word from the clipboard into the count's text, any other
  // text entered as a graph.
  void pasteAtCountBox();
  // "Решить задачу" follows the Solve flag.
  void InputChanged(InputState::Changes changes) override;

  // What the operations touch: the input state, the count box, the answer window and the boxes.
  class Controls : public InputControls {
   public:
    explicit Controls(TForm2& form) : form_(form) {}
    InputState& State() override;
    std::string ComboBox1Text() const override;
    void ShowAnswerWindow() override;
    platform::Boxes& Boxes() override;

   private:
    TForm2& form_;
  };

  Forms& forms_;
  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  Controls controls_{*this};
  InputOperations operations_{controls_};
};

}  // namespace eulerpath
