// GraphEntry: whole graphs entered through the input window's count box and operations.
#include "eulerpath/core/graph_entry.h"

#include "eulerpath/core/graph_text.h"
#include "platform/core/conversions.h"

namespace eulerpath {

namespace {

std::uint32_t DeviceSeed() {
  std::random_device device;
  return device();
}

}  // namespace

GraphEntry::GraphEntry(InputState& state, CountBox& countBox)
    : GraphEntry(state, countBox, DeviceSeed()) {}

GraphEntry::GraphEntry(InputState& state, CountBox& countBox, std::uint32_t seed)
    : state_(state), countBox_(countBox), engine_(seed) {}

void GraphEntry::EnterAsUser(const Graph& graph) {
  countBox_.PickCount(graph.n);
  // The current cell stays where it was, or where the count pulled it back inside a smaller grid:
  // the user's place in the grid is not the last edge entered. It goes back as the user's clicks
  // would take it there: a click on the diagonal changes nothing, and two on another cell toggle
  // its pair and toggle it back.
  platform::TStringGrid& grid = state_.Matrix();
  const int col = grid.Col();
  const int row = grid.Row();
  for (const auto& [a, b] : graph.edges) grid.SelectCell(b, a);
  if (grid.Col() == col && grid.Row() == row) return;
  grid.SelectCell(col, row);
  if (col != row) grid.SelectCell(col, row);
}

void GraphEntry::Enter(const Graph& graph) {
  state_.AsOneStep([&] { EnterAsUser(graph); });
}

void GraphEntry::LoadExample(const Example& example) { Enter(example.graph); }

void GraphEntry::LoadRandom(RandomKind kind) {
  const int shown = state_.Snapshot().n;
  Enter(RandomGraph(kind, shown < 4 ? 5 : shown, engine_));
}

void GraphEntry::EnterText(const std::string& text) {
  const ParsedGraph parsed = ParseGraph(text);
  if (!parsed.ok()) throw platform::Error(parsed.error);
  Enter(parsed.graph);
}

void GraphEntry::Undo() {
  state_.Undo([this](const Graph& graph) { EnterAsUser(graph); });
}

void GraphEntry::Redo() {
  state_.Redo([this](const Graph& graph) { EnterAsUser(graph); });
}

}  // namespace eulerpath
