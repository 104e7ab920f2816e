// The start of eulerpath, shared by its entry, its tests and its benchmarks.
#pragma once

class QApplication;

namespace eulerpath {

// Qt's classic "Windows" style (the program is drawn unthemed), the program fonts and Qt's own
// texts in Russian. Call once, before the windows are made.
void PrepareApplication(QApplication& app);

}  // namespace eulerpath
