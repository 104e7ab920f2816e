// The multiplication table program: its one window is the main window, and closing it ends the
// program. Takes no arguments.
#include <QApplication>

#include "platform/qt/application.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/program_start.h"
#include "timestable/Unit1.h"
#include "timestable/program.h"

int main(int argc, char* argv[]) {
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
