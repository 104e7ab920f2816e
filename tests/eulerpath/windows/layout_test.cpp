// The windows as their layout tables draw them: captions, borders, client sizes and positions,
// every control's kind, place, size, text and font, the main window's picture and menu, the count
// box's list, the tab order and the first focus.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "platform/qt/string_grid_view.h"
#include "tests/eulerpath/windows/committed_picture.h"
#include "tests/eulerpath/windows/layout_table.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using testing_support::MatrixText;

class LayoutTest : public ProgramTest {
  Q_OBJECT

 private slots:

  void windowsFollowTheirTables_data();
  void windowsFollowTheirTables();
  void controlsFollowTheirTables_data();
  void controlsFollowTheirTables();
  void atStartOnlyTheMainWindowIsOnScreenWithPictureAndMenu();
  void inputWindowOpensWithCountOneAndSolveOff();
  void tabOrderRunsFromExitThroughTheGridToTheCountBox();
  void tenVerticesFitTheGridArea();
  // The program makes the input window's controls at its first show, not at start.
  void inputWindowMadeAtItsFirstShowIsTheOneMadeAtOnce();
};

void LayoutTest::windowsFollowTheirTables_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("client");
  QTest::addColumn<QPoint>("position");  // (-1, -1): centred on the desktop
  QTest::addColumn<bool>("toolWindow");

  for (const WindowRow& row : kWindowTable) {
    QTest::newRow(row.row) << row.form << QString::fromUtf8(row.caption) << row.client
                           << row.position << row.toolWindow;
  }
}

void LayoutTest::windowsFollowTheirTables() {
  QFETCH(QString, form);
  QFETCH(QString, caption);
  QFETCH(QSize, client);
  QFETCH(QPoint, position);
  QFETCH(bool, toolWindow);

  QWidget& w = program_->window(form);
  QCOMPARE(w.windowTitle(), caption);
  // The main window's client area is what lies below its menu bar.
  auto* mainWindow = qobject_cast<QMainWindow*>(&w);
  QCOMPARE(mainWindow ? mainWindow->centralWidget()->size() : w.size(), client);
  if (position.x() < 0) {
    const QPoint desktopCentre = QApplication::primaryScreen()->geometry().center();
    QVERIFY((w.geometry().center() - desktopCentre).manhattanLength() <= 2);
  } else {
    QCOMPARE(w.pos(), position);
  }
  QCOMPARE(QFontInfo(w.font()).pixelSize(), 11);

  const Qt::WindowFlags flags = w.windowFlags();
  // Never a utility window: those lose their taskbar entry.
  QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  if (toolWindow) {
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
    QCOMPARE(w.minimumSize(), w.maximumSize());
  } else {
    QVERIFY(!(flags & Qt::CustomizeWindowHint));  // the usual title-bar buttons
    QVERIFY(w.minimumSize() != w.maximumSize());  // resizable
  }
}

void LayoutTest::controlsFollowTheirTables_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("fontHeight");

  for (const ControlRow& row : kControlTable) {
    QTest::addRow("%s.%s", row.form, row.control)
        << row.form << row.control << row.kind << row.geometry << QString::fromUtf8(row.text)
        << row.fontHeight;
  }
}

void LayoutTest::controlsFollowTheirTables() {
  QFETCH(QString, form);
  QFETCH(QString, control);
  QFETCH(QString, kind);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);
  QFETCH(int, fontHeight);

  auto* widget = program_->window(form).findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
  QVERIFY(widget);
  QCOMPARE(widget->metaObject()->className(), kind);
  QCOMPARE(widget->geometry(), geometry);
  QCOMPARE(QFontInfo(widget->font()).pixelSize(), fontHeight);

  // The text, and room for its ink inside the control.
  const QFontMetrics metrics(widget->font());
  const int inkWidth = metrics.boundingRect(text).width();
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    QCOMPARE(label->text(), text);
    QVERIFY(label->alignment() & Qt::AlignTop);
    QVERIFY2(inkWidth <= geometry.width(), qPrintable(text));
    QVERIFY(metrics.height() <= geometry.height() + 2);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QCOMPARE(button->text(), text);
    QVERIFY2(inkWidth + 8 <= geometry.width(), qPrintable(text));
  } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
    QCOMPARE(box->currentText(), text);
  }
}

