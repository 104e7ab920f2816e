// The student's own walk along the graph, checked at every step («Пройти самому»). No toolkit: the
// picture turns clicks and typed numbers into Choose and draws what this holds.
//
// Data flows one way: graph -> WalkTrace; a chosen vertex -> Choose -> the walk, the edges left and
// one sentence saying what the step did or why it was refused.
//
// Any walk that takes every edge once is right, not only the program's own. A step is refused
// (nothing changes, the sentence says why) when it names a vertex not joined to the current one
// or an edge already walked; a start that cannot begin a walk is refused too. A step along a
// bridge of the edges left while another edge was free (Fleury's rule) is taken, and the sentence
// warns which edges it cuts off.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/explanation.h"

namespace eulerpath {

// «Верно: эйлеров цикл из 10 рёбер» for a walk that ends where it began, «… эйлеров путь из 1
// ребра» otherwise.
std::string RightWalkText(const std::vector<int>& walk);

// The edges of a graph on at most 16 vertices as bit sets: bit w of at[v] is the edge v-w.
struct EdgeSet {
  explicit EdgeSet(int vertices = 0) : n(vertices), at(vertices + 1, 0) {}
  static EdgeSet Of(const Graph& graph);

  bool Has(int a, int b) const { return (at[a] >> b & 1u) != 0; }
  void Add(int a, int b);
  void Remove(int a, int b);
  int Degree(int v) const;
  int Count() const;
  bool Empty() const;
  // The edges, u < v, by u then v.
  std::vector<std::pair<int, int>> Edges() const;

  // Whether a-b (which must be here) is a bridge: without it, b no longer reaches a.
  bool IsBridge(int a, int b) const;
  // The edges that `from`, standing at a after walking a-b, could no longer reach: those of a's
  // side of the bridge. Empty when a-b is no bridge.
  std::vector<std::pair<int, int>> CutOffBy(int a, int b) const;
  // Whether a walk from v can take every edge here once: none left, or all joined to v with
  // every degree even, or exactly two odd of which v is one.
  bool WalkFrom(int v) const;

  int n;
  std::vector<std::uint16_t> at;
};

class WalkTrace {
 public:
  enum class Outcome {
    kNotStarted,  // waiting for the start; also what a refused graph stays at
    kRefused,     // the last choice was refused: nothing changed
    kStep,        // a step was taken
    kBridge,      // a step along a bridge was taken, with other edges free
    kStuck,       // the walk stands at a vertex without free edges, with edges left
    kDone,        // every edge walked
  };

  explicit WalkTrace(const Graph& graph);

  // Whether the graph has a walk of all edges at all, by the check's rule. When not, Sentence()
  // says why and every choice is refused.
  bool CanStart() const { return canStart_; }

  // The student names vertex v: the start while there is none, else the next vertex, along the
  // edge from the current one.
  Outcome Choose(int v);
  // The student names edge a-b: the step along it from the current vertex.
  Outcome ChooseEdge(int a, int b);
  // Takes the last step back (or the start, when no step was taken). False when there is nothing.
  bool TakeBack();
  // Goes back to just before step `step` (1-based), as when the stuck report offers it.
  void BackTo(int step);

  Outcome Last() const { return last_; }
  // The sentence for what happened last, shown under the drawing and read by screen readers.
  const std::string& Sentence() const { return sentence_; }

  const Graph& Of() const { return graph_; }
  // The walk so far: the start, then each vertex stepped to. Empty before the start.
  const std::vector<int>& Walk() const { return walk_; }
  int Steps() const { return walk_.empty() ? 0 : static_cast<int>(walk_.size()) - 1; }
  int Current() const { return walk_.empty() ? 0 : walk_.back(); }
  // Which steps (1-based) took a bridge while another edge was free.
  const std::vector<int>& BridgeSteps() const { return bridges_; }
  // The edges not walked yet, u < v.
  std::vector<std::pair<int, int>> Left() const { return left_.Edges(); }
  bool Done() const { return !walk_.empty() && left_.Empty(); }
  bool Stuck() const { return !walk_.empty() && !left_.Empty() && left_.at[Current()] == 0; }
  // While stuck, the step that went wrong: the first bridge taken, or else the first step after
  // which no walk of the edges left remained. 0 when not stuck.
  int WrongStep() const;
  // The vertices a walk may start at: the two odd ones for a path, all for a circuit.
  std::vector<int> Starts() const;

 private:
  Outcome step(int to);
  // The sentence for the walk as it stands, without a refusal.
  std::string standing() const;

  Graph graph_;
  Explanation explanation_;
  bool canStart_ = false;
  EdgeSet left_;
  std::vector<int> walk_;
  std::vector<int> bridges_;
  Outcome last_ = Outcome::kNotStarted;
  std::string sentence_;
};

}  // namespace eulerpath
