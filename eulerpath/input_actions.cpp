// InputActions: the input window's actions, their context menus and their enabled flags.
#include "eulerpath/input_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QWidget>
#include <algorithm>

#include "eulerpath/core/graph_text.h"
#include "eulerpath/graph_dialog.h"
#include "eulerpath/qt_conversions.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/zoom.h"

namespace eulerpath {

namespace {

// An action of `window` with `name`, for its shortcuts there and in the context menu of
// `menuOwner`.
QAction* AddAction(QWidget& window, QWidget& menuOwner, const QString& text, const char* name,
                   const QList<QKeySequence>& shortcuts) {
  auto* action = new QAction(text, &window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(shortcuts);
  action->setShortcutContext(Qt::WindowShortcut);
  window.addAction(action);
  menuOwner.addAction(action);
  return action;
}

void AddLine(QWidget& window, QWidget& menuOwner) {
  auto* line = new QAction(&window);
  line->setSeparator(true);
  menuOwner.addAction(line);
}

// A submenu of `menuOwner`'s context menu, its items with their tooltips shown.
QMenu* AddSubmenu(QWidget& window, QWidget& menuOwner, const QString& title, const char* name) {
  auto* menu = new QMenu(title, &window);
  menu->setObjectName(QString::fromLatin1(name));
  menu->setToolTipsVisible(true);
  menuOwner.addAction(menu->menuAction());
  return menu;
}

void Enable(QAction* action, bool enabled) {
  if (action) action->setEnabled(enabled);
}

void Enable(QMenu* menu, bool enabled) {
  if (menu) menu->menuAction()->setEnabled(enabled);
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

InputActions::InputActions(platform::qt::Dispatcher& dispatcher, InputState& state,
                           GraphEntry& entry, std::function<void()> showPicture)
    : dispatcher_(dispatcher), state_(state), entry_(entry), showPicture_(std::move(showPicture)) {
  state_.AddObserver(this);
}

InputActions::~InputActions() { state_.RemoveObserver(this); }

QAction* InputActions::AddPictureAction(QWidget& window) {
  auto* action = new QAction(QStringLiteral("Рисунок графа"), &window);
  action->setObjectName(QStringLiteral("PictureAction"));
  action->setShortcut(Qt::Key_F2);
  window.addAction(action);
  pictureActions_.push_back(action);
  dispatcher_.Bind(action, &QAction::triggered, &window, [this] { showPicture_(); });
  updateInterface();
  return action;
}

void InputActions::AddTo(QWidget& window, QWidget& menuOwner, const QKeySequence& copyShortcut) {
  Set set;
  addHistory(window, menuOwner, set);
  AddLine(window, menuOwner);
  addGraphs(window, menuOwner, copyShortcut, set);
  // Here, after a line: the graph's file, «Открыть граф…» and «Сохранить граф…».
  // Here, after a line: practice with the graph, «Проверить свой ответ…», «Пройти самому», a
  // riddle, and «Лист заданий…».
  platform::qt::AddZoomActions(dispatcher_, window, &menuOwner);
  sets_.push_back(set);
  updateInterface();
}

void InputActions::addHistory(QWidget& window, QWidget& menuOwner, Set& set) {
  set.undo =
      AddAction(window, menuOwner, QStringLiteral("Отменить"), "UndoAction", {QKeySequence::Undo});
  set.redo = AddAction(
      window, menuOwner, QStringLiteral("Повторить"), "RedoAction",
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  dispatcher_.Bind(set.undo.data(), &QAction::triggered, &window, [this] { entry_.Undo(); });
  dispatcher_.Bind(set.redo.data(), &QAction::triggered, &window, [this] { entry_.Redo(); });
}

void InputActions::addGraphs(QWidget& window, QWidget& menuOwner, const QKeySequence& copyShortcut,
                             Set& set) {
  set.examples = AddSubmenu(window, menuOwner, QStringLiteral("Примеры"), "ExamplesMenu");
  for (const Example& example : Examples()) {
    QAction* item = set.examples->addAction(ToQt(example.name));
    item->setToolTip(ToQt(example.description));
    item->setStatusTip(item->toolTip());
    dispatcher_.Bind(item, &QAction::triggered, &window,
                     [this, &example] { entry_.LoadExample(example); });
  }
  set.random = AddSubmenu(window, menuOwner, QStringLiteral("Случайный граф"), "RandomMenu");
  for (const RandomKind kind : kRandomKinds) {
    QAction* item = set.random->addAction(ToQt(RandomKindText(kind)));
    dispatcher_.Bind(item, &QAction::triggered, &window, [this, kind] { entry_.LoadRandom(kind); });
  }
  set.type = AddAction(window, menuOwner, QStringLiteral("Ввести граф…"), "EnterGraphAction",
                       {QKeySequence(Qt::CTRL | Qt::Key_E)});
  dispatcher_.Bind(set.type.data(), &QAction::triggered, &window,
                   [this, &window] { OpenDialog(window); });
  set.paste = AddAction(window, menuOwner, QStringLiteral("Вставить граф"), "PasteGraphAction",
                        {QKeySequence::Paste});
  dispatcher_.Bind(set.paste.data(), &QAction::triggered, &window, [this] { Paste(); });
  set.copy = AddAction(window, menuOwner, QStringLiteral("Копировать граф как текст"),
                       "CopyGraphAction", {copyShortcut});
  dispatcher_.Bind(set.copy.data(), &QAction::triggered, &window, [this] { Copy(); });
}

void InputActions::SetInputShown(bool shown) {
  inputShown_ = shown;
  updateInterface();
}

void InputActions::InputChanged(InputState::Changes) { updateInterface(); }

void InputActions::updateInterface() {
  // A drag in the picture edits the matrix, which only the input window on screen may show.
  for (QAction* action : pictureActions_) Enable(action, inputShown_);
  for (const Set& set : sets_) {
    Enable(set.undo, state_.CanUndo());
    Enable(set.redo, state_.CanRedo());
    // Any graph may be replaced by another one, or copied out.
    Enable(set.examples, true);
    Enable(set.random, true);
    for (QAction* action : {set.type.data(), set.paste.data(), set.copy.data()})
      Enable(action, true);
  }
}

void InputActions::Paste() { entry_.EnterText(QApplication::clipboard()->text().toStdString()); }

void InputActions::Copy() {
  const Graph graph = GraphOfGrid(state_.Matrix());
  auto* data = new QMimeData;
  data->setText(ToQt(MatrixText(graph)));
  data->setHtml(ToQt(RichText(graph)));
  QApplication::clipboard()->setMimeData(data);
}

void InputActions::OpenDialog(QWidget& window) {
  const Graph graph = GraphOfGrid(state_.Matrix());
  std::string text = EdgeListText(graph);
  if (text.empty()) {
    // No edges, no edge list: the matrix of zeros says how many vertices there are.
    text = MatrixText(graph);
    std::replace(text.begin(), text.end(), '\t', ' ');
  }
  auto* dialog = new GraphDialog(
      dispatcher_, ToQt(text), [this](const std::string& typed) { entry_.EnterText(typed); },
      window);
  dialog->show();
  // In front and taking the keys, also where the window manager does not give them to it.
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace eulerpath
