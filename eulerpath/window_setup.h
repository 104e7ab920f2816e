// What every window of the program is built from: the two border kinds, controls placed at their
// designed pixels with their fonts, and the program's look.
#pragma once

#include <QString>

class QApplication;
class QLabel;
class QPushButton;
class QWidget;

namespace eulerpath {

// A title bar with only a close button. The window stays an ordinary top-level window, so it keeps
// its taskbar entry; a fixed size makes it not resizable.
void SetToolWindowHints(QWidget& window);

// The hints above and a client area fixed at `width` by `height`.
void SetToolWindowBorder(QWidget& window, int width, int height);

// Moves `window` so that it sits in the middle of the desktop.
void CentreOnDesktop(QWidget& window);

// Moves `window` next to `anchor`, to its right where the screen has room, else to its left, else
// to whichever side has more room, kept on the screen.
void PlaceBeside(QWidget& window, const QWidget& anchor);

// Puts `control` at (left, top) of its parent's client area, `width` by `height`, with a character
// height of `fontHeight` pixels, and names it `name`.
void Place(QWidget& control, const char* name, int left, int top, int width, int height,
           int fontHeight);

// A label whose text starts at its top left corner.
QLabel* AddLabel(QWidget& parent, const char* name, const QString& text, int left, int top,
                 int width, int height, int fontHeight);

QPushButton* AddButton(QWidget& parent, const char* name, const QString& text, int left, int top,
                       int width, int height, int fontHeight);

// Qt's classic "Windows" style (the program is drawn unthemed), the program fonts, Tahoma 11 for
// what the windows do not set themselves (menus, boxes), and Qt's own texts in the user's language.
void PrepareApplication(QApplication& app);

}  // namespace eulerpath
