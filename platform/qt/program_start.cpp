// Finding a display before Qt starts: X first, then a Wayland compositor, as the user's
// QT_QPA_PLATFORM allows; without one, a one-line reason instead of Qt's abort.
#include "platform/qt/program_start.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/window_system.h"

namespace platform::qt {

namespace {

// Qt's Wayland platform plugin, where Qt looks for plugins.
bool HasWaylandPlugin() {
  QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
  if (const char* extra = std::getenv("QT_PLUGIN_PATH"))
    folders << QString::fromLocal8Bit(extra).split(QLatin1Char(':'), Qt::SkipEmptyParts);
  return std::any_of(folders.begin(), folders.end(), [](const QString& folder) {
    return !QDir(folder + QStringLiteral("/platforms"))
                .entryList({QStringLiteral("libqwayland*.so")}, QDir::Files)
                .isEmpty();
  });
}

// A Wayland compositor listens on its socket, as libwayland finds it: WAYLAND_DISPLAY (default
// "wayland-0"), absolute or in XDG_RUNTIME_DIR.
bool CanOpenWayland() {
  if (!HasWaylandPlugin()) return false;
  if (std::getenv("WAYLAND_SOCKET")) return true;  // handed over already connected
  const char* name = std::getenv("WAYLAND_DISPLAY");
  std::string path = name && *name ? name : "wayland-0";
  if (path.front() != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    path = std::string(runtime) + "/" + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  path.copy(address.sun_path, path.size());
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool connected =
      ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(socket);
  return connected;
}

}  // namespace

ProgramStart::ProgramStart(int argc, char** argv) {
  static char unnamed[] = "";
  argv_[0] = argc > 0 && argv[0] ? argv[0] : unnamed;
  argv_[1] = nullptr;

  const auto canOpenX = [this] {
    xProbe_ = xcb_connect(nullptr, nullptr);
    return xcb_connection_has_error(xProbe_) == 0;
  };
  const WindowSystemChoice choice =
      ChooseWindowSystem(std::getenv("QT_QPA_PLATFORM"), {canOpenX, CanOpenWayland});
  hasDisplay_ = choice.canOpen;
  if (!choice.platform.empty()) ::setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
  if (!hasDisplay_) {
    std::string_view program = argv_[0];
    program.remove_prefix(program.rfind('/') + 1);  // npos + 1 is 0
    std::fprintf(stderr, "%s\n", NoDisplayMessage(program, std::getenv("DISPLAY")).c_str());
  }
}

ProgramStart::~ProgramStart() {
  if (xProbe_) xcb_disconnect(xProbe_);
}

}  // namespace platform::qt
