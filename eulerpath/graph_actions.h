// The ways to put a whole graph into the input window besides clicking it cell by cell, and to take
// it out as text: the classic examples, random graphs for exercises, a graph pasted or typed as an
// adjacency matrix or an edge list, and the graph copied to the clipboard.
//
// Every graph goes in through the input window's own operations (the count picked from the list,
// then a click on each edge's cell), all of it one undo step, so that the Solve flag, the picture
// and the history follow as after the user's clicks. A text that is no graph raises an error that
// names its line and why, before anything changes.
#pragma once

#include <QKeySequence>
#include <functional>
#include <random>
#include <string>

#include "eulerpath/core/examples.h"
#include "eulerpath/core/input_state.h"
#include "eulerpath/core/random_graph.h"

class QWidget;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class GraphActions {
 public:
  // `enter` enters a count and matrix as the user would (TForm2::EnterGraph); it is called only
  // when an action is taken.
  using Enter = std::function<void(const MatrixSnapshot&)>;
  GraphActions(platform::qt::Dispatcher& dispatcher, InputState& state, Enter enter);

  // Adds the actions to `window`, for their shortcuts, and to the context menu of `menuOwner`,
  // after a line: «Примеры» and «Случайный граф» (submenus), «Ввести граф…» (Ctrl+E), «Вставить
  // граф» (Ctrl+V) and «Копировать граф как текст» (`copyShortcut`).
  void AddTo(QWidget& window, QWidget& menuOwner, const QKeySequence& copyShortcut);

  void LoadExample(const Example& example);
  // A random graph of `kind` at the count shown, or on 5 vertices where fewer than 4 are shown:
  // on fewer there is hardly any choice.
  void LoadRandom(RandomKind kind);
  // Enters the graph `text` describes (ParseGraph); raises platform::Error with the reader's
  // message, changing nothing, for a text that is none.
  void EnterText(const std::string& text);
  // The clipboard's text, entered as above.
  void Paste();
  // The graph to the clipboard: as plain text its matrix, one row a line and the cells separated
  // by tabs, which a spreadsheet takes as a table and Paste reads back; as rich text (for word
  // processors and mail) the matrix as a table, followed by the edge list.
  void Copy();
  // Opens «Ввести граф» over `window`, filled with the graph as an edge list.
  void OpenDialog(QWidget& window);
  // Enters `graph` through the input window, as one undo step.
  void EnterGraph(const Graph& graph);

 private:
  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  Enter enter_;
  std::mt19937 engine_;  // seeded once a run, so that every draw differs
};

}  // namespace eulerpath
