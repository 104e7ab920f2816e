// The grid widget driven like a user: which inputs raise select-cell, which cell ends up current
// and what is highlighted, with range selection off and on, and how the focused cell looks; the
// cell pointed at highlighted with its headers, and the cells' descriptions as tooltips and for
// screen readers.
#include "platform/qt/string_grid_view.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <vector>

#include "platform/core/conversions.h"
#include "platform/qt/dispatcher.h"
#include "tests/support/heard_cell.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/test_group.h"
#include "tests/support/user_actions.h"

using platform::qt::Dispatcher;
using platform::qt::StringGridView;
using testing_support::HeardCell;
using testing_support::HeardDescription;
using testing_support::HeardEvents;
using testing_support::RecordingBoxes;
using testing_support::ShownBox;

using Cells = QList<QPoint>;  // (column, row) pairs

// Qt Test calls init before and cleanup after every test function, and again for each row of its
// data, so no grid, event or error box carries over from one row to the next.
class StringGridViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void inputs_data();
  void inputs();
  void aRefusedSelectionKeepsTheCurrentCell();
  void aRaisingHandlerShowsTheErrorBoxAndTheGridGoesOn();
  void pullBackMovesTheViewsCurrentCell();
  void showsCellsWithHeaderColoursAndSizes();
  void accessibilityReadsEveryCell();
  void accessibilityGivesEachCellTheTextsOfItsHeaderRowAndColumn();
  void theCurrentCellIsFramedWhileTheGridHasTheFocus_data();
  void theCurrentCellIsFramedWhileTheGridHasTheFocus();
  void pointingHighlightsACellAndItsHeaders_data();
  void pointingHighlightsACellAndItsHeaders();
  void theHighlightTintsTheCellAndItsHeadersAndIsNotThereWhenOff();
  void eachCellsDescriptionIsItsTooltipAndAccessibleDescription();
  void screenReadersHearTheNewCurrentCellAndANewDescriptionOfIt();

 private:
  // One user input, written as a short script: "press 3 2", "shift-press 4 4", "dclick 2 2",
  // "rpress 2 2", "drag 1 1 2 1 3 1" (press on the first cell, move over the others, release),
  // "point 3 2" (the pointer moved there, no button held), "leave" (the pointer leaves the
  // window), "key Right", "shift-key Down", "ctrl-key End", "type a", "unfocus".
  void perform(const QString& script);
  // Makes the view's window the active one, the view focused.
  void activate();
  // The viewport as painted now.
  QImage shot() const { return view_->viewport()->grab().toImage(); }

  // Declared in the order they depend on each other: the dispatcher is made with the boxes, the
  // view with the dispatcher.
  std::unique_ptr<RecordingBoxes> boxes_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<StringGridView> view_;
  // What the handler from init has been told so far, in order. Tests clear it once their starting
  // position is set up.
  Cells events_;
};

// Six cells of 20 pixels and their grid lines take 126 pixels, so the whole table fits the window
// of 200 by 200 and no input has to scroll. If the window does not come up, the QVERIFY here makes
// Qt Test skip the test function.
void StringGridViewTest::init() {
  boxes_ = std::make_unique<RecordingBoxes>();
  dispatcher_ = std::make_unique<Dispatcher>(*boxes_);
  view_ = std::make_unique<StringGridView>(*dispatcher_, 6, 6);
  view_->setDefaultColWidth(20);
  view_->setDefaultRowHeight(20);
  view_->resize(200, 200);
  events_.clear();
  // Leaves the third argument alone, which accepts the selection; tests that refuse or raise put
  // their own handler in its place.
  view_->grid().OnSelectCell = [this](int c, int r, bool&) { events_.push_back({c, r}); };
  view_->show();
  QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
  view_->setFocus();
}

// Takes the view down first, then what it uses. Left to the next init, the boxes would be replaced
// while the old dispatcher and view still referred to them.
void StringGridViewTest::cleanup() {
  view_.reset();
  dispatcher_.reset();
  boxes_.reset();
}

