// Whole graphs into the input window (examples, random graphs, paste, typed) and out as text.
#include "eulerpath/graph_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "eulerpath/core/graph_text.h"
#include "eulerpath/graph_dialog.h"
#include "platform/core/conversions.h"
#include "platform/qt/dispatcher.h"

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

}  // namespace

GraphActions::GraphActions(platform::qt::Dispatcher& dispatcher, InputState& state,
                           GraphEntry& entry)
    : dispatcher_(dispatcher), state_(state), entry_(entry) {}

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
                     [this, &example] { entry_.LoadExample(example); });
  }
  QMenu* random = AddSubmenu(window, menuOwner, QStringLiteral("Случайный граф"), "RandomMenu");
  for (const RandomKind kind : kRandomKinds) {
    QAction* item = random->addAction(Text(RandomKindText(kind)));
    dispatcher_.Bind(item, &QAction::triggered, &window, [this, kind] { entry_.LoadRandom(kind); });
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
}

void GraphActions::Paste() { entry_.EnterText(QApplication::clipboard()->text().toStdString()); }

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
      dispatcher_, Text(text), [this](const std::string& typed) { entry_.EnterText(typed); },
      window);
  dialog->show();
  // In front and taking the keys, also where the window manager does not give them to it.
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace eulerpath
