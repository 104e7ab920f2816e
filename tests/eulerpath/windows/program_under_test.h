// The eulerpath windows as the widget tests drive them: created as the program creates them, with
// every box answered at once and recorded, and the inputs a user gives them.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

#include "eulerpath/Unit1.h"
#include "eulerpath/Unit2.h"
#include "eulerpath/Unit3.h"
#include "eulerpath/Unit4.h"
#include "eulerpath/forms.h"
#include "platform/qt/dispatcher.h"
#include "tests/support/recording_boxes.h"

class QAbstractButton;
class QComboBox;
class QPlainTextEdit;
class QWidget;

namespace platform::qt {
class StringGridView;
}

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
};

// Once, before the first window: the program's style and fonts.
void PrepareTestApplication();

// What a user does.
namespace user {

// Opens `menu` on the main window's menu bar and picks `item` in it; with no item, clicks `menu`
// itself (a menu bar entry without a submenu).
void ChooseMenu(TForm1& form, QAction* menu, QAction* item = nullptr);
void Click(QAbstractButton& button);
void ClickCell(platform::qt::StringGridView& grid, int col, int row);
void DoubleClickCell(platform::qt::StringGridView& grid, int col, int row);
// Opens the count box's list and clicks the item `count`.
void PickCount(QComboBox& box, int count);
// Right-clicks the count box's edit field and picks the context-menu item `action` ("Select All",
// "Paste", "Cut", "Delete") by the Russian caption it shows ("Выделить всё", "Вставить", ...).
void EditMenu(QComboBox& box, const char* action);
// The window system's close, as from the title-bar close button.
void CloseByTitleBar(QWidget& window);

}  // namespace user

// The data cells 1..n of the grid on screen, rows joined by "/": "011/101/110".
QString Matrix(const platform::qt::StringGridView& grid);
QStringList Lines(const QPlainTextEdit& memo);

// Runs the event loop until the program ends (returns true) or `seconds` pass (false); `inside`
// runs first, from the loop.
bool EndsTheProgram(const std::function<void()>& inside, int seconds = 5);

}  // namespace eulerpath::testing
