// «Маршрут почтальона»: the shortest closed walk from vertex 1 through every edge of the input
// window's graph (eulerpath/core/postman_route.h), played step by step. Chosen from the menus, it
// numbers the route's steps on the edges, draws the edges walked twice as two lines and rings the
// vertex the postman stands at; the bar below the drawing gives the route, its length and why
// those edges are walked twice, and leads the drawing's description with the same; the line under
// the drawing says the step shown.
//
// It opens on the whole route. «В начало», «Шаг назад», «Шаг вперёд», «В конец» (Home, ←, →, End
// in the drawing) move through it; Escape, «Закончить» or the menu entry again end it, and so does
// any change of the matrix. A graph without edges, or in pieces, does not start it: an error box
// says why.
//
// Data flows one way: the matrix -> PostmanRouteOf; route + step -> RouteStepAt -> View().
#pragma once

#include <QWidget>
#include <optional>

#include "eulerpath/core/postman_route.h"
#include "eulerpath/picture/picture_mode.h"
#include "eulerpath/picture/sentence_label.h"

class QLabel;
class QPushButton;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class InputState;

class PostmanBar : public QWidget, public PictureMode {
  Q_OBJECT

 public:
  // Shows the route of `state`'s graph in the picture of `host`; both must outlive the bar.
  PostmanBar(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
             QWidget* parent);

  // Finds the route of the graph as it stands and shows it whole. A graph without a closed route
  // raises an error that says why, and nothing starts.
  void Start();
  void End() override;
  bool Running() const override { return route_.has_value(); }
  // The route shown, while the mode runs; else nullptr.
  const PostmanRoute* Shown() const { return route_ ? &*route_ : nullptr; }
  int Step() const { return step_; }

  // The steps, as the keys and buttons take them.
  void First() { showStep(0); }
  void Back() { showStep(step_ - 1); }
  void Forward() { showStep(step_ + 1); }
  void Last() { showStep(route_ ? route_->Length() : 0); }

  QWidget& Panel() override { return *this; }
  // The menus' «Маршрут почтальона»: starts it, or ends it while it runs.
  void Choose() override;
  ModeView View() const override;
  // The sentence as large as the verdict, the buttons as the window says (larger on the full
  // screen).
  void SetTextHeights(int sentence, int buttons) override;
  bool TakesKey(int key, Qt::KeyboardModifiers modifiers) const override;
  bool KeyPressed(int key, Qt::KeyboardModifiers modifiers) override;

  SentenceLabel* RouteLabel = nullptr;  // the route, its length and why
  QPushButton* FirstButton = nullptr;
  QPushButton* BackButton = nullptr;
  QPushButton* ForwardButton = nullptr;
  QPushButton* LastButton = nullptr;
  QPushButton* EndButton = nullptr;  // «Закончить»

 private:
  void showStep(int step);
  // The label and every button's flag from the route and the step.
  void updateInterface();
  // The route and its lines, one a line.
  QString told() const;

  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  ModeHost& host_;
  std::optional<PostmanRoute> route_;
  int step_ = 0;
};

}  // namespace eulerpath
