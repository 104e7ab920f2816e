// The walk of a solve and its sentence.
#include "eulerpath/core/walk_text.h"

#include "platform/core/wording.h"

namespace eulerpath {

std::vector<int> WalkOfAnswer(const std::vector<AnswerEdge>& edges) {
  std::vector<int> walk;
  if (edges.empty()) return walk;
  walk.reserve(edges.size() + 1);
  // The list runs from the walk's end, so it is read backwards: edges 1-2, 2-3, 3-1 give 1, 3, 2,
  // and the front edge's start adds the closing 1.
  for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) walk.push_back(edge->to);
  walk.push_back(edges.front().from);
  return walk;
}

std::string WalkText(const std::vector<int>& walk) {
  // A lone vertex has no edges, yet its front equals its back, so without this test it would be
  // named a cycle.
  if (walk.size() < 2) return "";
  return (walk.front() == walk.back() ? "Эйлеров цикл: " : "Эйлеров путь: ") +
         platform::ArrowsText(walk) +
         ". В списке ответа эти рёбра записаны в обратном порядке, от конца к началу.";
}

}  // namespace eulerpath
