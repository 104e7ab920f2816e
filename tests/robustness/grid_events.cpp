// Random points on a grid, and the clicks, double clicks and drags made of them.
#include "tests/robustness/grid_events.h"

#include <QList>

#include "platform/qt/string_grid_view.h"
#include "tests/support/user_actions.h"

namespace robustness {

GridPoint RandomGridPoint(Random& random, const platform::qt::StringGridView& grid) {
  const QWidget& viewport = *grid.viewport();
  GridPoint point;
  // This draw comes before those of the point, and each branch then draws two numbers. Changing
  // their number or order changes every later event of a seed.
  if (random.Percent(15)) {
    // Braces fix the order of the two draws, so that a seed gives the same point everywhere.
    point.at = {random.Below(viewport.width()), random.Below(viewport.height())};
    point.where = "pixel " + std::to_string(point.at.x()) + "," + std::to_string(point.at.y());
    // `cell` stays (-1, -1) here, even if the pixel happens to lie in a cell, so a caller can tell
    // that no cell was aimed at.
    return point;
  }
  // The last column index also bounds the row, so the grid has to be square. Index 0 takes in the
  // headers.
  const int n = grid.grid().ColCount() - 1;
  point.cell = {random.Between(0, n), random.Between(0, n)};
  point.where = "cell " + std::to_string(point.cell.x()) + "," + std::to_string(point.cell.y());
  point.at = testing_support::user::CellCentre(grid, point.cell.x(), point.cell.y());
  return point;
}

std::vector<GridPoint> RandomMoves(Random& random, const platform::qt::StringGridView& grid) {
  std::vector<GridPoint> moves;
  // The count is drawn once, before the points, so a drag uses its random numbers in a fixed
  // order.
  for (int count = random.Between(1, 4); count > 0; --count)
    moves.push_back(RandomGridPoint(random, grid));
  return moves;
}

std::string PathText(const GridPoint& press, const std::vector<GridPoint>& moves) {
  std::string text = press.where;
  for (const GridPoint& move : moves) text += " -> " + move.where;
  return text;
}

void ClickGrid(platform::qt::StringGridView& grid, const GridPoint& point, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers) {
  // `at` is in viewport coordinates, so the event goes to the viewport and not to the grid widget
  // around it.
  testing_support::user::ClickAt(*grid.viewport(), point.at, button, modifiers);
}

void DoubleClickGrid(platform::qt::StringGridView& grid, const GridPoint& point,
                     Qt::KeyboardModifiers modifiers) {
  testing_support::user::DoubleClickAt(*grid.viewport(), point.at, modifiers);
}

void DragOnGrid(platform::qt::StringGridView& grid, const GridPoint& press,
                const std::vector<GridPoint>& moves, Qt::KeyboardModifiers modifiers) {
  // The path begins with the point pressed on; with RandomMoves it has 2 to 5 points.
  QList<QPoint> path{press.at};
  for (const GridPoint& move : moves) path << move.at;
  testing_support::user::DragThrough(*grid.viewport(), path, modifiers);
}

}  // namespace robustness
