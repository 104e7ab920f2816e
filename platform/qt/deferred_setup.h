// Finishing a hidden window's set-up when it is first needed instead of at program start: a window
// made at start but shown later can make its controls just before it is first shown, so that the
// window shown at start comes up sooner. The controls are made before the window is laid out and
// shown, so they are shown with it and nothing about the shown window differs.
#pragma once

#include <functional>

class QWidget;

namespace platform::qt {

// Runs `finish` once: when `window` is first polished, which is just before it is first shown (the
// polish Qt would do from the event loop's first round is put off until then), or at
// FinishSetUp(window), whichever comes first. Call once for a window, before it is shown.
void FinishBeforeFirstShow(QWidget& window, std::function<void()> finish);

// Runs the finishing step of `window` now, if it has one that has not run yet.
void FinishSetUp(QWidget& window);

}  // namespace platform::qt
