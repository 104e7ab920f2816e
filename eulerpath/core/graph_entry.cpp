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
  for (const auto& [a, b] : graph.edges) state_.Matrix().SelectCell(b, a);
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