// The first word picks the kind of input and the rest are its arguments. A failed check in here
// returns from this helper but not from the test that called it; the test is still marked as
// failed.
void StringGridViewTest::perform(const QString& script) {
  namespace user = testing_support::user;
  const QStringList words = script.split(' ');
  const QString& verb = words[0];
  StringGridView& view = *view_;
  // The cell named by the words at i and i + 1; the first one for the mouse inputs.
  auto cellAt = [&](int i) { return QPoint(words[i].toInt(), words[i + 1].toInt()); };
  // Inputs with fewer than two numbers, such as "key Right" or "leave", get a null point, which
  // their branches do not read.
  const QPoint cell = words.size() >= 3 ? cellAt(1) : QPoint();
  if (verb == "press") {
    user::ClickCell(view, cell.x(), cell.y());
  } else if (verb == "shift-press") {
    user::ClickCell(view, cell.x(), cell.y(), Qt::LeftButton, Qt::ShiftModifier);
  } else if (verb == "rpress") {
    user::ClickCell(view, cell.x(), cell.y(), Qt::RightButton);
  } else if (verb == "dclick") {
    user::DoubleClickCell(view, cell.x(), cell.y());
  } else if (verb == "drag") {
    QList<QPoint> cells;
    // Goes through the numbers in pairs: "drag 2 2 0 2" becomes the cells 2, 2 and 0, 2. The bound
    // drops a last number without a partner.
    for (int i = 1; i + 1 < words.size(); i += 2) cells << cellAt(i);
    user::DragOverCells(view, cells);
  } else if (verb.endsWith("key")) {
    Qt::KeyboardModifiers modifiers;
    if (verb.startsWith("shift")) modifiers = Qt::ShiftModifier;
    if (verb.startsWith("ctrl")) modifiers = Qt::ControlModifier;
    const QMap<QString, Qt::Key> keys{
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},       {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},     {"Home", Qt::Key_Home},         {"End", Qt::Key_End},
        {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}, {"Tab", Qt::Key_Tab}};
    // Looking up a missing name in the map would yield a default key rather than fail, so a
    // misspelt key in a script has to be caught first.
    QVERIFY2(keys.contains(words[1]), qPrintable(script));
    QTest::keyClick(view_.get(), keys[words[1]], modifiers);
  } else if (verb == "type") {
    QTest::keyClicks(view_.get(), words[1]);
  } else if (verb == "point") {
    user::PointAtCell(view, cell.x(), cell.y());
  } else if (verb == "leave") {
    user::PointAway(view);
  } else if (verb == "unfocus") {
    view.clearFocus();
  } else {
    // A mistyped verb would otherwise do nothing, and rows that expect no events would pass
    // without having tested anything.
    QFAIL(qPrintable("unknown input " + script));
  }
}

// A widget gets the keyboard focus only while its window is the active one, so the activation has
// to be waited for before the focus is set and checked.
void StringGridViewTest::activate() {
  view_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(view_.get()));
  view_->setFocus();
  QVERIFY(view_->hasFocus());
}

