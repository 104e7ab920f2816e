// Reading and writing graphs as text. A text too long for any graph is refused before it is read.
// The text is cut into lines, each line into numbers, dashes and words that are neither; the kind
// of text is decided from all of it at once, without keeping its lines, then the lines are read
// again in order and the first fault ends the reading with its line named.
#include "eulerpath/core/graph_text.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>

#include "platform/core/wording.h"

namespace eulerpath {

using platform::Counted;
using platform::Quote;
namespace nouns = platform::nouns;

namespace {

const char kEmpty[] = "Текст пуст: вставьте матрицу смежности или список рёбер";
const char kEdgeForm[] = "ребро записывается двумя номерами вершин через дефис, например 1-2";
// How both kinds of text are written, for a text that is neither.
const char kBothForms[] =
    "матрицу смежности пишут строками из 0 и 1, например 011, а список рёбер — парами номеров "
    "вершин через дефис, например 1-2, 2-3";

// A number or a dash of one line, with where it stands in the line.
struct Token {
  bool dash = false;
  std::string text;
  int value = 0;  // of a number; anything above 1000 reads as 1000, which is out of range anyway
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct Line {
  int number = 0;  // from 1
  std::string_view text;
  std::vector<Token> tokens;
  std::string badWord;  // the first word that is neither a number nor a dash, if any
  bool blank() const { return tokens.empty() && badWord.empty(); }
};

// The length of the separator or dash starting at `at`, 0 for anything else.
std::size_t SeparatorAt(std::string_view s, std::size_t at) {
  const char c = s[at];
  if (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == ',' || c == ';') return 1;
  for (std::string_view wide : {"\u00A0", "\uFEFF"}) {
    if (s.substr(at).starts_with(wide)) return wide.size();
  }
  return 0;
}

std::size_t DashAt(std::string_view s, std::size_t at) {
  for (std::string_view dash : {"-", "\u2013", "\u2014", "\u2212"}) {
    if (s.substr(at).starts_with(dash)) return dash.size();
  }
  return 0;
}

Line ReadLine(int number, std::string_view text) {
  Line line{number, text, {}, {}};
  std::size_t at = 0;
  while (at < text.size()) {
    if (const std::size_t skip = SeparatorAt(text, at)) {
      at += skip;
      continue;
    }
    // A word runs to the next separator; one of digits and dashes only becomes tokens.
    std::size_t end = at;
    bool plain = true;
    while (end < text.size() && SeparatorAt(text, end) == 0) {
      const std::size_t dash = DashAt(text, end);
      if (dash == 0 && (text[end] < '0' || text[end] > '9')) plain = false;
      end += std::max<std::size_t>(dash, 1);
    }
    if (!plain) {
      if (line.badWord.empty()) line.badWord = text.substr(at, end - at);
      at = end;
      continue;
    }
    while (at < end) {
      Token token;
      token.begin = at;
      if (const std::size_t dash = DashAt(text, at)) {
        token.dash = true;
        at += dash;
      } else {
        while (at < end && text[at] >= '0' && text[at] <= '9') {
          token.value = std::min(token.value * 10 + (text[at] - '0'), 1000);
          ++at;
        }
      }
      token.end = at;
      token.text = text.substr(token.begin, at - token.begin);
      line.tokens.push_back(std::move(token));
    }
  }
  return line;
}

// The lines of `text` one at a time, broken at "\n", "\r\n" or "\r": a reader that stops early
// never cuts up the rest.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  // The next line into `line`; false after the last one.
  bool Next(Line& line) {
    if (done_) return false;
    const std::size_t end = std::min(text_.find_first_of("\r\n", start_), text_.size());
    line = ReadLine(++number_, text_.substr(start_, end - start_));
    done_ = end == text_.size();
    if (!done_) start_ = end + (text_.substr(end).starts_with("\r\n") ? 2 : 1);
    return true;
  }

