// The walk of the answer list and its sentence. That the walk is the solve's is shown for every
// small graph in euler_oracle_test.cpp.
#include "eulerpath/core/walk_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eulerpath::testing {
namespace {

using Vertices = std::vector<int>;

TEST(WalkOfAnswer, ReadsTheEdgesBackwards) {
  const struct {
    const char* name;
    std::vector<AnswerEdge> edges;
    Vertices walk;
  } cases[] = {
      {"triangle", {{1, 3}, {3, 2}, {2, 1}}, {1, 2, 3, 1}},
      {"path to vertex 1", {{1, 2}, {2, 3}}, {3, 2, 1}},
      {"vertex 10", {{1, 10}, {10, 2}}, {2, 10, 1}},
      {"empty list", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WalkOfAnswer(c.edges), c.walk);
  }
}

TEST(WalkText, NamesEveryVertexAndTellsTheListRunsBackwards) {
  const std::string note =
      ". В списке ответа эти рёбра записаны в обратном порядке, от конца к началу.";
  EXPECT_EQ(WalkText({1, 2, 3, 1}), "Эйлеров цикл: 1 → 2 → 3 → 1" + note);
  EXPECT_EQ(WalkText({5, 4, 10, 2}), "Эйлеров путь: 5 → 4 → 10 → 2" + note);
  EXPECT_EQ(WalkText({}), "");
}

}  // namespace
}  // namespace eulerpath::testing