// Expands one table into four data rows per entry, for range selection and pointer highlighting
// each off and on. The expected results depend on range selection alone: highlighting must not
// change what an input selects.
void StringGridViewTest::inputs_data() {
  QTest::addColumn<bool>("rangeSelect");
  QTest::addColumn<bool>("highlight");      // the pointed cell highlighted, the pointer tracked
  QTest::addColumn<QStringList>("inputs");  // from current cell (2, 2)
  QTest::addColumn<Cells>("events");
  QTest::addColumn<QPoint>("current");
  QTest::addColumn<QRect>("range");

  // Holds both outcomes of the same inputs. With range selection off there is no range field,
  // since the range is then the current cell by itself.
  struct Row {
    const char* name;
    QStringList inputs;
    Cells offEvents;  // range selection off
    QPoint offCurrent;
    Cells onEvents;  // range selection on
    QPoint onCurrent;
    QRect onRange;
  };
  // A range is a QRect counted in cells: first column, first row, number of columns, number of
  // rows.
  const auto cell = [](int c, int r) { return QRect(c, r, 1, 1); };
  // With ranges on, the current cell is the fixed corner, and extending a range raises no event: a
  // shift press on 4, 5 from 2, 2 gives columns 2 to 4 and rows 2 to 5, that is QRect(2, 2, 3, 4).
  // With ranges off, the same press simply selects 4, 5. This also explains the arrow after a
  // range: Left starts from 4, 4 when off, giving 3, 4, but from the unmoved 2, 2 when on, giving
  // 1, 2. Keys blocked by a header raise nothing, so four keys can leave two events.
  const Row rows[] = {
      {"press on a data cell", {"press 4 3"}, {{4, 3}}, {4, 3}, {{4, 3}}, {4, 3}, cell(4, 3)},
      {"press on the current cell", {"press 2 2"}, {{2, 2}}, {2, 2}, {{2, 2}}, {2, 2}, cell(2, 2)},
      {"two single clicks",
       {"press 3 3", "press 3 3"},
       {{3, 3}, {3, 3}},
       {3, 3},
       {{3, 3}, {3, 3}},
       {3, 3},
       cell(3, 3)},
      {"double click", {"dclick 3 4"}, {{3, 4}}, {3, 4}, {{3, 4}}, {3, 4}, cell(3, 4)},
      {"press on the row header", {"press 0 3"}, {}, {2, 2}, {}, {2, 2}, cell(2, 2)},
      {"press on the column header", {"press 3 0"}, {}, {2, 2}, {}, {2, 2}, cell(2, 2)},
      {"press on the corner", {"press 0 0"}, {}, {2, 2}, {}, {2, 2}, cell(2, 2)},
      {"right press", {"rpress 4 4"}, {}, {2, 2}, {}, {2, 2}, cell(2, 2)},
      {"shift press", {"shift-press 4 5"}, {{4, 5}}, {4, 5}, {}, {2, 2}, QRect(2, 2, 3, 4)},
      {"drag over cells",
       {"drag 2 2 3 2 4 2 4 3"},
       {{2, 2}, {3, 2}, {4, 2}, {4, 3}},
       {4, 3},
       {{2, 2}},
       {2, 2},
       QRect(2, 2, 3, 2)},
      {"drag back over the start",
       {"drag 3 3 4 3 3 3"},
       {{3, 3}, {4, 3}, {3, 3}},
       {3, 3},
       {{3, 3}},
       {3, 3},
       cell(3, 3)},
      {"drag onto a header", {"drag 2 2 0 2"}, {{2, 2}}, {2, 2}, {{2, 2}}, {2, 2}, cell(2, 2)},
      {"arrow keys",
       {"key Right", "key Down", "key Left", "key Up"},
       {{3, 2}, {3, 3}, {2, 3}, {2, 2}},
       {2, 2},
       {{3, 2}, {3, 3}, {2, 3}, {2, 2}},
       {2, 2},
       cell(2, 2)},
      {"home and end",
       {"key End", "key Home"},
       {{5, 2}, {1, 2}},
       {1, 2},
       {{5, 2}, {1, 2}},
       {1, 2},
       cell(1, 2)},
      {"ctrl end and ctrl home",
       {"ctrl-key End", "ctrl-key Home"},
       {{5, 5}, {1, 1}},
       {1, 1},
       {{5, 5}, {1, 1}},
       {1, 1},
       cell(1, 1)},
      {"page down and up",
       {"key PageDown", "key PageUp"},
       {{2, 5}, {2, 1}},
       {2, 1},
       {{2, 5}, {2, 1}},
       {2, 1},
       cell(2, 1)},
      {"keys stop at the headers",
       {"key Home", "key Left", "key Up", "key Up"},
       {{1, 2}, {1, 1}},
       {1, 1},
       {{1, 2}, {1, 1}},
       {1, 1},
       cell(1, 1)},
      {"shift arrows",
       {"shift-key Right", "shift-key Down"},
       {{3, 2}, {3, 3}},
       {3, 3},
       {},
       {2, 2},
       QRect(2, 2, 2, 2)},
      {"arrow after a range collapses it",
       {"shift-press 4 4", "key Left"},
       {{4, 4}, {3, 4}},
       {3, 4},
       {{1, 2}},
       {1, 2},
       cell(1, 2)},
      {"tab leaves the grid", {"key Tab"}, {}, {2, 2}, {}, {2, 2}, cell(2, 2)},
      {"typing", {"type a1"}, {}, {2, 2}, {}, {2, 2}, cell(2, 2)},
      {"pointing over cells and away",
       {"point 4 4", "point 0 3", "point 5 1", "leave"},
       {},
       {2, 2},
       {},
       {2, 2},
       cell(2, 2)},
      {"pointing, then a press elsewhere",
       {"point 5 5", "press 1 3"},
       {{1, 3}},
       {1, 3},
       {{1, 3}},
       {1, 3},
       cell(1, 3)},
  };
  for (bool highlight : {false, true}) {
    for (bool on : {false, true}) {
      for (const Row& row : rows) {
        // The settings go into the row's name so that a failure tells which of the four variants
        // broke. QRect built from two equal points covers exactly one cell, as both corners are
        // included.
        QTest::addRow("%s, range selection %s%s", row.name, on ? "on" : "off",
                      highlight ? ", pointed cell highlighted" : "")
            << on << highlight << row.inputs << (on ? row.onEvents : row.offEvents)
            << (on ? row.onCurrent : row.offCurrent)
            << (on ? row.onRange : QRect(row.offCurrent, row.offCurrent));
      }
    }
  }
}

