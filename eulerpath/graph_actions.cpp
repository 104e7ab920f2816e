// Whole graphs into the input window (examples, random graphs, paste, typed) and out as text.
#include "eulerpath/graph_actions.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "eulerpath/core/graph_text.h"
#include "eulerpath/files/graph_files.h"
#include "eulerpath/graph_dialog.h"
#include "eulerpath/worksheet/worksheet_dialog.h"
#include "platform/core/conversions.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/save_dialog.h"

namespace eulerpath {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// An action of `window` with `name`, in the context menu of `menuOwner` too.
QAction* AddAction(QWidget& window, QWidget& menuOwner, const QString& text, const char* name,
                   const QKeySequence& shortcut) {
  auto* action = new QAction(text, &window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  window.addAction(action);
  menuOwner.addAction(action);
  return action;
}

// A submenu of `menuOwner`'s context menu, its items with their tooltips shown.
QMenu* AddSubmenu(QWidget& window, QWidget& menuOwner, const QString& title, const char* name) {
  auto* menu = new QMenu(title, &window);
  menu->setObjectName(QString::fromLatin1(name));
  menu->setToolTipsVisible(true);
  menuOwner.addAction(menu->menuAction());
  return menu;
}

// The graph for word processors and mail: its matrix as a table, then its edge list.
std::string RichText(const Graph& graph) {
  std::vector<std::vector<bool>> joined(graph.n + 1, std::vector<bool>(graph.n + 1, false));
  for (const auto& [u, v] : graph.edges) joined[u][v] = joined[v][u] = true;
  std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">";
  for (int u = 1; u <= graph.n; ++u) {
    html += "<tr>";
    for (int v = 1; v <= graph.n; ++v) html += joined[u][v] ? "<td>1</td>" : "<td>0</td>";
    html += "</tr>";
  }
  html += "</table>";
  const std::string edges = EdgeListText(graph);
  html += "<p>" + (edges.empty() ? std::string("Рёбер нет") : "Рёбра: " + edges) + "</p>";
  return html;
}

// The formats in the order of GraphFormat, as the dialogs offer them.
const QList<platform::qt::FileFormat>& FileTypes() {
  static const QList<platform::qt::FileFormat> types = {
      {QStringLiteral("Текст: матрица смежности"), QStringLiteral("txt")},
      {QStringLiteral("Таблица CSV"), QStringLiteral("csv")},
      {QStringLiteral("GraphML"), QStringLiteral("graphml")}};
  return types;
}

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The local file a drag carries, "" for none or more than one.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Takes the drags and drops of one local file on the widget it is installed on.
class FileDrop : public QObject {
 public:
  FileDrop(QObject& parent, std::function<void(const QString&)> dropped)
      : QObject(&parent), dropped_(std::move(dropped)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DraggedFile(drag->mimeData()).isEmpty()) return false;
        drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DraggedFile(drop->mimeData());
        if (path.isEmpty()) return false;
        drop->acceptProposedAction();
        dropped_(path);
        return true;
      }
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  std::function<void(const QString&)> dropped_;
};

}  // namespace

GraphActions::GraphActions(platform::qt::Dispatcher& dispatcher, InputState& state, Enter enter)
    : dispatcher_(dispatcher), state_(state), enter_(std::move(enter)), engine_([] {
        std::random_device device;
        return std::mt19937(device());
      }()) {}

void GraphActions::AddTo(QWidget& window, QWidget& menuOwner, const QKeySequence& copyShortcut) {
  auto* line = new QAction(&window);
  line->setSeparator(true);
  menuOwner.addAction(line);

  QMenu* examples = AddSubmenu(window, menuOwner, QStringLiteral("Примеры"), "ExamplesMenu");
  for (const Example& example : Examples()) {
    QAction* item = examples->addAction(Text(example.name));
    item->setToolTip(Text(example.description));
    item->setStatusTip(item->toolTip());
    dispatcher_.Bind(item, &QAction::triggered, &window,
                     [this, &example] { LoadExample(example); });
  }
  QMenu* random = AddSubmenu(window, menuOwner, QStringLiteral("Случайный граф"), "RandomMenu");
  for (const RandomKind kind : kRandomKinds) {
    QAction* item = random->addAction(Text(RandomKindText(kind)));
    dispatcher_.Bind(item, &QAction::triggered, &window, [this, kind] { LoadRandom(kind); });
  }

  QAction* type = AddAction(window, menuOwner, QStringLiteral("Ввести граф…"), "EnterGraphAction",
                            QKeySequence(Qt::CTRL | Qt::Key_E));
  dispatcher_.Bind(type, &QAction::triggered, &window, [this, &window] { OpenDialog(window); });
  QAction* paste = AddAction(window, menuOwner, QStringLiteral("Вставить граф"), "PasteGraphAction",
                             QKeySequence::Paste);
  dispatcher_.Bind(paste, &QAction::triggered, &window, [this] { Paste(); });
  QAction* copy = AddAction(window, menuOwner, QStringLiteral("Копировать граф как текст"),
                            "CopyGraphAction", copyShortcut);
  dispatcher_.Bind(copy, &QAction::triggered, &window, [this] { Copy(); });
  QAction* open = AddAction(window, menuOwner, QStringLiteral("Открыть граф…"), "OpenGraphAction",
                            QKeySequence::Open);
  dispatcher_.Bind(open, &QAction::triggered, &window, [this, &window] { ShowOpenDialog(window); });
  QAction* save = AddAction(window, menuOwner, QStringLiteral("Сохранить граф…"), "SaveGraphAction",
                            QKeySequence::Save);
  dispatcher_.Bind(save, &QAction::triggered, &window, [this, &window] { ShowSaveDialog(window); });
  QAction* sheet = AddAction(window, menuOwner, QStringLiteral("Лист заданий…"), "WorksheetAction",
                             QKeySequence());
  dispatcher_.Bind(sheet, &QAction::triggered, &window,
                   [this, &window] { ShowWorksheetDialog(window); });
  AcceptDrops(menuOwner);
}

