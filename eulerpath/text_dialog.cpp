// The text field's dialog: its parts, its layout and its keys.
#include "eulerpath/text_dialog.h"

#include <QFontDatabase>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace eulerpath {

TextDialog::TextDialog(const Words& words, const QString& text, QWidget& parent)
    : QDialog(&parent) {
  setObjectName(words.name);
  setWindowTitle(words.title);
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose);

  Label = new QLabel(words.label, this);
  Label->setObjectName(QStringLiteral("Label"));
  Text = new QPlainTextEdit(text, this);
  Text->setObjectName(words.textName);
  Text->setAccessibleName(words.textAccessibleName);
  Text->setAccessibleDescription(words.textDescription);
  Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Text->setTabChangesFocus(true);  // Tab leads on to the buttons, as in any other field
  Text->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text->selectAll();
  Label->setBuddy(Text);

  auto* buttons = new QDialogButtonBox(this);
  actButton_ = buttons->addButton(words.actText, words.actRole);
  actButton_->setObjectName(words.actName);
  actButton_->setDefault(true);
  closeButton_ = buttons->addButton(words.closeText, QDialogButtonBox::RejectRole);
  closeButton_->setObjectName(words.closeName);

  layout_ = new QVBoxLayout(this);
  layout_->addWidget(Label);
  layout_->addWidget(Text, 1);
  layout_->addWidget(buttons);
  resize(words.size);

  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
  // Return in the field starts a new line; Ctrl+Enter clicks the default button.
  for (const QKeySequence& key :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    connect(new QShortcut(key, this), &QShortcut::activated, actButton_, &QPushButton::click);
  }
  Text->setFocus();
}

void TextDialog::addBelowText(QWidget* widget) {
  layout_->insertWidget(layout_->indexOf(Text) + 1, widget);
  setTabOrder(Text, widget);  // Tab reaches it on the way from the field to the buttons
}

}  // namespace eulerpath
