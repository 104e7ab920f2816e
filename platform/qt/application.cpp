#include "platform/qt/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>
#include <algorithm>

#include "platform/core/app_text.h"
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

QFont ProgramFont(int pixelHeight) {
  QFont font;
  if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
    font.setFamily(QStringLiteral("Tahoma"));
  } else {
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
  }
  font.setPixelSize(pixelHeight);
  return font;
}

void PrepareApplication(QApplication& app, const QString& style) {
  QApplication::setStyle(QStyleFactory::create(style));
  // Qt's own texts (the edit field's context menu) in the user's language, where installed.
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  RegisterProgramFonts();
  QApplication::setFont(ProgramFont(11));
  InstallAccessibility();
}

}  // namespace platform::qt
