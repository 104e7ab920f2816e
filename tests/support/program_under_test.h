// The eulerpath windows as tests, random event runs and benchmarks drive them: created as the
// program creates them, with every box answered at once and recorded, and the inputs a user gives
// them.
#pragma once

#include <QApplication>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <string>

#include "eulerpath/Unit1.h"
#include "eulerpath/Unit2.h"
#include "eulerpath/Unit3.h"
#include "eulerpath/Unit4.h"
#include "eulerpath/forms.h"
#include "platform/qt/dispatcher.h"
#include "tests/support/eulerpath_texts.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/user_actions.h"

class QComboBox;
class QPlainTextEdit;

namespace eulerpath::testing {

// The four windows, the main one shown; the end of the program follows the main window's close.
struct ProgramUnderTest {
  ProgramUnderTest();

  testing_support::RecordingBoxes boxes;
  platform::qt::Dispatcher dispatcher{boxes};
  Forms forms{dispatcher};
  TForm1& form1 = forms.Form1();
  TForm2& form2 = forms.Form2();
  TForm3& form3 = forms.Form3();
  TForm4& form4 = forms.Form4();

  // The texts of the boxes shown since the last call, oldest first; errors start with "error: ".
  QStringList takeBoxes();
  // "Задача", then "Решить задачу" in the main menu, until the input window is on screen.
  void openInputWindow();
  // In the input window: picks `count` from the list and clicks the cells (column, row) of
  // `clicks`; the boxes shown so far are dropped.
  void enterGraph(int count, const QList<QPoint>& clicks);
  // "Проверка", then "Решить задачу", clicked in the input window; the boxes stay to be taken.
  void checkAndSolve();
  // The graph of `edges` ("1-2 2-3") entered on `count` vertices, checked and solved until the
  // answer window is on screen; the boxes shown are dropped.
  void solveGraph(int count, const QString& edges);
  // The window whose object name is `name`: "Form1" to "Form4".
  QWidget& window(const QString& name);
};

// Once, before the first window: the program's style and fonts.
void PrepareTestApplication();

// The whole main of a benchmark of the windows: offscreen unless a platform is chosen, the
// program's start, then the Qt Test functions of `Benchmarks`.
template <typename Benchmarks>
int RunBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  PrepareTestApplication();
  Benchmarks benchmarks;
  return QTest::qExec(&benchmarks, argc, argv);
}

// What a user does: the clicks, drags and list picks of every Qt widget, and these.
namespace user {

using namespace testing_support::user;

// Opens the count box's list and clicks the item `count`.
void PickCount(QComboBox& box, int count);
// Opens `menu` on the main window's menu bar and picks `item` in it; with no item, clicks `menu`
// itself (a menu bar entry without a submenu).
void ChooseMenu(TForm1& form, QAction* menu, QAction* item = nullptr);
// Right-clicks the count box's edit field and picks the context-menu item `action` ("Select All",
// "Paste", "Cut", "Delete") by the Russian caption it shows ("Выделить всё", "Вставить", ...).
void EditMenu(QComboBox& box, const char* action);

}  // namespace user

// The lines of the answer list.
QStringList Lines(const QPlainTextEdit& memo);

// A text of eulerpath_texts.h, as a box or a control shows it.
inline QString Shown(const std::string& text) { return QString::fromStdString(text); }

// Runs the event loop until the program ends (returns true) or `seconds` pass (false); `inside`
// runs first, from the loop.
bool EndsTheProgram(const std::function<void()>& inside, int seconds = 5);

}  // namespace eulerpath::testing
