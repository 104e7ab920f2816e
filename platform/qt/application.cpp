// Qt's application set-up for both programs: style, translations, the program font, the main
// window rule.
#include "platform/qt/application.h"

#include <QApplication>
#include <QCoreApplication>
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
#include <optional>

#include "platform/core/app_text.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/desktop_habits.h"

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

}  // namespace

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
  ShiftF10OpensContextMenus(app);
}

}  // namespace platform::qt
