// The catalog of classic graphs a user can open to try the check and the search on, each with its
// Russian name for a menu and one line that describes it. No toolkit: the window lists them.
#pragma once

#include <string>
#include <vector>

#include "eulerpath/core/circle_layout.h"
#include "eulerpath/core/graph.h"

namespace eulerpath {

struct Example {
  std::string name;         // the menu text: "Домик"
  std::string description;  // one sentence for a tooltip or the help, with its full stop
  Graph graph;
  // Where the picture puts vertex v, places[v] for v = 1..n, in the circle's units (0 the centre,
  // 1 on the circle, y downwards); empty where the circle in the order of the numbers shows the
  // shape.
  std::vector<Spot> places;
};

// The examples in menu order: «Домик», «Конверт», «Бабочка», «Полный граф K4», «Полный граф K5»,
// «Звезда», «Два треугольника», «Кёнигсбергские мосты». Their vertices are numbered so that the
// picture, which puts vertex 1 at the top and the others clockwise on a circle, shows the shape;
// an example that no circle shows («Бабочка», with its shared vertex in the middle) has places of
// its own.
const std::vector<Example>& Examples();

// The places of the example whose graph is `graph` (the same count and edges), where it has places
// of its own; none otherwise.
const std::vector<Spot>* ExamplePlaces(const Graph& graph);

}  // namespace eulerpath
