// eulerpath: finds the Euler circuit or path of a graph entered as an adjacency matrix.
// Creates the four windows, main window first, shows the main window and runs until it closes.
#include <QApplication>

#include "Unit1.h"
#include "forms.h"
#include "qt/application.h"
#include "qt/dispatcher.h"
#include "qt/message_boxes.h"
#include "window_setup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  eulerpath::PrepareApplication(app);
  platform::qt::MessageBoxes boxes(platform::qt::ApplicationTitle());
  platform::qt::Dispatcher dispatcher(boxes);
  eulerpath::Forms forms(dispatcher);
  platform::qt::EndProgramWithMainWindow(*forms.Form1);
  forms.Form1->show();
  return QApplication::exec();
}
