// A graph typed or pasted as text: the forms read, the errors with their lines, and the two texts
// written out, which read back to the same graph for every graph on up to 5 vertices.
#include "eulerpath/core/graph_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/euler_oracle.h"

namespace eulerpath::testing {
namespace {

using Edges = std::vector<std::pair<int, int>>;

// Whether `graph` is as GraphOfEdges makes graphs: edges inside 1..n, u < v, sorted, each once,
// degrees counted.
void ExpectWellFormed(const Graph& graph) {
  // Building the graph again from its own edges changes nothing if they are already in normal
  // form. An edge stored as 3-1, a repeated one or one out of order would come back different.
  const Graph again = GraphOfEdges(graph.n, graph.edges);
  EXPECT_EQ(graph.edges, again.edges);
  EXPECT_EQ(graph.degree, again.degree);
}

// Of the seven pairs, 3-1 and 1-3 are one edge, 2-2 is a loop, and 0-1 and 4-5 leave the range
// 1..4, so 1-2, 1-3 and 2-4 remain.
TEST(GraphOfEdges, PutsEachEdgeOnceInOrderAndLeavesOutWhatIsNoEdge) {
  const Graph graph = GraphOfEdges(4, {{3, 1}, {1, 2}, {1, 3}, {2, 2}, {0, 1}, {4, 5}, {2, 4}});
  EXPECT_EQ(graph.n, 4);
  EXPECT_EQ(graph.edges, (Edges{{1, 2}, {1, 3}, {2, 4}}));
  // Degrees are indexed by vertex number, so element 0 is an unused 0 and the vector has n + 1
  // elements. Vertices 1 and 2 have two edges each, 3 and 4 one each.
  EXPECT_EQ(graph.degree, (std::vector<int>{0, 2, 2, 1, 1}));
}

TEST(ParseGraph, ReadsMatricesAndEdgeListsInTheirCommonForms) {
  // In an edge list the highest number named sets the count of vertices: "2-5" gives five rows
  // with vertices 1, 3 and 4 empty, and "1-2, 4" gives four. A number on its own thus adds a
  // vertex without an edge, which EdgeListText relies on to keep the count.
  const struct {
    const char* name;
    const char* text;
    const char* matrix;
  } cases[] = {
      {"matrix with spaces", "0 1 1\n1 0 1\n1 1 0", "011/101/110"},
      {"matrix with commas and semicolons, CRLF", "0,1,0\r\n1,0,1\r\n0;1;0\r\n", "010/101/010"},
      {"matrix with tabs, blank lines, indents", "\n  0\t1\n\n1\t0  \n\n", "01/10"},
      {"matrix rows written together", "0110\n1001\n1001\n0110", "0110/1001/1001/0110"},
      {"matrix after byte order mark, no-break spaces",
       "\xEF\xBB\xBF"
       "0\u00A01\n1\u00A00",
       "01/10"},
      {"matrix with old line breaks", "0 1\r1 0", "01/10"},
      {"one vertex", "0", "0"},
      {"edges joined by dashes", "1-2, 2-3 3-4", "0100/1010/0101/0010"},
      {"edges a line without separators", "1-2\n2-3;", "010/101/010"},
      {"pairs one a line", "1 2\n2 3\n1 3", "011/101/110"},
      {"spaces around dashes, typographic dashes", "1 - 2; 2–3\n3—1, 1 − 2", "011/101/110"},
      {"repeated edge taken once", "1-2, 2-1, 1-2", "01/10"},
      {"highest vertex sets the count", "2-5", "00000/00001/00000/00000/01000"},
      {"vertex on its own", "1-2, 4", "0100/1000/0000/0000"},
      {"vertex on its own in a pair list", "1 2\n3", "010/100/000"},
      {"ten vertices", "1-10",
       "0000000001/0000000000/0000000000/0000000000/0000000000/"
       "0000000000/0000000000/0000000000/0000000000/1000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedGraph parsed = ParseGraph(c.text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // The line belongs to an error and must stay 0 when the text is read.
    EXPECT_EQ(parsed.line, 0);
    EXPECT_EQ(MatrixOf(parsed.graph), c.matrix);
    // The matrix looks the same whatever the order or repetition of the stored edges, so their
    // form is checked separately.
    ExpectWellFormed(parsed.graph);
  }
}

TEST(ParseGraph, RefusesWithTheLineAndTheReason) {
  // What the message for a text that is neither a matrix nor an edge list adds: how to write both.
  const std::string bothForms =
      ": матрицу смежности пишут строками из 0 и 1, например 011, а список рёбер — парами номеров "
      "вершин через дефис, например 1-2, 2-3";
  // These two strings are named because the table holds plain pointers: what c_str() returns must
  // stay valid until the loop has run.
  const std::string longVertex = "1-" + std::string(500, '9');
  const std::string longCell = "0 1 " + std::string(100, '7') + "\n1 0 1\n1 1 0";
  // Spaces and commas separate alike, so "1 2, 2 3" is a single row of four numbers and is faulted
  // as a matrix at its second cell. "00000000000" without separators is a row of eleven cells.
  const struct {
    const char* name;
    const char* text;
    int line;
    // A std::string, since several of the messages are put together with `bothForms` when the test
    // runs.
    std::string error;
  } cases[] = {
      {"empty", "", 0, "Текст пуст: вставьте матрицу смежности или список рёбер"},
      {"only separators", "  \n\t,\n ; ", 0,
       "Текст пуст: вставьте матрицу смежности или список рёбер"},
      {"not symmetric", "0 1 0\n1 0 1\n1 1 0", 3,
       "Строка 3: матрица не симметрична: в строке 3, столбце 1 стоит 1, а в строке 1, "
       "столбце 3 — 0"},
      {"1 on the diagonal", "0 1\n1 1", 2,
       "Строка 2: на диагонали стоит 1 — это петля 2-2: ребро не может соединять вершину с "
       "самой собой"},
      {"cell other than 0 and 1", "0 1 2\n1 0 1\n2 1 0", 1,
       "Строка 1: в матрице смежности могут стоять только 0 и 1, а в столбце 3 стоит «2»; "
       "рёбра пишут через дефис: 1-2, 2-3"},
      {"wrong digit in rows written together", "010\n121\n010", 2,
       "Строка 2: в матрице смежности могут стоять только 0 и 1, а в столбце 2 стоит «2»; "
       "рёбра пишут через дефис: 1-2, 2-3"},
      {"short row", "0 1 1\n1 0\n1 1 0", 2,
       "Строка 2: в этой строке 2 числа, а в первой строке матрицы — 3: матрица должна быть "
       "квадратной"},
      {"fewer rows than columns", "0 1 1 1 1\n\n1 0 0 0 0\n", 3,
       "Строка 3: матрица не квадратная: в ней 2 строки по 5 чисел"},
      {"more rows than columns", "0 1\n1 0\n0 0", 3,
       "Строка 3: матрица не квадратная: строк больше, чем столбцов (2)"},
      {"eleven columns", "00000000000", 1,
       "Строка 1: в матрице 11 столбцов, а вершин может быть от 1 до 10"},
      {"loop in an edge list", "1-2\n3-3", 2,
       "Строка 2: петля 3-3: ребро не может соединять вершину с самой собой"},
      {"vertex above 10", "1-2, 2-11", 1, "Строка 1: вершина «11»: вершин может быть от 1 до 10"},
      {"vertex 0", "1 2\n0 2", 2, "Строка 2: вершина «0»: вершин может быть от 1 до 10"},
      {"huge vertex as written", "1-99999999999", 1,
       "Строка 1: вершина «99999999999»: вершин может быть от 1 до 10"},
      {"words", "abc", 1, "Строка 1: «abc» — не матрица смежности и не список рёбер" + bothForms},
      {"word in a matrix row", "0 1\n\n1 0 x", 3,
       "Строка 3: «x» — не матрица смежности и не список рёбер" + bothForms},
      // The cut after 30 bytes falls inside the fifteenth "а", which is left out whole.
      {"long word cut, not inside a letter", "1-2 xааааааааааааааабб", 1,
       "Строка 1: «xаааааааааааааа…» — не матрица смежности и не список рёбер" + bothForms},
      {"letter glued to an edge", "1-2, 2-3a", 1,
       "Строка 1: «2-3a» — не матрица смежности и не список рёбер" + bothForms},
      {"chain of dashes", "1-2-3", 1,
       "Строка 1: «1-2-3» — ребро записывается двумя номерами вершин через дефис, например 1-2"},
      {"dash without its end", "1-2, 3 -", 1,
       "Строка 1: «3 -» — ребро записывается двумя номерами вершин через дефис, например 1-2"},
      {"dash without its start", "1-2\n-2", 2,
       "Строка 2: «-2» — ребро записывается двумя номерами вершин через дефис, например 1-2"},
      {"pairs on one line", "1 2, 2 3", 1,
       "Строка 1: в матрице смежности могут стоять только 0 и 1, а в столбце 2 стоит «2»; "
       "рёбра пишут через дефис: 1-2, 2-3"},
      {"three numbers in a pair list", "1 2\n2 3 4", 2,
       "Строка 2: «2 3 4» — в строке без дефисов пишут одно ребро двумя номерами вершин, "
       "например 1 2, или одну вершину"},
      {"a number alone", "5", 1,
       "Строка 1: «5» — не матрица смежности и не список рёбер" + bothForms},
      {"a number alone among blank lines", "\n 12 \n", 2,
       "Строка 2: «12» — не матрица смежности и не список рёбер" + bothForms},
      // A long number is quoted and cut, so that the reason after it stays short and in view.
      {"vertex of 500 digits", longVertex.c_str(), 1,
       "Строка 1: вершина «999999999999999999999999999999…»: вершин может быть от 1 до 10"},
      {"matrix cell of 100 digits", longCell.c_str(), 1,
       "Строка 1: в матрице смежности могут стоять только 0 и 1, а в столбце 3 стоит "
       "«777777777777777777777777777777…»; рёбра пишут через дефис: 1-2, 2-3"},
      {"first fault in line order", "1-2\n5-5\n1-11", 2,
       "Строка 2: петля 5-5: ребро не может соединять вершину с самой собой"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedGraph parsed = ParseGraph(c.text);
    EXPECT_FALSE(parsed.ok());
    // The full text is compared, so any change of wording in the reader has to be made here too.
    EXPECT_EQ(parsed.error, c.error);
    EXPECT_EQ(parsed.line, c.line);
  }
}

TEST(CountWord, TakesOneWordWhateverItIsAndLeavesSeveralToTheGraphReader) {
  using namespace std::string_literals;
  // Blanks and line breaks part words and commas don't: "1-2,2-3" is one word, while "1-2, 2-3" is
  // two. Whether the word is a number is not looked at, so "abc" comes back as it is.
  const struct {
    const char* name;
    // Holds a NUL byte in one case, which is written in two pieces because "\02" in one literal
    // would be a single octal escape.
    std::string text;
    // Empty both when the text has no word and when it has more than one.
    std::optional<std::string> word;
  } cases[] = {
      {"a count", "10", "10"},
      {"a count copied with its line break", " 7\r\n", "7"},
      {"a word that is no count", "abc", "abc"},
      {"an edge list without spaces", "1-2,2-3", "1-2,2-3"},
      {"a NUL byte inside", "1\0"s + "2", "1\0"s + "2"},
      {"a matrix", "0 1\n1 0", std::nullopt},
      {"an edge list", "1-2, 2-3", std::nullopt},
      {"two numbers", "3\t4", std::nullopt},
      {"nothing", "", std::nullopt},
      {"only blanks", " \n\t", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CountWord(c.text), c.word);
  }
}

// The length is the first thing looked at: 64 KiB is read, a byte more is not, whatever it holds.
TEST(ParseGraph, RefusesATextLongerThan64KiBWhateverItHolds) {
  // Three bytes are left for "1-2". The line breaks are blank lines that add nothing to the graph,
  // so the text is valid and exactly as long as allowed.
  const std::string padding(kLongestGraphText - 3, '\n');
  const std::string longest = "1-2" + padding;  // a graph, at the limit
  ASSERT_EQ(longest.size(), kLongestGraphText);
  const ParsedGraph atLimit = ParseGraph(longest);
  ASSERT_TRUE(atLimit.ok()) << atLimit.error;
  EXPECT_EQ(atLimit.graph.edges, (Edges{{1, 2}}));

  // The size is shown in whole KiB, so 65537 bytes, one over the limit, still reads as 64 КиБ; 10
  // MiB reads as 10240.
  const struct {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"a graph one byte too long", longest + "\n",
       "Текст длиннее 64 КиБ (64 КиБ), а граф из 10 вершин занимает меньше 1 КиБ: это не граф"},
      {"10 MiB of zeros", std::string(10 << 20, '0'),
       "Текст длиннее 64 КиБ (10240 КиБ), а граф из 10 вершин занимает меньше 1 КиБ: это не граф"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both ways in must refuse with the same words, so the limit can't be passed by calling
    // ParseMatrix directly.
    for (const ParsedGraph& parsed : {ParseGraph(c.text), ParseMatrix(c.text)}) {
      EXPECT_FALSE(parsed.ok());
      EXPECT_EQ(parsed.error, c.error);
      // The fault is in the text as a whole, so no line is named.
      EXPECT_EQ(parsed.line, 0);
    }
  }
}

// A matrix is settled by its eleventh row at the latest, whatever follows it.
TEST(ParseGraph, AMatrixEndsAtItsEleventhRow) {
  std::string text;
  // Rows of ten cells allow ten rows, which makes the eleventh the first fault.
  for (int row = 0; row < 11; ++row) text += "0 0 0 0 0 0 0 0 0 0\n";
  text += "x\n1 2 3 4 5 6 7 8 9 10 11 12\n";
  const ParsedGraph parsed = ParseGraph(text);
  EXPECT_EQ(parsed.line, 11);
  EXPECT_EQ(parsed.error, "Строка 11: матрица не квадратная: строк больше, чем столбцов (10)");
}

TEST(GraphTexts, WriteEdgesByFirstVertexAndMatrixRowsWithTabs) {
  // Vertices without edges are listed after the edges: with four vertices and the edge 2-3 the
  // list is "2-3, 1, 4", where the 4 keeps the count when read back. A graph with no edges gives
  // an empty list, so its vertex count is lost in that form and kept in the matrix.
  const struct {
    const char* name;
    Graph graph;
    const char* edgeList;
    const char* matrix;
  } cases[] = {
      {"triangle", GraphOfEdges(3, {{2, 3}, {1, 3}, {1, 2}}), "1-2, 1-3, 2-3",
       "0\t1\t1\n1\t0\t1\n1\t1\t0\n"},
      {"vertices without edges", GraphOfEdges(4, {{2, 3}}), "2-3, 1, 4",
       "0\t0\t0\t0\n0\t0\t1\t0\n0\t1\t0\t0\n0\t0\t0\t0\n"},
      {"no edges", GraphOfEdges(2, {}), "", "0\t0\n0\t0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EdgeListText(c.graph), c.edgeList);
    EXPECT_EQ(MatrixText(c.graph), c.matrix);
  }
}

TEST(GraphTexts, EveryGraphUpToFiveVerticesReadsBackFromBothTexts) {
  int graphs = 0;
  for (int n = 1; n <= 5; ++n) {
    Edges pairs;
    for (int a = 1; a <= n; ++a)
      for (int b = a + 1; b <= n; ++b) pairs.push_back({a, b});
    // Each bit stands for one pair, so the numbers below 2^pairs run through every set of edges
    // once. Five vertices have 10 pairs, hence 1024 graphs.
    for (std::uint32_t bits = 0; bits < (1u << pairs.size()); ++bits) {
      Edges edges;
      // The shift binds tighter than &, so this tests bit i. The pairs were made in sorted order,
      // and any selection stays sorted, so `edges` can be compared directly with what the reader
      // returns.
      for (std::size_t i = 0; i < pairs.size(); ++i)
        if (bits >> i & 1u) edges.push_back(pairs[i]);
      const Graph graph = GraphOfEdges(n, edges);
      ++graphs;
      const ParsedGraph fromMatrix = ParseGraph(MatrixText(graph));
      ASSERT_TRUE(fromMatrix.ok()) << MatrixText(graph) << fromMatrix.error;
      EXPECT_EQ(fromMatrix.graph.n, n);
      EXPECT_EQ(fromMatrix.graph.edges, edges);
      // The list of a graph without edges is empty, and ParseGraph refuses an empty text, so these
      // graphs are read back from the matrix alone.
      if (edges.empty()) {
        EXPECT_EQ(EdgeListText(graph), "");
        continue;
      }
      const ParsedGraph fromList = ParseGraph(EdgeListText(graph));
      ASSERT_TRUE(fromList.ok()) << EdgeListText(graph) << fromList.error;
      // Holds because vertices without edges are written too; from the edges alone the count would
      // be the highest vertex that has one.
      EXPECT_EQ(fromList.graph.n, n) << EdgeListText(graph);
      EXPECT_EQ(fromList.graph.edges, edges) << EdgeListText(graph);
    }
  }
  // The sum of 2^(n(n-1)/2) for n from 1 to 5, 1099 graphs; a loop that skipped some would show
  // here.
  EXPECT_EQ(graphs, 1 + 2 + 8 + 64 + 1024);
}

// Texts made of the pieces the reader cares about, at random: whatever comes, the answer is a
// well-formed graph that reads back from its matrix, or an error naming a line of the text.
TEST(ParseGraph, AnyMixOfDigitsDashesAndSeparatorsGivesAGraphOrALineError) {
  // A lone "\r" is not among the pieces: the reader takes it as a line break, but the count of
  // lines below goes by "\n" and would fall short.
  const std::vector<std::string> pieces = {"0", "1",  "2",  "10",   "11", "-",      "–", " ", ",",
                                           ";", "\t", "\n", "\r\n", "x",  "\u00A0", "3", "01"};
  // A fixed seed makes every run try the same texts. The engine's numbers are laid down by the
  // standard, whereas those of the library's distributions may differ between implementations, so
  // % is used to pick.
  std::mt19937 engine(20240611);
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    // From 0 to 23 pieces, so the empty text comes up as well.
    const int length = static_cast<int>(engine() % 24);
    int lines = 1;
    for (int i = 0; i < length; ++i) {
      const std::string& piece = pieces[engine() % pieces.size()];
      // Both "\n" and "\r\n" end in '\n' and add one line each. No piece is empty, which back()
      // requires.
      lines += piece.back() == '\n' ? 1 : 0;
      text += piece;
    }
    SCOPED_TRACE(text);
    const ParsedGraph parsed = ParseGraph(text);
    if (parsed.ok()) {
      ++accepted;
      ASSERT_GE(parsed.graph.n, 1);
      ASSERT_LE(parsed.graph.n, 10);
      ExpectWellFormed(parsed.graph);
      EXPECT_EQ(MatrixFault(MatrixOf(parsed.graph)), "");
      // Read back through the matrix and not the edge list, because an accepted graph may have no
      // edges.
      EXPECT_EQ(ParseGraph(MatrixText(parsed.graph)).graph.edges, parsed.graph.edges);
    } else if (parsed.line == 0) {
      EXPECT_EQ(parsed.error, "Текст пуст: вставьте матрицу смежности или список рёбер");
    } else {
      EXPECT_LE(parsed.line, lines);
      // Searching backwards from position 0 can match just at the start, so this checks that the
      // message begins with its own line number.
      EXPECT_EQ(parsed.error.rfind("Строка " + std::to_string(parsed.line) + ": ", 0), 0u);
    }
  }
  EXPECT_GT(accepted, 100);  // the mix reaches the reading of graphs, not only its errors
}

}  // namespace
}  // namespace eulerpath::testing