 private:
  std::string_view text_;
  std::size_t start_ = 0;
  int number_ = 0;
  bool done_ = false;
};

ParsedGraph Fault(const Line& line, const std::string& why) {
  ParsedGraph result;
  result.line = line.number;
  result.error = "Строка " + std::to_string(line.number) + ": " + why;
  return result;
}

ParsedGraph NeitherFault(const Line& line, std::string_view word) {
  return Fault(line, Quote(word) + " — не матрица смежности и не список рёбер: " + kBothForms);
}

ParsedGraph NeitherFault(const Line& line) { return NeitherFault(line, line.badWord); }

ParsedGraph ReadMatrix(std::string_view text, bool together) {
  std::vector<std::string> rows;  // the rows read so far, a character a cell
  int n = 0;
  Line last;
  Lines lines(text);
  for (Line line; lines.Next(line);) {
    if (line.blank()) continue;
    if (!line.badWord.empty()) return NeitherFault(line);
    std::vector<std::string> cells;
    if (together) {
      for (char c : line.tokens.front().text) cells.emplace_back(1, c);
    } else {
      for (const Token& token : line.tokens) cells.push_back(token.text);
    }
    const int r = static_cast<int>(rows.size()) + 1;
    const int size = static_cast<int>(cells.size());
    if (r == 1) {
      n = size;
      if (n > kMaxGraphVertices)
        return Fault(
            line, "в матрице " + Counted(n, nouns::kColumns) + ", а вершин может быть от 1 до 10");
    }
    if (r > n)
      return Fault(line,
                   "матрица не квадратная: строк больше, чем столбцов (" + std::to_string(n) + ")");
    if (size != n)
      return Fault(line, "в этой строке " + Counted(size, nouns::kNumbers) +
                             ", а в первой строке матрицы — " + std::to_string(n) +
                             ": матрица должна быть квадратной");
    for (int c = 1; c <= n; ++c) {
      if (cells[c - 1] != "0" && cells[c - 1] != "1")
        return Fault(line, "в матрице смежности могут стоять только 0 и 1, а в столбце " +
                               std::to_string(c) + " стоит " + Quote(cells[c - 1]) +
                               "; рёбра пишут через дефис: 1-2, 2-3");
    }
    std::string row;
    for (const std::string& cell : cells) row += cell;
    for (int c = 1; c < r; ++c) {
      if (row[c - 1] != rows[c - 1][r - 1])
        return Fault(line, "матрица не симметрична: в строке " + std::to_string(r) + ", столбце " +
                               std::to_string(c) + " стоит " + row[c - 1] + ", а в строке " +
                               std::to_string(c) + ", столбце " + std::to_string(r) + " — " +
                               rows[c - 1][r - 1]);
    }
    if (row[r - 1] == '1') {
      const std::string v = std::to_string(r);
      return Fault(line, "на диагонали стоит 1 — это петля " + v + "-" + v +
                             ": ребро не может соединять вершину с самой собой");
    }
    rows.push_back(row);
    last = std::move(line);
  }
  if (static_cast<int>(rows.size()) < n)
    return Fault(last, "матрица не квадратная: в ней " +
                           Counted(static_cast<int>(rows.size()), nouns::kRows) + " по " +
                           Counted(n, nouns::kNumbersEach));
  std::vector<std::pair<int, int>> edges;
  for (int u = 1; u <= n; ++u) {
    for (int v = u + 1; v <= n; ++v) {
      if (rows[u - 1][v - 1] == '1') edges.push_back({u, v});
    }
  }
  ParsedGraph result;
  result.graph = GraphOfEdges(n, std::move(edges));
  return result;
}

ParsedGraph ReadEdgeList(std::string_view text) {
  std::vector<std::pair<int, int>> edges;
  int n = 0;
  Lines lines(text);
  for (Line line; lines.Next(line);) {
    if (line.blank()) continue;
    if (!line.badWord.empty()) return NeitherFault(line);
    const std::vector<Token>& t = line.tokens;
    const bool dashed = std::any_of(t.begin(), t.end(), [](const Token& x) { return x.dash; });
    // The items of the line: a vertex on its own, or an edge (its first and last token).
    std::vector<std::pair<std::size_t, std::size_t>> items;
    if (dashed) {
      for (std::size_t i = 0; i < t.size();) {
        const auto dashAt = [&](std::size_t k) { return k < t.size() && t[k].dash; };
        const bool edge = !t[i].dash && dashAt(i + 1) && i + 2 < t.size() && !t[i + 2].dash;
        std::size_t last = edge ? i + 2 : i;
        if (t[i].dash || dashAt(last + 1)) {
          // A dash out of place: quote the whole run of tokens chained by dashes.
          while (last + 1 < t.size() && (t[last].dash || t[last + 1].dash)) ++last;
          const std::string_view item = line.text.substr(t[i].begin, t[last].end - t[i].begin);
          return Fault(line, Quote(item) + " — " + kEdgeForm);
        }
        items.push_back({i, last});
        i = last + 1;
      }
    } else if (t.size() == 1 || t.size() == 2) {
      items.push_back({0, t.size() - 1});
    } else {
      const std::string_view items = line.text.substr(t[0].begin, t.back().end - t[0].begin);
      return Fault(line, Quote(items) +
                             " — в строке без дефисов пишут одно ребро двумя номерами вершин, "
                             "например 1 2, или одну вершину");
    }
    for (const auto& [first, last] : items) {
      for (const std::size_t i : {first, last}) {
        if (t[i].value < 1 || t[i].value > kMaxGraphVertices)
          return Fault(line, "вершина " + Quote(t[i].text) + ": вершин может быть от 1 до 10");
      }
      const int a = t[first].value;
      const int b = t[last].value;
      if (first != last && a == b) {
        const std::string v = std::to_string(a);
        return Fault(line,
                     "петля " + v + "-" + v + ": ребро не может соединять вершину с самой собой");
      }
      n = std::max({n, a, b});
      if (first != last) edges.push_back({a, b});
    }
  }
  ParsedGraph result;
  result.graph = GraphOfEdges(n, std::move(edges));
  return result;
}

ParsedGraph Empty() {
  ParsedGraph result;
  result.error = kEmpty;
  result.empty = true;
  return result;
}

ParsedGraph TooLong(std::size_t size) {
  ParsedGraph result;
  result.error = "Текст длиннее 64 КиБ (" + std::to_string(size / 1024) +
                 " КиБ), а граф из 10 вершин занимает меньше 1 КиБ: это не граф";
  return result;
}

}  // namespace

ParsedGraph ParseGraph(std::string_view text) {
  if (text.size() > kLongestGraphText) return TooLong(text.size());
  bool anyDash = false;
  bool allBinary = true;   // every number is a single 0 or 1
  bool oneRunEach = true;  // every non-blank line is one run of digits
  int filled = 0;          // lines that are not blank
  std::optional<Line> first;
  Lines lines(text);
  for (Line line; lines.Next(line);) {
    if (line.blank()) continue;
    ++filled;
    // A line that is all a bad word does not decide; it is reported where it stands.
    oneRunEach =
        oneRunEach && (line.badWord.empty() ? line.tokens.size() == 1 : line.tokens.empty());
    for (const Token& token : line.tokens) {
      anyDash = anyDash || token.dash;
      allBinary = allBinary && (token.text == "0" || token.text == "1");
    }
    if (!first) first = std::move(line);
  }
  if (!first) return Empty();
  if (anyDash) return ReadEdgeList(text);
  // One number alone other than 0 ("5", "12"): a matrix of one row would have to be "0", an edge
  // list of one vertex says nothing, so it is taken as neither.
  const bool oneLine = filled == 1;
  if (oneLine && oneRunEach && first->badWord.empty() &&
      first->tokens.front().text.find_first_not_of("01") != std::string::npos)
    return NeitherFault(*first, first->tokens.front().text);
  if (oneRunEach) return ReadMatrix(text, true);
  if (!allBinary && first->badWord.empty() && first->tokens.size() == 2) return ReadEdgeList(text);
  return ReadMatrix(text, false);
}

ParsedGraph ParseMatrix(std::string_view text) {
  if (text.size() > kLongestGraphText) return TooLong(text.size());
  Lines lines(text);
  for (Line line; lines.Next(line);) {
    if (!line.blank()) return ReadMatrix(text, false);
  }
  return Empty();
}

std::optional<std::string> CountWord(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t end = text.find_last_not_of(kBlank) + 1;
  const std::string_view word = text.substr(first, end - first);
  if (word.find_first_of(kBlank) != std::string_view::npos) return std::nullopt;
  return std::string(word);
}

std::string EdgeListText(const Graph& graph) {
  if (graph.edges.empty()) return "";
  std::string text;
  std::vector<bool> joined(graph.n + 1, false);
  for (const auto& [u, v] : graph.edges) {
    if (!text.empty()) text += ", ";
    text += std::to_string(u) + "-" + std::to_string(v);
    joined[u] = joined[v] = true;
  }
  for (int v = 1; v <= graph.n; ++v) {
    if (!joined[v]) text += ", " + std::to_string(v);
  }
  return text;
}

std::string MatrixText(const Graph& graph) {
  const std::set<std::pair<int, int>> edges(graph.edges.begin(), graph.edges.end());
  std::string text;
  for (int u = 1; u <= graph.n; ++u) {
    for (int v = 1; v <= graph.n; ++v) {
      if (v > 1) text += '\t';
      text += edges.contains({std::min(u, v), std::max(u, v)}) ? '1' : '0';
    }
    text += '\n';
  }
  return text;
}

}  // namespace eulerpath
