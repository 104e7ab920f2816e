// How long the input window's operations take at the largest count, 10 vertices: one click that
// toggles a pair of cells, the Euler check, and the check followed by the search. The window is the
// tests' in-memory one.
#include <benchmark/benchmark.h>

#include "bench/dense_graphs.h"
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

}  // namespace

BENCHMARK_MAIN();
