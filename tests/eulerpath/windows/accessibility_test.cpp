// What the eulerpath windows tell a screen reader, read through Qt's accessibility interfaces on
// the offscreen platform: every control's name and the label that labels it, the descriptions of
// the picture and of the exit question, and the vertex numbers each matrix cell reports as its row
// and column headers. The end-to-end run through AT-SPI is accessibility_check.py.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "platform/qt/string_grid_view.h"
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
};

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
