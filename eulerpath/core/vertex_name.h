// What a screen reader says of a vertex in the picture. No toolkit.
#pragma once

#include <string>

namespace eulerpath {

// What a screen reader says of vertex v with `degree` edges: «Вершина 3, степень 3, нечётная»,
// «Вершина 2, степень 2, чётная», «Вершина 4, степень 0, без рёбер».
std::string VertexName(int v, int degree);

}  // namespace eulerpath
