// The multiplication table program: its one window is the main window, and closing it ends the
// program.
#include <QApplication>

#include "qt/application.h"
#include "qt/dispatcher.h"
#include "qt/message_boxes.h"
#include "timestable/Unit1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  platform::qt::RegisterProgramFonts();
  platform::qt::MessageBoxes boxes(platform::qt::ApplicationTitle());
  platform::qt::Dispatcher dispatcher(boxes);

  TForm1 Form1(dispatcher);
  platform::qt::EndProgramWithMainWindow(Form1);
  Form1.show();
  // The window takes the focus at start even where no window manager hands it over (a bare X
  // display): its first activation builds the table.
  Form1.activateWindow();
  return application.exec();
}
