// The eulerpath windows as tests drive them: made as the program makes them, boxes recorded.
#include "tests/support/program_under_test.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "eulerpath/program.h"
#include "platform/qt/application.h"
#include "platform/qt/deferred_setup.h"
#include "platform/qt/string_grid_view.h"

namespace eulerpath::testing {

ProgramUnderTest::ProgramUnderTest() {
  // The input window's controls at once, for the tests that look at them before it is shown (the
  // program makes them at its first show).
  platform::qt::FinishSetUp(form2);
  // Set before the main window is shown, so that its first close already counts.
  platform::qt::EndProgramWithMainWindow(form1);
  form1.show();
  if (!QTest::qWaitForWindowExposed(&form1)) qWarning("the main window was not exposed");
}

void ProgramUnderTest::openInputWindow() {
  user::ChooseMenu(form1, form1.N3, form1.N4);
  // The retry runs the event loop until the window appears. On failure the macro returns from this
  // function only, and the caller carries on with the failure recorded.
  QTRY_VERIFY(form2.isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&form2));
}

void ProgramUnderTest::enterGraph(int count, const QList<QPoint>& clicks) {
  user::PickCount(*form2.ComboBox1, count);
  for (const QPoint& cell : clicks) user::ClickCell(*form2.StringGrid1, cell.x(), cell.y());
  takeBoxes();
}

void ProgramUnderTest::checkAndSolve() {
  user::Click(*form2.Button2);
  user::Click(*form2.Button3);
}

void ProgramUnderTest::solveGraph(int count, const QString& edges) {
  QList<QPoint> clicks;
  for (const QString& edge : edges.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QStringList ends = edge.split(QLatin1Char('-'));
    // An edge "a-b" becomes the cell in column b, row a: "1-3" gives QPoint(3, 1). Repeated spaces
    // are skipped by the outer split, but each edge must contain a dash, because `ends[1]` is read
    // unchecked.
    clicks << QPoint(ends[1].toInt(), ends[0].toInt());
  }
  enterGraph(count, clicks);
  checkAndSolve();
  QTRY_VERIFY(form4.isVisible());
  // enterGraph has already dropped the boxes of the entry; this drops those of the check and the
  // solving, so the caller's next takeBoxes starts empty.
  takeBoxes();
}

QStringList ProgramUnderTest::takeBoxes() {
  QStringList texts;
  for (const auto& box : boxes.shown) {
    const QString text = QString::fromStdString(box.text);
    texts << (box.kind == testing_support::ShownBox::kError ? "error: " + text : text);
  }
  // Emptying the recorder makes the next call start from here; enterGraph and solveGraph call
  // takeBoxes for this effect alone.
  boxes.shown.clear();
  return texts;
}

QWidget& ProgramUnderTest::window(const QString& name) {
  for (QWidget* w : {static_cast<QWidget*>(&form1), static_cast<QWidget*>(&form2),
                     static_cast<QWidget*>(&form3), static_cast<QWidget*>(&form4)}) {
    if (w->objectName() == name) return *w;
  }
  // qFatal does not return, so an unknown name ends the test process instead of reaching the end
  // of a function that owes a reference.
  qFatal("no window %s", qPrintable(name));
}

void PrepareTestApplication() { PrepareApplication(*qApp); }

namespace user {

namespace {

// Qt gives a line edit's context menu this object name. Hidden menus are passed over, so null
// means that none is open, and EditMenu uses that to wait both for the opening and for the
// closing.
QMenu* ShownEditMenu() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("qt_edit_menu") && widget->isVisible())
      return qobject_cast<QMenu*>(widget);
  }
  return nullptr;
}

}  // namespace

void ChooseMenu(TForm1& form, QAction* menu, QAction* item) {
  QMenuBar& bar = *form.MainMenu1;
  ClickAt(bar, bar.actionGeometry(menu).center());
  if (!item) return;
  QMenu& popup = *menu->menu();
  // The popup is a window of its own, and a click sent before it is exposed could be lost.
  QVERIFY(QTest::qWaitForWindowExposed(&popup));
  ClickAt(popup, popup.actionGeometry(item).center());
}

// List rows start at 0 and counts at 1: count 3 is row 2.
void PickCount(QComboBox& box, int count) { PickFromList(box, count - 1); }

void EditMenu(QComboBox& box, const char* action) {
  // The captions the programs show, in Russian whatever the locale.
  static const QHash<QString, QString> captions{
      {QStringLiteral("Select All"), QStringLiteral("Выделить всё")},
      {QStringLiteral("Paste"), QStringLiteral("Вставить")},
      {QStringLiteral("Cut"), QStringLiteral("Вырезать")},
      {QStringLiteral("Delete"), QStringLiteral("Удалить")}};
  const QString caption = captions.value(QString::fromLatin1(action));
  // An `action` outside the table looks up as an empty caption and fails here under its own name,
  // before any menu is opened.
  QVERIFY2(!caption.isEmpty(), action);
  QLineEdit& edit = *box.lineEdit();
  ClickAt(edit, edit.rect().center(), Qt::RightButton);
  QMenu* menu = nullptr;
  // The assignment is evaluated again at each retry, so `menu` ends up holding the menu that was
  // found.
  QTRY_VERIFY((menu = ShownEditMenu()) != nullptr);
  QAction* chosen = nullptr;
  for (QAction* item : menu->actions()) {
    // The item's text can carry a mnemonic mark and, after a tab, its shortcut:
    // "&Вставить\tCtrl+V" is compared as "Вставить".
    if (item->text().remove('&').section('\t', 0, 0) == caption) chosen = item;
  }
  // A disabled item would ignore the click, so it is reported here rather than as a menu that
  // never closes.
  QVERIFY2(chosen && chosen->isEnabled(), qPrintable(caption));
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                    menu->actionGeometry(chosen).center());
  // Waiting for the close keeps a following call from finding this same menu.
  QTRY_VERIFY(!ShownEditMenu());
}

}  // namespace user

QStringList Lines(const QPlainTextEdit& memo) {
  const QString text = memo.toPlainText();
  // Splitting an empty text would give one empty line, not none.
  return text.isEmpty() ? QStringList() : text.split('\n');
}

bool EndsTheProgram(const std::function<void()>& inside, int seconds) {
  bool timedOut = false;
  QTimer guard;
  guard.setSingleShot(true);
  // The guard stops the loop with status 1, so a program that never ends fails the test instead of
  // hanging it. The captured locals stay valid because exec returns before they go.
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  guard.start(seconds * 1000);
  // A zero timer fires only once the loop runs. Called directly, `inside` could ask for the exit
  // before exec started, and that request would have no effect.
  QTimer::singleShot(0, inside);
  const int code = QApplication::exec();
  return code == 0 && !timedOut;
}

}  // namespace eulerpath::testing
