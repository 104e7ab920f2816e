// Random mouse input on a grid, shared by the runners: points aimed mostly at the middle of a
// cell, headers included, at times at any pixel of the viewport (grid lines, the empty area after
// the last cell), and the clicks, double clicks and drags made of them.
#pragma once

#include <QPoint>
#include <Qt>
#include <string>
#include <vector>

#include "tests/robustness/event_run.h"

namespace platform::qt {
class StringGridView;
}

namespace robustness {

struct GridPoint {
  QPoint at;            // in the viewport
  QPoint cell{-1, -1};  // the cell aimed at, or (-1, -1) for any pixel
  std::string where;    // "cell 2,3" or "pixel 40,17"
};

GridPoint RandomGridPoint(Random& random, const platform::qt::StringGridView& grid);
// The 1 to 4 points a drag moves over after the one it presses on.
std::vector<GridPoint> RandomMoves(Random& random, const platform::qt::StringGridView& grid);
// "cell 1,1 -> pixel 3,40 -> cell 2,2".
std::string PathText(const GridPoint& press, const std::vector<GridPoint>& moves);

void ClickGrid(platform::qt::StringGridView& grid, const GridPoint& point, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = {});
void DoubleClickGrid(platform::qt::StringGridView& grid, const GridPoint& point,
                     Qt::KeyboardModifiers modifiers = {});
void DragOnGrid(platform::qt::StringGridView& grid, const GridPoint& press,
                const std::vector<GridPoint>& moves, Qt::KeyboardModifiers modifiers = {});

}  // namespace robustness
