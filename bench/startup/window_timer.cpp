// Measures a program's start from outside the process: the time from starting it until its window
// with a given caption is mapped, and until that window is first drawn (the first damage to its
// contents), the processor time its threads had run when the map was seen (which a loaded machine
// does not stretch), and the program's peak resident memory a little later.
//
//   window_timer CAPTION SETTLE_MS EXECUTABLE [ARGUMENTS...]
//
// Prints "map_ms=<ms> paint_ms=<ms> cpu_ms=<ms> peak_rss_kb=<kB>" and ends the program. Needs an X
// display with the DAMAGE extension (Xvfb has it) and no window manager, so that top-level windows
// are children of the root window. Other clients' windows come and go meanwhile (a program's
// helpers, such as dbus-launch, make input-only ones): only windows that can be drawn are watched,
// and a window gone before it could be looked at is passed over.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

extern char** environ;

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

std::string Caption(Display* display, Window window) {
  const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::string caption;
  if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                         &remaining, &data) == Success &&
      data) {
    caption.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return caption;
}

long PeakRssKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// The requests sent about windows made by others, which may be gone by the time the server reads
// them: their errors are expected and passed over; any other error ends the timer as Xlib would.
int damageRequest = -1;  // the DAMAGE extension's major opcode
XErrorHandler defaultErrorHandler = nullptr;

int PassOverGoneWindows(Display* display, XErrorEvent* error) {
  const int request = error->request_code;
  if (request == damageRequest || request == X_GetWindowAttributes || request == X_GetProperty)
    return 0;
  return defaultErrorHandler(display, error);
}

// True for a window that can be drawn on (InputOutput), and so can carry a damage object; false for
// an input-only window and for one already gone.
bool CanBeDrawn(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.c_class == InputOutput;
}

// The processor time the live threads of `pid` have run, in milliseconds.
double CpuMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = opendir(tasks.c_str());
  if (!folder) return -1;
  double ns = 0;
  while (const dirent* task = readdir(folder)) {
    if (task->d_name[0] == '.') continue;
    std::ifstream schedstat(tasks + "/" + task->d_name + "/schedstat");
    double onCpu = 0;  // the first field: nanoseconds on a processor
    if (schedstat >> onCpu) ns += onCpu;
  }
  closedir(folder);
  return ns / 1e6;
}

int Fail(const char* message, pid_t pid) {
  std::fprintf(stderr, "window_timer: %s\n", message);
  if (pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: window_timer CAPTION SETTLE_MS EXECUTABLE [ARGUMENTS...]\n");
    return 2;
  }
  const std::string caption = argv[1];
  const int settleMs = std::atoi(argv[2]);

  Display* display = XOpenDisplay(nullptr);
  if (!display) return Fail("cannot open the display", 0);
  int damageEvent = 0;
  int damageError = 0;
  int firstEvent = 0;
  int firstError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
      !XQueryExtension(display, "DAMAGE", &damageRequest, &firstEvent, &firstError))
    return Fail("the display has no DAMAGE extension", 0);
  defaultErrorHandler = XSetErrorHandler(PassOverGoneWindows);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[3], nullptr, nullptr, argv + 3, environ) != 0)
    return Fail("cannot start the program", 0);

  Window target = None;
  double mapMs = -1;
  double paintMs = -1;
  double cpuMs = -1;
  while (paintMs < 0) {
    while (!XPending(display)) {
      if (NowMs() - start > 30000) return Fail("no window drawn within 30 s", pid);
      if (waitpid(pid, nullptr, WNOHANG) == pid) return Fail("the program ended first", 0);
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, 50);
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify) {
      // Watch every new top-level window that can be drawn from its creation, so no drawing is
      // missed.
      if (CanBeDrawn(display, event.xcreatewindow.window))
        XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (event.type == MapNotify && target == None) {
      if (Caption(display, event.xmap.window) == caption) {
        target = event.xmap.window;
        mapMs = NowMs() - start;
        cpuMs = CpuMs(pid);
      }
    } else if (event.type == damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (target != None && damage.drawable == target) {
        paintMs = NowMs() - start;
      } else {
        XDamageSubtract(display, damage.damage, None, None);
      }
    }
  }

  usleep(settleMs * 1000);
  const long peakKb = PeakRssKb(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  std::printf("map_ms=%.1f paint_ms=%.1f cpu_ms=%.1f peak_rss_kb=%ld\n", mapMs, paintMs, cpuMs,
              peakKb);
  return 0;
}
