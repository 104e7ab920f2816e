// InputActions: the input window's actions, their context menus and their enabled flags.
#include "eulerpath/input_actions.h"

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

#include "eulerpath/answer_dialog.h"
#include "eulerpath/core/graph_text.h"
#include "eulerpath/files/graph_files.h"
#include "eulerpath/graph_dialog.h"
#include "eulerpath/picture/modes/mode_list.h"
#include "eulerpath/homework_dialog.h"
#include "eulerpath/qt_conversions.h"
#include "eulerpath/worksheet/worksheet_dialog.h"
#include "platform/core/conversions.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/save_dialog.h"
#include "platform/qt/zoom.h"

namespace eulerpath {

namespace {

// An action of `window` with `name`, for its shortcuts there and in the context menu of
// `menuOwner`.
QAction* AddAction(QWidget& window, QWidget& menuOwner, const QString& text, const char* name,
                   const QList<QKeySequence>& shortcuts) {
  // The window owns the action, so closing the window for good deletes it, and the QPointers kept
  // in sets_ and pictureActions_ then read as null.
  auto* action = new QAction(text, &window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(shortcuts);
  // The shortcut works wherever the focus is inside the active window. Each window has an action
  // of its own, so the same keys in two windows do not become ambiguous.
  action->setShortcutContext(Qt::WindowShortcut);
  // On the window the action answers its shortcut, even if the context menu is never opened; on
  // menuOwner it joins the list its context menu is built from, in the order of the calls.
  window.addAction(action);
  menuOwner.addAction(action);
  return action;
}

// A separator has no shortcut, so it joins only the menu's list; the window merely owns it.
void AddLine(QWidget& window, QWidget& menuOwner) {
  auto* line = new QAction(&window);
  line->setSeparator(true);
  menuOwner.addAction(line);
}

// A submenu of `menuOwner`'s context menu, its items with their tooltips shown.
QMenu* AddSubmenu(QWidget& window, QWidget& menuOwner, const QString& title, const char* name) {
  auto* menu = new QMenu(title, &window);
  menu->setObjectName(QString::fromLatin1(name));
  // A QMenu does not show its items' tooltips unless told to, and the examples carry their
  // descriptions there.
  menu->setToolTipsVisible(true);
  // A menu stands inside another one through its menuAction(), which is also what Enable greys
  // out.
  menuOwner.addAction(menu->menuAction());
  return menu;
}

// Null is expected here: the entries of a window that is gone stay in the lists as empty
// QPointers, and updateInterface passes over them.
void Enable(QAction* action, bool enabled) {
  if (action) action->setEnabled(enabled);
}

void Enable(QMenu* menu, bool enabled) {
  if (menu) menu->menuAction()->setEnabled(enabled);
}

// The graph for word processors and mail: its matrix as a table, then its edge list.
std::string RichText(const Graph& graph) {
  // Vertices count from 1, so row 0 and column 0 exist but are never read. An edge is marked both
  // ways, which makes the table symmetric: n = 3 with the edges 1-2 and 2-3 gives the rows 0 1 0,
  // 1 0 1 and 0 1 0.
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
  // The position in this list is the number of the format: ShowSaveDialog casts saveFormat_ to an
  // index into it and casts the chosen index back. A format added or moved here must move in the
  // enum too, or files would be written in another format than the one picked.
  static const QList<platform::qt::FileFormat> types = {
      {QStringLiteral("Текст: матрица смежности"), QStringLiteral("txt")},
      {QStringLiteral("Таблица CSV"), QStringLiteral("csv")},
      {QStringLiteral("GraphML"), QStringLiteral("graphml")}};
  return types;
}

// The file functions take a std::string, so the name goes into the encoding the file system uses.
std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The local file a drag carries, "" for none or more than one.
QString DraggedFile(const QMimeData* data) {
  // The result is empty for a drag of plain text, for two files at once, and, below, for a single
  // link to something that is not a local file.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Takes the drags and drops of one local file on the widget it is installed on, always as a copy:
// the file is only read, and a source told of a move (a file manager dragging with Shift, or one
// that moves by default) would delete it.
class FileDrop : public QObject {
 public:
  // The watched widget is the parent, so the filter lives exactly as long as the widget and nobody
  // else has to delete it.
  FileDrop(QObject& parent, std::function<void(const QString&)> dropped)
      : QObject(&parent), dropped_(std::move(dropped)) {}

  // True means the event is dealt with and the widget does not see it; false leaves a drag that is
  // not ours to the widget's own handling.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DraggedFile(drag->mimeData()).isEmpty() || !(drag->possibleActions() & Qt::CopyAction))
          return false;
        // The action is set before accept(), not taken over with acceptProposedAction(), which
        // would agree to whatever the source proposes, a move included.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DraggedFile(drop->mimeData());
        // The drop is judged again from its own data, by the same two conditions as the drag.
        if (path.isEmpty() || !(drop->possibleActions() & Qt::CopyAction)) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The source has its answer, a copy, before the file is opened, so a file that turns out
        // to hold no graph does not change that answer.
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

InputActions::InputActions(platform::qt::Dispatcher& dispatcher, InputState& state,
                           GraphEntry& entry, std::function<void()> showPicture)
    : dispatcher_(dispatcher),
      state_(state),
      entry_(entry),
      showPicture_(std::move(showPicture)),
      engine_([] {
        // The device is needed for one number only, the seed; after that engine_ goes on by
        // itself.
        std::random_device device;
        return std::mt19937(device());
      }()) {
  // Registered last, when the members that updateInterface reads exist. The destructor takes the
  // observer out again, or state_ would go on calling an object that is gone.
  state_.AddObserver(this);
}

InputActions::~InputActions() { state_.RemoveObserver(this); }

QAction* InputActions::AddPictureAction(QWidget& window) {
  auto* action = new QAction(QStringLiteral("Рисунок графа"), &window);
  action->setObjectName(QStringLiteral("PictureAction"));
  action->setShortcut(Qt::Key_F2);
  window.addAction(action);
  // Kept apart from sets_, because a window may have this action without the others.
  pictureActions_.push_back(action);
  dispatcher_.Bind(action, &QAction::triggered, &window, [this] { showPicture_(); });
  // inputShown_ starts as false, so an action made before SetInputShown(true) is disabled at
  // first.
  updateInterface();
  return action;
}

void InputActions::AddTo(QWidget& window, QWidget& menuOwner, const QKeySequence& copyShortcut) {
  // Each step appends to the menu, so the order of these calls is the order of the entries.
  // addGraphs must also come before addPractice, which puts some of its entries into the submenu
  // set.random.
  Set set;
  addHistory(window, menuOwner, set);
  AddLine(window, menuOwner);
  addGraphs(window, menuOwner, copyShortcut, set);
  AddLine(window, menuOwner);
  addFiles(window, menuOwner, set);
  AddLine(window, menuOwner);
  addWorksheet(window, menuOwner, set);
  addHomework(window, menuOwner, set);
  AddLine(window, menuOwner);
  addPractice(window, menuOwner, set);
  AddLine(window, menuOwner);
  platform::qt::AddZoomActions(dispatcher_, window, &menuOwner);
  // Stored once every field is filled: sets_ holds a copy, and a pointer put into `set` afterwards
  // would not reach it. The update that follows gives the new actions their first flags.
  sets_.push_back(set);
  updateInterface();
}

void InputActions::addHistory(QWidget& window, QWidget& menuOwner, Set& set) {
  set.undo =
      AddAction(window, menuOwner, QStringLiteral("Отменить"), "UndoAction", {QKeySequence::Undo});
  // Both key pairs are spelled out, so they work on every platform, while the standard Redo key
  // differs from one to another.
  set.redo = AddAction(
      window, menuOwner, QStringLiteral("Повторить"), "RedoAction",
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  dispatcher_.Bind(set.undo.data(), &QAction::triggered, &window, [this] { entry_.Undo(); });
  dispatcher_.Bind(set.redo.data(), &QAction::triggered, &window, [this] { entry_.Redo(); });
}

void InputActions::addGraphs(QWidget& window, QWidget& menuOwner, const QKeySequence& copyShortcut,
                             Set& set) {
  set.examples = AddSubmenu(window, menuOwner, QStringLiteral("Примеры"), "ExamplesMenu");
  // The handler below keeps a reference to the example, not a copy, so the list behind Examples()
  // has to outlive the menu.
  for (const Example& example : Examples()) {
    QAction* item = set.examples->addAction(ToQt(example.name));
    item->setToolTip(ToQt(example.description));
    item->setStatusTip(item->toolTip());
    dispatcher_.Bind(item, &QAction::triggered, &window,
                     [this, &example] { entry_.LoadExample(example); });
  }
  set.random = AddSubmenu(window, menuOwner, QStringLiteral("Случайный граф"), "RandomMenu");
  // The kind is captured by value, since the loop variable is gone when the item is chosen.
  for (const RandomKind kind : kRandomKinds) {
    QAction* item = set.random->addAction(ToQt(RandomKindText(kind)));
    dispatcher_.Bind(item, &QAction::triggered, &window, [this, kind] { entry_.LoadRandom(kind); });
  }
  set.type = AddAction(window, menuOwner, QStringLiteral("Ввести граф…"), "EnterGraphAction",
                       {QKeySequence(Qt::CTRL | Qt::Key_E)});
  // Holding the window by reference is sound for as long as the action exists, as the action is
  // the window's child.
  dispatcher_.Bind(set.type.data(), &QAction::triggered, &window,
                   [this, &window] { OpenDialog(window); });
  // keyBindings gives all the keys the platform has for pasting, not just the first one.
  set.paste = AddAction(window, menuOwner, QStringLiteral("Вставить граф"), "PasteGraphAction",
                        QKeySequence::keyBindings(QKeySequence::Paste));
  dispatcher_.Bind(set.paste.data(), &QAction::triggered, &window, [this] { Paste(); });
  set.copy = AddAction(window, menuOwner, QStringLiteral("Копировать граф как текст"),
                       "CopyGraphAction", {copyShortcut});
  dispatcher_.Bind(set.copy.data(), &QAction::triggered, &window, [this] { Copy(); });
}

void InputActions::addFiles(QWidget& window, QWidget& menuOwner, Set& set) {
  set.open = AddAction(window, menuOwner, QStringLiteral("Открыть граф…"), "OpenGraphAction",
                       {QKeySequence::Open});
  dispatcher_.Bind(set.open.data(), &QAction::triggered, &window,
                   [this, &window] { ShowOpenDialog(window); });
  set.save = AddAction(window, menuOwner, QStringLiteral("Сохранить граф…"), "SaveGraphAction",
                       {QKeySequence::Save});
  dispatcher_.Bind(set.save.data(), &QAction::triggered, &window,
                   [this, &window] { ShowSaveDialog(window); });
  // Drops are taken on the widget with the context menu, not on the whole window.
  acceptDrops(menuOwner);
}

void InputActions::addWorksheet(QWidget& window, QWidget& menuOwner, Set& set) {
  set.worksheet =
      AddAction(window, menuOwner, QStringLiteral("Лист заданий…"), "WorksheetAction", {});
  dispatcher_.Bind(set.worksheet.data(), &QAction::triggered, &window,
                   [this, &window] { ShowWorksheetDialog(window); });
}

void InputActions::addHomework(QWidget& window, QWidget& menuOwner, Set& set) {
  set.homework = AddAction(window, menuOwner, QStringLiteral("Проверить домашнее задание…"),
                           "HomeworkAction", {});
  // Each trigger makes a new dialog. It is given neither the state nor the entry, so grading
  // cannot touch the graph.
  dispatcher_.Bind(set.homework.data(), &QAction::triggered, &window, [this, &window] {
    auto* dialog = new HomeworkDialog(dispatcher_, window);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
  });
}

void InputActions::acceptDrops(QWidget& target) {
  // An item view takes drops on its viewport.
  QWidget* taker = &target;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(&target)) taker = area->viewport();
  taker->setAcceptDrops(true);
  // OpenFile may throw platform::Error, and an exception must not leave a Qt event handler. Qt
  // calls the filter directly, not through Bind, so the call is handed to the dispatcher here.
  taker->installEventFilter(new FileDrop(*taker, [this](const QString& path) {
    dispatcher_.Run([this, path] { OpenFile(Local(path)); });
  }));
}

void InputActions::OpenFile(const std::string& path) {
  const ParsedGraph opened = OpenGraphFile(path);
  // The file is read and judged completely before Enter is reached, so a failure leaves the graph
  // and the undo history alone.
  if (!opened.ok()) throw platform::Error(opened.error);
  entry_.Enter(opened.graph);
}

void InputActions::SaveFile(const std::string& path, GraphFormat format) const {
  // SaveGraphFile reports by its return value: an empty message is success, anything else becomes
  // the error raised.
  const std::string message = SaveGraphFile(path, GraphOfGrid(state_.Matrix()), format);
  if (!message.empty()) throw platform::Error(message);
}

void InputActions::ShowOpenDialog(QWidget& window) {
  if (folder_.isEmpty()) folder_ = QDir::homePath();
  auto* dialog = platform::qt::OpenDialog::Open(window, QStringLiteral("Открыть граф"),
                                                QStringLiteral("Графы"), FileTypes(), folder_);
  dispatcher_.Bind(dialog, &platform::qt::OpenDialog::Chosen, &window, [this](const QString& path) {
    // Remembered before OpenFile, which may throw: after a bad file the next dialog still opens in
    // the folder just visited.
    folder_ = QFileInfo(path).absolutePath();
    OpenFile(Local(path));
  });
}

void InputActions::ShowSaveDialog(QWidget& window) {
  if (folder_.isEmpty()) folder_ = QDir::homePath();
  auto* dialog = platform::qt::SaveDialog::Open(window, QStringLiteral("Сохранить граф"),
                                                FileTypes(), static_cast<int>(saveFormat_), folder_,
                                                QStringLiteral("граф"));
  dispatcher_.Bind(dialog, &platform::qt::SaveDialog::Chosen, &window,
                   [this](const QString& path, int type) {
                     // Folder and type are kept before the file is written, so after a failed save
                     // the dialog offers the same choice again.
                     folder_ = QFileInfo(path).absolutePath();
                     saveFormat_ = static_cast<GraphFormat>(type);
                     SaveFile(Local(path), saveFormat_);
                   });
}

void InputActions::ShowWorksheetDialog(QWidget& window) {
  if (folder_.isEmpty()) folder_ = QDir::homePath();
  // The remainder is 0 to 999998, so the number is 1 to 999999 and never 0: an engine value of
  // 999999 gives 1, and 999998 gives 999999.
  const auto seed = static_cast<std::uint32_t>(engine_() % 999999 + 1);
  auto* dialog =
      new WorksheetDialog(dispatcher_, GraphOfGrid(state_.Matrix()), seed, folder_, window);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void InputActions::SetInputShown(bool shown) {
  inputShown_ = shown;
  updateInterface();
}

// Which part changed does not matter: every flag is worked out again from the present state.
void InputActions::InputChanged(InputState::Changes) { updateInterface(); }

void InputActions::SetModeChooser(std::function<void(int)> choose) {
  // The entries look at chooseMode_ when they are chosen, not when they are made, so this may be
  // called before or after AddTo. Until then they do nothing.
  chooseMode_ = std::move(choose);
}

void InputActions::addPractice(QWidget& window, QWidget& menuOwner, Set& set) {
  set.check = AddAction(window, menuOwner, QStringLiteral("Проверить свой ответ…"),
                        "CheckAnswerAction", {});
  dispatcher_.Bind(set.check.data(), &QAction::triggered, &window,
                   [this, &window] { (new AnswerDialog(dispatcher_, state_, window))->show(); });
  // The picture's modes that have an entry, in the order of their list.
  const std::vector<ModeEntry>& modes = PictureModes();
  bool lineInRandom = false;
  // `i` counts every mode, also those skipped for having no text, because chooseMode_ expects an
  // index into PictureModes(). If mode 0 has no text and mode 1 has one, the first entry made
  // passes 1. For the same reason a position in set.modes is not a mode's index.
  for (int i = 0; i < static_cast<int>(modes.size()); ++i) {
    if (modes[i].menuText == nullptr) continue;
    const QString text = QString::fromUtf8(modes[i].menuText);
    QAction* action = nullptr;
    if (modes[i].menu == ModeMenu::kRandomGraphs && set.random) {
      // One line divides the random kinds from the modes that follow, however many of these there
      // are.
      if (!lineInRandom) set.random->addSeparator();
      lineInRandom = true;
      // Not made by AddAction, which would also list it in the context menu itself; having no
      // shortcut, it needs no place among the window's actions.
      action = new QAction(text, &window);
      action->setObjectName(QString::fromLatin1(modes[i].actionName));
      set.random->addAction(action);
    } else {
      action = AddAction(window, menuOwner, text, modes[i].actionName, {});
    }
    set.modes.emplace_back(action);
    dispatcher_.Bind(action, &QAction::triggered, &window, [this, i] {
      if (chooseMode_) chooseMode_(i);
    });
  }
}

void InputActions::updateInterface() {
  // A drag in the picture edits the matrix, which only the input window on screen may show.
  for (QAction* action : pictureActions_) Enable(action, inputShown_);
  // Safe to repeat at any time, as it only sets flags. Undo and redo depend on the input state,
  // the modes on inputShown_, and the rest stay enabled.
  for (const Set& set : sets_) {
    Enable(set.undo, state_.CanUndo());
    Enable(set.redo, state_.CanRedo());
    // Any graph may be replaced by another one, or copied out.
    Enable(set.examples, true);
    Enable(set.random, true);
    // Any graph may be saved, and a sheet made with or without it.
    for (QAction* action : {set.type.data(), set.paste.data(), set.copy.data(), set.open.data(),
                            set.save.data(), set.worksheet.data()})
      Enable(action, true);
    // An answer is checked against any graph; the modes are the picture's, which opens only
    // while the input window is on screen.
    Enable(set.check, true);
    // Homework is graded from its code alone, whatever graph is in the window.
    Enable(set.homework, true);
    for (QAction* action : set.modes) Enable(action, inputShown_);
  }
}

// A clipboard without text gives an empty string, which goes to EnterText like any other; judging
// the text is left to it.
void InputActions::Paste() { entry_.EnterText(QApplication::clipboard()->text().toStdString()); }

void InputActions::Copy() {
  const Graph graph = GraphOfGrid(state_.Matrix());
  // Both forms travel in one object, and the program pasted into picks the one it understands.
  auto* data = new QMimeData;
  data->setText(ToQt(MatrixText(graph)));
  data->setHtml(ToQt(RichText(graph)));
  // The clipboard takes ownership of the data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(data);
}

void InputActions::OpenDialog(QWidget& window) {
  // The dialog gets the text of this moment; it does not follow later edits of the matrix.
  const Graph graph = GraphOfGrid(state_.Matrix());
  std::string text = EdgeListText(graph);
  if (text.empty()) {
    // No edges, no edge list: the matrix of zeros says how many vertices there are.
    text = MatrixText(graph);
    // Tabs between the cells suit a spreadsheet; for the dialog they become spaces, so two
    // vertices without edges show two rows of "0 0".
    std::replace(text.begin(), text.end(), '\t', ' ');
  }
  // The dialog hands the typed text back through this function, so it goes the same way as a
  // pasted one. The function uses entry_ through `this`, which must therefore still exist when the
  // dialog calls it.
  auto* dialog = new GraphDialog(
      dispatcher_, ToQt(text), [this](const std::string& typed) { entry_.EnterText(typed); },
      window);
  dialog->show();
  // In front and taking the keys, also where the window manager does not give them to it.
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace eulerpath