// Checks the same outcome from several sides: the events, the core grid's current cell, the view's
// current index and the view's selection. An input handled by the widget but not passed on to the
// grid, or the reverse, makes them disagree.
void StringGridViewTest::inputs() {
  QFETCH(bool, rangeSelect);
  QFETCH(bool, highlight);
  QFETCH(QStringList, inputs);
  QFETCH(Cells, events);
  QFETCH(QPoint, current);
  QFETCH(QRect, range);

  view_->setRangeSelect(rangeSelect);
  view_->setHighlightPointedCell(highlight);
  // The starting cell is set through the grid, not by a click, and its own event is dropped on the
  // next line.
  view_->grid().SelectCell(2, 2);
  events_.clear();
  for (const QString& input : inputs) perform(input);

  QCOMPARE(events_, events);
  QCOMPARE(QPoint(view_->grid().Col(), view_->grid().Row()), current);
  // Points and the grid's cells are column first, while a Qt model's index takes the row first,
  // hence y before x.
  QCOMPARE(view_->currentIndex(), view_->model()->index(current.y(), current.x()));
  QCOMPARE(view_->selectedRange(), range);
  // The selection must hold precisely the cells of the range: 3 columns by 4 rows is 12 indexes,
  // with no header or leftover cell among them.
  QCOMPARE(view_->selectionModel()->selectedIndexes().size(), range.width() * range.height());
  QVERIFY(boxes_->shown.empty());
}

// The view must go back along with the grid. The second event proves it: Down leads to 1, 2, one
// below the starting cell 1, 1, and not to 3, 4 below the refused one.
void StringGridViewTest::aRefusedSelectionKeepsTheCurrentCell() {
  view_->grid().OnSelectCell = [this](int c, int r, bool& canSelect) {
    events_.push_back({c, r});
    canSelect = false;
  };
  perform("press 3 3");
  perform("key Down");
  QCOMPARE(events_, (Cells{{3, 3}, {1, 2}}));
  QCOMPARE(view_->currentIndex(), view_->model()->index(1, 1));
}

// An exception must not travel through Qt's event handling. It ends in the recorded error box
// instead, and the next press selects 4, 4 as usual.
void StringGridViewTest::aRaisingHandlerShowsTheErrorBoxAndTheGridGoesOn() {
  view_->grid().OnSelectCell = [](int c, int, bool&) {
    if (c == 3) platform::StrToInt("x");
  };
  perform("press 3 3");
  perform("press 4 4");
  const std::vector<ShownBox> expected{{ShownBox::kError, "''x'' is not a valid integer value."}};
  QCOMPARE(boxes_->shown, expected);
  QCOMPARE(view_->currentIndex(), view_->model()->index(4, 4));
}

// Rows are lowered first here: from 5, 4, three rows give 5, 2, and four columns then give 3, 2.
// The view has to follow changes that start in the grid and not in a user's input.
void StringGridViewTest::pullBackMovesTheViewsCurrentCell() {
  perform("press 5 4");
  events_.clear();
  view_->grid().SetRowCount(3);
  view_->grid().SetColCount(4);
  QCOMPARE(events_, (Cells{{5, 2}, {3, 2}}));
  QCOMPARE(view_->model()->rowCount(), 3);
  QCOMPARE(view_->model()->columnCount(), 4);
  QCOMPARE(view_->currentIndex(), view_->model()->index(2, 3));
  // The old cell must leave the selection too, otherwise it would stay highlighted or refer to a
  // row that is gone.
  QCOMPARE(view_->selectionModel()->selectedIndexes(),
           (QModelIndexList{view_->model()->index(2, 3)}));
}

