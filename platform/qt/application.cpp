#include "platform/qt/application.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/app_text.h"
#include "platform/core/window_system.h"
#include "platform/qt/accessibility.h"

namespace platform::qt {

namespace {

// Ends the program once a close of the watched window has gone through (the window may refuse it).
class QuitOnClose : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      auto* window = static_cast<QWidget*>(watched);
      QMetaObject::invokeMethod(
          this,
          [window] {
            if (!window->isVisible()) QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

constexpr const char* kWineFonts[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                      "/usr/share/wine/fonts/tahomabd.ttf"};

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

QString ApplicationTitle() {
  return QString::fromStdString(
      platform::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

void EndProgramWithMainWindow(QWidget& mainWindow) {
  QApplication::setQuitOnLastWindowClosed(false);
  mainWindow.installEventFilter(new QuitOnClose(&mainWindow));
}

void RegisterProgramFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
  for (const char* path : kWineFonts) {
    if (QFileInfo::exists(QString::fromUtf8(path))) QFontDatabase::addApplicationFont(path);
  }
}

namespace {

// The program font without its size: Tahoma where the font database has it, else a narrow
// sans-serif with Cyrillic letters.
QFont ProgramFamilies() {
  QFont font;
  if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
    font.setFamily(QStringLiteral("Tahoma"));
    return font;
  }
  // The windows are laid out for Tahoma, narrower than most sans-serif faces: DejaVu Sans and
  // Liberation Sans overflow the widest captions. Narrow cuts with Cyrillic letters fit; where
  // none is installed, the default sans-serif is condensed to 80 % so that every caption fits.
  const QStringList narrow{QStringLiteral("Liberation Sans Narrow"),
                           QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Arial Narrow")};
  const bool haveNarrow = std::any_of(narrow.begin(), narrow.end(), [](const QString& family) {
    return QFontDatabase::hasFamily(family);
  });
  if (haveNarrow) {
    font.setFamilies(narrow);
  } else {
    font.setFamily(QStringLiteral("Sans Serif"));
    font.setStretch(80);
  }
  return font;
}

// ProgramFamilies, decided once for each state of the application's font database. Each look-up
// of a family runs fontconfig's substitution rules (about a million instructions), and every
// control of every window asks for its font while the windows are built at start.
const QFont& DecidedProgramFamilies() {
  static std::optional<QFont> decided;
  static QPointer<QGuiApplication> watched;
  if (!qGuiApp) {
    decided = ProgramFamilies();
    return *decided;
  }
  if (watched != qGuiApp) {
    watched = qGuiApp;
    decided.reset();
    // Fonts added or removed (RegisterProgramFonts) may change the choice.
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                     [] { decided.reset(); });
  }
  if (!decided) decided = ProgramFamilies();
  return *decided;
}

}  // namespace

QFont ProgramFont(int pixelHeight) {
  QFont font = DecidedProgramFamilies();
  font.setPixelSize(pixelHeight);
  return font;
}

void PrepareApplication(QApplication& app, const QString& style) {
  QApplication::setStyle(QStyleFactory::create(style));
  // The programs speak Russian throughout, Qt's own texts too (the edit field's context menu, the
  // boxes' buttons), whatever the user's locale.
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  RegisterProgramFonts();
  QApplication::setFont(ProgramFont(11));
  InstallAccessibility();
}

}  // namespace platform::qt
