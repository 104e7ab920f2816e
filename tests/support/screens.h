// The monitors of a test's screen set-up, and a window's frame as a line for failure messages.
#pragma once

#include <QString>

class QScreen;
class QWidget;

namespace testing_support {

// The monitor named `name` ("1366x768", as the screen set-up file names them), or null.
QScreen* Monitor(const QString& name);
// "Form4 700,100 277x345": the window's object name and its frame.
QString FrameText(const QWidget& window);

}  // namespace testing_support
