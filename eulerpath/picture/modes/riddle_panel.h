// «Загадка»: a random graph of an unnamed kind, entered in the input window, about which the
// student predicts, before the check tells, which vertices are odd, what the graph has and, for a
// path, where it starts (eulerpath/core/riddle.h). The panel below the drawing asks the three
// questions; «Проверить» grades each with its reason and then shows the verdict as without a
// riddle; a wrong answer may be given again until it is right, and the count keeps the first.
// «Следующая загадка» enters the next. Until answered, the drawing leaves out the degree labels,
// the odd marks and the verdict, and the vertices' accessible names leave out degrees.
//
// While a riddle runs it is the picture's mode: a click on a vertex, or its number typed in the
// drawing (0 for 10), names it odd or takes that back; Escape ends the riddle. Any change of the
// matrix other than the riddle's own ends it, and a riddle ended unanswered counts as not solved.
// The input window's «Проверка», which tells the verdict, ends an unanswered riddle as not counted:
// the panel stays with kRiddleForfeited until another graph, mode or riddle comes. The count of
// the run's riddles stays for the run.
//
// Data flows one way: the answer -> GradeRiddle -> the grades, the count, View() (the marks).
#pragma once

#include <QWidget>
#include <optional>
#include <random>

#include "eulerpath/core/input_state.h"
#include "eulerpath/core/riddle.h"
#include "eulerpath/picture/picture_mode.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class RiddlePanel : public QWidget, public PictureMode, private InputState::Observer {
  Q_OBJECT

 public:
  // Poses riddles in the input window of `state`, in the picture of `host`; both must outlive the
  // panel.
  RiddlePanel(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
              QWidget* parent);
  ~RiddlePanel() override;

  // Enters the next riddle's graph (an unanswered one before it counts as not solved).
  void Next();
  // Enters `graph` as the riddle: for tests, which choose it.
  void Pose(const Graph& graph);
  // Grades the answer given.
  void Check();
  // Ends the riddles; the picture shows the graph as it stands.
  void End() override;
  bool Running() const override { return graph_.has_value(); }
  // Whether an answer was graded (the first one counted), and whether one was right.
  bool Answered() const { return answered_; }
  bool Solved() const { return solved_; }
  // Whether the input window's check ended the riddle before it was answered.
  bool Forfeited() const { return forfeited_; }
  const RiddleScore& Score() const { return score_; }
  // The answer as the panel holds it now.
  RiddleAnswer Answer() const;

  // The mode: the menus' entry poses the next riddle.
  QWidget& Panel() override { return *this; }
  bool Offered(bool /*fullScreen*/) const override { return forfeited_; }
  void Choose() override { Next(); }
  ModeView View() const override;
  void VertexPicked(int v) override;
  bool KeyPressed(int key, Qt::KeyboardModifiers modifiers) override;
  bool TakesKey(int key, Qt::KeyboardModifiers modifiers) const override;

  QLabel* Question = nullptr;
  QLineEdit* OddVertices = nullptr;  // «Нечётные вершины»: their numbers
  QRadioButton* CircuitButton = nullptr;
  QRadioButton* PathButton = nullptr;
  QRadioButton* NeitherButton = nullptr;
  QLineEdit* StartVertex = nullptr;  // «Начало пути»
  QPushButton* CheckButton = nullptr;
  QPushButton* NextButton = nullptr;
  QPushButton* EndButton = nullptr;
  QLabel* Result = nullptr;  // the grades, one a line
  QLabel* ScoreLabel = nullptr;

 private:
  // The check ran for the riddle's graph, or another graph came.
  void InputChanged(InputState::Changes changes) override;
  // The vertices named odd, read from their field.
  std::vector<int> named() const;
  void updateInterface();

  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  ModeHost& host_;
  std::mt19937 engine_;
  QButtonGroup* claims_ = nullptr;
  std::optional<Graph> graph_;  // the riddle's graph, while one runs
  bool answered_ = false;
  bool solved_ = false;
  bool forfeited_ = false;
  RiddleScore score_;
};

}  // namespace eulerpath
