// Shift+F10, the context-menu key of laptops without a Menu key, checked the same way in every
// window of both programs.
#pragma once

#include <QString>

class QWidget;

namespace testing_support {

// Gives `focus` the keyboard and presses Shift+F10 there: a context menu must pop up over its
// window, named `menu` (or any of Qt's own for "standard"), with items in it. Closes it again, then
// checks that F10 alone and Ctrl+Shift+F10 open none. Fails the calling test at the first miss.
void CheckShiftF10OpensMenu(QWidget& focus, const QString& menu);

}  // namespace testing_support
