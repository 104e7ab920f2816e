// What the eulerpath windows tell a screen reader, read through Qt's accessibility interfaces on
// the offscreen platform: every control's name and the label that labels it, the descriptions of
// the picture and of the exit question, and the vertex numbers each matrix cell reports as its row
// and column headers. The end-to-end run through AT-SPI is accessibility_check.py.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "eulerpath/graph_dialog.h"
#include "eulerpath/picture/graph_canvas.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/qt/help_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/context_menu_check.h"
#include "tests/support/heard_cell.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using testing_support::HeardCell;

class AccessibilityTest : public ProgramTest {
  Q_OBJECT

 private slots:

  void everyControlIsNamedFromItsLabel_data();
  void everyControlIsNamedFromItsLabel();
  void matrixCellsReportTheirVertexNumbersAsHeaders();
  void everyWindowIsAWindowOrADialog_data();
  void everyWindowIsAWindowOrADialog();
  void shiftF10OpensTheContextMenu_data();
  void shiftF10OpensTheContextMenu();

 private:
  // Every window of the program on screen: the four, the picture and the help, and with
  // `graphDialog` also «Ввести граф…», opened from the input window.
  void openEveryWindow(bool graphDialog = false);
  // The window of `name`: an object name of the four, "PictureWindow", "HelpWindow" or
  // "GraphDialog".
  QWidget* windowNamed(const QString& name);
};

void AccessibilityTest::openEveryWindow(bool graphDialog) {
  program_->openInputWindow();
  program_->solveGraph(3, QStringLiteral("1-2 2-3 1-3"));
  program_->forms.ShowPicture();
  program_->forms.ShowHelp();
  program_->form3.show();
  for (const char* name : {"PictureWindow", "HelpWindow", "Form3", "Form4"}) {
    QWidget* window = windowNamed(QString::fromLatin1(name));
    QVERIFY2(window && QTest::qWaitForWindowExposed(window), name);
  }
  if (graphDialog) {
    program_->form2.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program_->form2));
    program_->form2.findChild<QAction*>(QStringLiteral("EnterGraphAction"))->trigger();
  }
}

QWidget* AccessibilityTest::windowNamed(const QString& name) {
  if (name == "PictureWindow") return &picture();
  if (name == "HelpWindow") return program_->forms.Help();
  if (name == "GraphDialog") {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<GraphDialog*>(window)) return dialog;
    }
    return nullptr;
  }
  return &program_->window(name);
}

void AccessibilityTest::everyWindowIsAWindowOrADialog_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("role");  // a frame or a dialog to a screen reader
  QTest::newRow("main window") << "Form1" << int(QAccessible::Window);
  QTest::newRow("input window") << "Form2" << int(QAccessible::Window);
  QTest::newRow("exit question") << "Form3" << int(QAccessible::Window);
  QTest::newRow("answer window") << "Form4" << int(QAccessible::Window);
  QTest::newRow("picture") << "PictureWindow" << int(QAccessible::Window);
  QTest::newRow("help") << "HelpWindow" << int(QAccessible::Window);
  QTest::newRow("a graph typed") << "GraphDialog" << int(QAccessible::Dialog);
}

void AccessibilityTest::everyWindowIsAWindowOrADialog() {
  QFETCH(QString, window);
  QFETCH(int, role);
  openEveryWindow(window == "GraphDialog");
  QWidget* widget = windowNamed(window);
  QVERIFY(widget && widget->isWindow());
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(iface);
  QCOMPARE(int(iface->role()), role);
  QVERIFY(!iface->text(QAccessible::Name).isEmpty());  // announced by its title
  // Its controls stay what they were: no part of a window passes for one.
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    if (child->isWindow()) continue;
    QAccessibleInterface* part = QAccessible::queryAccessibleInterface(child);
    QVERIFY2(!part || part->role() != QAccessible::Window, qPrintable(child->objectName()));
  }
  if (window == "GraphDialog") widget->close();
}

void AccessibilityTest::shiftF10OpensTheContextMenu_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");  // that has the focus, by object name
  QTest::addColumn<QString>("menu");     // the menu's object name; "standard" for Qt's own
  QTest::newRow("the grid") << "Form2"
                            << "StringGrid1"
                            << "GridMenu";
  // The input window's controls without a menu of their own open the grid's, the window's menu.
  QTest::newRow("«Проверка»") << "Form2"
                              << "Button2"
                              << "GridMenu";
  QTest::newRow("«Выход»") << "Form2"
                           << "Button1"
                           << "GridMenu";
  QTest::newRow("the count box") << "Form2"
                                 << "ComboBox1"
                                 << "standard";
  QTest::newRow("the answer list") << "Form4"
                                   << "Memo1"
                                   << "AnswerMenu";
  QTest::newRow("the picture") << "PictureWindow"
                               << "Canvas"
                               << "PictureMenu";
  QTest::newRow("the help text") << "HelpWindow"
                                 << ""
                                 << "standard";
  QTest::newRow("the typed graph") << "GraphDialog"
                                   << "GraphText"
                                   << "standard";
}

