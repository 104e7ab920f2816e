// A vertex's name for screen readers.
#include "eulerpath/core/vertex_name.h"

namespace eulerpath {

std::string VertexName(int v, int degree) {
  const std::string parity = degree == 0 ? "без рёбер" : (degree % 2 == 0 ? "чётная" : "нечётная");
  return "Вершина " + std::to_string(v) + ", степень " + std::to_string(degree) + ", " + parity;
}

}  // namespace eulerpath