void StringGridViewTest::showsCellsWithHeaderColoursAndSizes() {
  auto& grid = view_->grid();
  grid.Cells(0, 0) = "М";
  grid.Cells(2, 3) = "1";
  const QAbstractItemModel& model = *view_->model();
  QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("М"));
  QCOMPARE(model.index(3, 2).data().toString(), QStringLiteral("1"));
  const QBrush button = QApplication::palette().brush(QPalette::Button);
  // The corner, a column header and a row header, one of each kind. All take the palette's button
  // colour and cannot be selected.
  for (const QModelIndex& header : {model.index(0, 0), model.index(0, 3), model.index(4, 0)}) {
    QCOMPARE(header.data(Qt::BackgroundRole).value<QBrush>(), button);
    QVERIFY(!(model.flags(header) & Qt::ItemIsSelectable));
  }
  // An invalid value leaves the background to the view, so data cells follow the palette instead
  // of a fixed colour.
  QVERIFY(!model.index(2, 2).data(Qt::BackgroundRole).isValid());  // the view's window colour
  QVERIFY(!(model.flags(model.index(2, 2)) & Qt::ItemIsEditable));
  // Cells are 20 pixels wide and high, plus the grid line.
  QCOMPARE(view_->columnWidth(3), 21);
  QCOMPARE(view_->rowHeight(3), 21);
  QVERIFY(view_->showGrid());
  QCOMPARE(view_->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Reads the table through Qt's accessibility interface, as a screen reader would; headers count as
// ordinary rows and columns there, hence 6 by 6.
void StringGridViewTest::accessibilityReadsEveryCell() {
  view_->grid().Cells(3, 1) = "1";
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view_.get());
  QVERIFY(iface);
  QAccessibleTableInterface* table = iface->tableInterface();
  QVERIFY(table);
  QCOMPARE(table->rowCount(), 6);
  QCOMPARE(table->columnCount(), 6);
  // Row first, column second: this is the cell written as Cells(3, 1) above.
  QAccessibleInterface* cell = table->cellAt(1, 3);
  QVERIFY(cell);
  QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("1"));
}

// Each cell is heard as its own text, then its row's header, then its column's header. Empty cells
// are checked as well, since a cell without text still has to tell where it is.
void StringGridViewTest::accessibilityGivesEachCellTheTextsOfItsHeaderRowAndColumn() {
  auto& grid = view_->grid();
  // Makes the numbers of data rows and columns differ, so that mixing up the two headers cannot go
  // unnoticed.
  grid.SetColCount(4);  // 3 data columns by 5 data rows
  for (int c = 1; c < 4; ++c) grid.Cells(c, 0) = "c" + std::to_string(c);
  for (int r = 1; r < 6; ++r) grid.Cells(0, r) = "r" + std::to_string(r);
  grid.Cells(3, 2) = "1";
  QAccessibleTableInterface* table =
      QAccessible::queryAccessibleInterface(view_.get())->tableInterface();
  for (int r = 1; r < 6; ++r) {
    for (int c = 1; c < 4; ++c) {
      const QString row = QStringLiteral("r%1").arg(r);
      const QString col = QStringLiteral("c%1").arg(c);
      QCOMPARE(HeardCell(*view_, r, c),
               (QStringList{QString::fromStdString(grid.Cells(c, r)), row, col}));
      QCOMPARE(table->rowDescription(r), row);
      QCOMPARE(table->columnDescription(c), col);
    }
  }
  // Changes a header after its text has been read, which would expose a description kept from the
  // first reading.
  grid.Cells(0, 2) = "2";  // relabelled headers are read anew
  QCOMPARE(HeardCell(*view_, 2, 3), (QStringList{"1", "2", "c3"}));
}

// Pairs each style with the selection mode it is used with, because the frame must show on top of
// both kinds of highlight.
void StringGridViewTest::theCurrentCellIsFramedWhileTheGridHasTheFocus_data() {
  QTest::addColumn<QString>("style");
  QTest::addColumn<bool>("rangeSelect");
  QTest::newRow("eulerpath's look") << "Windows" << false;
  QTest::newRow("timestable's look") << "Fusion" << true;
}

