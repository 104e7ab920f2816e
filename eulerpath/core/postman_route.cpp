// Shortest paths by a search in breadth from each odd vertex, every pairing of the odd vertices
// tried, the doubled graph walked by the program's search; then the sentences.
#include "eulerpath/core/postman_route.h"

#include <algorithm>
#include <climits>

#include "eulerpath/core/explanation.h"
#include "eulerpath/core/multigraph.h"
#include "eulerpath/core/route_words.h"
#include "eulerpath/core/walk_text.h"
#include "eulerpath/core/walk_trace.h"
#include "platform/core/wording.h"

namespace eulerpath {

namespace {

// From one vertex: the length of a shortest path to each vertex (-1 where none) and the vertex
// each is reached from. Neighbours are taken in increasing order, so the path is the same each
// time.
struct Paths {
  std::vector<int> distance;
  std::vector<int> from;

  // The path from the search's start to `to`, both included.
  std::vector<int> To(int to) const {
    std::vector<int> path{to};
    while (from[path.back()] != 0) path.push_back(from[path.back()]);
    return {path.rbegin(), path.rend()};
  }
};

Paths PathsFrom(const Graph& graph, const Multigraph& edges, int start) {
  Paths paths{std::vector<int>(graph.n + 1, -1), std::vector<int>(graph.n + 1, 0)};
  std::vector<int> queue{start};
  paths.distance[start] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int u = queue[head];
    for (int v = 1; v <= graph.n; ++v) {
      if (edges.Count(u, v) == 0 || paths.distance[v] >= 0) continue;
      paths.distance[v] = paths.distance[u] + 1;
      paths.from[v] = u;
      queue.push_back(v);
    }
  }
  return paths;
}

// The pairing of `odd` (an even number of vertices) whose paths are shortest in total: the first
// vertex left is paired with each other in turn, the rest paired in the same way. Of pairings
// equally short, the first tried. `distance[i][j]` is between odd[i] and odd[j].
class Pairing {
 public:
  explicit Pairing(const std::vector<std::vector<int>>& distance) : distance_(distance) {}

  std::vector<std::pair<int, int>> Best() {
    std::vector<std::pair<int, int>> chosen;
    Try(std::vector<bool>(distance_.size(), false), chosen, 0);
    return best_;
  }

 private:
  void Try(std::vector<bool> paired, std::vector<std::pair<int, int>>& chosen, int total) {
    const auto first = std::find(paired.begin(), paired.end(), false);
    if (first == paired.end()) {
      if (total < bestTotal_) {
        bestTotal_ = total;
        best_ = chosen;
      }
      return;
    }
    const int i = static_cast<int>(first - paired.begin());
    paired[i] = true;
    for (int j = i + 1; j < static_cast<int>(paired.size()); ++j) {
      if (paired[j]) continue;
      paired[j] = true;
      chosen.emplace_back(i, j);
      Try(paired, chosen, total + distance_[i][j]);
      chosen.pop_back();
      paired[j] = false;
    }
  }

  const std::vector<std::vector<int>>& distance_;
  int bestTotal_ = INT_MAX;
  std::vector<std::pair<int, int>> best_;
};

std::string EdgeCount(int k) { return platform::Counted(k, platform::nouns::kEdges); }

// «Почему: нечётные вершины 1 и 5 соединяет кратчайший путь 1 → 3 → 5 (2 ребра), его почтальон
// проходит дважды»: short enough for two lines below the drawing.
std::string WhyTwice(const PostmanRoute& route, const std::vector<int>& odd) {
  int extra = 0;
  std::vector<std::string> walked;
  for (const std::vector<int>& path : route.paths) {
    extra += static_cast<int>(path.size()) - 1;
    walked.push_back(platform::ArrowsText(path));
  }
  const std::string paths = platform::Listed(walked);
  const std::string count = "Почему: нечётные вершины " + platform::Listed(odd);
  if (odd.size() == 2)
    return count + " соединяет кратчайший путь " + paths + " (" + EdgeCount(extra) +
           "), его почтальон проходит дважды";
  return count + " разбиты на пары так, что пути между ними вместе кратчайшие: " + paths + " (" +
         EdgeCount(extra) + "); их почтальон проходит дважды";
}

}  // namespace

