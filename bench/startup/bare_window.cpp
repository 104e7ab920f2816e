// The least a Qt Widgets program of this kind does at start: one window with a caption, a menu bar
// and a grid of cells. Startup time and memory of the real programs are measured against it.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Пустое окно"));
  window.menuBar()->addMenu(QStringLiteral("Программа"))->addAction(QStringLiteral("Закрыть"));
  auto* grid = new QTableWidget(11, 11, &window);
  window.setCentralWidget(grid);
  window.resize(585, 342);
  window.show();
  return QApplication::exec();
}
