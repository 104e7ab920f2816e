// What desktop users expect of windows and controls where Qt's defaults differ: Enter presses the
// focused push button, the wheel turns only the focused list, and a window asked for again comes
// back from the taskbar and to the front. None of these runs program code itself: a pressed button
// and a list step raise the control's usual signals, which the windows bind through the dispatcher.
#pragma once

class QComboBox;
class QWidget;

namespace platform::qt {

// Enter and Return press the push button of `window` that has the focus, as Space does (Qt does
// so only inside dialogs). Covers the buttons that exist when called; a held key presses once.
void EnterPressesFocusedButton(QWidget& window);

// The wheel changes `box` only while it has the keyboard focus, and then exactly as the Up and Down
// keys do: one item a notch (120 units of angle, summed over finer wheels), the list's activated
// signal once a step. Without the focus the wheel passes on to the box's parent, and turning it
// over the box no longer gives the box the focus.
void WheelOnlyWhenFocused(QComboBox& box);

// Makes `window` visible, brings it back when the user has minimised it, and raises it above the
// program's other windows.
void ShowAndRaise(QWidget& window);

}  // namespace platform::qt
