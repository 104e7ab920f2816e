// «Проверить домашнее задание…»: the code's and the answers' fields, the grade under them.
#include "eulerpath/homework_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "eulerpath/core/homework.h"
#include "platform/core/conversions.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

// Builds the form and wires its actions. A click on the check button and both Ctrl+Enter shortcuts
// end in Check(), which grades the text of the two fields and either fills Result or throws when
// the grade was refused.
HomeworkDialog::HomeworkDialog(platform::qt::Dispatcher& dispatcher, QWidget& parent)
    : QDialog(&parent) {
  setObjectName(QStringLiteral("HomeworkDialog"));
  setWindowTitle(QStringLiteral("Проверить домашнее задание"));
  // Closing deletes the dialog, so it has to be created with new, and a pointer to it must not be
  // used after the close.
  setAttribute(Qt::WA_DeleteOnClose);

  Code = new QLineEdit(this);
  Code->setObjectName(QStringLiteral("Code"));
  Code->setPlaceholderText(QStringLiteral("K7M2-Q9TX"));
  Code->setToolTip(QStringLiteral("Код варианта напечатан на листе заданий, под заголовком"));
  Answers = new QPlainTextEdit(this);
  Answers->setObjectName(QStringLiteral("Answers"));
  Answers->setAccessibleDescription(
      QStringLiteral("Строка на задание: номер, двоеточие и путь, или «нет». Ctrl+Enter "
                     "проверяет, Escape закрывает."));
  Answers->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Tab moves on to the next widget instead of being typed, so the keyboard can leave this field.
  Answers->setTabChangesFocus(true);
  Answers->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* hint = new QLabel(
      QStringLiteral("Строка на задание, как на листе: «1: 1 2 3 1», «2. 1-2, 2-3, 3-1»,\n"
                     "а если нет ни цикла, ни пути — «3: нет»."),
      this);
  Result = new QLabel(this);
  Result->setObjectName(QStringLiteral("Result"));
  Result->setWordWrap(true);
  // Left to guess the format, QLabel could take a text with angle brackets for markup.
  Result->setTextFormat(Qt::PlainText);
  Result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Result->setFocusPolicy(Qt::TabFocus);  // a screen reader reads it on the way to the buttons

  auto* buttons = new QDialogButtonBox(this);
  CheckButton = buttons->addButton(QStringLiteral("Проверить"), QDialogButtonBox::ActionRole);
  CheckButton->setObjectName(QStringLiteral("CheckButton"));
  CheckButton->setDefault(true);
  CloseButton = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Код варианта:"), Code);
  form->addRow(QStringLiteral("Ответы:"), Answers);
  // The labels name their fields for screen readers.
  for (QWidget* field : {static_cast<QWidget*>(Code), static_cast<QWidget*>(Answers)}) {
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(field))) label->setBuddy(field);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form, 1);
  layout->addWidget(hint);
  layout->addWidget(Result);
  layout->addWidget(buttons);
  resize(520, 460);

  // Bound through the dispatcher, unlike the close button, because Check() can throw and an
  // exception must not escape into Qt's event loop.
  dispatcher.Bind(CheckButton, &QPushButton::clicked, this, [this] { Check(); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut.
  for (const QKeySequence& key :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    // Clicks the button rather than calling Check(), so that a throw takes the same way through
    // the dispatcher.
    connect(new QShortcut(key, this), &QShortcut::activated, CheckButton, &QPushButton::click);
  }
  Code->setFocus();
}

void HomeworkDialog::Check() {
  const HomeworkGrade grade =
      GradeHomework(Code->text().toStdString(), Answers->toPlainText().toStdString());
  // Emptied before the outcome is looked at: when the throw below ends the call, no grade from an
  // earlier check stays on show.
  Result->clear();
  Result->setAccessibleName(QString());
  if (!grade.graded) {
    // The code, where the teacher looks next.
    Code->setFocus();
    // With the old code selected, typing replaces it.
    Code->selectAll();
    throw platform::Error(grade.codeError);
  }
  const QString text = QString::fromStdString(grade.Text());
  Result->setText(text);
  Result->setAccessibleName(text);
}

}  // namespace eulerpath
