// The start of a program before its QApplication exists: which window system it opens its windows
// on, the display it finds there, and the command line Qt is given.
#pragma once

#include <string>

struct xcb_connection_t;

namespace platform::qt {

// Qt is given the program's name alone, so none of its own options (-reverse, -style, -display,
// ...) is obeyed; its environment variables are. The program reads its arguments itself
// (platform/core/command_line.h), before this. The window system is chosen as ChooseWindowSystem
// says.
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

}  // namespace platform::qt
