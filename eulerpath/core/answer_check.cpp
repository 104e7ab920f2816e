// A homework answer checked: the text read as edge lines or as a walk, then walked line by line.
#include "eulerpath/core/answer_check.h"

#include <algorithm>
#include <optional>

#include "eulerpath/core/graph_text.h"
#include "eulerpath/core/walk_trace.h"
#include "platform/core/wording.h"

namespace eulerpath {

using platform::EdgesText;
using platform::EdgeText;
using platform::Listed;
using platform::Quote;

namespace {

constexpr char kEmpty[] =
    "Текст пуст: введите ответ — рёбра «a-b» по строкам или вершины пути через пробел";

// One piece of the answer: an edge "a-b" or a vertex, with the line it stands on.
struct Item {
  int line = 0;
  std::string text;
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, at)) {
    out.append(text, at, hit - at);
    out.append(to);
    at = hit + from.size();
  }
  out.append(text, at, std::string::npos);
  text = std::move(out);
}

// The most pieces read: an answer of a graph of 10 vertices has at most 45 edges, or a walk of 46
// vertices, so that the 47th piece is past any right answer and its line settles it.
constexpr std::size_t kMostItems = 47;

std::vector<Item> Split(const std::vector<std::string>& lines) {
  std::vector<Item> items;
  for (std::size_t i = 0; i < lines.size() && items.size() < kMostItems; ++i) {
    std::string word;
    for (char c : lines[i] + " ") {
      if (c == ' ' || c == '\t' || c == ',' || c == ';') {
        if (!word.empty()) items.push_back({static_cast<int>(i) + 1, word});
        word.clear();
        if (items.size() == kMostItems) break;
      } else {
        word += c;
      }
    }
  }
  return items;
}

// A vertex number of one to three digits, or -1.
int Number(std::string_view text) {
  if (text.empty() || text.size() > 3) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// `where` follows the line's number: ", шаг 3" in a walk of vertices.
AnswerCheck Fault(int line, const std::string& why, std::vector<int> walk = {},
                  const std::string& where = "") {
  AnswerCheck check;
  check.line = line;
  check.message =
      (line > 0 ? "Строка " + std::to_string(line) + where + ": " : std::string()) + why;
  check.walk = std::move(walk);
  return check;
}

AnswerCheck TextFault(int line, const std::string& why) {
  AnswerCheck check = Fault(line, why);
  check.textError = true;
  return check;
}

// "2 или 5".
std::string OddStarts(const Explanation& e) { return Listed(e.odd, platform::kOr); }

// How the answer was written.
enum class Form { kEdgeLines, kVertices };

// Walks the answer's vertices `walk` (with the lines they came from) through the graph, the
// checks that do not depend on how the answer was written: the first wrong step, or none. `left`
// ends holding the edges not walked.
std::optional<AnswerCheck> FirstWrongStep(const Graph& graph, const Explanation& e,
                                          const std::vector<int>& walk,
                                          const std::vector<int>& lines,
                                          const std::vector<std::string>& labels, EdgeSet& left) {
  std::vector<int> firstLine(graph.n * (graph.n + 1) + graph.n + 1, 0);
  const auto key = [&](int a, int b) { return std::min(a, b) * (graph.n + 1) + std::max(a, b); };
  std::vector<int> read;
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const int v = walk[i];
    if (v < 1 || v > graph.n)
      return Fault(
          lines[i],
          "вершины " + std::to_string(v) + " нет: вершины от 1 до " + std::to_string(graph.n), read,
          labels[i]);
    if (i == 0 && e.verdict == Verdict::kTheorem2 && graph.degree[v] % 2 == 0)
      return Fault(lines[i],
                   "эйлеров путь начинается в вершине с нечётной степенью: " + OddStarts(e), read,
                   labels[i]);
    if (i > 0) {
      const int u = walk[i - 1];
      const std::string edge = EdgeText(u, v);
      const bool inGraph =
          u != v && std::find(graph.edges.begin(), graph.edges.end(),
                              std::pair{std::min(u, v), std::max(u, v)}) != graph.edges.end();
      if (!inGraph)
        return Fault(lines[i], "вершины " + Listed(std::vector<int>{u, v}) + " не соединены ребром",
                     read, labels[i]);
      if (!left.Has(u, v))
        return Fault(lines[i],
                     "ребро " + edge + " уже было в строке " + std::to_string(firstLine[key(u, v)]),
                     read, labels[i]);
      left.Remove(u, v);
      firstLine[key(u, v)] = lines[i];
    }
    read.push_back(v);
  }
  return std::nullopt;
}

// The whole answer's verdict: its first wrong step, else the edges it left out, else right, and
// whether it is the program's own walk.
AnswerCheck Judge(const Graph& graph, const Explanation& e, const std::vector<int>& walk,
                  const std::vector<int>& lines, const std::vector<std::string>& labels,
                  Form form) {
  EdgeSet left = EdgeSet::Of(graph);
  if (std::optional<AnswerCheck> wrong = FirstWrongStep(graph, e, walk, lines, labels, left))
    return *std::move(wrong);
  const std::vector<int>& read = walk;
  if (!left.Empty()) {
    const auto missing = left.Edges();
    return Fault(0,
                 std::string(missing.size() == 1 ? "Не хватает ребра " : "Не хватает рёбер: ") +
                     EdgesText(missing) + " — пройдено " +
                     std::to_string(graph.edges.size() - missing.size()) + " из " +
                     std::to_string(graph.edges.size()),
                 read);
  }
  AnswerCheck check;
  check.right = true;
  check.walk = read;
  const std::vector<int> own = ProgramWalk(graph);
  const bool walkOrder = read == own;
  // The answer list is the walk from its end: its lines read from the last one up.
  const bool listOrder = std::equal(read.rbegin(), read.rend(), own.begin(), own.end());
  check.sameAsProgram = walkOrder || listOrder;
  if (!check.sameAsProgram) {
    check.message = RightWalkText(read) +
                    ". Ответ отличается от ответа программы, но тоже верен: подходит любой путь "
                    "по всем рёбрам, по одному разу";
  } else if (form == Form::kEdgeLines && walkOrder && !listOrder) {
    check.message = RightWalkText(read) +
                    ", как у программы, но в порядке самого пути: программа пишет рёбра от "
                    "последнего к первому";
  } else {
    check.message = RightWalkText(read) + ", как у программы";
  }
  return check;
}

