// The oracle: graph theory's verdict, start and Euler trail check, independent of the program.
#include "tests/support/euler_oracle.h"

#include <bit>
#include <charconv>

#include "tests/support/eulerpath_texts.h"
#include "tests/support/grid_text.h"

namespace eulerpath::testing {

namespace {

// Judges graphs and answers by plain graph theory over adjacency bit masks. A matrix text is split
// into rows, vetted by MatrixFault and turned by GraphOfMatrix into an EulerGraph, which Judge,
// TrailFault and StepsFault then read. The two trail checks replay their input into a second,
// empty graph of walked edges, so a repeated edge shows at once. MatrixFault has to accept a text
// before GraphOfMatrix indexes its cells.
std::vector<std::string> Rows(const std::string& matrix) {
  std::vector<std::string> rows;
  std::string::size_type from = 0;
  while (true) {
    const auto slash = matrix.find('/', from);
    // For the last row `slash` is npos and substr clamps the huge count to the end. An empty text
    // gives one empty row, and a trailing "/" adds one, which MatrixFault refuses by its length.
    rows.push_back(matrix.substr(from, slash - from));
    if (slash == std::string::npos) return rows;
    from = slash + 1;
  }
}

// A vertex number 1..n written as the program writes it: decimal, no sign, no leading zero.
bool ParseVertex(const std::string& text, int n, int& v) {
  const char* const end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // from_chars alone would take "03" as 3 and stop quietly at the dash in "2-3"; the comparison
  // with to_string and the `ptr == end` test refuse these.
  return ec == std::errc() && ptr == end && v >= 1 && v <= n && text == std::to_string(v);
}

// "a-b" with a and b in 1..n, or false.
bool ParseLine(const std::string& line, int n, int& a, int& b) {
  const auto dash = line.find('-');
  return dash != std::string::npos && ParseVertex(line.substr(0, dash), n, a) &&
         ParseVertex(line.substr(dash + 1), n, b);
}

}  // namespace

int EulerGraph::Degree(int v) const { return std::popcount(neighbours[v]); }

int EulerGraph::EdgeCount() const {
  // Each edge is counted at both its ends: a triangle gives 2 + 2 + 2 = 6, so 3 edges.
  int ends = 0;
  for (int v = 1; v <= n; ++v) ends += Degree(v);
  return ends / 2;
}

std::string MatrixFault(const std::string& matrix) {
  const auto rows = Rows(matrix);
  const int n = static_cast<int>(rows.size());
  for (int r = 1; r <= n; ++r) {
    const std::string where = "row " + std::to_string(r);
    if (static_cast<int>(rows[r - 1].size()) != n)
      return where + " does not have " + std::to_string(n) + " cells";
    for (int c = 1; c <= n; ++c) {
      const char cell = rows[r - 1][c - 1];
      const std::string at = "cell (" + std::to_string(c) + ", " + std::to_string(r) + ")";
      if (cell != '0' && cell != '1') return at + " is neither 0 nor 1";
      if (c == r && cell != '0') return at + " on the diagonal is not 0";
    }
  }
  // Runs only after every row is known to have n cells, since the mirror of a cell in row 1 may
  // lie in the last row.
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c)
      if (rows[r - 1][c - 1] != rows[c - 1][r - 1])
        return "cell (" + std::to_string(c) + ", " + std::to_string(r) +
               ") differs from its mirror";
  return "";
}

EulerGraph GraphOfMatrix(const std::string& matrix) {
  const auto rows = Rows(matrix);
  EulerGraph graph(static_cast<int>(rows.size()));
  // Reading above the diagonal is enough, because an accepted matrix is symmetric.
  for (int a = 1; a <= graph.n; ++a)
    for (int b = a + 1; b <= graph.n; ++b)
      if (rows[a - 1][b - 1] == '1') graph.Join(a, b);
  return graph;
}

std::string MatrixOf(const Graph& graph) {
  // Row 0 and column 0 are padding, so that vertex numbers index the cells directly.
  std::vector<std::string> rows(graph.n + 1, std::string(graph.n + 1, '0'));
  for (const auto& [a, b] : graph.edges) {
    if (a < 1 || b < 1 || a > graph.n || b > graph.n) continue;
    rows[a][b] = rows[b][a] = '1';
  }
  return testing_support::MatrixText(
      graph.n + 1, graph.n + 1, [&](int col, int row) { return std::string(1, rows[row][col]); });
}

const std::string& Judgement::Message() const {
  return verdict == Verdict::kTheorem1   ? kTheorem1
         : verdict == Verdict::kTheorem2 ? kTheorem2
                                         : kNotEulerian;
}

