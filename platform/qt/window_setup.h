// What the windows of both programs are built from: the border kinds, controls at their designed
// pixels with their fonts, and list items of a fixed height. Where a window goes on its screen is
// window_placement.h.
#pragma once

#include <QString>

class QAbstractItemDelegate;
class QLabel;
class QObject;
class QPushButton;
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
// otherwise the style draws it. Both grow with the program's zoom (zoom.h).
QAbstractItemDelegate* FixedHeightItems(int itemHeight, QObject* parent, int textLeft = -1);

}  // namespace platform::qt
