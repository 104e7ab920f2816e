// The playback of the search: its buttons, keys, pace and timer.
#include "eulerpath/picture/playback_bar.h"

#include <QAction>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <iterator>

#include "eulerpath/picture/graph_canvas.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

namespace {

// The times between two steps while playing, slowest first, in milliseconds.
constexpr int kPaces[] = {4000, 2000, 1000, 500, 250, 100, 50};
constexpr int kFirstPace = 2;  // about a step a second
constexpr int kPaceCount = static_cast<int>(std::size(kPaces));

}  // namespace

PlaybackBar::PlaybackBar(platform::qt::Dispatcher& dispatcher, InputState& state,
                         GraphCanvas& canvas, QWidget* parent)
    : QWidget(parent), dispatcher_(dispatcher), state_(state), canvas_(canvas) {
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
  // Two lines whatever the step says, so that the drawing keeps its size from step to step.
  StepLabel->setFixedHeight(2 * QFontMetrics(StepLabel->font()).lineSpacing());
  StepLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

  // «Воспроизвести» beside the sentence, the steps below: the bar fits the narrowest picture and
  // takes little of its height.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(PlayButton, 0, 0, Qt::AlignTop);
  layout->addWidget(StepLabel, 0, 1);
  auto* steps = new QHBoxLayout;
  steps->setSpacing(4);
  for (QPushButton* b : {FirstButton, BackButton, ForwardButton, LastButton}) {
    // They share the width; the narrowest picture still has room for their texts.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    steps->addWidget(b);
  }
  layout->addLayout(steps, 1, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  // As wide for «Пауза» as for «Воспроизвести»: the sentence does not move.
  PlayButton->setMinimumWidth(PlayButton->sizeHint().width());

  dispatcher_.Bind(FirstButton, &QPushButton::clicked, this, [this] { First(); });
  dispatcher_.Bind(BackButton, &QPushButton::clicked, this, [this] { Back(); });
  dispatcher_.Bind(ForwardButton, &QPushButton::clicked, this, [this] { Forward(); });
  dispatcher_.Bind(LastButton, &QPushButton::clicked, this, [this] { Last(); });
  dispatcher_.Bind(PlayButton, &QPushButton::clicked, this, [this] { PlayOrPause(); });
  dispatcher_.Bind(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void PlaybackBar::SetSentenceHeight(int pixels) {
  QFont font = StepLabel->font();
  font.setPixelSize(pixels);
  StepLabel->setFont(font);
  StepLabel->setFixedHeight(2 * QFontMetrics(font).lineSpacing());
}

void PlaybackBar::SetButtonTextHeight(int pixels) {
  for (QPushButton* b : {PlayButton, FirstButton, BackButton, ForwardButton, LastButton}) {
    if (pixels <= 0) {
      b->setFont(QFont());  // nothing of its own: the window's again
      continue;
    }
    QFont font = b->font();
    font.setPixelSize(pixels);
    b->setFont(font);
  }
  PlayButton->setMinimumWidth(0);
  PlayButton->setMinimumWidth(PlayButton->sizeHint().width());
}

void PlaybackBar::setupKeys() {
  const auto key = [this](Qt::Key k, void (PlaybackBar::*verb)()) {
    auto* shortcut = new QShortcut(QKeySequence(k), &canvas_);
    shortcut->setContext(Qt::WidgetShortcut);
    dispatcher_.Bind(shortcut, &QShortcut::activated, this, [this, verb] {
      if (HasWalk() && !suspended_) (this->*verb)();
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
  showStep(total_, false);
}

void PlaybackBar::SetSuspended(bool suspended) {
  if (suspended_ == suspended) return;
  suspended_ = suspended;
  GoTo(total_);  // the finished walk, as without a playback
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
  // Nobody watches a picture off screen.
  stop();
  PlayButton->setText(QStringLiteral("Воспроизвести"));
  QWidget::hideEvent(event);
}

void PlaybackBar::showStep(int step, bool played) {
  const int line = played_ ? frame_.appended : -1;
  played_ = played && HasWalk();
  frame_ = HasWalk() ? FrameAt(state_.SearchSteps(), step) : PlaybackFrame{};
  // The end is the finished walk, drawn as it is without a playback.
  canvas_.SetPlaybackFrame(played_ && frame_.step < total_ ? std::optional(frame_) : std::nullopt);
  const int appended = played_ ? frame_.appended : -1;
  if (appended != line) emit AppendedLineShown(appended);
  updateInterface();
}

void PlaybackBar::updateInterface() {
  const bool offered = HasWalk() && !suspended_;
  if (isHidden() == offered) {
    setVisible(offered);
    emit Offered(offered);
  }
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
  SlowerAction->setVisible(HasWalk());
  FasterAction->setVisible(HasWalk());
  SlowerAction->setEnabled(pace_ > 0);
  FasterAction->setEnabled(pace_ + 1 < kPaceCount);
}

}  // namespace eulerpath
