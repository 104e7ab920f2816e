// What desktop users expect of windows and controls where Qt's defaults differ: Enter presses the
// focused push button, the wheel turns only the focused list, a window asked for again comes back
// from the taskbar and to the front, and a context menu does not stop the program while it is open.
// None of these runs program code itself: a pressed button and a list step raise the control's
// usual signals, which the windows bind through the dispatcher.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <functional>

class QApplication;
class QComboBox;
class QMenu;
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

// Makes `window` visible, back from minimised too, without taking the activation from the window
// the user works in.
void ShowWithoutActivating(QWidget& window);

// A right click on `widget` (or the menu key) pops up a menu of its actions, named `menuName`,
// and returns at once: the program goes on while the menu is open, as with any other popup.
// `standard`, where given, makes the menu with the widget's own items (an edit field's copy and
// select all, say) at the point clicked, and the actions follow them.
void ContextMenuOfActions(QWidget& widget, const char* menuName,
                          std::function<QMenu*(QPoint)> standard = {});

// The context menu of `window` itself: a right click, the menu key or Shift+F10 on any of its
// controls without a menu of their own (a button, a label) or on its background pops up the menu of
// `menuOwner`'s actions (see ContextMenuOfActions), named `menuName`, at the place asked.
void WindowContextMenuFrom(QWidget& window, QWidget& menuOwner, const char* menuName);

// Shift+F10 opens the context menu wherever the menu key does, in every window of `app`: the
// widget with the focus gets the keyboard's context menu request, at the place the menu key puts
// it. Call once the QApplication exists; safe to call more than once.
void ShiftF10OpensContextMenus(QApplication& app);

// The keys `keys` (undo, redo, paste, copy) act on the window while the focus is in the editable
// `box`, through the window's shortcuts for them: the box's edit field, which takes them as its
// own shortcuts, never sees them, also where the window has no enabled shortcut for one.
void WindowKeysOverEditField(QComboBox& box, const QList<QKeySequence::StandardKey>& keys);

// Every paste key (Ctrl+V, Shift+Insert, and what else the platform pastes with) pressed while the
// focus is in the editable `box` calls `paste`, which decides what the paste does, in place of the
// edit field's own paste and of any window shortcut. The middle button and the field's context
// menu still paste into the field.
void PasteKeysOverEditField(QComboBox& box, std::function<void()> paste);

}  // namespace platform::qt
