// What screen readers hear of the platform's controls, where Qt's own accessibility falls short.
//
// Qt on Linux reports a combo box's current text as its accessible name and drops the name it was
// given, so a count box would be announced as "1" instead of what it is for. The interface
// installed here names a combo box by its accessible name (or else by its buddy label's text) and
// keeps the current text as its value and in its edit field.
//
// A window made from a plain QWidget reports the role "client" (a "filler" to screen readers), so
// it would not be announced as a window: here every such window has the window role (a "frame").
//
// The grid's cells need nothing here: StringGridView's model gives Qt the texts of its header row
// and column as header data, and a cell's description, where the program gives one, as its
// accessible description.
#pragma once

namespace platform::qt {

// Installs the interfaces above for every widget queried from now on. Call once the QApplication
// exists; safe to call more than once.
void InstallAccessibility();

}  // namespace platform::qt
