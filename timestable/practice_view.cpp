// PracticeView: the round on screen: the answer field over the cell asked, the cells' colours and
// words, the label and the count under the size list, and the window's room for them.
#include "timestable/practice_view.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>
#include <QVBoxLayout>
#include <chrono>
#include <random>

#include "platform/core/conversions.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/string_grid_view.h"
#include "platform/qt/window_placement.h"
#include "platform/qt/zoom.h"
#include "timestable/answer_accessible.h"
#include "timestable/core/cell_sentence.h"
#include "timestable/core/table_operations.h"

namespace timestable {

namespace {

// The window as designed (at 100 %): the room for a round goes under it.
constexpr int kWidth = 297;
constexpr int kHeight = 323;

const QColor kAskedColour(0xff, 0xeb, 0x9c);  // the cell asked and its mirror
const QColor kRightColour(0xc6, 0xef, 0xce);
const QColor kWrongColour(0xff, 0xc7, 0xce);

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

AnswerField::AnswerField(QWidget* parent) : QLineEdit(parent), pause_(new QTimer(this)) {
  setObjectName(QStringLiteral("PracticeAnswer"));
  setFrame(false);
  setAlignment(Qt::AlignCenter);
  setMaxLength(3);
  setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
  setAcceptDrops(false);
  MakeAnswerAccessible(*this);
  pause_->setSingleShot(true);
  pause_->setInterval(kPauseMs);
  connect(pause_, &QTimer::timeout, this, [this] {
    if (!text().isEmpty()) emit Answered(text());
  });
}

void AnswerField::Clear() {
  pause_->stop();
  setText(QString());
}

void AnswerField::SetFromOutside(const QString& text, bool whole) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{0,3}$"));
  if (!digits.match(text).hasMatch()) {
    pause_->stop();
    emit Answered(text);
    return;
  }
  setText(text);
  if (!whole) {
    pause_->start();
    return;
  }
  pause_->stop();
  if (!text.isEmpty()) emit Answered(text);
}

bool AnswerField::event(QEvent* event) {
  // Tab answers, before Qt takes it for a move of the focus.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab && !(key->modifiers() & ~Qt::KeypadModifier)) {
      pause_->stop();
      emit Answered(text());
      return true;
    }
  }
  return QLineEdit::event(event);
}

