/*
 * Drives the program's windows with synthetic mouse input and reads back what they show.
 * Constructing the fixture shows the main window and waits for its exposure, so that later clicks
 * have a native window to land on. The helpers in `user` translate a widget, cell or menu position
 * into window coordinates and send the event there, waiting for popups to appear before clicking
 * in them. Boxes gather in the shared recorder until they are taken, and the event loop can be run
 * under a time limit.
 */
#include "tests/eulerpath/windows/program_under_test.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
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
#include "platform/qt/string_grid_view.h"

namespace eulerpath::testing {

ProgramUnderTest::ProgramUnderTest() {
  platform::qt::EndProgramWithMainWindow(form1);
  form1.show();
  if (!QTest::qWaitForWindowExposed(&form1)) qWarning("the main window was not exposed");
}

// Reading empties the recorder, so a second call with no new box in between returns an empty list.
QStringList ProgramUnderTest::takeBoxes() {
  QStringList texts;
  for (const auto& box : boxes.shown) {
    const QString text = QString::fromStdString(box.text);
    texts << (box.kind == testing_support::ShownBox::kError ? "error: " + text : text);
  }
  boxes.shown.clear();
  return texts;
}

void PrepareTestApplication() { PrepareApplication(*qApp); }

namespace user {

namespace {

// Mouse input goes through the window, as the window system delivers it, so that Qt makes double
// clicks and context menus of it.
void ClickInWindow(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  // `at` is in the widget's own coordinates, while the event needs those of the top-level window
  // that owns the native handle.
  QWidget* window = widget.window();
  QTest::mouseClick(window->windowHandle(), button, {}, widget.mapTo(window, at));
}

// The model takes the row first, the reverse of this function's order. The point is in viewport
// coordinates, so callers map it from the viewport and not from the grid.
QPoint CellCentre(const platform::qt::StringGridView& grid, int col, int row) {
  return grid.visualRect(grid.model()->index(row, col)).center();
}

QMenu* ShownEditMenu() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("qt_edit_menu") && widget->isVisible())
      return qobject_cast<QMenu*>(widget);
  }
  return nullptr;
}

}  // namespace

// A failed QVERIFY returns from this helper only; the calling test runs on with the failure
// recorded.
void ChooseMenu(TForm1& form, QAction* menu, QAction* item) {
  QMenuBar& bar = *form.MainMenu1;
  ClickInWindow(bar, bar.actionGeometry(menu).center());
  if (!item) return;
  QMenu& popup = *menu->menu();
  QVERIFY(QTest::qWaitForWindowExposed(&popup));
  QTest::mouseClick(popup.windowHandle(), Qt::LeftButton, {}, popup.actionGeometry(item).center());
}

void Click(QAbstractButton& button) { ClickInWindow(button, button.rect().center()); }

void ClickCell(platform::qt::StringGridView& grid, int col, int row) {
  ClickInWindow(*grid.viewport(), CellCentre(grid, col, row));
}

void DoubleClickCell(platform::qt::StringGridView& grid, int col, int row) {
  QWidget* window = grid.window();
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                     grid.viewport()->mapTo(window, CellCentre(grid, col, row)));
}

void PickCount(QComboBox& box, int count) {
  box.showPopup();
  QAbstractItemView& list = *box.view();
  QVERIFY(QTest::qWaitForWindowExposed(list.window()));
  // The list ignores a release that comes within a double-click time of its opening.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  // Rows count from 0 and the items from 1: a count of 4 is row 3.
  const QRect item = list.visualRect(box.model()->index(count - 1, 0));
  QTest::mouseClick(list.window()->windowHandle(), Qt::LeftButton, {},
                    list.viewport()->mapTo(list.window(), item.center()));
  QTRY_VERIFY(!list.window()->isVisible());
}

void EditMenu(QComboBox& box, const char* action) {
  // The captions the programs show, in Russian whatever the locale.
  static const QHash<QString, QString> captions{
      {QStringLiteral("Select All"), QStringLiteral("Выделить всё")},
      {QStringLiteral("Paste"), QStringLiteral("Вставить")},
      {QStringLiteral("Cut"), QStringLiteral("Вырезать")},
      {QStringLiteral("Delete"), QStringLiteral("Удалить")}};
  // An action missing from the table gives an empty caption, and the next check then fails with
  // the action's name.
  const QString caption = captions.value(QString::fromLatin1(action));
  QVERIFY2(!caption.isEmpty(), action);
  QLineEdit& edit = *box.lineEdit();
  ClickInWindow(edit, edit.rect().center(), Qt::RightButton);
  QMenu* menu = nullptr;
  // The menu opens through the event loop, so it is polled for.
  QTRY_VERIFY((menu = ShownEditMenu()) != nullptr);
  QAction* chosen = nullptr;
  for (QAction* item : menu->actions()) {
    // The mnemonic mark and the shortcut after the tab are stripped first: "&Вставить\tCtrl+V"
    // compares as "Вставить".
    if (item->text().remove('&').section('\t', 0, 0) == caption) chosen = item;
  }
  QVERIFY2(chosen && chosen->isEnabled(), qPrintable(caption));
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                    menu->actionGeometry(chosen).center());
  QTRY_VERIFY(!ShownEditMenu());
}

void CloseByTitleBar(QWidget& window) { window.windowHandle()->close(); }

}  // namespace user

QString Matrix(const platform::qt::StringGridView& grid) {
  const QAbstractItemModel& model = *grid.model();
  QStringList rows;
  for (int r = 1; r < model.rowCount(); ++r) {
    QString row;
    for (int c = 1; c < model.columnCount(); ++c) row += model.index(r, c).data().toString();
    rows << row;
  }
  return rows.join('/');
}

// Splitting an empty text would give one empty line, so an empty memo is answered with no lines.
QStringList Lines(const QPlainTextEdit& memo) {
  const QString text = memo.toPlainText();
  return text.isEmpty() ? QStringList() : text.split('\n');
}

// True needs both exit code 0 and no timeout; a program ending with another code in time also
// gives false.
bool EndsTheProgram(const std::function<void()>& inside, int seconds) {
  bool timedOut = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  guard.start(seconds * 1000);
  // Queued, because a quit requested before exec() starts would have no effect.
  QTimer::singleShot(0, inside);
  const int code = QApplication::exec();
  return code == 0 && !timedOut;
}

}  // namespace eulerpath::testing
