// The postman's route («Маршрут почтальона»): the shortest closed walk that passes every edge of
// the graph at least once, from vertex 1 back to it, and which edges it passes twice. No toolkit:
// the picture draws and reads what this returns.
//
// Data flows one way: graph -> PostmanRouteOf -> the route as a walk of vertices, the edges walked
// twice, the pairs of odd vertices they join, and the sentences; route + step -> RouteStepAt ->
// where the postman stands and what the step said.
//
// A closed walk leaves each vertex as often as it comes in, so at a vertex of odd degree some edge
// must be walked again: the edges walked twice join the odd vertices in pairs. The route pairs them
// so that the shortest paths between the pairs are shortest in total (every pairing is tried: at
// most 10 odd vertices give 945 pairings), doubles the edges of those paths, and walks the result
// as an Euler circuit with the program's search. The edges of a graph in pieces admit no closed
// walk at all.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/graph.h"

namespace eulerpath {

struct PostmanRoute {
  // Whether there is a route: the graph has edges, all in one piece.
  bool exists = false;
  // The route: the vertices in the order walked, from the start back to it. The start is vertex 1,
  // or the first vertex with an edge where vertex 1 has none. Empty when there is no route.
  std::vector<int> walk;
  // The edges walked twice, u < v, by u then v.
  std::vector<std::pair<int, int>> twice;
  // The odd vertices in pairs, each pair's lower vertex first, the pairs by it; and the shortest
  // path walked again between each pair, from its first vertex to its second.
  std::vector<std::pair<int, int>> pairs;
  std::vector<std::vector<int>> paths;
  // «Маршрут: 1 → 2 → … → 1», or why there is none.
  std::string sentence;
  // What follows it: the length and the edges walked twice, why those, where the route starts.
  std::vector<std::string> lines;

  // The edges walked, repetitions counted.
  int Length() const { return walk.empty() ? 0 : static_cast<int>(walk.size()) - 1; }
};

PostmanRoute PostmanRouteOf(const Graph& graph);

// The route walked up to one of its steps, for playing it back.
struct RouteStep {
  int step = 0;   // steps walked, 0..total
  int total = 0;  // the route's length
  int at = 0;     // where the postman stands: the start before the first step and after the last
  // The edge of this step as walked, {from, to}; {0, 0} before the first.
  std::pair<int, int> edge{0, 0};
  bool again = false;  // this step walks an edge the route walked before
  // «Шаг 3 из 8: из вершины 2 по ребру 2-1 в вершину 1, второй раз».
  std::string text;
};

// The step `step` of `route` (clamped to 0..Length()); step 0 for a graph without a route.
RouteStep RouteStepAt(const PostmanRoute& route, int step);

}  // namespace eulerpath