PostmanRoute PostmanRouteOf(const Graph& graph) {
  PostmanRoute route;
  if (graph.edges.empty()) {
    route.sentence = "В графе нет рёбер: почтальону нечего обходить";
    return route;
  }
  const Explanation e = Explain(graph);
  if (e.pieces.size() > 1) {
    std::vector<std::string> pieces;
    for (const std::vector<int>& piece : e.pieces) pieces.push_back(words::PieceText(piece));
    const std::string list = platform::Listed(pieces);
    route.sentence =
        "Маршрута нет: граф состоит из " +
        platform::Counted(static_cast<int>(e.pieces.size()), platform::nouns::kPiecesOf) + ", " +
        list + ", а замкнутый маршрут не может перейти с одной части на другую";
    return route;
  }
  route.exists = true;

  Multigraph edges(graph.n);
  for (const auto& [u, v] : graph.edges) edges.Add(u, v);
  std::vector<Paths> from;
  for (int v : e.odd) from.push_back(PathsFrom(graph, edges, v));
  std::vector<std::vector<int>> distance(e.odd.size(), std::vector<int>(e.odd.size(), 0));
  for (std::size_t i = 0; i < e.odd.size(); ++i)
    for (std::size_t j = 0; j < e.odd.size(); ++j) distance[i][j] = from[i].distance[e.odd[j]];

  Multigraph doubled = edges;
  for (const auto& [i, j] : Pairing(distance).Best()) {
    route.pairs.emplace_back(e.odd[i], e.odd[j]);
    route.paths.push_back(from[i].To(e.odd[j]));
    const std::vector<int>& path = route.paths.back();
    for (std::size_t k = 1; k < path.size(); ++k) doubled.Add(path[k - 1], path[k]);
  }
  for (const auto& [u, v] : graph.edges)
    if (doubled.Count(u, v) > 1) route.twice.emplace_back(u, v);

  const int start = e.piece[1] >= 0 ? 1 : e.pieces.front().front();
  route.walk = SearchWalk(doubled, start);

  route.sentence = "Маршрут: " + platform::ArrowsText(route.walk);
  const int length = route.Length();
  const int own = static_cast<int>(graph.edges.size());
  if (route.twice.empty()) {
    route.lines.push_back("Длина маршрута: " + EdgeCount(length) +
                          ", как в графе: все степени чётны, и ни одно ребро не пройдено дважды");
  } else {
    route.lines.push_back("Длина маршрута: " + EdgeCount(length) + ", в графе их " +
                          std::to_string(own) + "; дважды " +
                          (route.twice.size() == 1 ? "пройдено ребро " : "пройдены рёбра ") +
                          words::EdgeList(route.twice));
    route.lines.push_back(WhyTwice(route, e.odd));
  }
  if (start != 1)
    route.lines.push_back("Маршрут начинается в вершине " + std::to_string(start) +
                          ": у вершины 1 нет рёбер");
  return route;
}

RouteStep RouteStepAt(const PostmanRoute& route, int step) {
  RouteStep at;
  at.total = route.Length();
  at.step = std::clamp(step, 0, at.total);
  if (route.walk.empty()) return at;
  at.at = route.walk[at.step];
  const std::string head =
      "Шаг " + std::to_string(at.step) + " из " + std::to_string(at.total) + ": ";
  if (at.step == 0) {
    at.text = head + "почтальон выходит из вершины " + std::to_string(at.at);
    return at;
  }
  const int from = route.walk[at.step - 1];
  at.edge = {from, at.at};
  for (int k = 1; k < at.step && !at.again; ++k) {
    const int a = route.walk[k - 1], b = route.walk[k];
    at.again = (a == from && b == at.at) || (a == at.at && b == from);
  }
  at.text = head + "из вершины " + std::to_string(from) + " по ребру " +
            platform::EdgeText(from, at.at) + " в вершину " + std::to_string(at.at) +
            (at.again ? ", второй раз" : "");
  if (at.step == at.total) at.text += "; почтальон вернулся, все рёбра пройдены";
  return at;
}

}  // namespace eulerpath
