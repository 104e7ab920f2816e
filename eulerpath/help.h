// The help window ("Помощь", F1) and the about box ("О программе") of the main menu.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

// A window of its own (not modal) that explains the four steps of the input window, the conditions
// the check applies and how to read the answer. Escape closes it (hides it: it is kept for the
// next F1).
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(platform::qt::Dispatcher& dispatcher);

  QTextBrowser* Text = nullptr;
};

// The face of the help text and the about box: DejaVu Sans, whose bold shows. The Tahoma of
// fonts-wine, the program font, comes out no heavier in bold than in regular.
QFont HelpFont();

// The about box with the program's name in bold, its version and purpose; Enter and Escape close
// it. Returns when the user has closed it.
void ShowAbout(QWidget* parent);

}  // namespace eulerpath
