// PracticeView: «Проверь себя» on the table window, a view of a PracticeRound.
//
// A round starts from a table rebuilt for the size shown, blanks its pairs (the cell and its
// mirror, empty) and makes the cell asked the grid's current cell, with an answer field over it:
// digits and Backspace, Enter or Tab to answer. A screen reader sets the field's text whole,
// through the accessibility interface, and that is an answer at once. Right answers write the
// product into the cell and its mirror; the cells are coloured by what they are of the round, and
// each one not yet answered reads as its letters («D × g»). Under the size list, a live label says
// what the last answer got and a line counts the round, under the question in numbers («7 × 8 = ?»)
// in a letter twice the grid's. At the end they give the time, the count, the mistakes and the slow
// answers, with «Ещё раз — только ошибки»; from then on the grid is the table again (a cell
// selected blanks it and its mirror), and the summary stays under it until a size is chosen,
// Escape or another round. The window grows by that room and shrinks back when the round ends, at
// every zoom. Nothing of a round outlives it.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

#include "timestable/core/practice.h"

class QLabel;
class QPushButton;

namespace platform::qt {
class Dispatcher;
class StringGridView;
}  // namespace platform::qt

namespace timestable {

class TableOperations;

// The answer field: digits only as typed; Enter or Tab hand the text in (Answered). An assistive
// tool reaches it through an accessible interface of its own (answer_accessible.h): a text it sets
// whole is an answer at once; characters it inserts or deletes one by one are answered on Enter
// or after a pause, as a slow typist's; letters it brings are refused, with the round's message.
class AnswerField : public QLineEdit {
  Q_OBJECT

 public:
  // How long the field waits after a character inserted by an assistive tool before answering.
  static constexpr int kPauseMs = 1500;

  explicit AnswerField(QWidget* parent);
  // Sets the text without it counting as an answer.
  void Clear();
  // The widget whose context menu the field opens, at the same point (the grid's viewport).
  void SetMenuOwner(QWidget* owner) { menuOwner_ = owner; }
  // The text `text` from an assistive tool, `whole` when it is set at once rather than edited a
  // character at a time. A text that is not digits only (up to three) is not put in the field: it
  // is handed in as it is, for the round to refuse it with its message.
  void SetFromOutside(const QString& text, bool whole);

 signals:
  void Answered(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QPointer<QWidget> menuOwner_;
  QTimer* pause_ = nullptr;  // runs after a character inserted from outside
};

class PracticeView : public QObject {
  Q_OBJECT

 public:
  // The practice of the table window `form`, whose grid is `grid`; its widgets are made now,
  // hidden, at their designed places under the size list.
  PracticeView(QWidget& form, platform::qt::StringGridView& grid, TableOperations& operations,
               platform::qt::Dispatcher& dispatcher);
  ~PracticeView() override;

  // Whether a round is on the window: asking, or finished with its summary.
  bool Running() const { return round_ != nullptr; }
  // Whether a round asks questions now: the grid's cells are the round's.
  bool Asking() const { return round_ != nullptr && !round_->Finished(); }
  const PracticeRound* Round() const { return round_.get(); }
  // The pairs the round under way was started on; Every for a round on mistakes.
  PracticeSet Set() const { return set_; }

  // A round on the size shown: the table rebuilt, then the pairs of `set` blanked and asked. A
  // round under way ends first. HardOnly below size 6 starts nothing.
  void Start(PracticeSet set);
  // «Ещё раз — только ошибки»: a round on the last round's mistakes and slow answers.
  void StartOnMistakes();
  // Ends the round: the cells unmarked, the room under the list given back; with `rebuild`, the
  // table rebuilt as a size change rebuilds it.
  void End(bool rebuild);

  // Whether the grid may make (ACol, ARow) current while a round runs: only the cell asked.
  bool MayBecomeCurrent(int ACol, int ARow) const;
  // What the cell reads as during a round: its letters until answered right, then its sentence.
  QString Description(int ACol, int ARow) const;
  // The colour of the cell during a round; invalid for the window colour.
  QColor Background(int ACol, int ARow) const;

  // For tests: the random source and clock of the rounds started from now on.
  void SetSources(RandomIndex random, MillisecondClock clock);

  // The widgets, owned by the window; named as here.
  AnswerField* Answer = nullptr;       // "PracticeAnswer"
  QWidget* Panel = nullptr;            // "PracticePanel"
  QLabel* Question = nullptr;          // "PracticeQuestion": «7 × 8 = ?»
  QLabel* Feedback = nullptr;          // "PracticeFeedback"
  QLabel* Count = nullptr;             // "PracticeCount"
  QLabel* Mistakes = nullptr;          // "PracticeMistakes"
  QPushButton* AgainButton = nullptr;  // "PracticeAgain"

 signals:
  // A round started or ended.
  void RunningChanged();

 private:
  void startOn(const std::vector<Factors>& pairs);
  void answer(const QString& text);
  // The cell asked made current, the field over it, empty.
  void showQuestion();
  void showSummary();
  void showTexts();
  // The field over the cell asked and the panel and the window's size, at the current zoom.
  void layout();

  QWidget& form_;
  platform::qt::StringGridView& grid_;
  TableOperations& operations_;
  platform::qt::Dispatcher& dispatcher_;
  RandomIndex random_;
  MillisecondClock clock_;
  std::unique_ptr<PracticeRound> round_;
  std::vector<Factors> lastMistakes_;
  PracticeSet set_ = PracticeSet::Every;
};

}  // namespace timestable
