// InputActions: the input window's actions, in one place: «Рисунок графа» (F2), «Отменить» and
// «Повторить», the classic examples and random exercise graphs, «Ввести граф…», «Вставить граф»
// and «Копировать граф как текст», «Открыть граф…» and «Сохранить граф…» (and a file dropped on
// the grid or the drawing), «Лист заданий…». Each window that offers them gets a set of its own,
// parented to it, so that their shortcuts work there and tests and screen readers find them by
// object name; the grid's and the picture's context menus are built here. Every graph goes in
// through GraphEntry, as one undo step; a text that is no graph raises an error naming its line and
// why, before anything changes.
//
// Data flows: action -> GraphEntry -> InputState -> Observer -> updateInterface, the one function
// that decides every action's enabled flag.
//
// A new action of the input window (open or save a graph, «Проверить свой ответ…», «Лист
// заданий…»): make it in AddTo at the place its comment names, keep it in Set, bind its trigger
// there, and decide its flag in updateInterface. The entries of the picture's modes come from
// their list (picture/modes/mode_list.h).
#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "eulerpath/core/graph_entry.h"
#include "eulerpath/core/graph_file.h"
#include "eulerpath/core/input_state.h"

class QAction;
class QMenu;
class QWidget;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class InputActions : private InputState::Observer {
 public:
  // Graphs go in through `entry`; «Рисунок графа» calls `showPicture`. Both are used only when an
  // action is taken; `state` must outlive this.
  InputActions(platform::qt::Dispatcher& dispatcher, InputState& state, GraphEntry& entry,
               std::function<void()> showPicture);
  ~InputActions() override;
  InputActions(const InputActions&) = delete;
  InputActions& operator=(const InputActions&) = delete;

  // «Рисунок графа» (F2) for `window`, which puts it into its context menus itself.
  QAction* AddPictureAction(QWidget& window);
  // The graph's actions for `window`, for their shortcuts, and in the context menu of `menuOwner`
  // in this order: «Отменить» (Ctrl+Z), «Повторить» (Ctrl+Y, Ctrl+Shift+Z); after a line
  // «Примеры» and «Случайный граф» (submenus), «Ввести граф…» (Ctrl+E), «Вставить граф» (Ctrl+V
  // and Shift+Insert), «Копировать граф как текст» (`copyShortcut`); after a line «Открыть
  // граф…» (Ctrl+O) and «Сохранить граф…» (Ctrl+S); after a line «Лист заданий…» and «Проверить
  // домашнее задание…»; after a line «Проверить свой ответ…» and the entries of the picture's
  // modes («Пройти самому», «Росчерки», «Маршрут почтальона»; «Загадка» at the end of «Случайный
  // граф», after a line); after a line the zoom's three. A file dropped on `menuOwner` is opened.
  void AddTo(QWidget& window, QWidget& menuOwner, const QKeySequence& copyShortcut);

  // Whether the input window is on screen: the picture opens only then.
  void SetInputShown(bool shown);

  // What the entry of the picture's mode `index` (in PictureModes()) does: the picture's owner
  // opens the picture and chooses the mode there.
  void SetModeChooser(std::function<void(int)> choose);

  // The clipboard's text entered as GraphEntry::EnterText enters it.
  void Paste();
  // The graph to the clipboard: as plain text its matrix, one row a line and the cells separated
  // by tabs, which a spreadsheet takes as a table and Paste reads back; as rich text (for word
  // processors and mail) the matrix as a table, followed by the edge list.
  void Copy();
  // Opens «Ввести граф» over `window`, filled with the graph as an edge list.
  void OpenDialog(QWidget& window);
  // Enters the graph of the file at `path` (OpenGraphFile); raises platform::Error with the
  // message naming the file and the line at fault, changing nothing, for a file that holds none.
  void OpenFile(const std::string& path);
  // Saves the graph shown as a file of `format` at `path`, whole or not at all; raises
  // platform::Error with the reason for a file that could not be written.
  void SaveFile(const std::string& path, GraphFormat format) const;
  // The dialogs of «Открыть граф…» and «Сохранить граф…» over `window`; they open in the folder
  // last used in this run (the home folder at first), the save dialog with the type last saved.
  void ShowOpenDialog(QWidget& window);
  void ShowSaveDialog(QWidget& window);
  // «Лист заданий…»: the worksheet dialog over `window`, with a new variant number, the input
  // window's graph offered as the first task.
  void ShowWorksheetDialog(QWidget& window);

  // Decides the enabled flag of every action from the input state and whether the input window
  // is on screen.
  void updateInterface();

 private:
  // One window's actions; a window gone takes its actions with it.
  struct Set {
    QPointer<QAction> undo;
    QPointer<QAction> redo;
    QPointer<QMenu> examples;
    QPointer<QMenu> random;
    QPointer<QAction> type;
    QPointer<QAction> paste;
    QPointer<QAction> copy;
    QPointer<QAction> open;
    QPointer<QAction> save;
    QPointer<QAction> worksheet;
    QPointer<QAction> homework;
    QPointer<QAction> check;
    std::vector<QPointer<QAction>> modes;  // of the picture, in the order of their list
  };

  void InputChanged(InputState::Changes changes) override;
  void addHistory(QWidget& window, QWidget& menuOwner, Set& set);
  void addGraphs(QWidget& window, QWidget& menuOwner, const QKeySequence& copyShortcut, Set& set);
  void addFiles(QWidget& window, QWidget& menuOwner, Set& set);
  void addWorksheet(QWidget& window, QWidget& menuOwner, Set& set);
  // «Проверить домашнее задание…» after «Лист заданий…»: the homework dialog over `window`.
  void addHomework(QWidget& window, QWidget& menuOwner, Set& set);
  // A local file dragged onto `target` is offered to be dropped, and opened when it is.
  void acceptDrops(QWidget& target);
  void addPractice(QWidget& window, QWidget& menuOwner, Set& set);

  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  GraphEntry& entry_;
  std::function<void()> showPicture_;
  std::function<void(int)> chooseMode_;
  bool inputShown_ = false;
  std::vector<QPointer<QAction>> pictureActions_;
  std::vector<Set> sets_;
  QString folder_;  // of the last file opened or saved, for this run only
  GraphFormat saveFormat_ = GraphFormat::kText;
  std::mt19937 engine_;  // the variant numbers offered, seeded once a run
};

}  // namespace eulerpath
