// The steps of a program's zoom and whether its windows fit their screens at a step, without a
// toolkit. A zoomed window is its designed size times the step's factor, rounded to the pixel;
// the frame the window system adds around it does not grow.
#pragma once

#include <vector>

#include "platform/core/placement.h"

namespace platform {

// In percent, smallest first; 100 is the designed size. The steps below it are for screens too
// small for the designed windows (see StepDownFor).
inline constexpr int kZoomSteps[] = {75, 90, 100, 125, 150, 200, 250, 300};

// `designed` pixels at `percent`, rounded to the nearest pixel, halves away from zero.
int Zoomed(int designed, int percent);

// The step after `percent`, `percent` itself at the last one.
int StepUp(int percent);
// The step before `percent`, `percent` itself at the first one.
int StepDown(int percent);

// What a window needs of its screen: the part that grows with the zoom (its client area, or the
// least of it where the window shrinks to fit), the frame's border around it, and the room the
// screen has (its available area's size).
struct ZoomNeed {
  Size grows;
  Size border;
  Size room;
};

// Whether every window of `needs` fits its room at `percent`.
bool FitsAt(int percent, const std::vector<ZoomNeed>& needs);

// Where «Мельче» goes from `percent`: the step before it, but below 100 % only while the windows
// of `needs` do not fit at `percent` (a screen too small for them); `percent` itself where there
// is no such step.
int StepDownFor(int percent, const std::vector<ZoomNeed>& needs);

// The largest step up to `percent` at which every window of `needs` fits; the smallest step where
// none does.
int LargestFitting(int percent, const std::vector<ZoomNeed>& needs);

}  // namespace platform
