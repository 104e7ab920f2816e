// eulerpath's help window and about box: the caption, the text's resource and the about texts.
#include "eulerpath/help.h"

#ifndef EULERPATH_VERSION
#define EULERPATH_VERSION "0"
#endif

namespace eulerpath {

std::unique_ptr<HelpWindow> MakeHelp(platform::qt::Dispatcher& dispatcher) {
  return std::make_unique<HelpWindow>(dispatcher, QStringLiteral("Помощь"),
                                      QStringLiteral(":/eulerpath/help.html"), 500, 600);
}

void ShowAbout(QWidget* parent) {
  platform::qt::ShowAbout(
      parent, {QStringLiteral("Программа нахождения эйлерова пути в графе"),
               QStringLiteral(EULERPATH_VERSION),
               QStringLiteral("Программа проверяет, является ли неориентированный граф до 10 "
                              "вершин, заданный матрицей смежности, эйлеровым, и находит его "
                              "эйлеров цикл или путь в виде списка рёбер.")});
}

}  // namespace eulerpath
