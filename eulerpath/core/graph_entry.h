// GraphEntry: a whole graph entered at once, without any toolkit: a classic example, a random
// exercise graph, a typed or pasted text, and a step of the matrix's history undone or redone.
// Every way a whole graph comes in (a file, a riddle too) is a caller of this class.
//
// A graph goes in as the user would enter it: its count picked from the count box's list (the one
// thing of the input window this class knows, CountBox), then select-cell on the cell of each
// edge, which the input window's operations answer. So every invariant and the Solve flag follow
// as after the user's clicks, and each entry is one undo step. The grid's current cell stays where
// it was (where the count pulls it back inside a smaller grid).
//
// Data flows: entry -> CountBox::PickCount -> ComboBox1Change -> InputState; entry -> the grid's
// select-cell -> StringGrid1SelectCell -> InputState.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "eulerpath/core/examples.h"
#include "eulerpath/core/input_state.h"
#include "eulerpath/core/random_graph.h"

namespace eulerpath {

// The count box of the input window, as whole-graph entry reaches it.
class CountBox {
 public:
  virtual ~CountBox() = default;
  // Picks `count` (1..10) from the list as the user would: the count's change event runs once,
  // also where `count` is the one shown.
  virtual void PickCount(int count) = 0;
};

class GraphEntry {
 public:
  // Enters into `state`, whose grid's select-cell event runs the input window's handler, picking
  // counts from `countBox`; both must outlive the entry. Random graphs are drawn from an engine
  // seeded once, by the device or by `seed`.
  GraphEntry(InputState& state, CountBox& countBox);
  GraphEntry(InputState& state, CountBox& countBox, std::uint32_t seed);

  // Enters `graph` as one undo step.
  void Enter(const Graph& graph);
  void LoadExample(const Example& example);
  // A random graph of `kind` at the count shown, or on 5 vertices where fewer than 4 are shown:
  // on fewer there is hardly any choice.
  void LoadRandom(RandomKind kind);
  // Enters the graph `text` describes (ParseGraph); raises platform::Error with the reader's
  // message, changing nothing, for a text that is none.
  void EnterText(const std::string& text);

  // One step of the matrix's history back or forward, entered as above; nothing where there is
  // no step to go to.
  void Undo();
  void Redo();

 private:
  // The count, then the edges' cells; not a step of its own.
  void EnterAsUser(const Graph& graph);

  InputState& state_;
  CountBox& countBox_;
  std::mt19937 engine_;
};

}  // namespace eulerpath