void LayoutTest::atStartOnlyTheMainWindowIsOnScreenWithPictureAndMenu() {
  TForm1& form = program_->form1;
  QVERIFY(form.isVisible());
  QVERIFY(!program_->form2.isVisible());
  QVERIFY(!program_->form3.isVisible());
  QVERIFY(!program_->form4.isVisible());

  QCOMPARE(form.Image1->geometry(), QRect(0, -8, 577, 337));
  QVERIFY(form.Image1->hasScaledContents());
  // The picture is compiled in as the raw pixels of the size it is drawn, uncompressed, so that it
  // is shown without decoding; what the window holds is the committed picture, pixel for pixel.
  const QResource stored(QStringLiteral(":/eulerpath/main_picture.rgb32"));
  QCOMPARE(stored.compressionAlgorithm(), QResource::NoCompression);
  QCOMPARE(stored.size(), qint64(577) * 337 * 4);
  const QImage picture = form.Image1->pixmap().toImage();
  QCOMPARE(picture.size(), QSize(577, 337));
  const QImage committed(QString::fromUtf8(CommittedPicturePath()));
  QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
           committed.convertToFormat(QImage::Format_RGB32));
  // A real picture: dark lines and numbers on a light ground, not one colour.
  int dark = 0;
  int light = 0;
  for (int y = 0; y < picture.height(); y += 3) {
    for (int x = 0; x < picture.width(); x += 3) {
      const int value = qGray(picture.pixel(x, y));
      dark += value < 100;
      light += value > 200;
    }
  }
  QVERIFY2(dark > 500 && light > 10000,
           qPrintable(QString("%1 dark, %2 light").arg(dark).arg(light)));

  // The menu bar: two menus with one item each, and two plain entries.
  const auto entries = form.MainMenu1->actions();
  QCOMPARE(entries, (QList<QAction*>{form.N1, form.N3, form.N6, form.N7}));
  const QStringList captions{"Программа", "Задача", "Помощь", "О программе"};
  for (int i = 0; i < entries.size(); ++i) QCOMPARE(entries[i]->text(), captions[i]);
  QCOMPARE(form.N1->menu()->actions(), QList<QAction*>{form.N2});
  QCOMPARE(form.N2->text(), QStringLiteral("Закрыть программу"));
  QCOMPARE(form.N3->menu()->actions(), QList<QAction*>{form.N4});
  QCOMPARE(form.N4->text(), QStringLiteral("Решить задачу"));
  QVERIFY(!form.N6->menu() && !form.N7->menu());
  for (const char* name : {"N1", "N2", "N3", "N4", "N6", "N7"}) {
    QVERIFY2(form.findChild<QAction*>(name), name);
  }
}

