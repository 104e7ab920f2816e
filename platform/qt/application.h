// What a program's entry needs of the platform: the window system and Qt's command line, its look,
// fonts and language, the title its boxes carry, and the rule that only the main window's close
// ends the program.
#pragma once

#include <QFont>
#include <QString>

class QApplication;
class QWidget;
struct xcb_connection_t;

namespace platform::qt {

// The start of a program, before its QApplication exists. The programs take no arguments: Qt is
// given the program's name alone, so none of its own options (-reverse, -style, -display, ...) is
// obeyed; its environment variables are. The window system is chosen as ChooseWindowSystem says.
class ProgramStart {
 public:
  ProgramStart(int argc, char** argv);
  ~ProgramStart();
  ProgramStart(const ProgramStart&) = delete;
  ProgramStart& operator=(const ProgramStart&) = delete;

  // False when no display can be opened; the reason has then been printed to the standard error,
  // in one line, and the program is to exit with status 1.
  bool HasDisplay() const { return hasDisplay_; }

  // What QApplication is to be made with; this object must outlive it.
  int& argc() { return argc_; }
  char** argv() { return argv_; }

 private:
  int argc_ = 1;
  char* argv_[2];
  bool hasDisplay_ = false;
  // The connection that found the X display, kept open as long as this object: an X server with
  // no other client resets when its last one leaves, and refuses Qt's connection meanwhile.
  xcb_connection_t* xProbe_ = nullptr;
};

// The executable's file name up to its first full stop, letters after the first in lower case.
QString ApplicationTitle();

// Closing `mainWindow` ends the program, also while other windows are on screen; closing or hiding
// any other window never does. Call once, before the event loop runs.
void EndProgramWithMainWindow(QWidget& mainWindow);

// Registers Tahoma with Qt's font database where Debian's fonts-wine has put it (fontconfig does
// not look there). Safe to call more than once.
void RegisterProgramFonts();

// Tahoma with a character height of `pixelHeight`; where Tahoma is missing, a sans-serif with
// Cyrillic letters no wider than it (a narrow cut, or the default sans-serif condensed).
QFont ProgramFont(int pixelHeight);

// Qt's `style` for every window, the program fonts, Tahoma 11 for what the windows do not set
// themselves (menus, boxes), Qt's own texts (context menus, standard buttons) in Russian, whatever
// the user's locale, where Qt's translations are installed, and combo boxes named for screen
// readers by their accessible names (accessibility.h).
void PrepareApplication(QApplication& app, const QString& style);

}  // namespace platform::qt
