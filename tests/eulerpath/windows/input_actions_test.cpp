// The enabled flags of the input window's actions, in the input window and in the picture, as the
// history, the input window's place on screen and the graph change: «Рисунок графа» while the input
// window is on screen, «Отменить» and «Повторить» while there is a step to go to, the ways to put
// in or copy out a whole graph always.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "eulerpath/picture/picture_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;

using Situation = std::function<void(ProgramUnderTest&)>;
Q_DECLARE_METATYPE(Situation)

class InputActionsTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void init();

  void theFlagsFollowTheState_data();
  void theFlagsFollowTheState();

 private:
  void verifyEnabled(QWidget& window, const char* name, bool enabled);
};

void InputActionsTest::init() {
  ProgramTest::init();
  program_->openInputWindow();
  picture();  // made now: its actions are told of every change from the start
}

void InputActionsTest::theFlagsFollowTheState_data() {
  QTest::addColumn<Situation>("situation");
  QTest::addColumn<bool>("pictureOn");
  QTest::addColumn<bool>("undoOn");
  QTest::addColumn<bool>("redoOn");

  QTest::newRow("nothing entered") << Situation([](ProgramUnderTest&) {}) << true << false << false;
  QTest::newRow("a cell clicked") << Situation([](ProgramUnderTest& p) {
    p.enterGraph(3, {{2, 1}});
  }) << true << true << false;
  QTest::newRow("the click undone") << Situation([](ProgramUnderTest& p) {
    p.enterGraph(3, {{2, 1}});
    action(p.form2, "UndoAction")->trigger();
  }) << true << true << true;
  QTest::newRow("undone to the start") << Situation([](ProgramUnderTest& p) {
    p.enterGraph(3, {{2, 1}});
    action(p.form2, "UndoAction")->trigger();
    action(p.form2, "UndoAction")->trigger();
  }) << true << false << true;
  QTest::newRow("undone in the picture, redone in the grid") << Situation([](ProgramUnderTest& p) {
    p.enterGraph(3, {{2, 1}});
    action(p.forms.Picture(), "UndoAction")->trigger();
    action(p.form2, "RedoAction")->trigger();
  }) << true << true << false;
  QTest::newRow("the input window left") << Situation([](ProgramUnderTest& p) {
    p.enterGraph(3, {{2, 1}});
    QTest::mouseClick(p.form2.Button1, Qt::LeftButton);
  }) << false << true << false;
  QTest::newRow("left, then back") << Situation([](ProgramUnderTest& p) {
    QTest::mouseClick(p.form2.Button1, Qt::LeftButton);
    p.openInputWindow();
  }) << true << false << false;
}

void InputActionsTest::verifyEnabled(QWidget& window, const char* name, bool enabled) {
  QAction* found = action(window, name);
  QVERIFY2(found, name);
  QVERIFY2(found->isEnabled() == enabled,
           qPrintable(window.objectName() + QLatin1Char(' ') + QLatin1String(name)));
}

void InputActionsTest::theFlagsFollowTheState() {
  QFETCH(Situation, situation);
  QFETCH(bool, pictureOn);
  QFETCH(bool, undoOn);
  QFETCH(bool, redoOn);
  situation(*program_);
  verifyEnabled(input(), "PictureAction", pictureOn);
  verifyEnabled(answer(), "PictureAction", pictureOn);
  for (QWidget* window : {static_cast<QWidget*>(&input()), static_cast<QWidget*>(&picture())}) {
    verifyEnabled(*window, "UndoAction", undoOn);
    verifyEnabled(*window, "RedoAction", redoOn);
    for (const char* name : {"EnterGraphAction", "PasteGraphAction", "CopyGraphAction"})
      verifyEnabled(*window, name, true);
    for (const char* name : {"ExamplesMenu", "RandomMenu"}) {
      const auto* menu = window->findChild<QMenu*>(QString::fromLatin1(name));
      QVERIFY2(menu && menu->menuAction()->isEnabled(), name);
    }
  }
}

GROUPED_TEST_MAIN(InputActionsTest);
#include "input_actions_test.moc"
