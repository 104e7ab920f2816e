// The start of timestable, shared by its entry, its tests and its random event runner.
#pragma once

class QApplication;

namespace timestable {

// Qt's "Fusion" style (the program is drawn themed), the program fonts and Qt's own texts in
// Russian. Call once, before the window is made.
void PrepareApplication(QApplication& app);

}  // namespace timestable
