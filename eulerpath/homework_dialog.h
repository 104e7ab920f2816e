// «Проверить домашнее задание»: the code of the variant from the worksheet and the pupil's
// answers, a line a task («1: 1 2 3 1», «2. 1-2, 2-3, 3-1», «3: нет»), graded against the tasks
// the code makes again (eulerpath/core/homework.h). A teacher checks a pile of papers the same
// way, one after another.
//
// «Проверить» (or Ctrl+Enter) writes «Верно k из n» and a line a task under the fields; a code
// typed wrong raises the error box and grades nothing. Nothing in the input window changes.
// «Закрыть» or Escape closes it; it deletes itself once closed.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class HomeworkDialog : public QDialog {
  Q_OBJECT

 public:
  HomeworkDialog(platform::qt::Dispatcher& dispatcher, QWidget& parent);

  // Grades the answers in the field under the code in the field.
  void Check();

  QLineEdit* Code = nullptr;           // «Код варианта:»
  QPlainTextEdit* Answers = nullptr;   // «Ответы:»
  QLabel* Result = nullptr;            // the grade, empty until checked
  QPushButton* CheckButton = nullptr;  // «Проверить»
  QPushButton* CloseButton = nullptr;
};

}  // namespace eulerpath
