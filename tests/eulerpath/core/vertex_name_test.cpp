// What a screen reader says of a vertex.
#include "eulerpath/core/vertex_name.h"

#include <gtest/gtest.h>

namespace eulerpath::testing {
namespace {

TEST(VertexName, SaysTheDegreeAndWhetherItIsEven) {
  const struct {
    int v;
    int degree;
    const char* name;
  } cases[] = {
      {3, 3, "Вершина 3, степень 3, нечётная"},
      {2, 2, "Вершина 2, степень 2, чётная"},
      {10, 9, "Вершина 10, степень 9, нечётная"},
      {4, 0, "Вершина 4, степень 0, без рёбер"},
  };
  for (const auto& c : cases) EXPECT_EQ(VertexName(c.v, c.degree), c.name);
}

}  // namespace
}  // namespace eulerpath::testing