void GraphActions::ShowWorksheetDialog(QWidget& window) {
  if (folder_.isEmpty()) folder_ = QDir::homePath();
  const auto seed = static_cast<std::uint32_t>(engine_() % 999999 + 1);
  auto* dialog =
      new WorksheetDialog(dispatcher_, GraphOfGrid(state_.Matrix()), seed, folder_, window);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void GraphActions::OpenFile(const std::string& path) {
  const ParsedGraph opened = OpenGraphFile(path);
  if (!opened.ok()) throw platform::Error(opened.error);
  EnterGraph(opened.graph);
}

void GraphActions::SaveFile(const std::string& path, GraphFormat format) const {
  const std::string message = SaveGraphFile(path, GraphOfGrid(state_.Matrix()), format);
  if (!message.empty()) throw platform::Error(message);
}

void GraphActions::ShowOpenDialog(QWidget& window) {
  if (folder_.isEmpty()) folder_ = QDir::homePath();
  auto* dialog = platform::qt::OpenDialog::Open(window, QStringLiteral("Открыть граф"),
                                                QStringLiteral("Графы"), FileTypes(), folder_);
  dispatcher_.Bind(dialog, &platform::qt::OpenDialog::Chosen, &window, [this](const QString& path) {
    folder_ = QFileInfo(path).absolutePath();
    OpenFile(Local(path));
  });
}

void GraphActions::ShowSaveDialog(QWidget& window) {
  if (folder_.isEmpty()) folder_ = QDir::homePath();
  auto* dialog = platform::qt::SaveDialog::Open(window, QStringLiteral("Сохранить граф"),
                                                FileTypes(), static_cast<int>(saveFormat_), folder_,
                                                QStringLiteral("граф"));
  dispatcher_.Bind(dialog, &platform::qt::SaveDialog::Chosen, &window,
                   [this](const QString& path, int type) {
                     folder_ = QFileInfo(path).absolutePath();
                     saveFormat_ = static_cast<GraphFormat>(type);
                     SaveFile(Local(path), saveFormat_);
                   });
}

void GraphActions::AcceptDrops(QWidget& target) {
  // An item view takes drops on its viewport.
  QWidget* taker = &target;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(&target)) taker = area->viewport();
  taker->setAcceptDrops(true);
  taker->installEventFilter(new FileDrop(*taker, [this](const QString& path) {
    dispatcher_.Run([this, path] { OpenFile(Local(path)); });
  }));
}

void GraphActions::EnterGraph(const Graph& graph) {
  const MatrixSnapshot snapshot{graph.n, graph.edges};
  state_.AsOneStep([&] { enter_(snapshot); });
}

void GraphActions::LoadExample(const Example& example) { EnterGraph(example.graph); }

void GraphActions::LoadRandom(RandomKind kind) {
  const int shown = state_.Snapshot().n;
  EnterGraph(RandomGraph(kind, shown < 4 ? 5 : shown, engine_));
}

void GraphActions::EnterText(const std::string& text) {
  const ParsedGraph parsed = ParseGraph(text);
  if (!parsed.ok()) throw platform::Error(parsed.error);
  EnterGraph(parsed.graph);
}

void GraphActions::Paste() { EnterText(QApplication::clipboard()->text().toStdString()); }

void GraphActions::Copy() {
  const Graph graph = GraphOfGrid(state_.Matrix());
  auto* data = new QMimeData;
  data->setText(Text(MatrixText(graph)));
  data->setHtml(Text(RichText(graph)));
  QApplication::clipboard()->setMimeData(data);
}

void GraphActions::OpenDialog(QWidget& window) {
  const Graph graph = GraphOfGrid(state_.Matrix());
  std::string text = EdgeListText(graph);
  if (text.empty()) {
    // No edges, no edge list: the matrix of zeros says how many vertices there are.
    text = MatrixText(graph);
    std::replace(text.begin(), text.end(), '\t', ' ');
  }
  auto* dialog = new GraphDialog(
      dispatcher_, Text(text), [this](const std::string& typed) { EnterText(typed); }, window);
  dialog->show();
  // In front and taking the keys, also where the window manager does not give them to it.
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace eulerpath
