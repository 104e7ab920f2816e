#include "platform/core/placement.h"

#include <algorithm>

namespace platform {

namespace {

// The start of a span of `length` on [low, high): `wanted` where the span fits, moved inside
// where it sticks out, `low` where it is longer than the range.
int KeepInRange(int wanted, int length, int low, int high) {
  return std::max(low, std::min(wanted, high - length));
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
  const auto overlaps = [](const Area& a, const Area& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
  };
  std::vector<Area> besides{anchor};
  besides.insert(besides.end(), keepClear.begin(), keepClear.end());
  for (const bool narrowed : {false, true}) {
    for (const Area& by : besides) {
      for (const bool right : {true, false}) {
        const int room = right ? area.right() - (by.right() + gap) : (by.left - gap) - area.left;
        const int width = narrowed ? std::min(room, frame.width) : frame.width;
        if (width < narrowest || width > room) continue;
        const Area spot{right ? by.right() + gap : by.left - gap - width, top, width, frame.height};
        const bool onArea = spot.top >= area.top && spot.bottom() <= area.bottom();
        const bool clear = std::none_of(keepClear.begin(), keepClear.end(),
                                        [&](const Area& other) { return overlaps(spot, other); });
        if (onArea && clear) return spot;
      }
    }
  }
  return std::nullopt;
}

}  // namespace platform
