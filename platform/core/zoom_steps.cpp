// The zoom's steps and the fit of a program's windows on their screens at each step.
#include "platform/core/zoom_steps.h"

#include <algorithm>
#include <iterator>

namespace platform {

int Zoomed(int designed, int percent) {
  // Widened first, since the multiplication could overflow int.
  const long long product = static_cast<long long>(designed) * percent;
  // The division truncates toward zero, so the half takes the product's sign: -101 at 150 % gives
  // -15150 - 50 = -15200, hence -152.
  const long long half = product >= 0 ? 50 : -50;
  return static_cast<int>((product + half) / 100);
}

int StepUp(int percent) {
  const auto next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return next == std::end(kZoomSteps) ? percent : *next;
}

int StepDown(int percent) {
  // The first step not below `percent`, so the one before it is strictly smaller: 110 gives 100,
  // 100 gives 90.
  const auto at = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return at == std::begin(kZoomSteps) ? percent : *std::prev(at);
}

bool FitsAt(int percent, const std::vector<ZoomNeed>& needs) {
  // True for empty `needs`, so StepDownFor then stays at 100.
  return std::all_of(needs.begin(), needs.end(), [percent](const ZoomNeed& need) {
    return Zoomed(need.grows.width, percent) + need.border.width <= need.room.width &&
           Zoomed(need.grows.height, percent) + need.border.height <= need.room.height;
  });
}

int StepDownFor(int percent, const std::vector<ZoomNeed>& needs) {
  const int down = StepDown(percent);
  // From 125 the step to 100 needs no fit check; from 100 to 90 does.
  if (down >= 100 || down == percent) return down;
  return FitsAt(percent, needs) ? percent : down;
}

int LargestFitting(int percent, const std::vector<ZoomNeed>& needs) {
  // StepDown returns 75 for 75, which ends the loop even where nothing fits.
  int step = percent;
  while (!FitsAt(step, needs) && StepDown(step) != step) step = StepDown(step);
  return step;
}

}  // namespace platform