void LayoutTest::inputWindowOpensWithCountOneAndSolveOff() {
  user::ChooseMenu(program_->form1, program_->form1.N3, program_->form1.N4);
  TForm2& form = program_->form2;
  QTRY_VERIFY(form.isVisible());

  QComboBox& box = *form.ComboBox1;
  QVERIFY(box.isEditable());
  QCOMPARE(box.currentText(), QStringLiteral("1"));
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  QCOMPARE(items, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  box.showPopup();
  QTRY_VERIFY(box.view()->isVisible());
  QCOMPARE(box.view()->visualRect(box.model()->index(3, 0)).height(), 13);
  box.hidePopup();

  QCOMPARE(form.StringGrid1->model()->index(0, 0).data().toString(), QStringLiteral("М"));
  QCOMPARE(form.StringGrid1->model()->index(0, 1).data().toString(), QStringLiteral("1"));
  QCOMPARE(form.StringGrid1->model()->index(1, 0).data().toString(), QStringLiteral("1"));
  QCOMPARE(MatrixText(*form.StringGrid1), QStringLiteral("0"));
  QVERIFY(!form.Button3->isEnabled());
  QVERIFY(!form.StringGrid1->rangeSelect());
  QCOMPARE(form.StringGrid1->columnWidth(1), 21);  // 20 pixels and the grid line
  QCOMPARE(form.StringGrid1->rowHeight(1), 21);
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(QApplication::focusWidget(), form.Button1);
}

void LayoutTest::tabOrderRunsFromExitThroughTheGridToTheCountBox() {
  user::ChooseMenu(program_->form1, program_->form1.N3, program_->form1.N4);
  TForm2& form = program_->form2;
  QVERIFY(QTest::qWaitForWindowActive(&form));
  const auto focusAfterTabs = [&](int count) {
    QList<QWidget*> visited;
    for (int i = 0; i < count; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget();
    }
    return visited;
  };
  QCOMPARE(QApplication::focusWidget(), form.Button1);
  // "Решить задачу" is passed over while it is disabled.
  QCOMPARE(focusAfterTabs(4),
           (QList<QWidget*>{form.StringGrid1, form.Button2, form.ComboBox1, form.Button1}));
  form.Button3->setEnabled(true);
  QCOMPARE(focusAfterTabs(5), (QList<QWidget*>{form.StringGrid1, form.Button2, form.Button3,
                                               form.ComboBox1, form.Button1}));
}

void LayoutTest::tenVerticesFitTheGridArea() {
  user::ChooseMenu(program_->form1, program_->form1.N3, program_->form1.N4);
  TForm2& form = program_->form2;
  QTRY_VERIFY(form.isVisible());
  user::PickCount(*form.ComboBox1, 10);
  platform::qt::StringGridView& grid = *form.StringGrid1;
  QCOMPARE(grid.model()->columnCount(), 11);
  QCOMPARE(grid.model()->rowCount(), 11);
  QVERIFY(11 * 21 <= grid.viewport()->width());
  QVERIFY(11 * 21 <= grid.viewport()->height());
  QVERIFY(!grid.horizontalScrollBar()->isVisible());
  QVERIFY(!grid.verticalScrollBar()->isVisible());
}

namespace {

QString Rect(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What a user and a screen reader meet in `window`: every control with its kind, name, place,
// font, text, state and accessible texts, the tab order from the window on, and the focus.
QStringList Described(QWidget& window) {
  QStringList lines{window.objectName() + " " + Rect(window.geometry())};
  for (QWidget* w : window.findChildren<QWidget*>()) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      text = label->text() + (label->buddy() ? " for " + label->buddy()->objectName() : "");
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      text = button->text();
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
      text = box->currentText() + QStringLiteral(" of %1").arg(box->count());
    }
    const QFontInfo font(w->font());
    lines << QStringLiteral("%1 %2 %3 %4 %5px %6%7 focus %8 \"%9\" \"%10\" \"%11\" \"%12\"")
                 .arg(w->metaObject()->className(), w->objectName(), Rect(w->geometry()),
                      font.family())
                 .arg(font.pixelSize())
                 .arg(w->isVisibleTo(&window) ? "shown" : "hidden",
                      w->isEnabled() ? "" : " disabled")
                 .arg(int(w->focusPolicy()))
                 .arg(text, w->accessibleName(), w->accessibleDescription(), w->toolTip());
  }
  QWidget* next = &window;
  for (int i = 0; i < 12; ++i) {
    next = next->nextInFocusChain();
    lines << "tab " + QString::fromLatin1(next->metaObject()->className()) + " " +
                 next->objectName();
  }
  lines << "focus " + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                   : QStringLiteral("none"));
  return lines;
}

// Opens the input window by the main menu, as a user does, and describes it with a graph entered.
QStringList OpenedAndUsed(TForm1& form1, TForm2& form2) {
  user::ChooseMenu(form1, form1.N3, form1.N4);
  if (!QTest::qWaitForWindowActive(&form2)) return {"the input window did not become active"};
  QStringList lines = Described(form2);
  user::PickCount(*form2.ComboBox1, 3);
  user::ClickCell(*form2.StringGrid1, 1, 2);
  user::ClickCell(*form2.StringGrid1, 2, 3);
  user::Click(*form2.Button2);
  lines << "matrix " + MatrixText(*form2.StringGrid1)
        << QStringLiteral("solve %1").arg(form2.Button3->isEnabled());
  return lines;
}

}  // namespace

void LayoutTest::inputWindowMadeAtItsFirstShowIsTheOneMadeAtOnce() {
  // Made at once (as every other test has it).
  const QStringList atOnce = OpenedAndUsed(program_->form1, program_->form2);
  program_.reset();

  testing_support::RecordingBoxes boxes;
  platform::qt::Dispatcher dispatcher{boxes};
  Forms forms{dispatcher};
  // At start the input window is made but holds no controls yet.
  QVERIFY(forms.Form2().findChildren<QWidget*>().isEmpty());
  QVERIFY(!forms.Form2().StringGrid1);
  forms.ShowMain();
  QVERIFY(QTest::qWaitForWindowExposed(&forms.Form1()));
  QVERIFY(forms.Form2().findChildren<QWidget*>().isEmpty());

  const QStringList atFirstShow = OpenedAndUsed(forms.Form1(), forms.Form2());
  QCOMPARE(atFirstShow, atOnce);
  QCOMPARE(atFirstShow.last(2), (QStringList{"matrix 010/101/010", "solve 1"}));
}

GROUPED_TEST_MAIN(LayoutTest);
#include "layout_test.moc"
