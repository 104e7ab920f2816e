// timestable's Qt set-up: the Fusion style, the program fonts, Russian texts.
#include "timestable/program.h"

#include "platform/qt/application.h"

namespace timestable {

void PrepareApplication(QApplication& app) {
  platform::qt::PrepareApplication(app, QStringLiteral("Fusion"));
}

}  // namespace timestable
