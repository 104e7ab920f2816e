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

}  // namespace platform
