// Where a window's frame goes: kept on the available area, centred, or beside another window.
#include "platform/core/placement.h"

#include <algorithm>

namespace platform {

namespace {

// The start of a span of `length` on [low, high): `wanted` where the span fits, moved inside
// where it sticks out, `low` where it is longer than the range.
int KeepInRange(int wanted, int length, int low, int high) {
  return std::max(low, std::min(wanted, high - length));
}

bool Overlap(const Area& a, const Area& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// The pixels of `spot` that lie over `others`, counted once for each of them.
long long Covered(const Area& spot, const std::vector<Area>& others) {
  long long pixels = 0;
  for (const Area& other : others) {
    if (!Overlap(spot, other)) continue;
    const long long width = std::min(spot.right(), other.right()) - std::max(spot.left, other.left);
    const long long height =
        std::min(spot.bottom(), other.bottom()) - std::max(spot.top, other.top);
    pixels += width * height;
  }
  return pixels;
}

// The width free beside `by` on its right (or left), `gap` pixels from it, for a frame from `top`
// `height` pixels down: up to the area's edge, or to `gap` pixels short of the nearest of `others`
// that lies level with the frame on that side.
int RoomBeside(const Area& by, bool right, int top, int height, const std::vector<Area>& others,
               const Area& area, int gap) {
  const int start = right ? by.right() + gap : by.left - gap;
  int end = right ? area.right() : area.left;
  for (const Area& other : others) {
    if (other.top >= top + height || top >= other.bottom()) continue;
    if (right && other.left >= start) end = std::min(end, other.left - gap);
    if (!right && other.right() <= start) end = std::max(end, other.right() + gap);
  }
  return right ? end - start : start - end;
}

}  // namespace

Position KeepOnArea(Position wanted, Size frame, const Area& area) {
  return {KeepInRange(wanted.left, frame.width, area.left, area.right()),
          KeepInRange(wanted.top, frame.height, area.top, area.bottom())};
}

Position CentreOnArea(Size frame, const Area& area) {
  return KeepOnArea(
      {area.left + (area.width - frame.width) / 2, area.top + (area.height - frame.height) / 2},
      frame, area);
}

Position BesideAnchor(Size frame, const Area& anchor, const Area& area, int gap) {
  const int roomRight = area.right() - (anchor.right() + gap);
  const int roomLeft = (anchor.left - gap) - area.left;
  int left;
  if (roomRight >= frame.width) {
    left = anchor.right() + gap;
  } else if (roomLeft >= frame.width) {
    left = anchor.left - gap - frame.width;
  } else {
    left = roomRight >= roomLeft ? area.right() - frame.width : area.left;
  }
  return KeepOnArea({left, anchor.top}, frame, area);
}

std::optional<Area> BesideClearOf(Size frame, int narrowest, const Area& anchor,
                                  const std::vector<Area>& keepClear, const Area& area, int gap) {
  const int top = KeepOnArea({anchor.left, anchor.top}, frame, area).top;
  std::vector<Area> besides{anchor};
  besides.insert(besides.end(), keepClear.begin(), keepClear.end());
  for (const bool narrowed : {false, true}) {
    for (const Area& by : besides) {
      for (const bool right : {true, false}) {
        const int room = RoomBeside(by, right, top, frame.height, keepClear, area, gap);
        const int width = narrowed ? std::min(room, frame.width) : frame.width;
        if (width < narrowest || width > room) continue;
        const Area spot{right ? by.right() + gap : by.left - gap - width, top, width, frame.height};
        const bool onArea = spot.top >= area.top && spot.bottom() <= area.bottom();
        const bool clear = std::none_of(keepClear.begin(), keepClear.end(),
                                        [&](const Area& other) { return Overlap(spot, other); });
        if (onArea && clear) return spot;
      }
    }
  }
  return std::nullopt;
}

Area BesideCoveringLeast(Size frame, int narrowest, const Area& anchor,
                         const std::vector<Area>& keepClear, const std::vector<Area>& keepInView,
                         const Area& area, int gap) {
  const Size narrowed{std::min(narrowest, frame.width), frame.height};
  std::vector<Area> besides{anchor};
  besides.insert(besides.end(), keepClear.begin(), keepClear.end());
  Area best{};
  long long bestInView = -1;
  long long bestClear = -1;
  for (const Area& by : besides) {
    for (const bool right : {true, false}) {
      const Position wanted{right ? by.right() + gap : by.left - gap - narrowed.width, anchor.top};
      const Position at = KeepOnArea(wanted, narrowed, area);
      const Area spot{at.left, at.top, narrowed.width, narrowed.height};
      const long long inView = Covered(spot, keepInView);
      const long long clear = Covered(spot, keepClear);
      if (bestInView < 0 || inView < bestInView || (inView == bestInView && clear < bestClear)) {
        best = spot;
        bestInView = inView;
        bestClear = clear;
      }
    }
  }
  return best;
}

}  // namespace platform
