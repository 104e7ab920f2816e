// The mouse wheel for widget tests, which QTest lacks: turned over a widget and delivered as the
// window system delivers it, so that Qt's rules for real input apply (a wheel may focus the
// control under the pointer before the control sees it).
#pragma once

class QWidget;

namespace testing_support {

// Turns the wheel by `angle` units (120 a notch; positive away from the user, which moves a list
// up) with the pointer over the middle of `widget`, and delivers it before returning.
void TurnWheel(QWidget& widget, int angle);

}  // namespace testing_support
