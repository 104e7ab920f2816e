// The postman's route in the picture: the bar, its keys and the marks of the step shown.
#include "eulerpath/picture/modes/postman_bar.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "eulerpath/core/input_state.h"
#include "eulerpath/picture/graph_canvas.h"
#include "platform/core/conversions.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

// Plays a closed route over the graph's edges one step at a time. Start() computes the route from
// the matrix and opens on its last step; buttons and keys both lead to showStep(), which moves
// step_, after which updateInterface() sets the label and buttons and tells the host. View()
// builds the marks from the same route_ and step_. Holding a route_ is what counts as running, and
// step_ stays between 0 and the route's length. The host hears Started before the first Changed,
// and Ended only once route_ is gone.
PostmanBar::PostmanBar(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
                       QWidget* parent)
    : QWidget(parent), dispatcher_(dispatcher), state_(state), host_(host) {
  setObjectName(QStringLiteral("PostmanBar"));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The route, its length and two lines of why, at least.
  RouteLabel = new SentenceLabel(4, this);
  RouteLabel->setObjectName(QStringLiteral("PostmanRoute"));
  const auto button = [this](const char* name, const QString& text, const QString& keys) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    // In a dialog a QPushButton is auto-default, so without this Enter could press it.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);  // a click leaves the keys in the drawing
    b->setToolTip(keys);
    return b;
  };
  FirstButton = button("PostmanFirst", QStringLiteral("В начало"), QStringLiteral("Home"));
  BackButton = button("PostmanBack", QStringLiteral("Шаг назад"), QStringLiteral("←"));
  ForwardButton = button("PostmanForward", QStringLiteral("Шаг вперёд"), QStringLiteral("→"));
  LastButton = button("PostmanLast", QStringLiteral("В конец"), QStringLiteral("End"));
  EndButton = button("PostmanEnd", QStringLiteral("Закончить"), QStringLiteral("Escape"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(RouteLabel);
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  for (QPushButton* b : {FirstButton, BackButton, ForwardButton, LastButton, EndButton})
    row->addWidget(b);
  row->addStretch(1);
  layout->addLayout(row);
  dispatcher_.Bind(FirstButton, &QPushButton::clicked, this, [this] { First(); });
  dispatcher_.Bind(BackButton, &QPushButton::clicked, this, [this] { Back(); });
  dispatcher_.Bind(ForwardButton, &QPushButton::clicked, this, [this] { Forward(); });
  dispatcher_.Bind(LastButton, &QPushButton::clicked, this, [this] { Last(); });
  dispatcher_.Bind(EndButton, &QPushButton::clicked, this, [this] { End(); });
  // No route is held yet, so this only empties the label and disables the step buttons; the host
  // is not called from the constructor.
  updateInterface();
}

void PostmanBar::Choose() {
  if (Running()) {
    End();
  } else {
    Start();
  }
}

// The route is worked out in a local first: a graph without one throws before a field is touched,
// so the bar stays as it was.
void PostmanBar::Start() {
  PostmanRoute route = PostmanRouteOf(GraphOfGrid(state_.Matrix()));
  if (!route.exists) throw platform::Error(route.sentence);
  // Read before the move below, after which route can no longer be relied on.
  step_ = route.Length();
  route_ = std::move(route);
  host_.Started(*this);
  host_.Drawing().setFocus(Qt::OtherFocusReason);  // the step keys are taken there
  updateInterface();
}

// The fields are cleared before the host is told, so Running() is already false inside Ended, and
// a second End() returns at once.
void PostmanBar::End() {
  if (!Running()) return;
  route_.reset();
  step_ = 0;
  updateInterface();
  host_.Ended(*this);
}

void PostmanBar::showStep(int step) {
  if (!Running()) return;
  // Back() at step 0 asks for -1 and gets 0; Forward() at the end of a route of length 7 asks for
  // 8 and gets 7. The keys need this, since they arrive even while the matching button is
  // disabled.
  step_ = std::clamp(step, 0, route_->Length());
  updateInterface();
}

bool PostmanBar::TakesKey(int key, Qt::KeyboardModifiers modifiers) const {
  // The keypad flag is ignored because Qt sets it for keypad keys and, on macOS, for the arrows;
  // with Ctrl, Shift or Alt the key is left to others.
  if (!Running() || (modifiers & ~Qt::KeypadModifier) != 0) return false;
  return key == Qt::Key_Home || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_End ||
         key == Qt::Key_Escape;
}

bool PostmanBar::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
  if (!TakesKey(key, modifiers)) return false;
  switch (key) {
    case Qt::Key_Home:
      First();
      break;
    case Qt::Key_Left:
      Back();
      break;
    case Qt::Key_Right:
      Forward();
      break;
    case Qt::Key_End:
      Last();
      break;
    // Only Escape gets here, as TakesKey() let the key through. A key added there needs its own
    // case, or it would end the mode.
    default:
      End();
  }
  return true;
}

QString PostmanBar::told() const {
  if (!route_) return {};
  QString text = QString::fromStdString(route_->sentence);
  for (const std::string& line : route_->lines)
    text += QLatin1Char('\n') + QString::fromStdString(line);
  return text;
}

void PostmanBar::updateInterface() {
  const bool running = Running();
  const QString text = told();
  RouteLabel->SetSentence(text);
  RouteLabel->setAccessibleName(text);
  const int length = running ? route_->Length() : 0;
  // With length 7, step 7 leaves the first two enabled and the next two disabled; step 0 does the
  // reverse.
  FirstButton->setEnabled(running && step_ > 0);
  BackButton->setEnabled(running && step_ > 0);
  ForwardButton->setEnabled(running && step_ < length);
  LastButton->setEnabled(running && step_ < length);
  if (running) host_.Changed(*this);
}

ModeView PostmanBar::View() const {
  if (!Running()) return {};
  const RouteStep step = RouteStepAt(*route_, step_);
  ModeMarks marks;
  marks.faded = route_->twice;  // under their two lines
  marks.doubled = route_->twice;
  marks.ringed = step.at;
  marks.walkLine = step.text;
  // Step k has passed k edges and so k + 1 vertices: of the walk 1 2 3 1, step 2 keeps 1 2 3, and
  // step 0 just the start.
  std::vector<int> walk(route_->walk.begin(), route_->walk.begin() + step_ + 1);
  return {std::move(marks), std::move(walk), std::nullopt, told()};
}

void PostmanBar::SetTextHeights(int sentence, int buttons) {
  SizeText(*RouteLabel, sentence);
  SizeButtonTexts({FirstButton, BackButton, ForwardButton, LastButton, EndButton}, buttons);
}

}  // namespace eulerpath