void AnswerField::keyPressEvent(QKeyEvent* event) {
  pause_->stop();  // the keyboard took over: Enter answers
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit Answered(text());
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void AnswerField::contextMenuEvent(QContextMenuEvent* event) {
  // The grid's menu, as on any other cell: the field stands for the cell it covers.
  if (!menuOwner_) return;
  QContextMenuEvent forwarded(event->reason(), menuOwner_->mapFromGlobal(event->globalPos()),
                              event->globalPos(), event->modifiers());
  QCoreApplication::sendEvent(menuOwner_, &forwarded);
}

PracticeView::PracticeView(QWidget& form, platform::qt::StringGridView& grid,
                           TableOperations& operations, platform::qt::Dispatcher& dispatcher)
    : QObject(&form), form_(form), grid_(grid), operations_(operations), dispatcher_(dispatcher) {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  random_ = [engine](int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(*engine);
  };
  clock_ = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };

  // A control of the window itself, over the cell asked, so that screen readers find it in the
  // window as any other control (a grid's cells hold no controls for them).
  Answer = new AnswerField(&form);
  Answer->SetMenuOwner(grid.viewport());
  Answer->hide();

  Panel = new QWidget(&form);
  Panel->setObjectName(QStringLiteral("PracticePanel"));
  Panel->setGeometry(0, kHeight, kWidth, 0);
  Panel->hide();
  auto* column = new QVBoxLayout(Panel);
  column->setContentsMargins(2, 0, 8, 4);
  column->setSpacing(2);
  const auto addLabel = [&](QLabel*& label, const char* name) {
    label = new QLabel(Panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    column->addWidget(label);
  };
  addLabel(Question, "PracticeQuestion");
  Question->setWordWrap(false);
  Question->setAlignment(Qt::AlignCenter);
  Question->setTextFormat(Qt::PlainText);
  addLabel(Feedback, "PracticeFeedback");
  addLabel(Count, "PracticeCount");
  addLabel(Mistakes, "PracticeMistakes");
  AgainButton = new QPushButton(QStringLiteral("Ещё раз — только ошибки"), Panel);
  AgainButton->setObjectName(QStringLiteral("PracticeAgain"));
  column->addWidget(AgainButton, 0, Qt::AlignLeft);

  dispatcher_.Bind(Answer, &AnswerField::Answered, this,
                   [this](const QString& text) { answer(text); });
  dispatcher_.Bind(AgainButton, &QPushButton::clicked, this, [this] { StartOnMistakes(); });
  // After every window took the step: the room for the round, and the field over its cell.
  connect(&platform::qt::Zoom::Program(), &platform::qt::Zoom::Changed, this, [this] {
    if (Running()) layout();
  });
}

PracticeView::~PracticeView() = default;

void PracticeView::SetSources(RandomIndex random, MillisecondClock clock) {
  random_ = std::move(random);
  clock_ = std::move(clock);
}

void PracticeView::Start(PracticeSet set) {
  if (Running()) End(false);
  operations_.ComboBox1Change();
  const std::vector<Factors> pairs = PracticePairs(grid_.grid().ColCount() - 1, set);
  set_ = set;
  if (!pairs.empty()) startOn(pairs);
}

void PracticeView::StartOnMistakes() {
  if (!Running()) return;
  const std::vector<Factors> mistakes = round_->Hard();
  End(false);
  operations_.ComboBox1Change();
  set_ = PracticeSet::Every;
  if (!mistakes.empty()) startOn(mistakes);
}

void PracticeView::startOn(const std::vector<Factors>& pairs) {
  round_ = std::make_unique<PracticeRound>(pairs, random_, clock_);
  platform::TStringGrid& grid = grid_.grid();
  for (const Factors& f : pairs) {
    grid.Cells(f.ACol, f.ARow) = "";
    grid.Cells(f.ARow, f.ACol) = "";
  }
  Mistakes->hide();
  AgainButton->hide();
  Question->show();
  Panel->show();
  grid_.setFocusProxy(Answer);
  showQuestion();
  emit RunningChanged();
}

void PracticeView::End(bool rebuild) {
  if (Running()) {
    const bool focused = Answer->hasFocus() || AgainButton->hasFocus();
    grid_.setFocusProxy(nullptr);
    if (focused) grid_.setFocus();
    Answer->hide();
    Answer->Clear();
    round_.reset();
    Panel->hide();
    Mistakes->hide();
    AgainButton->hide();
    layout();
    grid_.refreshCells();
  }
  if (rebuild) operations_.ComboBox1Change();
  emit RunningChanged();
}

bool PracticeView::MayBecomeCurrent(int ACol, int ARow) const {
  return Asking() && round_->Current() == Factors{ACol, ARow};
}

QString PracticeView::Description(int ACol, int ARow) const {
  // A finished round leaves the table as it is without one.
  switch (Asking() ? round_->Mark(ACol, ARow) : CellMark::NotAsked) {
    case CellMark::NotAsked:
      return Q(CellSentence(grid_.grid(), ACol, ARow));
    case CellMark::Right:
      return Q(ProductSentence(ACol, ARow, false));
    default:
      return Q(ColumnLetter(ACol) + " × " + RowLetter(ARow));
  }
}

QColor PracticeView::Background(int ACol, int ARow) const {
  switch (Asking() ? round_->Mark(ACol, ARow) : CellMark::NotAsked) {
    case CellMark::Current:
      return kAskedColour;
    case CellMark::Right:
      return kRightColour;
    case CellMark::Wrong:
      return kWrongColour;
    default:
      return {};
  }
}

void PracticeView::answer(const QString& text) {
  if (!Running() || round_->Finished()) return;
  const Factors asked = round_->Current();
  switch (round_->Answer(text.trimmed().toStdString())) {
    case PracticeRound::Verdict::Right: {
      const std::string product = platform::IntToStr(asked.Product());
      grid_.grid().Cells(asked.ACol, asked.ARow) = product;
      grid_.grid().Cells(asked.ARow, asked.ACol) = product;
      showQuestion();
      break;
    }
    case PracticeRound::Verdict::AskedLater:
      showQuestion();
      break;
    case PracticeRound::Verdict::TryAgain:
    case PracticeRound::Verdict::NotANumber: {
      QPalette colours = Answer->palette();
      colours.setColor(QPalette::Base, round_->CurrentTriedWrong() ? kWrongColour : kAskedColour);
      Answer->setPalette(colours);
      Answer->selectAll();
      showTexts();
      break;
    }
  }
  grid_.refreshCells();
}

void PracticeView::showQuestion() {
  if (round_->Finished()) {
    showSummary();
    return;
  }
  const Factors f = round_->Current();
  grid_.grid().SelectCell(f.ACol, f.ARow);
  Answer->Clear();
  QPalette colours = Answer->palette();
  colours.setColor(QPalette::Base, kAskedColour);
  colours.setColor(QPalette::Text, Qt::black);
  Answer->setPalette(colours);
  Answer->setAccessibleName(QStringLiteral("Ответ: ") + Q(ColumnLetter(f.ACol)) +
                            QStringLiteral(" × ") + Q(RowLetter(f.ARow)));
  Answer->setToolTip(Description(f.ACol, f.ARow));
  Answer->show();
  showTexts();
  layout();
  Answer->setFocus();
  // The grid made the cell asked current and told screen readers of it as the focus (the field
  // stands in for the grid): the keys go to the field, so they hear of it last, with its question.
  if (Answer->hasFocus() && QAccessible::isActive()) {
    QAccessibleEvent focus(Answer, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

void PracticeView::showSummary() {
  const bool again = !round_->Hard().empty();
  grid_.setFocusProxy(nullptr);
  AgainButton->setText(round_->Slow().empty() ? QStringLiteral("Ещё раз — только ошибки")
                                              : QStringLiteral("Ещё раз — ошибки и долгие"));
  if (again) {
    AgainButton->show();
    AgainButton->setFocus();
  } else {
    grid_.setFocus();
  }
  Answer->hide();
  Question->hide();
  Question->clear();
  Feedback->setText(Q(round_->SummaryLine()));
  Count->setText(Q(round_->FirstTimeLine()));
  QStringList lines;
  for (const std::string& line : {round_->MistakesLine(), round_->SlowLine()})
    if (!line.empty()) lines << Q(line);
  Mistakes->setText(lines.join(QLatin1Char('\n')));
  Mistakes->setVisible(again);
  // The table is the table again: its colours go, and its cells read as without a round.
  grid_.refreshCells();
  layout();
  emit RunningChanged();
}

void PracticeView::showTexts() {
  // The question in numbers, twice the grid's letter: no letters to work out.
  QFont large = Question->font();
  large.setPixelSize(2 * QFontInfo(grid_.font()).pixelSize());
  large.setBold(true);
  Question->setFont(large);
  Question->setText(Q(round_->QuestionLine()));
  Question->setAccessibleName(Question->text());
  Feedback->setText(Q(round_->Feedback()));
  Count->setText(Q(round_->CountLine()));
  Answer->setAccessibleDescription(Feedback->text());
}

void PracticeView::layout() {
  const platform::qt::Zoom& zoom = platform::qt::Zoom::Program();
  const int width = zoom.Scaled(kWidth);
  const int height = zoom.Scaled(kHeight);
  int room = 0;
  if (Running()) {
    room = Panel->heightForWidth(width);
    if (room < 0) room = Panel->sizeHint().height();
    Panel->setGeometry(0, height, width, room);
    if (!round_->Finished()) {
      const Factors f = round_->Current();
      const QRect cell = grid_.visualRect(grid_.model()->index(f.ARow, f.ACol));
      Answer->setGeometry(QRect(grid_.viewport()->mapTo(&form_, cell.topLeft()), cell.size())
                              .adjusted(2, 2, -2, -2));
      Answer->raise();
    }
  }
  if (form_.size() != QSize(width, height + room)) {
    form_.setFixedSize(width, height + room);
    if (form_.isVisible()) platform::qt::KeepOnScreen(form_);
  }
  // The room counts in whether the window fits its screen at this step and the next: where it
  // would not, the zoom steps down, which lays the round out again.
  const int percent = zoom.Percent();
  platform::qt::Zoom::Program().SetExtraRoom(form_, QSize(0, (room * 100 + percent - 1) / percent));
}

}  // namespace timestable
