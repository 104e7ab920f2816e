// The least a Qt Widgets program can do at start: one empty window with a caption. Startup time and
// memory of the real programs are measured against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Пустое окно"));
  window.resize(585, 342);
  window.show();
  return QApplication::exec();
}
