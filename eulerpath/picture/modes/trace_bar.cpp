// The student's own walk in the picture: its bar, keys and marks.
#include "eulerpath/picture/modes/trace_bar.h"

#include <QBoxLayout>
#include <QPushButton>

#include "eulerpath/core/graph.h"
#include "eulerpath/picture/graph_canvas.h"
#include "platform/core/conversions.h"
#include "platform/core/wording.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

// Lets the student walk the graph and shows how the walk stands after each move. Start() builds a
// WalkTrace from the matrix; clicks, keys and buttons are passed on to it, and each move ends in
// updateInterface(), which sets the buttons and tells the host. View() draws the marks from the
// trace, so the bar keeps no copy of the walk. trace_ is there between Start() and End() only, and
// the methods that use it test Running() first.
TraceBar::TraceBar(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
                   QWidget* parent)
    : QWidget(parent), dispatcher_(dispatcher), state_(state), host_(host) {
  setObjectName(QStringLiteral("TraceBar"));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  const auto button = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);  // a click leaves the keys in the drawing
    return b;
  };
  StartButton = button("TraceStart", QStringLiteral("Пройти самому"));
  BackButton = button("TraceBack", QStringLiteral("Шаг назад"));
  WrongButton = button("TraceWrong", QString());
  StartButton->setToolTip(QStringLiteral("Пройти граф по рёбрам самому, с проверкой каждого шага"));
  BackButton->setToolTip(QStringLiteral("Backspace, Ctrl+Z"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  row->addWidget(StartButton);
  row->addWidget(BackButton);
  row->addWidget(WrongButton);
  row->addStretch(1);
  layout->addLayout(row);
  dispatcher_.Bind(StartButton, &QPushButton::clicked, this, [this] { Choose(); });
  dispatcher_.Bind(BackButton, &QPushButton::clicked, this, [this] { TakeBack(); });
  dispatcher_.Bind(WrongButton, &QPushButton::clicked, this, [this] { BackToWrongStep(); });
  // Gives the buttons their idle look, with the step back and the return to a wrong step hidden.
  updateInterface();
}

TraceBar::~TraceBar() = default;

bool TraceBar::Offered(bool fullScreen) const {
  // Beside the playback's buttons: while the answer's walk can be played.
  return !fullScreen && state_.AnswerFitsMatrix() && !state_.SearchSteps().empty();
}

// The button's switch between start and end; the overload with a number picks a vertex.
void TraceBar::Choose() {
  if (Running()) {
    End();
  } else {
    Start();
  }
}

// A graph that cannot be walked throws the trace's own sentence before trace_ is replaced. Each
// start builds a new trace, so no earlier walk is taken up again.
void TraceBar::Start() {
  auto trace = std::make_unique<WalkTrace>(GraphOfGrid(state_.Matrix()));
  if (!trace->CanStart()) throw platform::Error(trace->Sentence());
  trace_ = std::move(trace);
  host_.Started(*this);
  host_.Drawing().setFocus(Qt::OtherFocusReason);  // the numbers are typed there
  updateInterface();
}

void TraceBar::End() {
  if (!Running()) return;
  trace_.reset();
  updateInterface();
  host_.Ended(*this);
}

// The bar does not judge v: the trace decides what the choice means, and the refresh shows its
// sentence whatever came of it.
void TraceBar::Choose(int v) {
  if (!Running()) return;
  trace_->Choose(v);
  updateInterface();
}

void TraceBar::EdgePicked(int a, int b) {
  if (!Running()) return;
  trace_->ChooseEdge(a, b);
  updateInterface();
}

void TraceBar::TakeBack() {
  if (!Running()) return;
  trace_->TakeBack();
  updateInterface();
}

void TraceBar::BackToWrongStep() {
  // 0 means there is no wrong step. The button is hidden then, but Enter can still arrive, so the
  // test is needed here too.
  if (!Running() || trace_->WrongStep() == 0) return;
  trace_->BackTo(trace_->WrongStep());
  updateInterface();
}

bool TraceBar::TakesKey(int key, Qt::KeyboardModifiers modifiers) const {
  if (!Running()) return false;
  // Without this, digits and Enter on the keypad would count as modified keys and be refused.
  const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
  // Tested before the modifiers are ruled out, as this is the one key taken with Ctrl; Z alone and
  // Ctrl+Backspace are refused.
  if (key == Qt::Key_Z && mods == Qt::ControlModifier) return true;
  if (mods != Qt::NoModifier) return false;
  return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Backspace ||
         key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool TraceBar::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
  if (!TakesKey(key, modifiers)) return false;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // A single key names a vertex, so 0 is used for 10, and vertices above 10 cannot be typed.
    Choose(key == Qt::Key_0 ? 10 : key - Qt::Key_0);
  } else if (key == Qt::Key_Backspace || key == Qt::Key_Z) {
    // Z needs no look at Ctrl here, since TakesKey() lets it through only with Ctrl.
    TakeBack();
  } else if (key == Qt::Key_Escape) {
    End();
  } else {
    // What remains is Return or the keypad's Enter.
    BackToWrongStep();
  }
  return true;
}

void TraceBar::updateInterface() {
  const bool running = Running();
  StartButton->setText(running ? QStringLiteral("Закончить") : QStringLiteral("Пройти самому"));
  StartButton->setToolTip(running ? QStringLiteral("Escape")
                                  : QStringLiteral("Пройти граф по рёбрам самому, с проверкой "
                                                   "каждого шага"));
  BackButton->setVisible(running);
  const int wrong = running ? trace_->WrongStep() : 0;
  // Shown only while the trace reports a wrong step: with 4 the button offers the return to step
  // 4, with 0 it is hidden and its text does not matter.
  WrongButton->setVisible(wrong > 0);
  WrongButton->setText(QStringLiteral("Вернуться к шагу %1").arg(wrong));
  // From here on trace_ is read and the host told, both for a running walk only; End() sends Ended
  // itself.
  if (!running) return;
  // An empty walk has no step to take back.
  BackButton->setEnabled(!trace_->Walk().empty());
  host_.Changed(*this);
}

ModeView TraceBar::View() const {
  if (!Running()) return {};
  ModeMarks marks;
  const std::vector<int>& walk = trace_->Walk();
  // Edges are written smaller vertex first: the walk 3 1 2 gives (1, 3) and (1, 2). Starting at 1
  // means an empty walk or a lone start gives none.
  for (std::size_t i = 1; i < walk.size(); ++i)
    marks.faded.emplace_back(std::min(walk[i - 1], walk[i]), std::max(walk[i - 1], walk[i]));
  // Steps count from 1, step k going from walk[k - 1] to walk[k]: in the walk 3 1 2, step 2 is the
  // edge (1, 2). The edge is among the faded ones as well.
  for (int step : trace_->BridgeSteps())
    marks.warned.emplace_back(std::min(walk[step - 1], walk[step]),
                              std::max(walk[step - 1], walk[step]));
  marks.ringed = trace_->Current();
  marks.walkLine =
      walk.empty() ? "Ваш путь: выберите начало" : "Ваш путь: " + platform::ArrowsText(walk);
  // The step's sentence in place of the reason, which would name the walk's start and end.
  marks.reasonLine = trace_->Sentence();
  ModeView view{std::move(marks), walk, std::nullopt, QString::fromStdString(trace_->Sentence())};
  view.answerWindowHidden = true;
  return view;
}

}  // namespace eulerpath
