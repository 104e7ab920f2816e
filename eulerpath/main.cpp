// eulerpath: finds the Euler circuit or path of a graph entered as an adjacency matrix.
// Creates the four windows, main window first, shows the main window and runs until it closes. With
// a file's path as its argument (`eulerpath FILE`), it opens the graph of that file in the input
// window once running.
#include <QApplication>
#include <QTimer>
#include <string>

#include "eulerpath/Unit1.h"
#include "eulerpath/forms.h"
#include "eulerpath/program.h"
#include "platform/qt/application.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/program_start.h"

int main(int argc, char** argv) {
  platform::qt::ProgramStart start(argc, argv);
  if (!start.HasDisplay()) return 1;
  QApplication app(start.argc(), start.argv());
  eulerpath::PrepareApplication(app);
  platform::qt::MessageBoxes boxes(platform::qt::ApplicationTitle());
  platform::qt::Dispatcher dispatcher(boxes);
  eulerpath::Forms forms(dispatcher);
  platform::qt::EndProgramWithMainWindow(forms.Form1());
  forms.ShowMain();
  if (const std::string& file = start.FileArgument(); !file.empty()) {
    QTimer::singleShot(0, &forms.Form1(), [&forms, file] { forms.OpenAtStart(file); });
  }
  return QApplication::exec();
}
