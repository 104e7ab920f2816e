// How long the input window's operations take at the largest count, 10 vertices: one click that
// toggles a pair of cells, the Euler check, and the check followed by the search.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "eulerpath/core/input_operations.h"
#include "platform/core/boxes.h"
#include "platform/core/string_grid.h"

namespace {

class SilentBoxes : public platform::Boxes {
 public:
  void ShowMessage(const std::string& text) override { last = text; }
  void ShowError(const std::string& text) override { last = text; }
  std::string last;
};

// The input window kept in memory, wired like the real one.
class Window : public eulerpath::InputControls {
 public:
  explicit Window(int n) {
    grid_.OnSelectCell = [this](int c, int r, bool& canSelect) {
      ops.StringGrid1SelectCell(c, r, canSelect);
    };
    count_ = std::to_string(n);
    ops.ComboBox1Change();
  }

  platform::TStringGrid& StringGrid1() override { return grid_; }
  std::string ComboBox1Text() const override { return count_; }
  void SetButton3Enabled(bool enabled) override { solve_ = enabled; }
  void ClearAnswer() override { answer.clear(); }
  void AddAnswerLine(const std::string& line) override { answer.push_back(line); }
  void ShowAnswerWindow() override {}
  platform::Boxes& Boxes() override { return boxes; }

  void Click(int c, int r) { grid_.SelectCell(c, r); }

  eulerpath::InputOperations ops{*this};
  std::vector<std::string> answer;
  SilentBoxes boxes;

 private:
  platform::TStringGrid grid_{2, 2};
  std::string count_;
  bool solve_ = false;
};

// Dense Eulerian graphs on 10 vertices: 0 is the complete graph less the matching 1-2, 3-4, ...,
// 9-10 (40 edges, every degree 8, an Euler circuit); 1 is the complete graph on 1..9 with vertex 10
// joined to 1 and 2 (38 edges, vertices 1 and 2 odd, an Euler path).
void EnterDenseGraph(Window& w, int which) {
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b) {
      const bool on = which == 0 ? !(a % 2 == 1 && b == a + 1) : (b < 10 || a <= 2);
      if (on) w.Click(b, a);
    }
}

void BM_SelectCellToggle(benchmark::State& state) {
  Window w(10);
  for (auto _ : state) w.Click(7, 3);
}
BENCHMARK(BM_SelectCellToggle);

void BM_Check(benchmark::State& state) {
  Window w(10);
  EnterDenseGraph(w, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.ops.Button2Click();
    benchmark::DoNotOptimize(w.ops.start);
  }
  state.SetLabel(w.boxes.last);
}
BENCHMARK(BM_Check)->Arg(0)->Arg(1);

void BM_CheckAndSolve(benchmark::State& state) {
  Window w(10);
  EnterDenseGraph(w, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.ops.Button2Click();
    w.ops.Button3Click();
    benchmark::DoNotOptimize(w.answer.data());
  }
  state.counters["lines"] = static_cast<double>(w.answer.size());
}
BENCHMARK(BM_CheckAndSolve)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
