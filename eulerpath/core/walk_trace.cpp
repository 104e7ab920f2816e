// The student's walk checked step by step: the edges left as bit sets, Fleury's bridge test, the
// sentences.
#include "eulerpath/core/walk_trace.h"

#include <algorithm>
#include <bit>

#include "platform/core/wording.h"

namespace eulerpath {

using platform::ArrowsText;
using platform::Counted;
using platform::EdgesText;
using platform::EdgeText;
using platform::kOr;
using platform::Listed;

namespace {

// «ребро 1-2» / «рёбра 1-2, 2-3».
std::string EdgesNamed(const std::vector<std::pair<int, int>>& edges) {
  return (edges.size() == 1 ? "ребро " : "рёбра ") + EdgesText(edges);
}

// The start asked for without naming the vertices: the degree labels are the student's clue.
std::string StartPrompt(const Explanation& e) {
  if (e.verdict == Verdict::kTheorem2)
    return "Выберите начало: эйлеров путь начинается в вершине с нечётной степенью";
  return "Выберите начало: все степени чётные, эйлеров цикл можно начать в любой вершине";
}

// What a bridge is, said where the word first comes in a walk.
constexpr char kBridgeMeaning[] = "мост — ребро, без которого граф распадается на части";

}  // namespace

std::string RightWalkText(const std::vector<int>& walk) {
  // A walk has one vertex more than edges: 1, 2, 3, 1 counts as 3 edges. The empty walk is tested
  // apart, as it has no front or back to compare.
  const int edges = walk.empty() ? 0 : static_cast<int>(walk.size()) - 1;
  const bool circuit = !walk.empty() && walk.front() == walk.back();
  return std::string("Верно: эйлеров ") + (circuit ? "цикл" : "путь") + " из " +
         Counted(edges, platform::nouns::kEdgesOf);
}

EdgeSet EdgeSet::Of(const Graph& graph) {
  EdgeSet set(graph.n);
  for (const auto& [u, v] : graph.edges) set.Add(u, v);
  return set;
}

// An edge is stored twice, as bit b of at[a] and bit a of at[b]: Add(1, 3) sets 8 in at[1] and 2
// in at[3]. Degree, Count and Reach rely on both halves being there. The cast keeps 16 bits, so a
// vertex number above 15 would be lost.
void EdgeSet::Add(int a, int b) {
  at[a] = static_cast<std::uint16_t>(at[a] | 1u << b);
  at[b] = static_cast<std::uint16_t>(at[b] | 1u << a);
}

void EdgeSet::Remove(int a, int b) {
  at[a] = static_cast<std::uint16_t>(at[a] & ~(1u << b));
  at[b] = static_cast<std::uint16_t>(at[b] & ~(1u << a));
}

int EdgeSet::Degree(int v) const { return std::popcount(at[v]); }

int EdgeSet::Count() const {
  int twice = 0;
  for (int v = 1; v <= n; ++v) twice += Degree(v);
  // Each edge has been counted at both of its ends.
  return twice / 2;
}

bool EdgeSet::Empty() const {
  for (int v = 1; v <= n; ++v)
    if (at[v] != 0) return false;
  return true;
}

// Taking only v > u lists each edge once, smaller vertex first, in increasing order.
std::vector<std::pair<int, int>> EdgeSet::Edges() const {
  std::vector<std::pair<int, int>> edges;
  for (int u = 1; u <= n; ++u)
    for (int v = u + 1; v <= n; ++v)
      if (Has(u, v)) edges.emplace_back(u, v);
  return edges;
}

namespace {

// The vertices `from` reaches along `edges`, as a bit set.
std::uint32_t Reach(const EdgeSet& edges, int from) {
  // The start is in the result even when it has no edges.
  std::uint32_t reached = 1u << from;
  std::uint32_t frontier = reached;
  while (frontier != 0) {
    const int v = std::countr_zero(frontier);
    // Clears the lowest set bit, the vertex just taken.
    frontier &= frontier - 1;
    // Leaving out the vertices already reached lets each enter the frontier once, which is what
    // ends the loop on a graph with cycles.
    const std::uint32_t fresh = edges.at[v] & ~reached;
    reached |= fresh;
    frontier |= fresh;
  }
  return reached;
}

}  // namespace

// Tries the removal on a copy: the edge is a bridge when b no longer reaches a without it.
bool EdgeSet::IsBridge(int a, int b) const {
  EdgeSet without = *this;
  without.Remove(a, b);
  return (Reach(without, b) >> a & 1u) == 0;
}

// The edges a walker going from a to b leaves behind for good. With edges 1-2, 1-3, 2-3 and 3-4,
// going 3 to 4 gives the three edges of the triangle. Going 4 to 3 crosses the same bridge but
// gives an empty list, as nothing is left on the side of 4; an edge that is no bridge gives an
// empty list too.
std::vector<std::pair<int, int>> EdgeSet::CutOffBy(int a, int b) const {
  EdgeSet without = *this;
  without.Remove(a, b);
  if ((Reach(without, b) >> a & 1u) != 0) return {};
  const std::uint32_t side = Reach(without, a);
  std::vector<std::pair<int, int>> cut;
  // Testing one end is enough, since both ends of a remaining edge lie on the same side.
  for (const auto& [u, v] : without.Edges())
    if ((side >> u & 1u) != 0) cut.emplace_back(u, v);
  return cut;
}

// Whether one walk beginning at v can take all the edges in the set: v must reach every vertex
// that still has edges, and the odd vertices must be none, or two with v among them. For edges 1-2
// and 2-3 it holds from 1 and from 3, but not from 2.
bool EdgeSet::WalkFrom(int v) const {
  if (Empty()) return true;
  const std::uint32_t reached = Reach(*this, v);
  int odd = 0;
  bool startOdd = false;
  for (int u = 1; u <= n; ++u) {
    if (at[u] == 0) continue;
    if ((reached >> u & 1u) == 0) return false;
    if (Degree(u) % 2 != 0) {
      ++odd;
      startOdd = startOdd || u == v;
    }
  }
  return odd == 0 || (odd == 2 && startOdd);
}

WalkTrace::WalkTrace(const Graph& graph)
    : graph_(graph), explanation_(Explain(graph)), left_(EdgeSet::Of(graph)) {
  canStart_ = explanation_.verdict != Verdict::kNotEulerian;
  sentence_ = canStart_ ? StartPrompt(explanation_)
                        : std::string(kNotEulerianMessage) + ". " + explanation_.reason;
}

std::vector<int> WalkTrace::Starts() const {
  if (!canStart_) return {};
  // Under theorem 2 only the two odd vertices can begin a walk over all edges; under theorem 1 any
  // vertex can.
  if (explanation_.verdict == Verdict::kTheorem2) return explanation_.odd;
  std::vector<int> all;
  for (int v = 1; v <= graph_.n; ++v) all.push_back(v);
  return all;
}

WalkTrace::Outcome WalkTrace::Choose(int v) {
  if (!canStart_ || Done()) return last_;
  // A refusal changes the outcome and the sentence only; the walk and the edges left stay as they
  // were.
  const auto refuse = [this](std::string why) {
    last_ = Outcome::kRefused;
    sentence_ = std::move(why);
    return last_;
  };
  // Must come before the degree of v is looked up below.
  if (v < 1 || v > graph_.n)
    return refuse("Вершины " + std::to_string(v) + " нет: вершины от 1 до " +
                  std::to_string(graph_.n));
  if (walk_.empty()) {
    if (explanation_.verdict == Verdict::kTheorem2 && graph_.degree[v] % 2 == 0)
      return refuse("Вершина " + std::to_string(v) + " не подходит для начала: её степень " +
                    std::to_string(graph_.degree[v]) +
                    " чётная, а эйлеров путь начинается в вершине с нечётной степенью");
    walk_.push_back(v);
    last_ = Outcome::kStep;
    sentence_ = standing();
    return last_;
  }
  const int from = Current();
  if (v == from) return refuse("Вы уже в вершине " + std::to_string(v));
  if (left_.Has(from, v)) return step(v);
  // Tells an edge already walked from one that never existed; the graph's pairs hold the smaller
  // vertex first.
  const bool joined =
      std::find(graph_.edges.begin(), graph_.edges.end(),
                std::pair{std::min(from, v), std::max(from, v)}) != graph_.edges.end();
  if (joined) return refuse("Ребро " + EdgeText(from, v) + " уже пройдено");
  return refuse("Вершины " + Listed(std::vector<int>{from, v}) + " не соединены ребром");
}

WalkTrace::Outcome WalkTrace::ChooseEdge(int a, int b) {
  if (!canStart_ || Done()) return last_;
  const int at = Current();
  if (at == 0) {
    last_ = Outcome::kRefused;
    sentence_ = "Сначала выберите начальную вершину";
    return last_;
  }
  // An edge is turned into a choice of its far end, so Choose applies the same refusals to both
  // ways of moving.
  if (a == at) return Choose(b);
  if (b == at) return Choose(a);
  last_ = Outcome::kRefused;
  sentence_ = "Ребро " + EdgeText(a, b) + " не выходит из вершины " + std::to_string(at);
  return last_;
}

WalkTrace::Outcome WalkTrace::step(int to) {
  const int from = Current();
  // Read before the edge is removed. When it is the only edge left at this vertex the move is
  // forced and leaves nothing behind, so no bridge is looked for.
  const bool other = left_.Degree(from) > 1;
  const std::vector<std::pair<int, int>> cut =
      other ? left_.CutOffBy(from, to) : std::vector<std::pair<int, int>>{};
  left_.Remove(from, to);
  walk_.push_back(to);
  // Steps() already counts this move, so bridges_ holds step numbers from 1 in increasing order;
  // TakeBack and WrongStep depend on that.
  if (!cut.empty()) bridges_.push_back(Steps());
  // Finishing and getting stuck take precedence over the bridge outcome. A bridge that ends in a
  // dead end is still recorded above, and standing() then names it.
  if (Done()) {
    last_ = Outcome::kDone;
  } else if (Stuck()) {
    last_ = Outcome::kStuck;
  } else {
    last_ = cut.empty() ? Outcome::kStep : Outcome::kBridge;
  }
  // standing() reads the walk, the edges left and the bridges, so all three must be updated by
  // now.
  sentence_ = standing();
  if (last_ == Outcome::kBridge)
    sentence_ = EdgeText(from, to) + " — мост: " + EdgesNamed(cut) + " после него " +
                (cut.size() == 1 ? "станет недоступно" : "станут недоступны") +
                (bridges_.size() == 1 ? std::string(" (") + kBridgeMeaning + ")" : "") + ". " +
                sentence_;
  return last_;
}

bool WalkTrace::TakeBack() {
  if (walk_.empty()) return false;
  const int taken = Steps();
  // With no steps taken only the starting vertex is dropped, and there is no edge to give back.
  if (taken > 0) {
    left_.Add(walk_[walk_.size() - 2], walk_.back());
    // Only the last entry can belong to the step being undone; a stale one would make WrongStep
    // blame a step no longer in the walk.
    if (!bridges_.empty() && bridges_.back() == taken) bridges_.pop_back();
  }
  walk_.pop_back();
  last_ = walk_.empty() ? Outcome::kNotStarted : Outcome::kStep;
  sentence_ = walk_.empty() ? StartPrompt(explanation_)
                            : "Шаг " + std::to_string(taken) + " отменён. " + standing();
  return true;
}

// Undoes `step` itself too: after 5 steps, BackTo(3) takes back 5, 4 and 3 and leaves 2. The
// starting vertex stays, even for a `step` of 0 or less.
void WalkTrace::BackTo(int step) {
  while (Steps() >= step && Steps() > 0) TakeBack();
}

// The step that made finishing impossible, or 0 when the walk is not stuck or no such step is
// found.
int WalkTrace::WrongStep() const {
  if (!Stuck()) return 0;
  // The first recorded bridge left edges behind with no way back to them, so it is blamed before
  // any later one.
  if (!bridges_.empty()) return bridges_.front();
  // Otherwise the walk is replayed on a full edge set, and the first step after which the
  // remaining edges cannot all be walked from where it ended is the answer.
  EdgeSet left = EdgeSet::Of(graph_);
  for (int k = 1; k <= Steps(); ++k) {
    left.Remove(walk_[k - 1], walk_[k]);
    if (!left.WalkFrom(walk_[k])) return k;
  }
  return 0;
}

std::string WalkTrace::standing() const {
  if (Done()) return RightWalkText(walk_) + ": " + ArrowsText(walk_);
  const int at = Current();
  if (Stuck()) {
    const auto left = left_.Edges();
    std::string text = "Тупик в вершине " + std::to_string(at) + ": не " +
                       (left.size() == 1 ? "пройдено " : "пройдены ") + EdgesNamed(left) + ".";
    const int wrong = WrongStep();
    if (wrong > 0) {
      const std::string edge = EdgeText(walk_[wrong - 1], walk_[wrong]);
      // The wrong step is worded as a bridge only if it was recorded as one; a step found by the
      // replay gets the general wording.
      const bool bridge = !bridges_.empty() && bridges_.front() == wrong;
      text += " Ошибка — шаг " + std::to_string(wrong) + ": " +
              (bridge ? edge + " — мост" +
                            // Stuck at the bridge's own step: no sentence has said the word yet.
                            (wrong == Steps() ? std::string(" (") + kBridgeMeaning + ")" : "")
                      : "по ребру " + edge + " пройти все рёбра было уже нельзя") +
              ". Enter — вернуться к этому шагу";
    }
    return text;
  }
  // Must precede the step sentence, which reads the vertex before the last one.
  if (Steps() == 0) return "Начало в вершине " + std::to_string(at) + ". Выберите соседнюю вершину";
  const int left = left_.Count();
  return "Шаг " + std::to_string(Steps()) + ": " + EdgeText(walk_[walk_.size() - 2], at) +
         ", вы в вершине " + std::to_string(at) + ". Осталось рёбер: " + std::to_string(left);
}

}  // namespace eulerpath