// Edge lines "a-b": each must share a vertex with the one before; the first is turned so that it
// ends where the second begins.
AnswerCheck CheckEdges(const Graph& graph, const Explanation& e, const std::vector<Item>& items) {
  std::vector<std::pair<int, int>> edges;
  for (const Item& item : items) {
    const std::size_t dash = item.text.find('-');
    const int a = dash == std::string::npos ? -1 : Number(item.text.substr(0, dash));
    const int b = dash == std::string::npos ? -1 : Number(item.text.substr(dash + 1));
    if (a < 0 || b < 0)
      return TextFault(item.line,
                       Quote(item.text) + " — не ребро: ребро пишется «a-b», например «1-2»");
    edges.emplace_back(a, b);
  }
  std::vector<int> walk, lines;
  std::vector<std::string> labels;
  const std::string none;
  auto [a, b] = edges.front();
  if (edges.size() > 1 && (edges[1].first == a || edges[1].second == a) && edges[1].first != b &&
      edges[1].second != b)
    std::swap(a, b);
  walk = {a, b};
  lines = {items[0].line, items[0].line};
  labels = {none, none};
  for (std::size_t i = 1; i < edges.size(); ++i) {
    const int end = walk.back();
    auto [c, d] = edges[i];
    if (d == end) std::swap(c, d);
    if (c != end) {
      // A line before may be wrong already (an edge walked twice, one not in the graph): the
      // first wrong line is the one named.
      EdgeSet left = EdgeSet::Of(graph);
      if (std::optional<AnswerCheck> earlier = FirstWrongStep(graph, e, walk, lines, labels, left))
        return *std::move(earlier);
      return Fault(items[i].line,
                   "ребро " + EdgeText(edges[i].first, edges[i].second) +
                       " не продолжает путь: строка " + std::to_string(items[i - 1].line) +
                       " кончается в вершине " + std::to_string(end),
                   walk);
    }
    walk.push_back(d);
    lines.push_back(items[i].line);
    labels.push_back(none);
  }
  return Judge(graph, e, walk, lines, labels, Form::kEdgeLines);
}

// A walk of vertices "1 2 3 1": the step is named with its line.
AnswerCheck CheckWalk(const Graph& graph, const Explanation& e, const std::vector<Item>& items) {
  std::vector<int> walk, lines;
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int v = Number(items[i].text);
    if (v < 0) return TextFault(items[i].line, Quote(items[i].text) + " — не номер вершины");
    walk.push_back(v);
    lines.push_back(items[i].line);
    labels.push_back(i == 0 ? std::string() : ", шаг " + std::to_string(i));
  }
  return Judge(graph, e, walk, lines, labels, Form::kVertices);
}

}  // namespace

AnswerCheck CheckAnswer(const Graph& graph, std::string_view text) {
  if (text.size() > kLongestGraphText)
    return TextFault(0, "Текст длиннее 64 КиБ (" + std::to_string(text.size() / 1024) +
                            " КиБ), а ответ из 45 рёбер занимает меньше 1 КиБ: это не ответ");
  std::vector<std::string> lines = TextLines(text);
  bool arrows = false;
  bool dashes = false;
  for (std::string& line : lines) {
    arrows = arrows || line.find("→") != std::string::npos || line.find("->") != std::string::npos;
    for (const char* dash : {"–", "—", "−"}) ReplaceAll(line, dash, "-");
    dashes = dashes || line.find('-') != std::string::npos;
  }
  for (std::string& line : lines) {
    if (arrows) {
      ReplaceAll(line, "->", " ");
      ReplaceAll(line, "→", " ");
    } else {
      // "1 - 2" is the edge "1-2".
      ReplaceAll(line, " -", "-");
      ReplaceAll(line, "- ", "-");
    }
  }
  const std::vector<Item> items = Split(lines);
  if (items.empty()) return TextFault(0, kEmpty);
  const Explanation e = Explain(graph);
  if (e.verdict == Verdict::kNotEulerian)
    return Fault(0, std::string(kNotEulerianMessage) + ", у него нет эйлерова пути. " + e.reason);
  return arrows || !dashes ? CheckWalk(graph, e, items) : CheckEdges(graph, e, items);
}

std::vector<int> ProgramWalk(const Graph& graph) {
  const Explanation e = Explain(graph);
  if (e.verdict == Verdict::kNotEulerian) return {};
  // As the search runs: the lowest neighbour first, each edge deleted as it is walked, each vertex
  // finished when no edge is left at it; the finished vertices are the walk backwards.
  EdgeSet adj = EdgeSet::Of(graph);
  std::vector<int> finished;
  const auto poisk = [&](const auto& self, int a) -> void {
    for (int i = 1; i <= graph.n; ++i) {
      if (adj.Has(a, i)) {
        adj.Remove(a, i);
        self(self, i);
      }
    }
    finished.push_back(a);
  };
  poisk(poisk, e.start);
  return {finished.rbegin(), finished.rend()};
}

std::vector<std::string> TextLines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    std::string line(text.substr(from, end - from));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = end + 1;
  }
  return lines;
}

}  // namespace eulerpath
