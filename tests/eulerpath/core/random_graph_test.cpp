// Random exercise graphs: every draw has its kind's verdict by the check and by graph theory, the
// graphs without an Euler walk fail for the varied reasons promised, and draws differ.
#include "eulerpath/core/random_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/graph_text.h"
#include "tests/support/euler_oracle.h"

namespace eulerpath::testing {
namespace {

using Edges = std::vector<std::pair<int, int>>;
constexpr int kSeeds = 200;

std::string Name(RandomKind kind) { return RandomKindText(kind); }

TEST(RandomGraph, EveryDrawHasItsKindsVerdictByTheCheckAndByGraphTheory) {
  const struct {
    RandomKind kind;
    Explanation::Verdict check;
    Verdict theory;  // kNotEulerian stands for any of the oracle's refusals
  } cases[] = {
      {RandomKind::kEulerCircuit, Explanation::Verdict::kTheorem1, Verdict::kTheorem1},
      {RandomKind::kEulerPath, Explanation::Verdict::kTheorem2, Verdict::kTheorem2},
      {RandomKind::kNeither, Explanation::Verdict::kNotEulerian, Verdict::kWrongDegrees},
  };
  for (const auto& c : cases) {
    for (int n = MinimumCount(c.kind); n <= 10; ++n) {
      for (int seed = 0; seed < kSeeds; ++seed) {
        const Graph graph = RandomGraph(c.kind, n, static_cast<std::uint32_t>(seed));
        const std::string where = Name(c.kind) + ", n " + std::to_string(n) + ", seed " +
                                  std::to_string(seed) + ": " + MatrixOf(graph);
        ASSERT_EQ(graph.n, n) << where;
        const Graph wellFormed = GraphOfEdges(graph.n, graph.edges);
        ASSERT_EQ(graph.edges, wellFormed.edges) << where;
        ASSERT_EQ(graph.degree, wellFormed.degree) << where;
        EXPECT_EQ(Explain(graph).verdict, c.check) << where;
        const Judgement judgement = Judge(GraphOfMatrix(MatrixOf(graph)));
        if (c.check == Explanation::Verdict::kNotEulerian) {
          EXPECT_FALSE(judgement.Eulerian()) << where;
        } else {
          EXPECT_EQ(judgement.verdict, c.theory) << where;
        }
      }
    }
  }
}

TEST(RandomGraph, CountsOutsideTheKindsRangeAreBroughtInsideIt) {
  const struct {
    RandomKind kind;
    int asked;
    int got;
  } cases[] = {
      {RandomKind::kEulerCircuit, 2, 3},   {RandomKind::kEulerCircuit, -1, 3},
      {RandomKind::kEulerCircuit, 11, 10}, {RandomKind::kEulerPath, 1, 2},
      {RandomKind::kEulerPath, 0, 2},      {RandomKind::kNeither, 0, 1},
      {RandomKind::kNeither, 99, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.kind) + " asked " + std::to_string(c.asked));
    EXPECT_EQ(RandomGraph(c.kind, c.asked, 7u).n, c.got);
  }
  // Neither on one or two vertices: only the graph without edges is not Eulerian there.
  EXPECT_TRUE(RandomGraph(RandomKind::kNeither, 2, 7u).edges.empty());
}

TEST(RandomGraph, DrawsDifferInEdgesAndInEdgeCounts) {
  for (const RandomKind kind : kRandomKinds) {
    for (int n = 4; n <= 10; ++n) {
      SCOPED_TRACE(Name(kind) + ", n " + std::to_string(n));
      std::set<Edges> graphs;
      std::set<std::size_t> edgeCounts;
      for (int seed = 0; seed < kSeeds; ++seed) {
        const Graph graph = RandomGraph(kind, n, static_cast<std::uint32_t>(seed));
        graphs.insert(graph.edges);
        edgeCounts.insert(graph.edges.size());
      }
      // On 4 and 5 vertices few graphs have a circuit: the 3 squares; the 12 five-cycles, 15
      // bowties, 10 complete graphs without a triangle and K5. On 4 vertices without a bare one,
      // 8 graphs have neither a circuit nor a path, all of them drawn: the 4 claws, K4 and the 3
      // pairs of edges apart. Elsewhere most draws differ.
      const bool circuit = kind == RandomKind::kEulerCircuit;
      const bool neither = kind == RandomKind::kNeither;
      const std::size_t least = n == 4   ? (circuit   ? 3
                                            : neither ? 8
                                                      : 15)
                                : n == 5 ? (circuit ? 30 : 100)
                                : n == 6 ? 120
                                         : 180;
      EXPECT_GE(graphs.size(), least);
      if (n >= 6) {
        EXPECT_GE(edgeCounts.size(), static_cast<std::size_t>(n - 2));
      }
    }
  }
}

TEST(RandomGraph, OneEngineGivesADifferentGraphEachDrawAndASeedTheSameAgain) {
  std::mt19937 engine(12345);
  std::set<Edges> graphs;
  for (int draw = 0; draw < 50; ++draw)
    graphs.insert(RandomGraph(RandomKind::kEulerPath, 7, engine).edges);
  EXPECT_GE(graphs.size(), 48u);
  std::mt19937 again(99);
  EXPECT_EQ(RandomGraph(RandomKind::kNeither, 8, again).edges,
            RandomGraph(RandomKind::kNeither, 8, 99u).edges);
}

// A vertex without edges beside a graph with a walk would teach that the bare vertex alone spoils
// it: no kind has one where the count leaves room for a graph without. Judged by the oracle.
TEST(RandomGraph, NoKindHasAVertexWithoutEdgesUnlessTheCountAsksForIt) {
  const struct {
    RandomKind kind;
    std::set<Verdict> theory;
  } cases[] = {
      {RandomKind::kEulerCircuit, {Verdict::kTheorem1}},
      {RandomKind::kEulerPath, {Verdict::kTheorem2}},
      {RandomKind::kNeither, {Verdict::kWrongDegrees, Verdict::kDisconnected}},
  };
  for (const auto& c : cases) {
    for (int n = std::max(4, MinimumCount(c.kind)); n <= 10; ++n) {
      std::set<Verdict> seen;
      for (int seed = 0; seed < kSeeds; ++seed) {
        const Graph graph = RandomGraph(c.kind, n, static_cast<std::uint32_t>(seed));
        const std::string where = Name(c.kind) + ", n " + std::to_string(n) + ", seed " +
                                  std::to_string(seed) + ": " + MatrixOf(graph);
        const EulerGraph judged = GraphOfMatrix(MatrixOf(graph));
        ASSERT_EQ(judged.n, n) << where;
        for (int v = 1; v <= n; ++v) EXPECT_GT(judged.Degree(v), 0) << where << ", vertex " << v;
        const Verdict verdict = Judge(judged).verdict;
        EXPECT_TRUE(c.theory.contains(verdict)) << where;
        seen.insert(verdict);
      }
      // Without an Euler walk: for too many odd degrees, and from 5 vertices on for pieces too.
      if (c.kind == RandomKind::kNeither && n >= 5) {
        EXPECT_EQ(seen, c.theory) << Name(c.kind) << ", n " << n;
      }
    }
  }
  // On 3 vertices every graph without a bare vertex has a circuit or a path; on 1 or 2 only the
  // graph without edges has neither.
  for (int seed = 0; seed < kSeeds; ++seed) {
    const Explanation e = Explain(RandomGraph(RandomKind::kNeither, 3, std::uint32_t(seed)));
    EXPECT_EQ(e.isolated.size(), 1u);
  }
}

// Why a graph of the kind "neither" is not Eulerian, by the explanation's findings.
std::string ReasonOf(const Explanation& e) {
  if (!e.isolated.empty()) return "vertex without edges";
  if (e.odd.size() >= 4) return "four or more odd";  // in one piece or more
  if (e.pieces.size() > 1 && e.odd.empty()) return "pieces, degrees even";
  if (e.pieces.size() > 1 && e.odd.size() == 2) return "pieces, two odd";
  return "other";
}

TEST(RandomGraph, GraphsWithoutAnEulerWalkFailForVariedReasons) {
  const struct {
    int n;
    std::set<std::string> reasons;
  } cases[] = {
      {3, {"vertex without edges"}},  // every graph on 3 without one has a circuit or a path
      {4, {"four or more odd"}},
      {5, {"four or more odd", "pieces, two odd"}},
      {6, {"four or more odd", "pieces, two odd", "pieces, degrees even"}},
      {10, {"four or more odd", "pieces, two odd", "pieces, degrees even"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("n " + std::to_string(c.n));
    std::map<std::string, int> seen;
    int pieces = 0;
    int mixed = 0;  // in pieces whose vertices are not numbered one piece after the other
    for (int seed = 0; seed < kSeeds; ++seed) {
      const Explanation e = Explain(RandomGraph(RandomKind::kNeither, c.n, std::uint32_t(seed)));
      ++seen[ReasonOf(e)];
      if (e.pieces.size() < 2) continue;
      ++pieces;
      mixed += e.pieces[0].back() - e.pieces[0].front() + 1 != int(e.pieces[0].size()) ? 1 : 0;
    }
    std::set<std::string> reasons;
    for (const auto& [reason, count] : seen) {
      reasons.insert(reason);
      EXPECT_GE(count, kSeeds / int(c.reasons.size()) / 2) << reason;  // none is rare
    }
    EXPECT_EQ(reasons, c.reasons);
    EXPECT_GE(mixed * 2, pieces);
  }
}

}  // namespace
}  // namespace eulerpath::testing
