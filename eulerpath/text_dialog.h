// A dialog around one multi-line text field: a label over the field, the field in a fixed-width
// font, a row of two buttons under it, the first the default one. Ctrl+Enter clicks the default
// button from anywhere in the dialog; Return in the field starts a new line and Tab leads on to the
// buttons. The second button or Escape closes it. It is application-modal without a loop of its
// own and deletes itself once closed. «Ввести граф» (GraphDialog) and «Проверить свой ответ»
// (AnswerDialog) are such dialogs; each binds its default button to its own work.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QSize>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace eulerpath {

class TextDialog : public QDialog {
  Q_OBJECT

 public:
  // What the dialog says and how its parts are named, for object names and screen readers.
  struct Words {
    QString name;      // the dialog's object name
    QString title;     // the window title
    QString label;     // the text over the field
    QString textName;  // the field's object name
    QString textAccessibleName;
    QString textDescription;  // for screen readers: what goes in, and the keys
    QString actText;          // the default button
    QString actName;
    QDialogButtonBox::ButtonRole actRole;
    QString closeText;  // the button that closes the dialog
    QString closeName;
    QSize size;
  };

  QLabel* Label = nullptr;
  QPlainTextEdit* Text = nullptr;

 protected:
  // Opens over `parent`, the field holding `text` and having the keyboard.
  TextDialog(const Words& words, const QString& text, QWidget& parent);

  // Puts `widget` between the field and the buttons, on screen and in the Tab order.
  void addBelowText(QWidget* widget);

  QPushButton* actButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;

 private:
  QVBoxLayout* layout_ = nullptr;
};

}  // namespace eulerpath
