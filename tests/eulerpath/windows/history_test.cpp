// Undo and redo of the matrix, worked like a user: every change (a click, a count picked, the reset
// when the input window is shown anew, a drag in the picture) is one step; Ctrl+Z brings back the
// count and the matrix together with Solve off, Ctrl+Y and Ctrl+Shift+Z go forward again, and the
// grid's and the picture's context menus offer the same, enabled while there is something to do.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "eulerpath/picture/picture_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using testing_support::MatrixText;

using Change = std::function<void(ProgramUnderTest&)>;
Q_DECLARE_METATYPE(Change)

class HistoryTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void init();

  void eachChangeIsUndoneAndRedone_data();
  void eachChangeIsUndoneAndRedone();
  void theActionsFollowTheHistory();
  void thePictureUndoesToo();

 private:
  // The count shown and the matrix, as "3: 010/101/010".
  QString shown() {
    const int n = program_->form2.ComboBox1->currentText().toInt();
    return QString::number(n) + QStringLiteral(": ") + MatrixText(*program_->form2.StringGrid1);
  }
};

void HistoryTest::init() {
  ProgramTest::init();
  program_->openInputWindow();
  // The path 1-2-3, checked: Solve is on.
  program_->enterGraph(3, {{1, 2}, {2, 3}});
  QTest::mouseClick(program_->form2.Button2, Qt::LeftButton);
  QVERIFY(program_->form2.Button3->isEnabled());
  program_->takeBoxes();
}

void HistoryTest::eachChangeIsUndoneAndRedone_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<QString>("after");

  QTest::newRow("a click on a cell")
      << Change([](ProgramUnderTest& p) { user::ClickCell(*p.form2.StringGrid1, 3, 1); })
      << "3: 011/101/110";
  QTest::newRow("a count picked") << Change([](ProgramUnderTest& p) {
    user::PickCount(*p.form2.ComboBox1, 5);
  }) << "5: 00000/00000/00000/00000/00000";
  QTest::newRow("the count shown picked again")
      << Change([](ProgramUnderTest& p) { user::PickCount(*p.form2.ComboBox1, 3); })
      << "3: 000/000/000";
  QTest::newRow("Выход, then the input window again") << Change([](ProgramUnderTest& p) {
    QTest::mouseClick(p.form2.Button1, Qt::LeftButton);
    p.openInputWindow();
  }) << "3: 000/000/000";
}

void HistoryTest::eachChangeIsUndoneAndRedone() {
  QFETCH(Change, change);
  QFETCH(QString, after);
  change(*program_);
  QCOMPARE(shown(), after);

  TForm2& form = program_->form2;
  form.StringGrid1->setFocus();
  QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(shown(), QStringLiteral("3: 010/101/010"));
  QVERIFY(!form.Button3->isEnabled());  // as after any change of the matrix
  QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(shown(), after);
  QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&form, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
  QCOMPARE(shown(), after);
  QCOMPARE(program_->takeBoxes(), QStringList());
}

void HistoryTest::theActionsFollowTheHistory() {
  TForm2& form = program_->form2;
  QAction* undo = action(form, "UndoAction");
  QAction* redo = action(form, "RedoAction");
  QVERIFY(undo && redo);
  QVERIFY(form.StringGrid1->actions().contains(undo));  // in the grid's context menu
  QCOMPARE(undo->text(), QStringLiteral("Отменить"));
  QCOMPARE(redo->text(), QStringLiteral("Повторить"));
  QVERIFY(undo->isEnabled());
  QVERIFY(!redo->isEnabled());
  // Back to the start: the count picked and the two edges are three steps.
  for (int i = 0; i < 3; ++i) undo->trigger();
  QCOMPARE(shown(), QStringLiteral("1: 0"));
  QVERIFY(!undo->isEnabled());
  QVERIFY(redo->isEnabled());
  redo->trigger();
  QCOMPARE(shown(), QStringLiteral("3: 000/000/000"));
  // A new change drops what could be redone.
  user::ClickCell(*form.StringGrid1, 2, 3);
  QVERIFY(!redo->isEnabled());
}

void HistoryTest::thePictureUndoesToo() {
  PictureWindow& picture = program_->forms.Picture();
  program_->forms.ShowPicture();
  QVERIFY(QTest::qWaitForWindowExposed(&picture));
  user::ClickCell(*program_->form2.StringGrid1, 3, 1);
  QAction* undo = action(picture, "UndoAction");
  QVERIFY(undo);
  QVERIFY(picture.Canvas->actions().contains(undo));  // in the picture's context menu
  picture.activateWindow();
  picture.Canvas->setFocus();
  QTest::keyClick(&picture, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(shown(), QStringLiteral("3: 010/101/010"));
  QCOMPARE(picture.VerdictText(), QStringLiteral("Граф является Эйлеровым по 2 теореме"));
}

GROUPED_TEST_MAIN(HistoryTest);
#include "history_test.moc"
