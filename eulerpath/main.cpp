// eulerpath: finds the Euler circuit or path of a graph entered as an adjacency matrix.
// Creates the four windows, main window first, shows the main window and runs until it closes. With
// a file's path as its argument (`eulerpath FILE`), it opens the graph of that file in the input
// window once running; --help and --version are answered without a window.
#include <QApplication>
#include <QTimer>

#include "eulerpath/Unit1.h"
#include "eulerpath/forms.h"
#include "eulerpath/program.h"
#include "platform/core/command_line.h"
#include "platform/qt/application.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/program_start.h"

#ifndef EULERPATH_VERSION
#define EULERPATH_VERSION "0"
#endif

namespace {

const char kUsage[] =
    "Использование: eulerpath [ФАЙЛ]\n"
    "Программа нахождения эйлерова пути в графе: граф из 1–10 вершин задают матрицей смежности,\n"
    "проверяют по степеням вершин и получают его эйлеров цикл или путь списком рёбер.\n"
    "\n"
    "ФАЙЛ — граф в тексте (.txt), таблице CSV (.csv) или GraphML (.graphml): программа\n"
    "открывает его в окне ввода.\n"
    "\n"
    "  -h, --help     показать эту справку и выйти\n"
    "      --version  показать версию и выйти\n"
    "  --             дальше только имена файлов: eulerpath -- -граф.txt\n";

}  // namespace

int main(int argc, char** argv) {
  const platform::CommandLine line = platform::ReadCommandLine(argc, argv);
  if (platform::AnswerWithoutWindows(line, "eulerpath", EULERPATH_VERSION, kUsage)) return 0;
  platform::qt::ProgramStart start(argc, argv);
  if (!start.HasDisplay()) return 1;
  QApplication app(start.argc(), start.argv());
  eulerpath::PrepareApplication(app);
  platform::qt::MessageBoxes boxes(platform::qt::ApplicationTitle());
  platform::qt::Dispatcher dispatcher(boxes);
  eulerpath::Forms forms(dispatcher);
  platform::qt::EndProgramWithMainWindow(forms.Form1());
  forms.ShowMain();
  if (!line.file.empty() || !line.unknown.empty()) {
    QTimer::singleShot(0, &forms.Form1(), [&forms, line] { forms.StartWith(line); });
  }
  return QApplication::exec();
}
