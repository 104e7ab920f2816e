// The ways to put a whole graph into the input window besides clicking it cell by cell, and to take
// it out as text: the classic examples, random graphs for exercises, a graph pasted or typed as an
// adjacency matrix or an edge list, and the graph copied to the clipboard.
//
// Every graph goes in through GraphEntry, as one undo step. A text that is no graph raises an error
// that names its line and why, before anything changes.
#pragma once

#include <QKeySequence>
#include <string>

#include "eulerpath/core/graph_entry.h"
#include "eulerpath/core/input_state.h"

class QWidget;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class GraphActions {
 public:
  // Graphs go in through `entry`, which is used only when an action is taken.
  GraphActions(platform::qt::Dispatcher& dispatcher, InputState& state, GraphEntry& entry);

  // Adds the actions to `window`, for their shortcuts, and to the context menu of `menuOwner`,
  // after a line: «Примеры» and «Случайный граф» (submenus), «Ввести граф…» (Ctrl+E), «Вставить
  // граф» (Ctrl+V) and «Копировать граф как текст» (`copyShortcut`).
  void AddTo(QWidget& window, QWidget& menuOwner, const QKeySequence& copyShortcut);

  // The clipboard's text, entered as GraphEntry::EnterText enters it.
  void Paste();
  // The graph to the clipboard: as plain text its matrix, one row a line and the cells separated
  // by tabs, which a spreadsheet takes as a table and Paste reads back; as rich text (for word
  // processors and mail) the matrix as a table, followed by the edge list.
  void Copy();
  // Opens «Ввести граф» over `window`, filled with the graph as an edge list.
  void OpenDialog(QWidget& window);

 private:
  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  GraphEntry& entry_;
};

}  // namespace eulerpath
