// The fewest strokes in the picture: the bar, its keys and the marks.
#include "eulerpath/picture/modes/strokes_bar.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "eulerpath/core/input_state.h"
#include "eulerpath/picture/graph_canvas.h"
#include "platform/core/conversions.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

// Shows the fewest strokes that draw the graph, as a mode that is either on or off. Start()
// computes them from the matrix and keeps them with their graph, updateInterface() puts the
// sentence in the label and tells the host, and View() turns both fields into marks. strokes_
// alone decides whether the mode runs; graph_ keeps its last value after End() and is read only
// while strokes_ is set.
StrokesBar::StrokesBar(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
                       QWidget* parent)
    : QWidget(parent), dispatcher_(dispatcher), state_(state), host_(host) {
  setObjectName(QStringLiteral("StrokesBar"));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Three lines at least: a graph in pieces takes a line more.
  SentenceLabel = new eulerpath::SentenceLabel(3, this);
  SentenceLabel->setObjectName(QStringLiteral("StrokesSentence"));
  EndButton = new QPushButton(QStringLiteral("Закончить"), this);
  EndButton->setObjectName(QStringLiteral("StrokesEnd"));
  EndButton->setAutoDefault(false);
  EndButton->setFocusPolicy(Qt::TabFocus);  // a click leaves the keys in the drawing
  EndButton->setToolTip(QStringLiteral("Escape"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(SentenceLabel);
  auto* row = new QHBoxLayout;
  row->addWidget(EndButton);
  row->addStretch(1);
  layout->addLayout(row);
  dispatcher_.Bind(EndButton, &QPushButton::clicked, this, [this] { End(); });
  // Nothing runs yet, so this only empties the label and leaves the host alone.
  updateInterface();
}

void StrokesBar::Choose() {
  if (Running()) {
    End();
  } else {
    Start();
  }
}

// Both results stay in locals until the strokes are known to exist, so a graph without them throws
// with the fields untouched. Started comes once Running() is true, and updateInterface() then
// sends the first Changed.
void StrokesBar::Start() {
  Graph graph = GraphOfGrid(state_.Matrix());
  Strokes strokes = FewestStrokes(graph);
  if (strokes.strokes.empty()) throw platform::Error(strokes.sentence);
  graph_ = std::move(graph);
  strokes_ = std::move(strokes);
  host_.Started(*this);
  host_.Drawing().setFocus(Qt::OtherFocusReason);  // Escape is taken there
  updateInterface();
}

void StrokesBar::End() {
  if (!Running()) return;
  // Dropped before the host is told, so inside Ended the mode is already off and another End()
  // does nothing.
  strokes_.reset();
  updateInterface();
  host_.Ended(*this);
}

bool StrokesBar::TakesKey(int key, Qt::KeyboardModifiers modifiers) const {
  // The keypad flag is ignored; Escape with Ctrl, Shift or Alt is not taken.
  return Running() && key == Qt::Key_Escape && (modifiers & ~Qt::KeypadModifier) == 0;
}

bool StrokesBar::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
  if (!TakesKey(key, modifiers)) return false;
  End();
  return true;
}

void StrokesBar::updateInterface() {
  const QString sentence = strokes_ ? QString::fromStdString(strokes_->sentence) : QString();
  // Inside the class this name is the member, which hides the type; the type has to be written
  // eulerpath::SentenceLabel.
  SentenceLabel->SetSentence(sentence);
  SentenceLabel->setAccessibleName(sentence);
  if (Running()) host_.Changed(*this);
}

ModeView StrokesBar::View() const {
  if (!Running()) return {};
  ModeMarks marks;
  marks.faded = graph_.edges;  // under the strokes, so that their dashes show
  marks.strokes = strokes_->strokes;
  // The separator goes before each line but the first: "a" and "b" become "a; b".
  for (const std::string& line : strokes_->lines)
    marks.walkLine += (marks.walkLine.empty() ? "" : "; ") + line;
  return {std::move(marks), {}, std::nullopt, QString::fromStdString(strokes_->sentence)};
}

void StrokesBar::SetTextHeights(int sentence, int buttons) {
  SizeText(*SentenceLabel, sentence);
  SizeButtonTexts({EndButton}, buttons);
}

}  // namespace eulerpath
