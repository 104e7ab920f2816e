// The classic graphs. Each is written as an edge list in the picture's order of places: on five
// vertices 1 is the top, 2 upper right, 3 lower right, 4 lower left, 5 upper left; or with places
// of its own.
#include "eulerpath/core/examples.h"

#include "eulerpath/core/graph_text.h"

namespace eulerpath {

namespace {

Example Make(const char* name, const char* description, int n,
             std::vector<std::pair<int, int>> edges) {
  return {name, description, GraphOfEdges(n, std::move(edges)), {}};
}

// `example` with vertex v at places[v - 1].
Example Placed(Example example, std::vector<Spot> places) {
  example.places = {Spot{}};
  example.places.insert(example.places.end(), places.begin(), places.end());
  return example;
}

std::vector<Example> MakeExamples() {
  return {
      Make("Домик", "Квадрат 2-3-4-5 с крышей: вершина 1 — конёк, рёбра 1-2 и 1-5 — скаты.", 5,
           {{1, 2}, {1, 5}, {2, 3}, {3, 4}, {4, 5}, {2, 5}}),
      Make("Конверт",
           "Домик, в квадрате которого проведены обе диагонали, 2-4 и 3-5: открытый конверт.", 5,
           {{1, 2}, {1, 5}, {2, 3}, {3, 4}, {4, 5}, {2, 5}, {2, 4}, {3, 5}}),
      // Numbered as the main window's picture: the walk from 1 round the left wing is stuck back
      // at 1, and the right wing is spliced in at 3.
      Placed(Make("Бабочка",
                  "Два треугольника, 1-2-3 и 3-4-5, с общей вершиной 3 посередине: крылья "
                  "бабочки.",
                  5, {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {3, 5}}),
             {{-0.9, -0.55}, {-0.9, 0.55}, {0, 0}, {0.9, -0.55}, {0.9, 0.55}}),
      Make("Полный граф K4", "Четыре вершины, каждая соединена с каждой: 6 рёбер.", 4,
           {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}),
      Make("Полный граф K5", "Пять вершин, каждая соединена с каждой: 10 рёбер.", 5,
           {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}),
      Make("Звезда",
           "Пятиконечная звезда: каждая вершина соединена с двумя, что стоят через одну "
           "от неё, 1-3-5-2-4-1.",
           5, {{1, 3}, {3, 5}, {5, 2}, {2, 4}, {4, 1}}),
      Make("Два треугольника", "Треугольники 1-2-3 и 4-5-6, не соединённые ни одним ребром.", 6,
           {{1, 2}, {2, 3}, {1, 3}, {4, 5}, {5, 6}, {4, 6}}),
      // The four land masses are A to D; of each doubled bridge, the second gets a vertex of its
      // own in its middle, since a 0/1 matrix holds one edge a pair. The middles have degree 2,
      // so the land masses keep Euler's degrees: A 5, B, C and D 3. Around the circle the order
      // A, middle, B, D, C, middle leaves the bridges uncrossed and B, D, C clockwise as on a map.
      Make("Кёнигсбергские мосты",
           "Семь мостов из задачи Эйлера, рёбра — мосты: 1 — остров A, 3 и 5 — берега B и C, "
           "4 — остров D; вершина 2 — середина второго моста A–B, вершина 6 — второго моста A–C.",
           6, {{1, 3}, {1, 2}, {2, 3}, {1, 5}, {1, 6}, {5, 6}, {1, 4}, {3, 4}, {4, 5}}),
  };
}

}  // namespace

const std::vector<Example>& Examples() {
  static const std::vector<Example> examples = MakeExamples();
  return examples;
}

const std::vector<Spot>* ExamplePlaces(const Graph& graph) {
  for (const Example& example : Examples()) {
    if (!example.places.empty() && example.graph.n == graph.n && example.graph.edges == graph.edges)
      return &example.places;
  }
  return nullptr;
}

}  // namespace eulerpath
