// Graph facts computed straight from the matrix text, independently of the program's operations.
#include "tests/robustness/graph_oracle.h"

#include <charconv>
#include <set>
#include <utility>

namespace robustness {

const char* const kTheorem1 = "Граф является Эйлеровым по 1 теореме";
const char* const kTheorem2 = "Граф является Эйлеровым по 2 теореме";
const char* const kNotEulerian = "Граф не является Эйлеровым";

namespace {

// There is at least one row: an empty text gives one empty row, and a "/" at the end adds an empty
// row, which MatrixFault then reports by its length.
std::vector<std::string> Rows(const std::string& matrix) {
  std::vector<std::string> rows;
  std::string::size_type from = 0;
  while (true) {
    const auto slash = matrix.find('/', from);
    // Without a further slash the length is huge, and substr cuts it to the rest of the text.
    rows.push_back(matrix.substr(from, slash - from));
    if (slash == std::string::npos) return rows;
    from = slash + 1;
  }
}

// rows[r - 1][c - 1] is the cell of column c, row r.
bool Joined(const std::vector<std::string>& rows, int a, int b) {
  return rows[a - 1][b - 1] == '1';
}

// Entry 0 is unused, so that vertex v has its degree at index v. Counting along a row is enough
// because the matrix is symmetric with an empty diagonal.
std::vector<int> Degrees(const std::vector<std::string>& rows) {
  const int n = static_cast<int>(rows.size());
  std::vector<int> degrees(n + 1, 0);
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= n; ++b)
      if (Joined(rows, a, b)) ++degrees[a];
  return degrees;
}

// Walks the graph from vertex 1, which exists because Rows gives at least one row. A lone vertex
// counts as connected.
bool Connected(const std::vector<std::string>& rows) {
  const int n = static_cast<int>(rows.size());
  std::vector<bool> reached(n + 1, false);
  std::vector<int> stack{1};
  reached[1] = true;
  int count = 1;
  while (!stack.empty()) {
    const int v = stack.back();
    stack.pop_back();
    for (int w = 1; w <= n; ++w) {
      if (!reached[w] && Joined(rows, v, w)) {
        // Marked when pushed, not when popped, so that a vertex with several reached neighbours is
        // stacked and counted once.
        reached[w] = true;
        ++count;
        stack.push_back(w);
      }
    }
  }
  return count == n;
}

// The result is in ascending order; TrailFault takes its front and back as the lower and the
// higher odd vertex.
std::vector<int> OddVertices(const std::vector<int>& degrees) {
  std::vector<int> odd;
  for (int v = 1; v < static_cast<int>(degrees.size()); ++v)
    if (degrees[v] % 2 != 0) odd.push_back(v);
  return odd;
}

// "a-b" with a and b in 1..n, or false.
bool ParseLine(const std::string& line, int n, int& a, int& b) {
  const auto dash = line.find('-');
  if (dash == std::string::npos || dash == 0) return false;
  const char* first = line.data();
  const char* last = line.data() + line.size();
  const auto left = std::from_chars(first, first + dash, a);
  const auto right = std::from_chars(first + dash + 1, last, b);
  // Each number must fill its whole side of the first dash: "1-2-3" fails because the right side
  // stops at the second dash. "1--2" is read as -2 and fails the range.
  return left.ec == std::errc() && left.ptr == first + dash && right.ec == std::errc() &&
         right.ptr == last && a >= 1 && a <= n && b >= 1 && b <= n;
}

}  // namespace

std::string MatrixFault(const std::string& matrix) {
  const auto rows = Rows(matrix);
  const int n = static_cast<int>(rows.size());
  for (int r = 1; r <= n; ++r) {
    const std::string where = "row " + std::to_string(r);
    // The length is checked before any cell of the row is read. An empty matrix ends here too, as
    // one row without its one cell.
    if (static_cast<int>(rows[r - 1].size()) != n)
      return where + " does not have " + std::to_string(n) + " cells";
    for (int c = 1; c <= n; ++c) {
      const char cell = rows[r - 1][c - 1];
      const std::string at = "cell (" + std::to_string(c) + ", " + std::to_string(r) + ")";
      if (cell != '0' && cell != '1') return at + " is neither 0 nor 1";
      if (c == r && cell != '0') return at + " on the diagonal is not 0";
    }
  }
  // Runs only once all rows are known to have n cells, since it reads row c while looking at row
  // r.
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c)
      if (rows[r - 1][c - 1] != rows[c - 1][r - 1])
        return "cell (" + std::to_string(c) + ", " + std::to_string(r) +
               ") differs from its mirror";
  return "";
}

std::string ExpectedVerdict(const std::string& matrix) {
  const auto rows = Rows(matrix);
  const auto degrees = Degrees(rows);
  // Needed for the matrix "0": its one vertex is connected and has no odd degree, so it would
  // otherwise pass as theorem 1.
  for (std::size_t v = 1; v < degrees.size(); ++v)
    if (degrees[v] == 0) return kNotEulerian;
  if (!Connected(rows)) return kNotEulerian;
  const auto odd = OddVertices(degrees).size();
  if (odd == 0) return kTheorem1;
  if (odd == 2) return kTheorem2;
  // The number of odd vertices in a graph is even, so four or more are left here.
  return kNotEulerian;
}

std::string TrailFault(const std::string& matrix, const std::vector<std::string>& lines) {
  const auto rows = Rows(matrix);
  const int n = static_cast<int>(rows.size());
  std::set<std::pair<int, int>> edges;
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      if (Joined(rows, a, b)) edges.insert({a, b});
  const auto odd = OddVertices(Degrees(rows));
  // For "010/101/010" the degrees are 1, 2, 1, so the trail must run from 1 to 3, as in "1-2",
  // "2-3".
  const int begin = odd.empty() ? 1 : odd.front();
  const int end = odd.empty() ? 1 : odd.back();

  // With equal counts, lines that are all edges and never repeat must cover every edge, so no
  // search for a missed one follows the loop.
  if (lines.size() != edges.size())
    return std::to_string(lines.size()) + " lines for " + std::to_string(edges.size()) + " edges";
  int previous = begin;
  std::set<std::pair<int, int>> walked;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string where = "line " + std::to_string(i + 1) + " \"" + lines[i] + "\"";
    int a = 0;
    int b = 0;
    if (!ParseLine(lines[i], n, a, b)) return where + " is not two vertices joined by \"-\"";
    // `previous` starts as the required beginning, so one test serves both the first line and the
    // joins between lines.
    if (a != previous)
      return where + (i == 0 ? " does not begin at " : " does not begin where the last ended, ") +
             std::to_string(previous);
    const std::pair<int, int> edge{std::min(a, b), std::max(a, b)};
    if (!edges.contains(edge)) return where + " is not an edge of the matrix";
    if (!walked.insert(edge).second) return where + " walks an edge a second time";
    previous = b;
  }
  if (previous != end) return "the last line does not end at " + std::to_string(end);
  return "";
}

}  // namespace robustness
