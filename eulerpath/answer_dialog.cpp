// «Проверить свой ответ…»: the answer's field, its check and the verdict under it.
#include "eulerpath/answer_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "eulerpath/core/answer_check.h"
#include "eulerpath/core/graph.h"
#include "platform/core/conversions.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

namespace {

TextDialog::Words AnswerWords() {
  // ActionRole makes the check button neither accept nor reject in the button box, so a check need
  // not end the dialog and the student can correct the text and try again.
  return {
      .name = QStringLiteral("AnswerDialog"),
      .title = QStringLiteral("Проверить свой ответ"),
      .label = QStringLiteral("Рёбра пути по строкам, как в ответе программы (1-3, 3-2, …),\n"
                              "или вершины пути по порядку: 1 2 3 1 или 1 → 2 → 3 → 1."),
      .textName = QStringLiteral("AnswerText"),
      .textAccessibleName = QStringLiteral("Ответ"),
      .textDescription = QStringLiteral(
          "Рёбра по строкам или вершины пути. Ctrl+Enter проверяет ответ, Escape закрывает."),
      .actText = QStringLiteral("Проверить"),
      .actName = QStringLiteral("CheckButton"),
      .actRole = QDialogButtonBox::ActionRole,
      .closeText = QStringLiteral("Закрыть"),
      .closeName = QStringLiteral("CloseButton"),
      .size = QSize(460, 340),
  };
}

}  // namespace

AnswerDialog::AnswerDialog(platform::qt::Dispatcher& dispatcher, const InputState& state,
                           QWidget& parent)
    : TextDialog(AnswerWords(), QString(), parent), state_(state) {
  // The buttons are made by TextDialog; these members are second names for them, set before the
  // binding below uses CheckButton.
  CheckButton = actButton_;
  CloseButton = closeButton_;
  Result = new QLabel(this);
  Result->setObjectName(QStringLiteral("Result"));
  Result->setWordWrap(true);
  // Plain text keeps Qt from reading anything in a message as markup.
  Result->setTextFormat(Qt::PlainText);
  Result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Result->setFocusPolicy(Qt::TabFocus);  // a screen reader reads it on the way to the buttons
  addBelowText(Result);
  dispatcher.Bind(CheckButton, &QPushButton::clicked, this, [this] { Check(); });
}

void AnswerDialog::Check() {
  // The graph is built from the matrix at every check, so edits made since the dialog opened
  // count.
  const AnswerCheck check =
      CheckAnswer(GraphOfGrid(state_.Matrix()), Text->toPlainText().toStdString());
  // Emptied before the throw below, so that an earlier verdict does not remain under a text that
  // could not be read as an answer.
  Result->clear();
  Result->setAccessibleName(QString());
  if (check.textError) throw platform::Error(check.message);
  const QString verdict = QString::fromStdString(check.message);
  Result->setText(verdict);
  // Set along with the text, so a screen reader announces the current verdict and not an older
  // one.
  Result->setAccessibleName(verdict);
  if (check.line > 0) {
    // The wrong line selected, where the student looks next.
    const QTextBlock block = Text->document()->findBlockByNumber(check.line - 1);
    QTextCursor cursor(block);
    // The cursor starts at the beginning of the block; KeepAnchor holds that end while the other
    // moves, which selects the line without its line break.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Text->setTextCursor(cursor);
  }
}

}  // namespace eulerpath
