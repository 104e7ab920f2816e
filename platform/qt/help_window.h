// The help window and the about box of both programs; each program gives only its own texts.
//
// The help text is an HTML file among the program's Qt resources, read when the window is made.
// The help window's Escape is a bound event of the dispatcher, like every other window's.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace platform::qt {

class Dispatcher;

// A window of its own (not modal), captioned `title`, that shows the HTML text of the resource
// `resource` (":/program/help.html") in the help face, scrolled where it is longer than the
// window. Its client area is `width` by `height`, less where the working screen is smaller.
// Escape closes it: it is hidden and kept, to be shown again as it was left. It follows the
// program's zoom, with its keys (zoom.h).
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow(Dispatcher& dispatcher, const QString& title, const QString& resource, int width,
             int height);

  // Makes it visible, brings it back when the user has minimised it, raises it and makes it the
  // active window. Where it goes is left to the placing functions of window_setup.h.
  void ShowInFront();
  // As ShowInFront, first placing it beside `anchor`, clear of it, when it is not on screen; a
  // help window the user has moved stays where it is.
  void ShowBeside(const QWidget& anchor);

  QTextBrowser* Text = nullptr;
};

// The face of the help text and the about box: DejaVu Sans, whose bold shows. The Tahoma of
// fonts-wine, the program font, comes out no heavier in bold than in regular.
QFont HelpFont();

// What the about box says.
struct AboutText {
  QString name;     // the program's name, shown in bold
  QString version;  // shown as "Версия <version>"
  QString purpose;  // one or two sentences under them
};

// Opens the about box "О программе" with `about`, over `parent`, and returns at once. It is
// application modal: the program's other windows take no input while it is open. OK, Enter and
// Escape close it, and it is deleted then. No event loop of its own: a screen reader presses a menu
// item with a call that waits for the press to return, and a box holding that call would hold the
// screen reader until the box closed.
void ShowAbout(QWidget* parent, const AboutText& about);

}  // namespace platform::qt
