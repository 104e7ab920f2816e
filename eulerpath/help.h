// eulerpath's help window ("Помощь", F1) and about box ("О программе"): its texts on the shared
// ones.
#pragma once

#include <memory>

#include "platform/qt/help_window.h"

class QWidget;

namespace eulerpath {

using platform::qt::HelpWindow;

// The help window, not yet shown, with the text of resources/help.html: the four steps of the
// input window, the terms, the conditions the check applies, how to read the answer, the picture.
std::unique_ptr<HelpWindow> MakeHelp(platform::qt::Dispatcher& dispatcher);

// Opens the about box with the program's name, its version and purpose (see
// platform::qt::ShowAbout); returns at once.
void ShowAbout(QWidget* parent);

}  // namespace eulerpath
