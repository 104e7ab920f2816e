// Where the windows of both programs go on the desktop: every function that places a top-level
// window, by its frame (title bar and borders included), in the desktop's pixels. The rules that
// turn a frame size and a screen's available area into a place are toolkit-free
// (platform/core/placement.h); here they are applied to Qt windows.
//
// The place is decided when the window is next shown (at once where it is on screen), from the
// frame sizes the window system reports, and decided again once the window's own frame is known;
// where the window system reports none (no window manager), the client area is the whole window.
// The window is kept wholly on the available area of its screen where it fits, else its top left
// corner is; a resizable window larger than that area is first made to fit it, down to its
// minimum size (a fixed-size one keeps its size). A later call replaces an earlier one; a window
// the user has moved or resized stays as it is when shown again.
#pragma once

#include <vector>

class QScreen;
class QSize;
class QWidget;

namespace platform::qt {

// The frame's top left corner at (left, top), on the screen that holds that point.
void PlaceFrameAt(QWidget& window, int left, int top);

// In the middle of the working screen (see WorkingScreen).
void CentreOnDesktop(QWidget& window);

// In the middle of `screen`; the working screen when it is null or gone.
void CentreOnScreen(QWidget& window, QScreen* screen);

// In the middle of `anchor`'s frame (half a pixel towards the top left when the difference is odd),
// kept on the screen that holds `anchor`.
void CentreOver(QWidget& window, const QWidget& anchor);

// Next to `anchor`, to its right where its screen has room, else to its left, else to whichever
// side has more room, top edges level.
void PlaceBeside(QWidget& window, const QWidget& anchor);

// Beside `anchor` as above, but on the first side where the frame lies wholly on the screen and
// covers none of the windows `keepClear` (on screen, or about to be shown where they were placed):
// right or left of the anchor, then right or left of each of `keepClear`; where no side has room
// for the whole window, it is made narrower, down to its minimum width, to fit one. Where none
// can take it, it is made as narrow as it may be and goes beside one of them where it covers the
// least of the controls `keepInView` (parts of those windows that must stay in view), then of
// `keepClear`. Returns whether the window covers none of `keepClear`.
bool PlaceBeside(QWidget& window, const QWidget& anchor,
                 const std::vector<const QWidget*>& keepClear,
                 const std::vector<const QWidget*>& keepInView = {});

// The screen the user works on: that of the program's active window, else the primary screen.
QScreen* WorkingScreen();

// After a change of its size, `window` stays where it is, kept on the available area of its
// screen: at once where it is on screen, else when it is next shown. A window waiting to be
// placed keeps its rule (it is placed with its new size), and one never shown is left alone.
void KeepOnScreen(QWidget& window);

// What the frame adds to the client area of `window`, in width and height: its own frame where
// the window system has framed it, else that of another framed window of the program, else none.
QSize FrameBorder(const QWidget& window);

}  // namespace platform::qt