// Takes two pictures of the same grid that differ in the focus alone, then compares them pixel by
// pixel around the current cell.
void StringGridViewTest::theCurrentCellIsFramedWhileTheGridHasTheFocus() {
  QFETCH(QString, style);
  QFETCH(bool, rangeSelect);
  QStyle* look = QStyleFactory::create(style);
  QVERIFY(look);
  // setStyle does not take ownership of the style, so without a parent it would leak, and deleting
  // it in this function would leave the view with a dangling style until cleanup.
  look->setParent(qApp);  // outlives every view
  view_->setStyle(look);
  view_->setRangeSelect(rangeSelect);
  perform("press 3 2");
  view_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(view_.get()));
  view_->setFocus();
  QVERIFY(view_->hasFocus());
  const QImage focused = view_->viewport()->grab().toImage();
  view_->clearFocus();
  QVERIFY(!view_->hasFocus());
  const QImage unfocused = view_->viewport()->grab().toImage();
  // The same coordinates are read from both pictures below, which makes sense only if their sizes
  // agree.
  QCOMPARE(focused.size(), unfocused.size());

  // Without the focus the current cell is highlighted as before; with it, a closed frame stands
  // out around the cell: on each of its rows and columns, next to each of its four edges, a pixel
  // clearly lighter or darker than the same pixel without the focus. The style's dotted focus
  // line would leave every other pixel out.
  const QRect cell = view_->visualRect(view_->model()->index(2, 3));
  auto stands = [&](int x, int y) {
    return std::abs(qGray(focused.pixel(x, y)) - qGray(unfocused.pixel(x, y))) >= 96;
  };
  auto nearEdge = [&](int x0, int y0, int dx, int dy) {  // three pixels from (x0, y0) inwards
    // Starts one pixel outside the edge and ends one inside: for the left edge, x0 - 1, x0 and x0
    // + 1. The frame may lie on the grid line, on the edge or just within it.
    for (int i = -1; i <= 1; ++i)
      if (stands(x0 + i * dx, y0 + i * dy)) return true;
    return false;
  };
  // Every pixel row is checked at both sides, so a gap anywhere in the frame fails and the message
  // names the place.
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    QVERIFY2(nearEdge(cell.left(), y, 1, 0), qPrintable(QString("left, row %1").arg(y)));
    QVERIFY2(nearEdge(cell.right(), y, -1, 0), qPrintable(QString("right, row %1").arg(y)));
  }
  for (int x = cell.left(); x <= cell.right(); ++x) {
    QVERIFY2(nearEdge(x, cell.top(), 0, 1), qPrintable(QString("top, column %1").arg(x)));
    QVERIFY2(nearEdge(x, cell.bottom(), 0, -1), qPrintable(QString("bottom, column %1").arg(x)));
  }
  // The cells around are not touched beyond the grid line between them.
  const QRect around = cell.adjusted(-2, -2, 2, 2);
  // Looks at the pixel rows two above and two below the cell; the row between, where the grid line
  // runs, may change.
  for (int x = around.left(); x <= around.right(); ++x)
    for (int y : {around.top(), around.bottom()})
      QVERIFY(focused.pixel(x, y) == unfocused.pixel(x, y));
}

// The rows spell out an order of precedence. A data cell under the pointer is highlighted first;
// failing that, the current cell if the grid has the focus; failing that, none. Pointing at a
// header counts as pointing at nothing. Pointing raises no event and leaves the current cell where
// it is.
void StringGridViewTest::pointingHighlightsACellAndItsHeaders_data() {
  QTest::addColumn<QStringList>("inputs");  // from current cell (2, 2), the grid focused
  QTest::addColumn<QPoint>("highlighted");
  QTest::addColumn<Cells>("events");
  QTest::addColumn<QPoint>("current");
  // Cannot be mistaken for a cell, as the headers already take index 0.
  const QPoint none(-1, -1);
  QTest::newRow("nothing pointed at: the current cell")
      << QStringList{} << QPoint(2, 2) << Cells{} << QPoint(2, 2);
  QTest::newRow("a data cell") << QStringList{"point 4 3"} << QPoint(4, 3) << Cells{}
                               << QPoint(2, 2);
  QTest::newRow("cell after cell") << QStringList{"point 1 1", "point 5 4", "point 3 5"}
                                   << QPoint(3, 5) << Cells{} << QPoint(2, 2);
  QTest::newRow("a header: the current cell")
      << QStringList{"point 4 3", "point 4 0"} << QPoint(2, 2) << Cells{} << QPoint(2, 2);
  QTest::newRow("away: the current cell")
      << QStringList{"point 4 3", "leave"} << QPoint(2, 2) << Cells{} << QPoint(2, 2);
  // The pointer is still resting on 4, 3, but the key was used last, so the highlight goes to the
  // new current cell, 3, 2.
  QTest::newRow("a key hands it to the current cell")
      << QStringList{"point 4 3", "key Right"} << QPoint(3, 2) << Cells{{3, 2}} << QPoint(3, 2);
  // The pointer takes the highlight back as soon as it moves, while the current cell stays where
  // the key put it.
  QTest::newRow("until the pointer moves again")
      << QStringList{"point 4 3", "key Right", "point 5 5"} << QPoint(5, 5) << Cells{{3, 2}}
      << QPoint(3, 2);
  QTest::newRow("a press, then pointing elsewhere")
      << QStringList{"press 4 3", "point 1 5"} << QPoint(1, 5) << Cells{{4, 3}} << QPoint(4, 3);
  QTest::newRow("without the focus: none")
      << QStringList{"unfocus"} << none << Cells{} << QPoint(2, 2);
  QTest::newRow("without the focus: the cell pointed at")
      << QStringList{"unfocus", "point 4 3"} << QPoint(4, 3) << Cells{} << QPoint(2, 2);
  QTest::newRow("without the focus, away: none")
      << QStringList{"unfocus", "point 4 3", "leave"} << none << Cells{} << QPoint(2, 2);
}

