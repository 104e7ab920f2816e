// Starts a program while another client holds an input-only top-level window on the display, as
// helpers such as dbus-launch do: made just before the program starts and kept until it ends. The
// start-up timer is tested with it, since such a window can carry no damage object.
//
//   with_input_only_window EXECUTABLE [ARGUMENTS...]
#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: with_input_only_window EXECUTABLE [ARGUMENTS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "with_input_only_window: cannot open the display\n");
    return 1;
  }
  const Window window = XCreateWindow(display, DefaultRootWindow(display), -20, -20, 10, 10, 0,
                                      CopyFromParent, InputOnly, CopyFromParent, 0, nullptr);
  XMapWindow(display, window);
  XSync(display, False);
  // The connection stays open in the program started below, and the window with it.
  fcntl(ConnectionNumber(display), F_SETFD, 0);
  execv(argv[1], argv + 1);
  std::perror("with_input_only_window: cannot start the program");
  return 1;
}
