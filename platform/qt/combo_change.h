// The change event of an editable combo box, as a desktop program raises it: once for every change
// of the text in its edit field, whoever makes it (Delete, cut and paste from the edit menu, the
// middle button's paste, undo, a pick or a step through the list, a screen reader setting the
// text), and once for a pick from the list of the item the box already shows. Moving the focus
// away, opening or closing the list and switching windows raise nothing, whatever was edited.
#pragma once

#include <functional>

class QComboBox;

namespace platform::qt {

class Dispatcher;

// Runs `handler` through `dispatcher` for each change of the editable `box`, as above. The list's
// current item follows the text: whenever the text is one of the items, that item is current, so
// the arrow keys step on from the text shown.
void BindChange(Dispatcher& dispatcher, QComboBox& box, std::function<void()> handler);

}  // namespace platform::qt