// Gives the grid the focus first, since the rows start from a focused grid and the "unfocus" ones
// take it away again.
void StringGridViewTest::pointingHighlightsACellAndItsHeaders() {
  QFETCH(QStringList, inputs);
  QFETCH(QPoint, highlighted);
  QFETCH(Cells, events);
  QFETCH(QPoint, current);
  activate();
  view_->setHighlightPointedCell(true);
  view_->grid().SelectCell(2, 2);
  events_.clear();
  for (const QString& input : inputs) perform(input);
  QCOMPARE(view_->highlightedCell(), highlighted);
  QCOMPARE(events_, events);
  QCOMPARE(QPoint(view_->grid().Col(), view_->grid().Row()), current);

  // Off, nothing is highlighted, whatever the pointer and the focus.
  view_->setHighlightPointedCell(false);
  // The grid is pointed at after highlighting is switched off, which must neither bring a
  // highlight back nor leave the earlier one.
  perform("point 4 4");
  QCOMPARE(view_->highlightedCell(), QPoint(-1, -1));
}

// Compares whole pictures for what must not change and single pixels for what must. The
// undisturbed picture taken at the start is the reference for all of it.
void StringGridViewTest::theHighlightTintsTheCellAndItsHeadersAndIsNotThereWhenOff() {
  // With the focus the current cell would be highlighted as well, and the reference picture would
  // not be plain.
  perform("unfocus");
  perform("leave");
  const QImage plain = shot();
  perform("point 4 3");
  QCOMPARE(shot(), plain);  // off: the pointer changes nothing on screen

  view_->setHighlightPointedCell(true);
  perform("point 5 5");
  // Moving on from 5, 5 is deliberate: the loop below checks that 5, 5 and its row header have
  // gone back to their plain look, so a highlight not cleaned up behind the pointer is found.
  perform("point 4 3");
  const QImage pointed = shot();
  // A pixel inside a cell, clear of its text and of the grid lines.
  auto at = [&](const QImage& image, int col, int row) {
    // Takes column and row in the grid's order and turns them round for the model. Two pixels in
    // from the corner misses both the text and the lines.
    const QRect cell = view_->visualRect(view_->model()->index(row, col));
    return image.pixel(cell.topLeft() + QPoint(2, 2));
  };
  // Each pair is a cell that must be tinted and one of the same kind that must not: column
  // headers, row headers, data cells.
  for (const auto& [tinted, alike] :
       {std::pair{QPoint(4, 0), QPoint(2, 0)}, std::pair{QPoint(0, 3), QPoint(0, 5)},
        std::pair{QPoint(4, 3), QPoint(5, 5)}}) {
    // The two looked alike before, so a difference afterwards can come from the highlight alone.
    QCOMPARE(at(plain, tinted.x(), tinted.y()), at(plain, alike.x(), alike.y()));
    QVERIFY2(at(pointed, tinted.x(), tinted.y()) != at(pointed, alike.x(), alike.y()),
             qPrintable(QStringLiteral("cell %1,%2").arg(tinted.x()).arg(tinted.y())));
    QCOMPARE(at(pointed, alike.x(), alike.y()), at(plain, alike.x(), alike.y()));
  }
  // The two headers look alike, and differ from the cell.
  QCOMPARE(at(pointed, 4, 0), at(pointed, 0, 3));
  // The pointed cell must stand out from its headers, not merely from the rest of the grid.
  QVERIFY(at(pointed, 4, 3) != at(pointed, 4, 0));
  // Each header has a bar in the highlight colour along its edge towards the cell: the column
  // header at its bottom, the row header at its right.
  const QRgb bar = view_->palette().color(QPalette::Highlight).rgb();
  const QRect column = view_->visualRect(view_->model()->index(0, 4));
  const QRect row = view_->visualRect(view_->model()->index(3, 0));
  for (const QPoint& edge :
       {QPoint(column.center().x(), column.bottom()), QPoint(row.right(), row.center().y())}) {
    QCOMPARE(pointed.pixel(edge), bar);
    // Makes sure the bar belongs to the highlight and is not a line the grid draws there anyway.
    QVERIFY(plain.pixel(edge) != bar);
  }

  perform("leave");
  QCOMPARE(shot(), plain);  // without the focus, nothing pointed at: as when off
}

