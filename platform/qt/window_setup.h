// What the windows of both programs are built from: the border kinds, the placing of a window on
// its screen, controls at their designed pixels with their fonts, and list items of a fixed height.
#pragma once

#include <QString>
#include <vector>

class QAbstractItemDelegate;
class QLabel;
class QObject;
class QPushButton;
class QScreen;
class QWidget;

namespace platform::qt {

// A title bar with only a close button. The window stays an ordinary top-level window, so it keeps
// its taskbar entry; a fixed size makes it not resizable.
void SetToolWindowHints(QWidget& window);

// The hints above and a client area fixed at `width` by `height`.
void SetToolWindowBorder(QWidget& window, int width, int height);

// A fixed border with the system menu and the minimise button, no maximise button, and a client
// area fixed at `width` by `height`.
void SetSingleBorder(QWidget& window, int width, int height);

// Placing a window by its frame (title bar and borders included), in the desktop's pixels. The
// place is decided when the window is next shown (at once where it is on screen), from the frame
// sizes the window system reports, and decided again once the window's own frame is known; where
// the window system reports none (no window manager), the client area is the whole window. The
// window is kept wholly on the available area of its screen where it fits, else its top left
// corner is. A later call replaces an earlier one; a window the user has moved stays where it is
// when shown again.

// The frame's top left corner at (left, top), on the screen that holds that point.
void PlaceFrameAt(QWidget& window, int left, int top);

// In the middle of the working screen (see WorkingScreen).
void CentreOnDesktop(QWidget& window);

// In the middle of `screen`; the working screen when it is null or gone.
void CentreOnScreen(QWidget& window, QScreen* screen);

// Next to `anchor`, to its right where its screen has room, else to its left, else to whichever
// side has more room, top edges level.
void PlaceBeside(QWidget& window, const QWidget& anchor);

// Beside `anchor` as above, but on the first side where the frame lies wholly on the screen and
// covers none of `keepClear`: right or left of the anchor, then right or left of each of
// `keepClear`; where no side has room for the whole window, it is made narrower, down to its
// minimum width, to fit one. Where none can take it, as the overload above.
void PlaceBeside(QWidget& window, const QWidget& anchor,
                 const std::vector<const QWidget*>& keepClear);

// The screen the user works on: that of the program's active window, else the primary screen.
QScreen* WorkingScreen();

// Puts `control` at (left, top) of its parent's client area, `width` by `height`, with a character
// height of `fontHeight` pixels, and names it `name`.
void Place(QWidget& control, const char* name, int left, int top, int width, int height,
           int fontHeight);

// A label whose text starts at its top left corner.
QLabel* AddLabel(QWidget& parent, const char* name, const QString& text, int left, int top,
                 int width, int height, int fontHeight);

QPushButton* AddButton(QWidget& parent, const char* name, const QString& text, int left, int top,
                       int width, int height, int fontHeight);

// Draws the items of a list `itemHeight` pixels high. With `textLeft` at 0 or more, each item is
// filled with the selection or base colour and its text drawn `textLeft` pixels from the left edge;
// otherwise the style draws it.
QAbstractItemDelegate* FixedHeightItems(int itemHeight, QObject* parent, int textLeft = -1);

}  // namespace platform::qt
