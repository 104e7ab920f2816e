// Where a window goes on the desktop. Everything here is in the desktop's pixels (the primary
// screen's top left corner is 0, 0) and about the window's frame: its client area with the title
// bar and borders the window system adds. A placed window lies wholly on the available area of its
// screen (the screen less panels and docks) wherever it fits there; where it does not, its top
// left corner does, so that the title bar can still be reached.
#pragma once

#include <optional>
#include <vector>

namespace platform {

struct Position {
  int left = 0;
  int top = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Area {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }   // one past the last column
  int bottom() const { return top + height; }  // one past the last row
  friend bool operator==(const Area&, const Area&) = default;
};

// `wanted` moved as little as possible so that a frame of `frame` size lies on `area`. A frame
// wider (taller) than the area gets the area's left (top) edge.
Position KeepOnArea(Position wanted, Size frame, const Area& area);

// A frame of `frame` size in the middle of `area` (half a pixel towards the top left when the
// difference is odd), kept on it.
Position CentreOnArea(Size frame, const Area& area);

// A frame of `frame` size next to the frame `anchor`, its top level with the anchor's, `gap`
// pixels apart: to the right where the area has room, else to the left, else against the area's
// edge on the side with more room; kept on the area.
Position BesideAnchor(Size frame, const Area& anchor, const Area& area, int gap);

// Where a frame of `frame` size goes beside `anchor`, `gap` pixels apart, its top level with the
// anchor's and kept on `area`, lying wholly on `area` and over none of `keepClear`: the first of
// right and left of the anchor, then right and left of each of `keepClear` in turn. Where no side
// has room for the whole width, the frame narrowed to the room there (up to the area's edge or the
// next of `keepClear` level with it), down to `narrowest`, on the first side where that fits.
// Empty where none does.
std::optional<Area> BesideClearOf(Size frame, int narrowest, const Area& anchor,
                                  const std::vector<Area>& keepClear, const Area& area, int gap);

// Where a frame goes beside `anchor` when BesideClearOf has no place for it: `narrowest` wide (no
// wider than the frame), next to the anchor or to one of `keepClear` in the order BesideClearOf
// tries them, top level with the anchor's, `gap` pixels apart and kept on `area`. Of those spots,
// the one that covers the least of `keepInView` (the parts of those windows that must stay in
// view, a list or the buttons), then the least of `keepClear`; the first of equals.
Area BesideCoveringLeast(Size frame, int narrowest, const Area& anchor,
                         const std::vector<Area>& keepClear, const std::vector<Area>& keepInView,
                         const Area& area, int gap);

}  // namespace platform
