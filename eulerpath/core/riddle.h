// A riddle («Загадка»): a random graph of an unnamed kind, about which the student predicts which
// vertices are odd, what the graph has and, for a path, where it starts, before the check tells.
// No toolkit: the picture's panel collects the answer and shows the grades it gets from here.
//
// Data flows one way: engine -> RandomRiddle -> graph; graph + answer -> GradeRiddle -> a verdict
// and a sentence for each question; each riddle's result -> RiddleScore -> «Загадок решено верно:
// 4 из 5».
#pragma once

#include <random>
#include <string>
#include <vector>

#include "eulerpath/core/graph.h"
#include "eulerpath/core/random_graph.h"

namespace eulerpath {

// What the student says the graph has.
enum class RiddleClaim { kNone, kCircuit, kPath, kNeither };

// «эйлеров цикл», «эйлеров путь», «ни того, ни другого»: the choices as the panel offers them.
std::string RiddleClaimText(RiddleClaim claim);

// The kind the check gives the graph, as a claim.
RiddleClaim TrueClaim(const Graph& graph);

// The most edges a riddle's graph has: few enough for a student to count the degrees.
inline constexpr int kRiddleEdges = 12;

// A graph for a riddle: each kind equally often, 5 to 8 vertices, at most kRiddleEdges edges.
Graph RandomRiddle(std::mt19937& engine);

struct RiddleAnswer {
  std::vector<int> odd;  // the vertices named odd, in any order
  RiddleClaim claim = RiddleClaim::kNone;
  int start = 0;  // for a path, where it starts; 0 for none
};

struct RiddleGrade {
  bool oddRight = false;
  bool claimRight = false;
  bool startRight = false;  // also true when the graph has no path to start
  bool Right() const { return oddRight && claimRight && startRight; }
  // A sentence for each vertex named wrongly («Вершина 4 чётная: степень 2»), or one saying the odd
  // vertices were named right; one for what the graph has, with the check's reason; for a path,
  // one for the start.
  std::vector<std::string> lines;
};

RiddleGrade GradeRiddle(const Graph& graph, const RiddleAnswer& answer);

// The riddles of this run: how many were answered right out of all entered. A riddle left without
// an answer (another graph entered, the riddle ended) counts as not solved; one whose answer the
// input window's check gave away before it was answered counts as not solved and is named so.
class RiddleScore {
 public:
  void Count(bool right) {
    ++total_;
    if (right) ++right_;
  }
  void Forfeit() {
    Count(false);
    ++forfeited_;
  }
  int Right() const { return right_; }
  int Total() const { return total_; }
  int Forfeited() const { return forfeited_; }
  // «Загадок решено верно: 4 из 5», and «, не засчитано: 1» after it once one was given away.
  std::string Text() const;

 private:
  int right_ = 0;
  int total_ = 0;
  int forfeited_ = 0;
};

// What the picture says of a riddle that «Проверка» ended before it was answered.
inline constexpr char kRiddleForfeited[] = "Загадка не засчитана: нажата «Проверка».";

}  // namespace eulerpath
