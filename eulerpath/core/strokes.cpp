// The strokes piece by piece: the program's search on the piece with an added vertex joined to its
// odd vertices, cut at that vertex; the sentence from the pieces and their odd vertices.
#include "eulerpath/core/strokes.h"

#include "eulerpath/core/answer_check.h"
#include "eulerpath/core/explanation.h"
#include "eulerpath/core/walk_text.h"
#include "eulerpath/core/multigraph.h"
#include "eulerpath/core/route_words.h"
#include "platform/core/wording.h"
#include "eulerpath/core/walk_trace.h"

namespace eulerpath {

namespace {

std::string StrokeCount(int k) { return platform::Counted(k, platform::nouns::kStrokes); }

// «Нужен 1 росчерк», «Нужно 2 росчерка».
std::string Needed(int k) {
  return std::string(platform::Agreeing(k, platform::nouns::kNeeded)) + " " + StrokeCount(k);
}

// The strokes of piece `piece`, `odd` being its odd vertices: as the program's search would walk
// it alone where it has two odd vertices or none, else cut from one closed walk.
std::vector<std::vector<int>> PieceStrokes(const Graph& graph, const Explanation& e, int piece,
                                           const std::vector<int>& odd) {
  const int added = graph.n + 1;
  Multigraph edges(added);
  for (const auto& [u, v] : graph.edges)
    if (e.piece[u] == piece) edges.Add(u, v);
  if (odd.empty()) return {SearchWalk(edges, e.pieces[piece].front())};
  if (odd.size() == 2) return {SearchWalk(edges, odd.back())};
  for (int v : odd) edges.Add(v, added);
  const std::vector<int> closed = SearchWalk(edges, added);
  // The walk leaves the added vertex and comes back to it once a stroke.
  std::vector<std::vector<int>> strokes;
  std::vector<int> stroke;
  for (std::size_t i = 1; i < closed.size(); ++i) {
    if (closed[i] != added) {
      stroke.push_back(closed[i]);
      continue;
    }
    strokes.push_back(std::move(stroke));
    stroke.clear();
  }
  return strokes;
}

// Why a graph in one piece needs its strokes, `odd` being how many of its vertices are odd:
// «нечётных вершин четыре, каждый росчерк начинается и кончается в нечётной вершине».
std::string OnePieceReason(int odd) {
  const std::string count = "нечётных вершин " + words::VerticesWord(odd);
  if (odd == 0) return count + ", и росчерк кончается там, где начался";
  if (odd == 2) return count + ", росчерк начинается в одной из них и кончается в другой";
  return count + ", каждый росчерк начинается и кончается в нечётной вершине";
}

}  // namespace

Strokes FewestStrokes(const Graph& graph) {
  Strokes result;
  if (graph.edges.empty()) {
    result.sentence = "В графе нет рёбер: рисовать нечего";
    return result;
  }
  const Explanation e = Explain(graph);
  std::vector<std::vector<int>> oddOf(e.pieces.size());
  for (int v : e.odd) oddOf[e.piece[v]].push_back(v);

  std::string reasons;
  for (std::size_t p = 0; p < e.pieces.size(); ++p) {
    const std::size_t before = result.strokes.size();
    if (e.verdict != Verdict::kNotEulerian) {
      result.strokes.push_back(ProgramWalk(graph));
    } else {
      for (auto& stroke : PieceStrokes(graph, e, static_cast<int>(p), oddOf[p]))
        result.strokes.push_back(std::move(stroke));
    }
    const int here = static_cast<int>(result.strokes.size() - before);
    reasons += "; часть " + words::PieceText(e.pieces[p]) + ": " + StrokeCount(here) +
               ", нечётных вершин " + words::VerticesWord(static_cast<int>(oddOf[p].size()));
  }

  const int total = static_cast<int>(result.strokes.size());
  if (e.pieces.size() == 1) {
    result.sentence = Needed(total) + ": " + OnePieceReason(static_cast<int>(e.odd.size()));
  } else {
    result.sentence = Needed(total) + ": граф состоит из " +
                      platform::Counted(static_cast<int>(e.pieces.size()), platform::nouns::kPiecesOf) +
                      ", с одной на другую карандаш не перейдёт" + reasons;
  }
  for (int i = 0; i < total; ++i)
    result.lines.push_back("Росчерк " + std::to_string(i + 1) + ": " +
                           platform::ArrowsText(result.strokes[i]));
  return result;
}

}  // namespace eulerpath
