// What a program's entry needs of the platform: the title its boxes carry, the rule that only the
// main window's close ends the program, and the program font.
#pragma once

#include <QFont>
#include <QString>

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

}  // namespace platform::qt
