// The grid widget driven like a user: which inputs raise select-cell, which cell ends up current
// and what is highlighted, with range selection off and on, and how the focused cell looks.
#include "platform/qt/string_grid_view.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/core/conversions.h"
#include "platform/qt/dispatcher.h"
#include "tests/support/heard_cell.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/user_actions.h"

using platform::qt::Dispatcher;
using platform::qt::StringGridView;
using testing_support::HeardCell;
using testing_support::RecordingBoxes;
using testing_support::ShownBox;

using Cells = QList<QPoint>;  // (column, row) pairs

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

 private:
  // One user input, written as a short script: "press 3 2", "shift-press 4 4", "dclick 2 2",
  // "rpress 2 2", "drag 1 1 2 1 3 1" (press on the first cell, move over the others, release),
  // "key Right", "shift-key Down", "ctrl-key End", "type a".
  void perform(const QString& script);

  std::unique_ptr<RecordingBoxes> boxes_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<StringGridView> view_;
  Cells events_;
};

void StringGridViewTest::init() {
  boxes_ = std::make_unique<RecordingBoxes>();
  dispatcher_ = std::make_unique<Dispatcher>(*boxes_);
  view_ = std::make_unique<StringGridView>(*dispatcher_, 6, 6);
  view_->setDefaultColWidth(20);
  view_->setDefaultRowHeight(20);
  view_->resize(200, 200);
  events_.clear();
  view_->grid().OnSelectCell = [this](int c, int r, bool&) { events_.push_back({c, r}); };
  view_->show();
  QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
  view_->setFocus();
}

void StringGridViewTest::cleanup() {
  view_.reset();
  dispatcher_.reset();
  boxes_.reset();
}

void StringGridViewTest::perform(const QString& script) {
  namespace user = testing_support::user;
  const QStringList words = script.split(' ');
  const QString& verb = words[0];
  StringGridView& view = *view_;
  // The cell named by the words at i and i + 1; the first one for the mouse inputs.
  auto cellAt = [&](int i) { return QPoint(words[i].toInt(), words[i + 1].toInt()); };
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
    QVERIFY2(keys.contains(words[1]), qPrintable(script));
    QTest::keyClick(view_.get(), keys[words[1]], modifiers);
  } else if (verb == "type") {
    QTest::keyClicks(view_.get(), words[1]);
  } else {
    QFAIL(qPrintable("unknown input " + script));
  }
}

void StringGridViewTest::inputs_data() {
  QTest::addColumn<bool>("rangeSelect");
  QTest::addColumn<QStringList>("inputs");  // from current cell (2, 2)
  QTest::addColumn<Cells>("events");
  QTest::addColumn<QPoint>("current");
  QTest::addColumn<QRect>("range");

  struct Row {
    const char* name;
    QStringList inputs;
    Cells offEvents;  // range selection off
    QPoint offCurrent;
    Cells onEvents;  // range selection on
    QPoint onCurrent;
    QRect onRange;
  };
  const auto cell = [](int c, int r) { return QRect(c, r, 1, 1); };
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
  };
  for (bool on : {false, true}) {
    for (const Row& row : rows) {
      QTest::addRow("%s, range selection %s", row.name, on ? "on" : "off")
          << on << row.inputs << (on ? row.onEvents : row.offEvents)
          << (on ? row.onCurrent : row.offCurrent)
          << (on ? row.onRange : QRect(row.offCurrent, row.offCurrent));
    }
  }
}

void StringGridViewTest::inputs() {
  QFETCH(bool, rangeSelect);
  QFETCH(QStringList, inputs);
  QFETCH(Cells, events);
  QFETCH(QPoint, current);
  QFETCH(QRect, range);

  view_->setRangeSelect(rangeSelect);
  view_->grid().SelectCell(2, 2);
  events_.clear();
  for (const QString& input : inputs) perform(input);

  QCOMPARE(events_, events);
  QCOMPARE(QPoint(view_->grid().Col(), view_->grid().Row()), current);
  QCOMPARE(view_->currentIndex(), view_->model()->index(current.y(), current.x()));
  QCOMPARE(view_->selectedRange(), range);
  QCOMPARE(view_->selectionModel()->selectedIndexes().size(), range.width() * range.height());
  QVERIFY(boxes_->shown.empty());
}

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

void StringGridViewTest::pullBackMovesTheViewsCurrentCell() {
  perform("press 5 4");
  events_.clear();
  view_->grid().SetRowCount(3);
  view_->grid().SetColCount(4);
  QCOMPARE(events_, (Cells{{5, 2}, {3, 2}}));
  QCOMPARE(view_->model()->rowCount(), 3);
  QCOMPARE(view_->model()->columnCount(), 4);
  QCOMPARE(view_->currentIndex(), view_->model()->index(2, 3));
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
  for (const QModelIndex& header : {model.index(0, 0), model.index(0, 3), model.index(4, 0)}) {
    QCOMPARE(header.data(Qt::BackgroundRole).value<QBrush>(), button);
    QVERIFY(!(model.flags(header) & Qt::ItemIsSelectable));
  }
  QVERIFY(!model.index(2, 2).data(Qt::BackgroundRole).isValid());  // the view's window colour
  QVERIFY(!(model.flags(model.index(2, 2)) & Qt::ItemIsEditable));
  // Cells are 20 pixels wide and high, plus the grid line.
  QCOMPARE(view_->columnWidth(3), 21);
  QCOMPARE(view_->rowHeight(3), 21);
  QVERIFY(view_->showGrid());
  QCOMPARE(view_->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void StringGridViewTest::accessibilityReadsEveryCell() {
  view_->grid().Cells(3, 1) = "1";
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view_.get());
  QVERIFY(iface);
  QAccessibleTableInterface* table = iface->tableInterface();
  QVERIFY(table);
  QCOMPARE(table->rowCount(), 6);
  QCOMPARE(table->columnCount(), 6);
  QAccessibleInterface* cell = table->cellAt(1, 3);
  QVERIFY(cell);
  QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("1"));
}

void StringGridViewTest::accessibilityGivesEachCellTheTextsOfItsHeaderRowAndColumn() {
  auto& grid = view_->grid();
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
  grid.Cells(0, 2) = "2";  // relabelled headers are read anew
  QCOMPARE(HeardCell(*view_, 2, 3), (QStringList{"1", "2", "c3"}));
}

void StringGridViewTest::theCurrentCellIsFramedWhileTheGridHasTheFocus_data() {
  QTest::addColumn<QString>("style");
  QTest::addColumn<bool>("rangeSelect");
  QTest::newRow("eulerpath's look") << "Windows" << false;
  QTest::newRow("timestable's look") << "Fusion" << true;
}

void StringGridViewTest::theCurrentCellIsFramedWhileTheGridHasTheFocus() {
  QFETCH(QString, style);
  QFETCH(bool, rangeSelect);
  QStyle* look = QStyleFactory::create(style);
  QVERIFY(look);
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
    for (int i = -1; i <= 1; ++i)
      if (stands(x0 + i * dx, y0 + i * dy)) return true;
    return false;
  };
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
  for (int x = around.left(); x <= around.right(); ++x)
    for (int y : {around.top(), around.bottom()})
      QVERIFY(focused.pixel(x, y) == unfocused.pixel(x, y));
}

QTEST_MAIN(StringGridViewTest)
#include "string_grid_view_test.moc"
