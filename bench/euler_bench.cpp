// How long the input window's operations take at the largest count, 10 vertices: one click that
// toggles a pair of cells, the Euler check, and the check followed by the search. The window is the
// tests' in-memory one.
#include <benchmark/benchmark.h>

#include "bench/dense_graphs.h"
#include "eulerpath/core/postman_route.h"
#include "eulerpath/core/strokes.h"
#include "eulerpath/core/walk_trace.h"
#include "tests/support/fake_input_controls.h"

namespace {

using eulerpath::testing::InputWindow;

// The input window at 10 vertices with dense graph `which` entered by clicks.
void EnterDenseGraph(InputWindow& w, int which) {
  w.Enter(10, "");
  for (const auto& [a, b] : bench::DenseGraph(which)) w.controls.grid.SelectCell(b, a);
}

void BM_SelectCellToggle(benchmark::State& state) {
  InputWindow w;
  w.Enter(10, "");
  for (auto _ : state) w.controls.grid.SelectCell(7, 3);
}
BENCHMARK(BM_SelectCellToggle);

void BM_Check(benchmark::State& state) {
  InputWindow w;
  EnterDenseGraph(w, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.ops.Button2Click();
    benchmark::DoNotOptimize(w.ops.start);
    w.controls.boxes.shown.clear();
  }
  w.ops.Button2Click();
  state.SetLabel(w.LastMessage());
}
BENCHMARK(BM_Check)->Arg(0)->Arg(1);

void BM_CheckAndSolve(benchmark::State& state) {
  InputWindow w;
  EnterDenseGraph(w, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.ops.Button2Click();
    w.ops.Button3Click();
    benchmark::DoNotOptimize(w.controls.answer().data());
    w.controls.boxes.shown.clear();
  }
  state.counters["lines"] = static_cast<double>(w.controls.answer().size());
}
BENCHMARK(BM_CheckAndSolve)->Arg(0)->Arg(1);

// The bridge test of one step of the student's walk (WalkTrace): the edges the step would cut off.
// Over the complete graph on 10 vertices, 45 edges, where no edge is a bridge; and over two
// complete graphs on 5 vertices joined by the bridge 5-6, 21 edges, where it is one.
void BM_BridgeTest(benchmark::State& state) {
  eulerpath::EdgeSet edges(10);
  const bool complete = state.range(0) == 0;
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b)
      if (complete || (b <= 5) || (a >= 6) || (a == 5 && b == 6)) edges.Add(a, b);
  std::size_t cut = 0;
  for (auto _ : state) {
    cut = edges.CutOffBy(5, 6).size();
    benchmark::DoNotOptimize(cut);
  }
  state.counters["edges"] = edges.Count();
  state.counters["cut"] = static_cast<double>(cut);
}
BENCHMARK(BM_BridgeTest)->Arg(0)->Arg(1);

// The fewest strokes and the postman's route, sentences included, where they cost most: the
// complete graph on 10 vertices, every degree 9, so 10 odd vertices, 5 strokes and 945 pairings
// tried; and the dense circuit graph, no odd vertex, one stroke and the route the search's own.
eulerpath::Graph BenchGraph(int which) {
  if (which == 1) return eulerpath::GraphOfEdges(10, bench::DenseGraph(0));
  std::vector<std::pair<int, int>> edges;
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b) edges.emplace_back(a, b);
  return eulerpath::GraphOfEdges(10, edges);
}

void BM_FewestStrokes(benchmark::State& state) {
  const eulerpath::Graph graph = BenchGraph(static_cast<int>(state.range(0)));
  std::size_t strokes = 0;
  for (auto _ : state) {
    strokes = eulerpath::FewestStrokes(graph).strokes.size();
    benchmark::DoNotOptimize(strokes);
  }
  state.counters["strokes"] = static_cast<double>(strokes);
}
BENCHMARK(BM_FewestStrokes)->Arg(0)->Arg(1);

void BM_PostmanRoute(benchmark::State& state) {
  const eulerpath::Graph graph = BenchGraph(static_cast<int>(state.range(0)));
  int length = 0;
  for (auto _ : state) {
    length = eulerpath::PostmanRouteOf(graph).Length();
    benchmark::DoNotOptimize(length);
  }
  state.counters["length"] = length;
}
BENCHMARK(BM_PostmanRoute)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
