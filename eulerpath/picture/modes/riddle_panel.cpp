// The riddle's panel: its questions, grades and count.
#include "eulerpath/picture/modes/riddle_panel.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>

#include "platform/qt/dispatcher.h"

namespace eulerpath {

// Poses a graph as a riddle, reads the student's answer from the fields and grades it, keeping a
// count. Pose() enters the graph in the shared input state and opens a fresh riddle; edits, vertex
// clicks and digit keys change the fields, whose signals lead to updateInterface() and on to the
// host; Check() grades what Answer() reads. A held graph_ means a riddle runs, answered_ and
// solved_ say how far it got, and forfeited_ marks a riddle ended by the input window's check,
// when graph_ is already empty. Each path that finishes an unanswered riddle settles its score
// before the state is cleared.
RiddlePanel::RiddlePanel(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
                         QWidget* parent)
    : QWidget(parent),
      dispatcher_(dispatcher),
      state_(state),
      host_(host),
      engine_(std::random_device{}()) {
  setObjectName(QStringLiteral("RiddlePanel"));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  Question = new QLabel(
      QStringLiteral("Загадка: назовите нечётные вершины (щелчком или номером), скажите, что есть "
                     "в графе, и для пути — где он начинается. Затем нажмите «Проверить»."),
      this);
  Question->setWordWrap(true);
  OddVertices = new QLineEdit(this);
  OddVertices->setObjectName(QStringLiteral("RiddleOdd"));
  OddVertices->setAccessibleName(QStringLiteral("Нечётные вершины"));
  OddVertices->setPlaceholderText(QStringLiteral("например 2 5"));
  // The radio buttons are made without a parent; the layouts hand them to the panel when they are
  // added to it.
  CircuitButton = new QRadioButton(QString::fromStdString(RiddleClaimText(RiddleClaim::kCircuit)));
  PathButton = new QRadioButton(QString::fromStdString(RiddleClaimText(RiddleClaim::kPath)));
  NeitherButton = new QRadioButton(QString::fromStdString(RiddleClaimText(RiddleClaim::kNeither)));
  CircuitButton->setObjectName(QStringLiteral("RiddleCircuit"));
  PathButton->setObjectName(QStringLiteral("RiddlePath"));
  NeitherButton->setObjectName(QStringLiteral("RiddleNeither"));
  claims_ = new QButtonGroup(this);
  // The ids are the enum's own values, so Answer() can cast checkedId() back to a claim.
  claims_->addButton(CircuitButton, static_cast<int>(RiddleClaim::kCircuit));
  claims_->addButton(PathButton, static_cast<int>(RiddleClaim::kPath));
  claims_->addButton(NeitherButton, static_cast<int>(RiddleClaim::kNeither));
  StartVertex = new QLineEdit(this);
  StartVertex->setObjectName(QStringLiteral("RiddleStart"));
  StartVertex->setAccessibleName(QStringLiteral("Начало пути"));
  StartVertex->setMaximumWidth(80);
  CheckButton = new QPushButton(QStringLiteral("Проверить"), this);
  CheckButton->setObjectName(QStringLiteral("RiddleCheck"));
  NextButton = new QPushButton(QStringLiteral("Следующая загадка"), this);
  NextButton->setObjectName(QStringLiteral("RiddleNext"));
  EndButton = new QPushButton(QStringLiteral("Закончить"), this);
  EndButton->setObjectName(QStringLiteral("RiddleEnd"));
  for (QPushButton* b : {CheckButton, NextButton, EndButton}) b->setAutoDefault(false);
  Result = new QLabel(this);
  Result->setObjectName(QStringLiteral("RiddleResult"));
  Result->setWordWrap(true);
  Result->setTextFormat(Qt::PlainText);
  Result->setFocusPolicy(Qt::TabFocus);
  ScoreLabel = new QLabel(this);
  ScoreLabel->setObjectName(QStringLiteral("RiddleScore"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(Question);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Нечётные вершины:"), OddVertices);
  auto* kinds = new QHBoxLayout;
  for (QRadioButton* b : {CircuitButton, PathButton, NeitherButton}) kinds->addWidget(b);
  kinds->addStretch(1);
  form->addRow(QStringLiteral("В графе есть:"), kinds);
  form->addRow(QStringLiteral("Начало пути:"), StartVertex);
  layout->addLayout(form);
  layout->addWidget(Result);
  auto* row = new QHBoxLayout;
  row->addWidget(CheckButton);
  row->addWidget(NextButton);
  row->addWidget(EndButton);
  row->addStretch(1);
  layout->addLayout(row);
  // Under the buttons: the count grows with a riddle voided and fits the narrowest picture there.
  ScoreLabel->setWordWrap(true);
  layout->addWidget(ScoreLabel);

  dispatcher_.Bind(CheckButton, &QPushButton::clicked, this, [this] { Check(); });
  dispatcher_.Bind(NextButton, &QPushButton::clicked, this, [this] { Next(); });
  dispatcher_.Bind(EndButton, &QPushButton::clicked, this, [this] { End(); });
  // Vertex clicks end in setText(), so this one signal serves typing and clicking alike.
  dispatcher_.Bind(OddVertices, &QLineEdit::textChanged, this, [this] { updateInterface(); });
  // idClicked comes from clicks only, not from setChecked(), so clearing the buttons in Pose()
  // does not fire it.
  dispatcher_.Bind(claims_, &QButtonGroup::idClicked, this, [this] { updateInterface(); });
  setVisible(false);
  state_.AddObserver(this);
}

// Undoes the constructor's AddObserver(): state_ outlives the panel and must not go on notifying
// it.
RiddlePanel::~RiddlePanel() { state_.RemoveObserver(this); }

// Only an unanswered riddle is forfeited; once an answer is graded, a check leaves the riddle
// running. The notice is dropped by a later change of matrix or answer. Because the branches
// exclude each other, a change that carries both the check and a new answer forfeits the riddle
// without dropping the notice at once.
void RiddlePanel::InputChanged(InputState::Changes changes) {
  if ((changes & InputState::kChecked) && state_.Checked() && Running() && !answered_) {
    // The check told the verdict before the student did: the riddle ends, not counted.
    score_.Forfeit();
    graph_.reset();
    forfeited_ = true;
    Result->setText(QString::fromUtf8(kRiddleForfeited));
    Result->setAccessibleName(Result->text());
    // Needs forfeited_ set already: with graph_ empty, updateInterface() would otherwise return
    // before showing the notice and disabling the fields.
    updateInterface();
    host_.Ended(*this);
  } else if ((changes & (InputState::kMatrix | InputState::kAnswer)) && forfeited_ && !Running()) {
    forfeited_ = false;
    host_.Changed(*this);
  }
}

void RiddlePanel::Next() { Pose(RandomRiddle(engine_)); }

// Order matters: the riddle being left is counted while graph_ and answered_ still describe it,
// then the new graph is entered, and only then are the flags reset.
void RiddlePanel::Pose(const Graph& graph) {
  if (Running() && !answered_) score_.Count(false);
  host_.EnterGraph(*this, graph);
  // Asked after EnterGraph(), so Started is sent whenever no riddle is running by then.
  const bool was = Running();
  // Read back from the matrix instead of taken from the argument, so what is graded is what the
  // input window holds.
  graph_ = GraphOfGrid(state_.Matrix());
  answered_ = false;
  solved_ = false;
  forfeited_ = false;
  OddVertices->clear();
  // An exclusive group refuses to uncheck its checked button, so exclusiveness is lifted while all
  // are cleared.
  claims_->setExclusive(false);
  for (QAbstractButton* b : claims_->buttons()) b->setChecked(false);
  claims_->setExclusive(true);
  StartVertex->clear();
  Result->clear();
  if (!was) host_.Started(*this);
  updateInterface();
  OddVertices->setFocus(Qt::OtherFocusReason);
}

// After a forfeit nothing runs any more, so only the notice goes and the host is told of a change.
// A running riddle is counted as not solved if unanswered; an answered one was counted in Check().
void RiddlePanel::End() {
  if (forfeited_) {
    forfeited_ = false;
    host_.Changed(*this);
  }
  if (!Running()) return;
  if (!answered_) score_.Count(false);
  graph_.reset();
  host_.Ended(*this);
}

// Splits at spaces, commas and semicolons and keeps whole numbers in the order typed, each once:
// "5, 2;5 x" gives 5 and 2. The range is not checked here.
std::vector<int> RiddlePanel::named() const {
  std::vector<int> odd;
  for (const QString& word : OddVertices->text().split(
           QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int v = word.toInt(&ok);
    if (ok && std::find(odd.begin(), odd.end(), v) == odd.end()) odd.push_back(v);
  }
  return odd;
}

RiddleAnswer RiddlePanel::Answer() const {
  RiddleAnswer answer;
  answer.odd = named();
  const int id = claims_->checkedId();
  // checkedId() is -1 while no button is chosen.
  answer.claim = id < 0 ? RiddleClaim::kNone : static_cast<RiddleClaim>(id);
  // An empty or unreadable field gives 0, as toInt() does on failure.
  answer.start = StartVertex->text().trimmed().toInt();
  return answer;
}

// A wrong answer followed by a right one counts once, as wrong: the first call sets answered_, the
// second only sets solved_. After that further calls do nothing until Pose().
void RiddlePanel::Check() {
  if (!Running() || solved_) return;
  const RiddleGrade grade = GradeRiddle(*graph_, Answer());
  // The count keeps the first answer; another may follow until one is right.
  if (!answered_) score_.Count(grade.Right());
  answered_ = true;
  solved_ = grade.Right();
  QStringList lines;
  for (const std::string& line : grade.lines) lines << QString::fromStdString(line);
  Result->setText(lines.join(QLatin1Char('\n')));
  Result->setAccessibleName(Result->text());
  updateInterface();
}

// Toggles v in the text field, which is the only store of the named vertices: with "2 5", picking
// 3 gives "2 3 5", and picking 5 then gives "2 3". Words that are not numbers are lost in the
// rewriting. A vertex outside the graph is ignored.
void RiddlePanel::VertexPicked(int v) {
  if (!Running() || solved_ || v < 1 || v > graph_->n) return;
  std::vector<int> odd = named();
  const auto it = std::find(odd.begin(), odd.end(), v);
  if (it == odd.end()) {
    odd.push_back(v);
  } else {
    odd.erase(it);
  }
  std::sort(odd.begin(), odd.end());
  QStringList words;
  for (int u : odd) words << QString::number(u);
  OddVertices->setText(words.join(QLatin1Char(' ')));
}

bool RiddlePanel::TakesKey(int key, Qt::KeyboardModifiers modifiers) const {
  if (!Running() || (modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Escape;
}

bool RiddlePanel::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
  if (!TakesKey(key, modifiers)) return false;
  if (key == Qt::Key_Escape) {
    End();
  } else {
    // One key names one vertex, so 0 is used for 10. A digit above the graph's size changes
    // nothing but still counts as handled.
    VertexPicked(key == Qt::Key_0 ? 10 : key - Qt::Key_0);
  }
  return true;
}

void RiddlePanel::updateInterface() {
  // After End() the panel is left as it stands; only a running riddle or a forfeit notice is
  // refreshed.
  if (!Running() && !forfeited_) return;
  const bool open = Running() && !solved_;
  for (QWidget* w : std::initializer_list<QWidget*>{OddVertices, CircuitButton, PathButton,
                                                    NeitherButton, StartVertex, CheckButton})
    w->setEnabled(open);
  // Must follow the loop, which enables this field with the rest: a start is asked for a path
  // only.
  StartVertex->setEnabled(open && PathButton->isChecked());
  ScoreLabel->setText(QString::fromStdString(score_.Text()));
  ScoreLabel->setAccessibleName(ScoreLabel->text());
  Result->setVisible(answered_ || forfeited_);
  host_.Changed(*this);
}

ModeView RiddlePanel::View() const {
  // Comes before the Running() test, which would give an empty view, as a forfeit has already
  // dropped graph_.
  if (forfeited_) {
    ModeMarks marks;
    marks.walkLine = kRiddleForfeited;
    return {std::move(marks), {}, std::nullopt, QString::fromUtf8(kRiddleForfeited)};
  }
  if (!Running()) return {};
  // The degrees come back with the first grading, right or wrong, while the named vertices stay
  // marked until an answer is right.
  const bool open = !answered_;
  ModeMarks marks;
  marks.degreesHidden = open;
  marks.chosen = !solved_ ? named() : std::vector<int>{};
  marks.walkLine = open ? "Загадка: степени скрыты до проверки" : "";
  if (open)
    marks.reasonLine =
        "Назовите нечётные вершины и что есть в графе, затем нажмите «Проверить» под рисунком.";
  return {
      std::move(marks),
      {},
      std::nullopt,
      answered_ ? Result->text() : QStringLiteral("Загадка: степени и ответ скрыты до проверки")};
}

}  // namespace eulerpath
