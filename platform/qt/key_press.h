// The key-press event of a control: every character typed into it goes to a handler first, which
// may discard it by setting it to the null character. Keys that make no character (arrows,
// Delete, Page Up and Down, Tab) keep their usual effect and never reach the handler.
#pragma once

#include <functional>

class QWidget;

namespace platform::qt {

class Dispatcher;

using KeyPressHandler = std::function<void(char32_t& Key)>;

// Runs `handler` through `dispatcher` for each character typed into `control`, before the control
// (and an edit field it hands keys to) sees it; a character the handler leaves as it was reaches
// the control unchanged. For a combo box, printable characters typed into its open list go to the
// handler too (its Return and Escape stay the list's own). Text from an input method is passed
// character by character and dropped unless the handler keeps every one; input methods are switched
// off for `control` as well.
void BindKeyPress(Dispatcher& dispatcher, QWidget& control, KeyPressHandler handler);

}  // namespace platform::qt
