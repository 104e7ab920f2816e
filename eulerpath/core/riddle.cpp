// Riddles: the random graph, the grades with their reasons, the run's count.
#include "eulerpath/core/riddle.h"

#include <algorithm>

#include "eulerpath/core/explanation.h"
#include "platform/core/wording.h"

namespace eulerpath {

using platform::Listed;

namespace {

// «у графа эйлеров цикл» and the others.
std::string Has(RiddleClaim claim) {
  switch (claim) {
    case RiddleClaim::kCircuit:
      return "у графа есть эйлеров цикл";
    case RiddleClaim::kPath:
      return "у графа есть эйлеров путь, но не цикл";
    // GradeRiddle passes only what TrueClaim returns, which is never kNone, so this branch speaks
    // for kNeither alone.
    default:
      return "у графа нет ни эйлерова цикла, ни эйлерова пути";
  }
}

}  // namespace

std::string RiddleClaimText(RiddleClaim claim) {
  switch (claim) {
    case RiddleClaim::kCircuit:
      return "эйлеров цикл";
    case RiddleClaim::kPath:
      return "эйлеров путь";
    case RiddleClaim::kNeither:
      return "ни того, ни другого";
    // No claim made yet has no words: the empty string is returned.
    case RiddleClaim::kNone:
      break;
  }
  return "";
}

RiddleClaim TrueClaim(const Graph& graph) {
  switch (Explain(graph).verdict) {
    case Verdict::kTheorem1:
      return RiddleClaim::kCircuit;
    case Verdict::kTheorem2:
      return RiddleClaim::kPath;
    case Verdict::kNotEulerian:
      break;
  }
  return RiddleClaim::kNeither;
}

Graph RandomRiddle(std::mt19937& engine) {
  // Kind and count are drawn once, before the loop. Drawing them again after a dense graph would
  // favour the kinds and counts that tend to have few edges.
  const RandomKind kind = kRandomKinds[engine() % 3];
  const int n = 5 + static_cast<int>(engine() % 4);
  // A dense draw is drawn again; five vertices have at most ten edges, so a draw always ends.
  for (int attempt = 0; attempt < 100; ++attempt) {
    Graph graph = RandomGraph(kind, n, engine);
    if (static_cast<int>(graph.edges.size()) <= kRiddleEdges) return graph;
  }
  return RandomGraph(kind, 5, engine);
}

RiddleGrade GradeRiddle(const Graph& graph, const RiddleAnswer& answer) {
  const Explanation e = Explain(graph);
  RiddleGrade grade;

  std::vector<int> named = answer.odd;
  // binary_search below needs the names in order, and the student may give them in any; the answer
  // itself stays untouched.
  std::sort(named.begin(), named.end());
  named.erase(std::unique(named.begin(), named.end()), named.end());
  for (int v = 1; v <= graph.n; ++v) {
    const bool odd = graph.degree[v] % 2 != 0;
    const bool saidOdd = std::binary_search(named.begin(), named.end(), v);
    // Only a mismatch gets a line, in either direction: a vertex of degree 3 left out is reported
    // as odd, one of degree 2 named is reported as even.
    if (odd == saidOdd) continue;
    grade.lines.push_back("Вершина " + std::to_string(v) + (odd ? " нечётная" : " чётная") +
                          ": степень " + std::to_string(graph.degree[v]));
  }
  // This must be read before any other sentence is appended: until here the lines hold nothing but
  // wrongly judged vertices.
  grade.oddRight = grade.lines.empty();
  if (grade.oddRight)
    grade.lines.push_back(e.odd.empty() ? "Верно: нечётных вершин нет"
                                        : "Верно: нечётные вершины — " + Listed(e.odd));

  const RiddleClaim truth = TrueClaim(graph);
  // An answer left at kNone is graded wrong, since the truth is never kNone.
  grade.claimRight = answer.claim == truth;
  grade.lines.push_back(std::string(grade.claimRight ? "Верно: " : "Неверно: ") + Has(truth) +
                        ". " + e.reason);

  grade.startRight = true;
  // The graph decides whether the start is graded, not the student's claim. Someone who claims a
  // circuit on a path graph and names no start gets both sentences. For other graphs the start
  // stays right, so that Right() depends on the first two questions.
  if (truth == RiddleClaim::kPath) {
    // Either odd vertex will do, as the path can be walked from both ends. A start of 0 is no
    // vertex and fails here.
    grade.startRight = std::find(e.odd.begin(), e.odd.end(), answer.start) != e.odd.end();
    const std::string ends = Listed(e.odd, platform::kOr);
    if (grade.startRight)
      grade.lines.push_back("Верно: путь начинается в вершине " + std::to_string(answer.start) +
                            " с нечётной степенью (или в другой нечётной: " + ends + ")");
    else
      grade.lines.push_back(std::string(answer.start == 0 ? "Не указано начало: " : "Неверно: ") +
                            "эйлеров путь начинается в вершине с нечётной степенью: " + ends);
  }
  return grade;
}

std::string RiddleScore::Text() const {
  std::string text =
      "Загадок решено верно: " + std::to_string(right_) + " из " + std::to_string(total_);
  // Forfeited riddles are already in the total, because Forfeit counts them as wrong: four right
  // and one forfeited read as 4 из 5, then 1.
  if (forfeited_ > 0) text += ", не засчитано: " + std::to_string(forfeited_);
  return text;
}

}  // namespace eulerpath
