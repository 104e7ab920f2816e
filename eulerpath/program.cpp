#include "eulerpath/program.h"

#include "platform/qt/application.h"

namespace eulerpath {

void PrepareApplication(QApplication& app) {
  platform::qt::PrepareApplication(app, QStringLiteral("Windows"));
}

}  // namespace eulerpath
