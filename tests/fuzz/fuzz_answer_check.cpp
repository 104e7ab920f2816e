// The answer checker on any text, against a graph the input's first bytes pick: a count, then one
// bit an edge. A right answer walks every edge once; the program's own walk, where it takes every
// edge, is right.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "eulerpath/core/answer_check.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace eulerpath;
  if (size < 7) return 0;
  const int n = 1 + data[0] % kMaxGraphVertices;
  std::vector<std::pair<int, int>> edges;
  int bit = 0;
  for (int u = 1; u <= n; ++u) {
    for (int v = u + 1; v <= n; ++v, ++bit) {
      if (data[1 + bit / 8 % 6] >> (bit % 8) & 1) edges.push_back({u, v});
    }
  }
  const Graph graph = GraphOfEdges(n, std::move(edges));
  const std::string_view text(reinterpret_cast<const char*>(data) + 7, size - 7);

  const AnswerCheck check = CheckAnswer(graph, text);
  fuzz::Require(!check.message.empty(), "a message, right or wrong");
  fuzz::Require(check.line >= 0 && check.line <= fuzz::LineCount(text), "the line is the text's");
  fuzz::Require(!(check.right && check.textError), "a right answer is an answer");
  if (check.right) {
    fuzz::Require(check.walk.size() == graph.edges.size() + 1, "a right walk takes every edge");
    std::vector<std::pair<int, int>> walked;
    for (std::size_t i = 1; i < check.walk.size(); ++i)
      walked.push_back({check.walk[i - 1], check.walk[i]});
    fuzz::Require(GraphOfEdges(n, walked).edges == graph.edges, "each edge once");
  }
  // A graph in pieces passes the check by degrees too; its walk then misses the other pieces.
  const std::vector<int> own = ProgramWalk(graph);
  if (own.size() == graph.edges.size() + 1) {
    std::string walk;
    for (const int v : own) walk += std::to_string(v) + " ";
    const AnswerCheck program = CheckAnswer(graph, walk);
    fuzz::Require(program.right && program.sameAsProgram, "the program's own walk is right");
  }
  return 0;
}
