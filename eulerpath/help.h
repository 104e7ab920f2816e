// The help window ("Помощь") and the about box ("О программе") of the main menu.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace eulerpath {

// A window of its own (not modal) that explains the four steps of the input window and the
// conditions the check applies. It belongs to `owner` but stays on screen when `owner` hides.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* owner);

  QTextBrowser* Text = nullptr;
};

// The about box with the program's name, version and purpose; returns when the user closes it.
void ShowAbout(QWidget* parent);

}  // namespace eulerpath
