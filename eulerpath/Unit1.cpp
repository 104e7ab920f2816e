// TForm1, the main window: its picture and menu, built from the layout table, and its bindings.
#include "eulerpath/Unit1.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include "eulerpath/forms.h"
#include "eulerpath/help.h"  // ShowAbout
#include "eulerpath/resources/main_picture.h"
#include "platform/qt/application.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/window_placement.h"
#include "platform/qt/window_setup.h"
#include "platform/qt/zoom.h"

namespace eulerpath {

namespace {

constexpr int kClientWidth = 585;  // below the menu bar
constexpr int kClientHeight = 342;

QAction* AddMenu(QMenuBar& bar, const char* name, const QString& caption) {
  QMenu* menu = bar.addMenu(caption);
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu->menuAction();
}

QAction* AddItem(QWidget& menu, const char* name, const QString& caption) {
  auto* item = new QAction(caption, &menu);
  item->setObjectName(QString::fromLatin1(name));
  menu.addAction(item);
  return item;
}

}  // namespace

TForm1::TForm1(Forms& forms, platform::qt::Dispatcher& dispatcher)
    : forms_(forms), dispatcher_(dispatcher) {
  setupWindow();
  setupImage();
  setupMenu();
  bindEvents();
  platform::qt::AddZoomActions(dispatcher_, *this);  // keys only: the menu bar stays as it is
}

void TForm1::setupWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Программа нахождения эйлерова пути в графе"));
  setFont(platform::qt::ProgramFont(11));
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  // The menu bar comes on top of the client area; the layout fixes the whole window at that size.
  platform::qt::SetToolWindowHints(*this);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  platform::qt::PlaceFrameAt(*this, 333, 269);
}

void TForm1::setupImage() {
  Image1 = new QLabel(centralWidget());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, -8, 577, 337);
  Image1->setScaledContents(true);  // stretched, proportions not kept
  // Stored at the size it is drawn, so the label shows it as it is, without scaling it.
  Image1->setPixmap(QPixmap::fromImage(MainPicture(Image1->size())));
  Image1->setAccessibleName(QStringLiteral("Эйлеров путь в графе"));
  Image1->setAccessibleDescription(QStringLiteral(
      "Два графа из пяти вершин, рёбра пронумерованы в порядке обхода: слева эйлеров путь из "
      "вершины 2 в вершину 1, справа эйлеров цикл из вершины 1 в неё же. Каждое ребро проходится "
      "ровно один раз."));
}

void TForm1::setupMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  N1 = AddMenu(*MainMenu1, "N1", QStringLiteral("Программа"));
  N2 = AddItem(*N1->menu(), "N2", QStringLiteral("Закрыть программу"));
  N3 = AddMenu(*MainMenu1, "N3", QStringLiteral("Задача"));
  N4 = AddItem(*N3->menu(), "N4", QStringLiteral("Решить задачу"));
  N6 = AddItem(*MainMenu1, "N6", QStringLiteral("Помощь"));
  N6->setShortcut(QKeySequence(Qt::Key_F1));
  N7 = AddItem(*MainMenu1, "N7", QStringLiteral("О программе"));
}

void TForm1::bindEvents() {
  dispatcher_.Bind(N2, &QAction::triggered, this, [this] { N2Click(); });
  dispatcher_.Bind(N4, &QAction::triggered, this, [this] { N4Click(); });
  dispatcher_.Bind(N6, &QAction::triggered, this, [this] { N6Click(); });
  dispatcher_.Bind(N7, &QAction::triggered, this, [this] { N7Click(); });
}

void TForm1::N2Click() {
  forms_.ShowConfirmation();
  hide();
}

void TForm1::N4Click() {
  forms_.ShowInput();
  hide();
}

void TForm1::N6Click() { forms_.ShowHelp(); }

void TForm1::N7Click() { ShowAbout(this); }

}  // namespace eulerpath
