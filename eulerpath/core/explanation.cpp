// The check's verdict with its reason.
//
// The verdict follows the rules of the check exactly (a vertex without edges refuses the graph, by
// the program's own rule; then all degrees even and connected is theorem 1, exactly two odd and
// connected is theorem 2). The reason names the first rule that fails and, in a second sentence,
// what else is wrong, what follows from it, what graph theory would answer without the program's
// rule, or where the walk goes; in a teacher's words: "эйлеров" and "полуэйлеров" graph,
// "компоненты связности".
#include "eulerpath/core/explanation.h"

#include <algorithm>

#include "platform/core/wording.h"

namespace eulerpath {

using platform::Agreeing;
using platform::Counted;
using platform::kComma;
using platform::Listed;
using platform::Noun;
namespace nouns = platform::nouns;

namespace {

// "{1, 2, 3} и {4, 5, 6}".
std::string PiecesText(const std::vector<std::vector<int>>& pieces) {
  std::vector<std::string> items;
  for (const std::vector<int>& piece : pieces) items.push_back("{" + Listed(piece, kComma) + "}");
  return Listed(items);
}

// "компонент связности" after a count k >= 2, in the genitive ("из двух компонент связности") or
// the prepositional ("в двух компонентах связности"): the numbers two to ten read the same in both.
// Beyond ten in digits, agreeing with the last digits.
std::string Components(int k, bool prepositional) {
  static const char* const kWords[] = {"двух", "трёх",   "четырёх", "пяти",  "шести",
                                       "семи", "восьми", "девяти",  "десяти"};
  const Noun& noun = prepositional ? nouns::kComponentsIn : nouns::kComponentsOf;
  if (k < 2 || k > 10) return Counted(k, noun) + " связности";
  return std::string(kWords[k - 2]) + " " + std::string(Agreeing(k, noun)) + " связности";
}

// "у вершины 3 нечётная степень" / "У вершин 1 и 2 нечётная степень".
std::string OddText(const std::vector<int>& odd, bool sentenceStart) {
  return std::string(sentenceStart ? "У" : "у") + (odd.size() == 1 ? " вершины " : " вершин ") +
         Listed(odd) + " нечётная степень";
}

// A vertex without edges refuses the graph by the program's own rule, not by graph theory: a
// triangle beside a lone vertex has an Euler circuit all the same. The reason says so.
const char kProgramRule[] =
    "по правилу программы граф с вершиной без рёбер не считается эйлеровым.";

std::string Reason(const Graph& graph, const Explanation& e) {
  if (static_cast<int>(e.isolated.size()) >= graph.n) {  // no edges at all
    if (graph.n == 1)
      return std::string("У единственной вершины графа нет рёбер, а ") + kProgramRule;
    return std::string("В графе нет ни одного ребра, а ") + kProgramRule;
  }
  const int pieces = static_cast<int>(e.pieces.size());
  const bool twoOrNoOdd = e.odd.empty() || e.odd.size() == 2;
  const std::string twoOdd = "нечётная степень ровно у двух вершин, " + Listed(e.odd);
  if (!e.isolated.empty()) {
    std::string text = (e.isolated.size() == 1 ? "У вершины " : "У вершин ") + Listed(e.isolated) +
                       " нет рёбер, а " + kProgramRule;
    std::vector<std::string> more;
    if (!twoOrNoOdd) more.push_back(OddText(e.odd, false));
    if (pieces > 1)
      more.push_back("рёбра графа лежат в " + Components(pieces, true) + ": " +
                     PiecesText(e.pieces));
    if (more.size() == 1) return text + " Кроме того, " + more[0] + ".";
    if (more.size() == 2) return text + " Кроме того, " + more[0] + ", а " + more[1] + ".";
    // Nothing else in the way: what graph theory would answer.
    return text + " Без этого правила граф был бы " +
           (e.odd.empty() ? "эйлеровым" : "полуэйлеровым") +
           ": все его рёбра лежат в одной компоненте связности, и " +
           (e.odd.empty() ? "степени всех вершин чётны." : twoOdd + ".");
  }
  const std::string split =
      "граф состоит из " + Components(pieces, false) + ": " + PiecesText(e.pieces);
  if (!twoOrNoOdd) {
    std::string text = OddText(e.odd, true) +
                       ", а эйлеров цикл или путь возможен, только если таких вершин нет или "
                       "их ровно две.";
    if (pieces > 1) text += " Кроме того, " + split + ".";
    return text;
  }
  const std::string notEulerian = "граф не является эйлеровым.";
  const std::string evenDegrees = "Степени всех вершин чётны";
  const std::string twoOddStart = "Нечётная степень ровно у двух вершин, " + Listed(e.odd);
  if (pieces > 1) {
    return (e.odd.empty() ? evenDegrees : twoOddStart) + ", но " + split +
           ". Поэтому нельзя обойти все рёбра одним " + (e.odd.empty() ? "циклом" : "путём") +
           ", и " + notEulerian;
  }
  if (e.odd.empty()) {
    return evenDegrees +
           ", и граф связен, поэтому по 1 теореме граф эйлеров: в нём есть эйлеров цикл. Цикл "
           "начинается и заканчивается в вершине 1.";
  }
  return twoOddStart + ", и граф связен, поэтому по 2 теореме граф полуэйлеров: в нём есть " +
         "эйлеров путь, но нет цикла. Путь идёт из вершины " + std::to_string(e.odd[1]) +
         " в вершину " + std::to_string(e.odd[0]) + ".";
}

}  // namespace

Explanation Explain(const Graph& graph) {
  Explanation e;
  const int n = std::max(graph.n, 0);
  // Degrees and pieces from the edge list itself, so that a graph put together by hand cannot
  // lead outside 1..n.
  std::vector<int> degree(n + 1, 0);
  std::vector<std::vector<bool>> joined(n + 1, std::vector<bool>(n + 1, false));
  for (const auto& [a, b] : graph.edges) {
    if (a < 1 || b < 1 || a > n || b > n || a == b) continue;
    joined[a][b] = joined[b][a] = true;
    ++degree[a];
    ++degree[b];
  }
  e.pieces = Pieces(n, [&joined](int u, int v) { return joined[u][v]; });
  e.piece.assign(n + 1, -1);
  for (std::size_t i = 0; i < e.pieces.size(); ++i)
    for (const int v : e.pieces[i]) e.piece[v] = static_cast<int>(i);
  for (int v = 1; v <= n; ++v) {
    if (degree[v] == 0) e.isolated.push_back(v);
    if (degree[v] % 2 != 0) e.odd.push_back(v);
  }
  e.verdict = VerdictOf(degree, e.pieces.size() <= 1);
  e.message = VerdictMessage(e.verdict);
  e.start = SearchStart(e.verdict, e.odd);
  e.reason = Reason(graph, e);
  return e;
}

}  // namespace eulerpath
