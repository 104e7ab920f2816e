#include "qt/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QWidget>

#include "core/app_text.h"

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
  // DejaVu Sans is too wide for the captions at these sizes; its condensed cut and Liberation Sans
  // are not.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace platform::qt