Judgement Judge(const EulerGraph& graph) {
  const int n = graph.n;
  int lastOdd = 0;
  int odd = 0;
  for (int v = 1; v <= n; ++v) {
    const int degree = graph.Degree(v);
    // Returns at once, with the odd vertices met so far: "010/100/000" stops at vertex 3 and
    // leaves 2 as the start.
    if (degree == 0) return {Verdict::kIsolatedVertex, lastOdd};
    if (degree % 2 != 0) {
      lastOdd = v;
      ++odd;
    }
  }
  std::uint32_t reached = 1u << 1;
  // Spreads from vertex 1 until a pass adds nothing. Bit v stands for vertex v, so the graph is
  // connected when n bits are set; two separate triangles stop at 3 of 6.
  for (std::uint32_t before = 0; before != reached;) {
    before = reached;
    for (int v = 1; v <= n; ++v)
      if (reached & (1u << v)) reached |= graph.neighbours[v];
  }
  const bool connected = std::popcount(reached) == n;
  // Degrees are judged before connectivity, so a graph failing both is reported as kWrongDegrees.
  if (odd != 0 && odd != 2) return {Verdict::kWrongDegrees, lastOdd};
  if (!connected) return {Verdict::kDisconnected, lastOdd};
  if (odd == 0) return {Verdict::kTheorem1, 1};
  return {Verdict::kTheorem2, lastOdd};
}

std::string TrailFault(const EulerGraph& graph, const std::vector<std::string>& lines) {
  const int n = graph.n;
  int begin = 0;
  int end = 0;
  // `begin` keeps the lowest odd vertex and `end` the highest. These are the two ends of a trail
  // only in an Eulerian graph, where there are no others.
  for (int v = 1; v <= n; ++v) {
    if (graph.Degree(v) % 2 == 0) continue;
    if (begin == 0) begin = v;
    end = v;
  }
  if (begin == 0) begin = end = 1;

  const int edges = graph.EdgeCount();
  // With the count equal to the number of edges and no edge repeated below, every edge must have
  // been walked, so no search for missed ones is needed.
  if (static_cast<int>(lines.size()) != edges)
    return std::to_string(lines.size()) + " lines for " + std::to_string(edges) + " edges";
  int previous = begin;
  EulerGraph walked(n);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string where = "line " + std::to_string(i + 1) + " \"" + lines[i] + "\"";
    int a = 0;
    int b = 0;
    if (!ParseLine(lines[i], n, a, b)) return where + " is not two vertices joined by \"-\"";
    if (a != previous)
      return where + (i == 0 ? " does not begin at " : " does not begin where the last ended, ") +
             std::to_string(previous);
    if (!graph.Joined(a, b)) return where + " is not an edge of the matrix";
    if (walked.Joined(a, b)) return where + " walks an edge a second time";
    walked.Join(a, b);
    previous = b;
  }
  if (previous != end) return "the last line does not end at " + std::to_string(end);
  return "";
}

std::string StepsFault(const EulerGraph& graph, int start, const std::vector<SearchStep>& steps,
                       const std::vector<std::string>& lines) {
  // The path the search stands on, its current vertex last: a go pushes, a finish pops.
  std::vector<int> open{start};
  EulerGraph walked(graph.n);
  int finishedLast = 0;
  int written = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const SearchStep& s = steps[i];
    const std::string where = "step " + std::to_string(i + 1) + ": ";
    if (open.empty()) return where + "comes after the search ended";
    if (s.from != open.back()) return where + "does not start where the search stands";
    if (s.kind == SearchStep::Kind::kGo) {
      if (!graph.Joined(s.from, s.to)) return where + "goes along no edge";
      if (walked.Joined(s.from, s.to)) return where + "walks an edge a second time";
      walked.Join(s.from, s.to);
      open.push_back(s.to);
      continue;
    }
    // Finishing a vertex early would leave edges out of the answer, so each of its edges must be
    // walked by now.
    for (int w = 1; w <= graph.n; ++w)
      if (graph.Joined(s.from, w) && !walked.Joined(s.from, w))
        return where + "finishes a vertex with an edge left";
    open.pop_back();
    // Vertices start at 1, so 0 means none finished yet. Each later finish writes the edge from
    // the vertex finished before it: on path 1-2-3 from 3, the finishes 1, 2, 3 write nothing,
    // "1-2", "2-3".
    if (finishedLast == 0) {
      if (s.line != -1) return where + "the first finish writes a line";
    } else {
      if (s.line != written) return where + "writes line " + std::to_string(s.line);
      if (s.line >= static_cast<int>(lines.size()) ||
          lines[s.line] != std::to_string(finishedLast) + "-" + std::to_string(s.from))
        return where + "does not write the answer's line";
      ++written;
    }
    finishedLast = s.from;
  }
  if (!open.empty()) return "the search did not end";
  // Catches answer lines left over after the last finish.
  if (written != static_cast<int>(lines.size())) return "lines written without a finish";
  // Every edge reachable from the start, walked.
  std::vector<bool> reached(graph.n + 1, false);
  std::vector<int> queue{start};
  reached[start] = true;
  for (std::size_t head = 0; head < queue.size(); ++head)
    for (int w = 1; w <= graph.n; ++w)
      if (graph.Joined(queue[head], w) && !reached[w]) {
        reached[w] = true;
        queue.push_back(w);
      }
  // Edges in pieces the start cannot reach are passed over, as the search could not walk them.
  for (int v = 1; v <= graph.n; ++v)
    for (int w = v + 1; w <= graph.n; ++w)
      if (reached[v] && graph.Joined(v, w) && !walked.Joined(v, w))
        return "edge " + std::to_string(v) + "-" + std::to_string(w) + " was never walked";
  return "";
}

}  // namespace eulerpath::testing
