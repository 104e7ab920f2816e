// The playback of the search: its buttons, keys, pace and timer.
#include "eulerpath/picture/modes/playback_bar.h"

#include <QAction>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "eulerpath/picture/graph_canvas.h"
#include "eulerpath/picture/sentence_label.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

namespace {

// The times between two steps while playing, slowest first, in milliseconds.
constexpr int kPaces[] = {4000, 2000, 1000, 500, 250, 100, 50};
constexpr int kFirstPace = 2;  // about a step a second
constexpr int kPaceCount = static_cast<int>(std::size(kPaces));

}  // namespace

PlaybackBar::PlaybackBar(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
                         QWidget* parent)
    : QWidget(parent), dispatcher_(dispatcher), state_(state), host_(host) {
  setObjectName(QStringLiteral("PlaybackBar"));
  pace_ = kFirstPace;
  timer_.setInterval(kPaces[pace_]);
  setupControls();
  setupKeys();
  state_.AddObserver(this);
  InputChanged(InputState::kAnswer);
}

PlaybackBar::~PlaybackBar() { state_.RemoveObserver(this); }

void PlaybackBar::setupControls() {
  StepLabel = new QLabel(this);
  StepLabel->setObjectName(QStringLiteral("PlaybackStep"));
  StepLabel->setWordWrap(true);
  StepLabel->setTextFormat(Qt::PlainText);
  // As high as the longest sentence of the playback needs (fitTexts), so that the drawing keeps
  // its size from step to step.
  StepLabel->setFixedHeight(2 * QFontMetrics(StepLabel->font()).lineSpacing());
  StepLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  OpenCallsLabel = new QLabel(this);
  OpenCallsLabel->setObjectName(QStringLiteral("PlaybackOpenCalls"));
  OpenCallsLabel->setTextFormat(Qt::PlainText);
  OpenCallsLabel->setFixedHeight(QFontMetrics(OpenCallsLabel->font()).lineSpacing());
  OpenCallsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const auto button = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    // A click leaves the focus where it was: in the drawing, the keys go on stepping.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
  };
  FirstButton = button("PlaybackFirst", QStringLiteral("В начало"));
  BackButton = button("PlaybackBack", QStringLiteral("Шаг назад"));
  ForwardButton = button("PlaybackForward", QStringLiteral("Шаг вперёд"));
  LastButton = button("PlaybackLast", QStringLiteral("В конец"));
  PlayButton = button("PlaybackPlay", QStringLiteral("Воспроизвести"));
  FirstButton->setToolTip(QStringLiteral("Home"));
  BackButton->setToolTip(QStringLiteral("←"));
  ForwardButton->setToolTip(QStringLiteral("→"));
  LastButton->setToolTip(QStringLiteral("End"));
  PlayButton->setToolTip(QStringLiteral("Пробел"));

  // The sentence and the vertices not finished yet over the window's whole width, the buttons in
  // one row below them: the bar takes little of the picture's height.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(StepLabel, 0, 0);
  layout->addWidget(OpenCallsLabel, 1, 0);
  auto* steps = new QHBoxLayout;
  steps->setSpacing(4);
  steps->addWidget(PlayButton);
  for (QPushButton* b : {FirstButton, BackButton, ForwardButton, LastButton}) {
    // They share the width left; the narrowest picture still has room for their texts.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    steps->addWidget(b, 1);
  }
  layout->addLayout(steps, 2, 0);
  layout->setColumnStretch(0, 1);
  // As wide for «Пауза» as for «Воспроизвести»: the sentence does not move.
  PlayButton->setMinimumWidth(PlayButton->sizeHint().width());

  dispatcher_.Bind(FirstButton, &QPushButton::clicked, this, [this] { First(); });
  dispatcher_.Bind(BackButton, &QPushButton::clicked, this, [this] { Back(); });
  dispatcher_.Bind(ForwardButton, &QPushButton::clicked, this, [this] { Forward(); });
  dispatcher_.Bind(LastButton, &QPushButton::clicked, this, [this] { Last(); });
  dispatcher_.Bind(PlayButton, &QPushButton::clicked, this, [this] { PlayOrPause(); });
  dispatcher_.Bind(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void PlaybackBar::SetTextHeights(int sentence, int buttons) {
  SetSentenceHeight(sentence);
  SetButtonTextHeight(buttons);
}

void PlaybackBar::SetSentenceHeight(int pixels) {
  QFont font = StepLabel->font();
  font.setPixelSize(pixels);
  StepLabel->setFont(font);
  // The open calls are read with the step, from as far: on the full screen too.
  OpenCallsLabel->setFont(font);
  fitTexts();  // also where the font was that already, and no change comes
}

void PlaybackBar::SetButtonTextHeight(int pixels) {
  SizeButtonTexts({PlayButton, FirstButton, BackButton, ForwardButton, LastButton}, pixels);
  PlayButton->setMinimumWidth(0);
  PlayButton->setMinimumWidth(PlayButton->sizeHint().width());
}

void PlaybackBar::setupKeys() {
  const auto key = [this](Qt::Key k, void (PlaybackBar::*verb)()) {
    auto* shortcut = new QShortcut(QKeySequence(k), &host_.Drawing());
    shortcut->setContext(Qt::WidgetShortcut);
    // Only while the bar stands below the drawing: not while another mode runs.
    dispatcher_.Bind(shortcut, &QShortcut::activated, this, [this, verb] {
      if (HasWalk() && !isHidden()) (this->*verb)();
    });
  };
  key(Qt::Key_Home, &PlaybackBar::First);
  key(Qt::Key_Left, &PlaybackBar::Back);
  key(Qt::Key_Right, &PlaybackBar::Forward);
  key(Qt::Key_End, &PlaybackBar::Last);
  key(Qt::Key_Space, &PlaybackBar::PlayOrPause);

  SlowerAction = new QAction(QStringLiteral("Медленнее"), this);
  SlowerAction->setObjectName(QStringLiteral("SlowerAction"));
  FasterAction = new QAction(QStringLiteral("Быстрее"), this);
  FasterAction->setObjectName(QStringLiteral("FasterAction"));
  dispatcher_.Bind(SlowerAction, &QAction::triggered, this, [this] { Slower(); });
  dispatcher_.Bind(FasterAction, &QAction::triggered, this, [this] { Faster(); });
}

void PlaybackBar::InputChanged(InputState::Changes changes) {
  if (!(changes & (InputState::kMatrix | InputState::kAnswer | InputState::kFit))) return;
  // A new answer, or the matrix it was written for gone: whatever was played is over.
  stop();
  const std::vector<SearchStep>& steps = state_.SearchSteps();
  const bool walk = state_.AnswerFitsMatrix() && !steps.empty();
  total_ = walk ? static_cast<int>(steps.size()) : 0;
  sentences_.clear();
  for (int step = 0; step <= total_ && walk; ++step)
    sentences_.push_back(QString::fromStdString(FrameAt(steps, step).text));
  fitTexts();
  showStep(total_, false);
}

void PlaybackBar::End() {
  // Another mode starts: the finished walk, as without a playback.
  stop();
  showStep(total_, false);
}

ModeView PlaybackBar::View() const {
  // The end is the finished walk, drawn as it is without a playback.
  ModeView view;
  if (played_ && frame_.step < total_) {
    view.frame = frame_;
    view.sentence = QString::fromStdString(frame_.text);
  }
  return view;
}

void PlaybackBar::fitTexts() {
  const QFontMetrics metrics(StepLabel->font());
  int height = 2 * metrics.lineSpacing();
  // The width the window's width gives the label within the bar's margins: known at once, where
  // the label's own width follows only when the layout has run.
  const int width = window()->width() - 2 * 4;
  if (width > 0) {
    for (const QString& text : sentences_) {
      height = std::max(
          height,
          metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height());
    }
  }
  OpenCallsLabel->setFixedHeight(QFontMetrics(OpenCallsLabel->font()).lineSpacing());
  elideOpenCalls();
  if (StepLabel->minimumHeight() != height || StepLabel->maximumHeight() != height)
    StepLabel->setFixedHeight(height);
}

void PlaybackBar::elideOpenCalls() {
  const QString whole = HasWalk() ? QString::fromStdString(frame_.openCalls) : QString();
  OpenCallsLabel->setToolTip(whole);
  OpenCallsLabel->setAccessibleName(whole);
  // «Ещё не закончены: … → 4 → 5»: where the search stands matters most.
  const QFontMetrics metrics(OpenCallsLabel->font());
  const int width = OpenCallsLabel->contentsRect().width();
  const QString head = QStringLiteral("Ещё не закончены: ");
  QString shown = whole;
  if (whole.startsWith(head) && width > 0 && metrics.horizontalAdvance(whole) > width) {
    const QString arrow = QStringLiteral(" → ");
    QStringList vertices = whole.mid(head.size()).split(arrow);
    while (vertices.size() > 1) {
      vertices.removeFirst();
      shown = head + QStringLiteral("…") + arrow + vertices.join(arrow);
      if (metrics.horizontalAdvance(shown) <= width) break;
    }
  }
  OpenCallsLabel->setText(shown);
}

void PlaybackBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitTexts();  // the layout has given the labels their new width
}

void PlaybackBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitTexts();
}

void PlaybackBar::First() { GoTo(0); }
void PlaybackBar::Back() { GoTo(frame_.step - 1); }
void PlaybackBar::Forward() { GoTo(frame_.step + 1); }
void PlaybackBar::Last() { GoTo(total_); }

void PlaybackBar::GoTo(int step) {
  stop();
  showStep(step, true);
}

void PlaybackBar::PlayOrPause() {
  if (Playing()) {
    stop();
    updateInterface();
    return;
  }
  if (!HasWalk()) return;
  if (frame_.step >= total_) showStep(0, true);
  timer_.start();
  updateInterface();
}

void PlaybackBar::tick() {
  showStep(frame_.step + 1, true);
  if (frame_.step >= total_) stop();
  updateInterface();
}

void PlaybackBar::stop() { timer_.stop(); }

void PlaybackBar::Slower() {
  if (pace_ > 0) timer_.setInterval(kPaces[--pace_]);
  updateInterface();
}

void PlaybackBar::Faster() {
  if (pace_ + 1 < kPaceCount) timer_.setInterval(kPaces[++pace_]);
  updateInterface();
}

void PlaybackBar::hideEvent(QHideEvent* event) {
  // Nobody watches a picture off screen, and the answer list looks as the solve left it.
  stop();
  PlayButton->setText(QStringLiteral("Воспроизвести"));
  QWidget::hideEvent(event);
  tellLines();
}

void PlaybackBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fitTexts();  // laid out by now
  // And once more when the window's layout has given the sentence its width at last: it may need
  // another line, and the window the room for it.
  QTimer::singleShot(0, this, [this] { fitTexts(); });
  tellLines();
}

void PlaybackBar::tellLines() {
  const std::pair<int, int> lines =
      played_ && isVisible() ? std::pair(frame_.lines, frame_.appended) : std::pair(-1, -1);
  if (lines == toldLines_) return;
  toldLines_ = lines;
  host_.ShowAnswerLines(lines.first, lines.second);
}

void PlaybackBar::showStep(int step, bool played) {
  played_ = played && HasWalk();
  frame_ = HasWalk() ? FrameAt(state_.SearchSteps(), step) : PlaybackFrame{};
  updateInterface();
}

void PlaybackBar::updateInterface() {
  const bool atStart = frame_.step <= 0;
  const bool atEnd = frame_.step >= total_;
  FirstButton->setEnabled(HasWalk() && !atStart);
  BackButton->setEnabled(HasWalk() && !atStart);
  ForwardButton->setEnabled(HasWalk() && !atEnd);
  LastButton->setEnabled(HasWalk() && !atEnd);
  PlayButton->setEnabled(HasWalk());
  PlayButton->setText(Playing() ? QStringLiteral("Пауза") : QStringLiteral("Воспроизвести"));
  StepLabel->setText(HasWalk() ? QString::fromStdString(frame_.text) : QString());
  StepLabel->setToolTip(StepLabel->text());  // where the narrowest picture cuts it
  elideOpenCalls();
  SlowerAction->setVisible(HasWalk());
  FasterAction->setVisible(HasWalk());
  SlowerAction->setEnabled(pace_ > 0);
  FasterAction->setEnabled(pace_ + 1 < kPaceCount);
  tellLines();
  host_.Changed(*this);
}

}  // namespace eulerpath
