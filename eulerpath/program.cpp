// eulerpath's Qt set-up: the classic "Windows" style, the program fonts, Russian texts.
#include "eulerpath/program.h"

#include "platform/qt/application.h"

namespace eulerpath {

void PrepareApplication(QApplication& app) {
  platform::qt::PrepareApplication(app, QStringLiteral("Windows"));
}

}  // namespace eulerpath
