// The multiplication table program: its one window is the main window, and closing it ends the
// program. Takes no arguments but --help and --version, answered without a window.
#include <QApplication>

#include "platform/core/command_line.h"
#include "platform/qt/application.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/program_start.h"
#include "timestable/Unit1.h"
#include "timestable/program.h"

#ifndef TIMESTABLE_VERSION
#define TIMESTABLE_VERSION "0"
#endif

namespace {

const char kUsage[] =
    "Использование: timestable\n"
    "Таблица умножения от 2 до 10 с буквами в заголовках и «Проверь себя».\n"
    "\n"
    "  -h, --help     показать эту справку и выйти\n"
    "      --version  показать версию и выйти\n";

}  // namespace

int main(int argc, char* argv[]) {
  if (platform::AnswerWithoutWindows(platform::ReadCommandLine(argc, argv), "timestable",
                                     TIMESTABLE_VERSION, kUsage))
    return 0;
  platform::qt::ProgramStart start(argc, argv);
  if (!start.HasDisplay()) return 1;
  QApplication application(start.argc(), start.argv());
  timestable::PrepareApplication(application);
  platform::qt::MessageBoxes boxes(platform::qt::ApplicationTitle());
  platform::qt::Dispatcher dispatcher(boxes);

  timestable::TForm1 Form1(dispatcher);
  platform::qt::EndProgramWithMainWindow(Form1);
  Form1.show();
  // The window takes the focus at start even where no window manager hands it over (a bare X
  // display): its first activation builds the table.
  Form1.activateWindow();
  return application.exec();
}