// One function supplies both texts. It is checked on all 36 cells through the model and the
// accessibility interface, then with real tooltips on the screen.
void StringGridViewTest::eachCellsDescriptionIsItsTooltipAndAccessibleDescription() {
  QCOMPARE(HeardDescription(*view_, 3, 4), QString());  // no descriptions by default
  // No value at all, rather than an empty text, while no description function is set.
  QVERIFY(!view_->model()->index(3, 4).data(Qt::ToolTipRole).isValid());
  view_->setCellDescription([](int c, int r) { return QStringLiteral("%1 by %2").arg(c).arg(r); });
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      // Headers get no description although the function would return one for any pair, such as "0
      // by 3"; the view has to hold it back.
      const QString wanted = r && c ? QStringLiteral("%1 by %2").arg(c).arg(r) : QString();
      QCOMPARE(HeardDescription(*view_, r, c), wanted);
      QCOMPARE(view_->model()->index(r, c).data(Qt::ToolTipRole).toString(), wanted);
    }
  }

  // Resting the pointer on a cell shows its tooltip; moving onto another cell, that one's; onto a
  // header, none.
  activate();
  perform("point 3 2");
  // Qt shows a tooltip after the pointer has rested for a while, so this polls instead of checking
  // at once.
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), QStringLiteral("3 by 2"));
  perform("point 1 5");
  // The tooltip of the previous cell may still be up for a moment, so the text is polled until it
  // changes.
  QTRY_COMPARE(QToolTip::text(), QStringLiteral("1 by 5"));
  perform("point 0 5");
  QTRY_VERIFY(!QToolTip::isVisible());
  QVERIFY(events_.isEmpty());
}

// Two kinds of announcement are expected: a focus event when another cell becomes current, and a
// description event when the current cell's text changes in place. Both carry the cell's text and
// then its description.
void StringGridViewTest::screenReadersHearTheNewCurrentCellAndANewDescriptionOfIt() {
  auto& grid = view_->grid();
  // Changes the text of a cell during its own selection, so an announcement made too early would
  // read the old text.
  grid.OnSelectCell = [&grid](int c, int r, bool&) {
    grid.Cells(c, r) = grid.Cells(c, r).str() + "x";
  };
  view_->setCellDescription([&grid](int c, int r) {
    return QStringLiteral("%1 at %2,%3")
        .arg(QString::fromStdString(grid.Cells(c, r)))
        .arg(c)
        .arg(r);
  });
  activate();
  // Done before the listener exists, so this selection is not among what is heard.
  grid.SelectCell(2, 2);
  HeardEvents screenReader;
  // A single announcement is expected, although the handler writes the cell too: the listener
  // hears the new cell once, with its final text.
  perform("key Right");
  QCOMPARE(screenReader.heard, QStringList{"focus x: x at 3,2"});
  // The current cell does not move, so no focus event is due. The handler still lengthens the text
  // with each press, from x to xx to xxx, and each change has to be heard.
  perform("press 3 2");  // the current cell again: its text, and so its description, change
  perform("press 3 2");
  QCOMPARE(screenReader.heard, (QStringList{"focus x: x at 3,2", "description xx: xx at 3,2",
                                            "description xxx: xxx at 3,2"}));
  screenReader.heard.clear();
  grid.Cells(3, 2) = "y";  // the program writes the current cell
  // A write to a cell that is not current, and the pointing that follows, must stay silent; the
  // comparison below allows one announcement in total.
  grid.Cells(4, 4) = "z";  // and another
  perform("point 5 5");
  QCOMPARE(screenReader.heard, QStringList{"description y: y at 3,2"});

  // Without the focus the user is working elsewhere, and changes in this grid must not interrupt
  // the screen reader.
  perform("unfocus");
  screenReader.heard.clear();
  grid.Cells(3, 2) = "w";
  QVERIFY2(screenReader.heard.isEmpty(),  // not heard without the focus
           qPrintable(screenReader.heard.join(" | ")));
}

GROUPED_TEST_MAIN(StringGridViewTest);
#include "string_grid_view_test.moc"
