// «Проверить свой ответ…»: the answer's field, its check and the verdict under it.
#include "eulerpath/answer_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QVBoxLayout>

#include "eulerpath/core/answer_check.h"
#include "eulerpath/core/graph.h"
#include "platform/core/conversions.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

AnswerDialog::AnswerDialog(platform::qt::Dispatcher& dispatcher, const InputState& state,
                           QWidget& parent)
    : QDialog(&parent), state_(state) {
  setObjectName(QStringLiteral("AnswerDialog"));
  setWindowTitle(QStringLiteral("Проверить свой ответ"));
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose);

  Label = new QLabel(QStringLiteral("Рёбра пути по строкам, как в ответе программы (1-3, 3-2, …),\n"
                                    "или вершины пути по порядку: 1 2 3 1 или 1 → 2 → 3 → 1."),
                     this);
  Label->setObjectName(QStringLiteral("Label"));
  Text = new QPlainTextEdit(this);
  Text->setObjectName(QStringLiteral("AnswerText"));
  Text->setAccessibleName(QStringLiteral("Ответ"));
  Text->setAccessibleDescription(QStringLiteral(
      "Рёбра по строкам или вершины пути. Ctrl+Enter проверяет ответ, Escape закрывает."));
  Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Text->setTabChangesFocus(true);
  Text->setLineWrapMode(QPlainTextEdit::NoWrap);
  Label->setBuddy(Text);
  Result = new QLabel(this);
  Result->setObjectName(QStringLiteral("Result"));
  Result->setWordWrap(true);
  Result->setTextFormat(Qt::PlainText);
  Result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Result->setFocusPolicy(Qt::TabFocus);  // a screen reader reads it on the way to the buttons

  auto* buttons = new QDialogButtonBox(this);
  CheckButton = buttons->addButton(QStringLiteral("Проверить"), QDialogButtonBox::ActionRole);
  CheckButton->setObjectName(QStringLiteral("CheckButton"));
  CheckButton->setDefault(true);
  CloseButton = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label);
  layout->addWidget(Text, 1);
  layout->addWidget(Result);
  layout->addWidget(buttons);
  resize(460, 340);

  dispatcher.Bind(CheckButton, &QPushButton::clicked, this, [this] { Check(); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  for (const QKeySequence& key :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    connect(new QShortcut(key, this), &QShortcut::activated, CheckButton, &QPushButton::click);
  }
  Text->setFocus();
}

void AnswerDialog::Check() {
  const AnswerCheck check =
      CheckAnswer(GraphOfGrid(state_.Matrix()), Text->toPlainText().toStdString());
  Result->clear();
  Result->setAccessibleName(QString());
  if (check.textError) throw platform::Error(check.message);
  const QString verdict = QString::fromStdString(check.message);
  Result->setText(verdict);
  Result->setAccessibleName(verdict);
  if (check.line > 0) {
    // The wrong line selected, where the student looks next.
    const QTextBlock block = Text->document()->findBlockByNumber(check.line - 1);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Text->setTextCursor(cursor);
  }
}

}  // namespace eulerpath