void AccessibilityTest::shiftF10OpensTheContextMenu() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QString, menu);
  openEveryWindow(window == "GraphDialog");
  QWidget* widget = windowNamed(window);
  QVERIFY(widget);
  widget->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(widget));
  QWidget* focus = control.isEmpty() ? static_cast<QWidget*>(widget->findChild<QTextBrowser*>())
                                     : widget->findChild<QWidget*>(control);
  QVERIFY(focus);
  testing_support::CheckShiftF10OpensMenu(*focus, menu);
  if (window == "GraphDialog") widget->close();
}

void AccessibilityTest::everyControlIsNamedFromItsLabel_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("control");  // empty: the window itself
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("label");        // the text of the label that labels it, if any
  QTest::addColumn<QString>("description");  // a word its description holds, if it has one

  struct Row {
    const char* form;
    const char* control;
    const char* name;
    const char* label;
    const char* description;
  };
  const Row rows[] = {
      {"Form1", "Image1", "Эйлеров путь в графе", "", "эйлеров путь"},
      {"Form2", "ComboBox1", "Количество вершин", "Введите количество вершин", ""},
      {"Form2", "StringGrid1", "Матрица смежности", "Введите элементы в матрицу смежности", ""},
      {"Form2", "Button2", "Проверка", "", ""},
      {"Form2", "Button3", "Решить задачу", "", ""},
      {"Form2", "Button1", "Выход", "", ""},
      {"Form3", "", "Программа нахождения эйлерова пути в графе", "",
       "Вы действительно хотите выйти из программы?"},
      {"Form3", "Button1", "Да", "", ""},
      {"Form3", "Button2", "Нет", "", ""},
      {"Form4", "Memo1", "Конечный список рёбер", "Конечный список рёбер", ""},
      {"Form4", "Button1", "Закрыть", "", ""},
  };
  for (const Row& row : rows) {
    QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.form, row.control)))
        << row.form << row.control << row.name << row.label << row.description;
  }
}

void AccessibilityTest::everyControlIsNamedFromItsLabel() {
  QFETCH(QString, form);
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(QString, label);
  QFETCH(QString, description);

  QWidget* window = &program_->window(form);
  QWidget* widget = control.isEmpty() ? window : window->findChild<QWidget*>(control);
  QVERIFY(widget);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(iface);
  QCOMPARE(iface->text(QAccessible::Name), name);
  QVERIFY2(iface->text(QAccessible::Description).contains(description, Qt::CaseInsensitive),
           qPrintable(iface->text(QAccessible::Description)));

  // The label tells that it labels the control (Qt's tables report no label of their own).
  QStringList labelling;
  for (QLabel* candidate : window->findChildren<QLabel*>()) {
    QAccessibleInterface* labelIface = QAccessible::queryAccessibleInterface(candidate);
    for (const auto& [target, relation] : labelIface->relations(QAccessible::Labelled)) {
      if (target->object() == widget) labelling << labelIface->text(QAccessible::Name);
    }
  }
  QCOMPARE(labelling, label.isEmpty() ? QStringList() : QStringList{label});
}

void AccessibilityTest::matrixCellsReportTheirVertexNumbersAsHeaders() {
  TForm2& form2 = program_->form2;
  program_->forms.ShowInput();
  QVERIFY(QTest::qWaitForWindowExposed(&form2));
  user::PickCount(*form2.ComboBox1, 4);
  QAccessibleInterface* count = QAccessible::queryAccessibleInterface(form2.ComboBox1);
  QCOMPARE(count->text(QAccessible::Name), QStringLiteral("Количество вершин"));
  QCOMPARE(count->text(QAccessible::Value), QStringLiteral("4"));
  user::ClickCell(*form2.StringGrid1, 3, 2);

  for (int row = 1; row <= 4; ++row) {
    for (int col = 1; col <= 4; ++col) {
      const bool edge = (col == 3 && row == 2) || (col == 2 && row == 3);
      QCOMPARE(HeardCell(*form2.StringGrid1, row, col),
               (QStringList{edge ? "1" : "0", QString::number(row), QString::number(col)}));
    }
  }
}

GROUPED_TEST_MAIN(AccessibilityTest);
#include "accessibility_test.moc"
