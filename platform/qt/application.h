// What a program needs of Qt once its QApplication exists: its look, fonts and language, the title
// its boxes carry, and the rule that only the main window's close ends the program. Finding a
// display and Qt's command line come before, in program_start.h.
#pragma once

#include <QFont>
#include <QString>

class QApplication;
class QWidget;

namespace platform::qt {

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
// the user's locale, where Qt's translations are installed, combo boxes named for screen
// readers by their accessible names and every window announced as one (accessibility.h), and
// Shift+F10 as the menu key (desktop_habits.h).
void PrepareApplication(QApplication& app, const QString& style);

}  // namespace platform::qt
