// Graphs in files: every example saved and opened in each format gives the same matrix, files of
// other tools and of spreadsheets open, and every bad file gives its message naming the line.
#include "eulerpath/files/graph_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "eulerpath/core/examples.h"
#include "eulerpath/files/graphml.h"
#include "tests/support/euler_oracle.h"

namespace eulerpath::testing {
namespace {

namespace fs = std::filesystem;

// The graph of a matrix fixture, "011/101/110".
Graph GraphOf(std::string matrix) {
  std::replace(matrix.begin(), matrix.end(), '/', '\n');
  const ParsedGraph parsed = ParseGraph(matrix);
  // A non-fatal check, because ASSERT_TRUE can't be used in a function that returns a value. A bad
  // fixture fails the test here, and the test still goes on with whatever graph came back.
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return parsed.graph;
}

// A folder of its own for a test's files, removed with everything in it.
class Folder {
 public:
  // Must be constructed inside a running test, since current_test_info() is null outside one. Two
  // Folders in the same test would get the same path, and the second would wipe the first one's
  // files.
  Folder() {
    path_ =
        fs::temp_directory_path() /
        ("eulerpath_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of an earlier run that ended before its destructor go first, so that tests
    // expecting a missing file start from an empty folder.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() { fs::remove_all(path_); }
  // Writes `bytes` under `name`, replacing a file of that name, and returns its full path ready
  // for OpenGraphFile. The loops below rely on the replacing, as many cases share one name.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = (path_ / name).string();
    // Binary mode keeps the bytes exact, so CRLF and NUL cases reach the reader unchanged. The
    // temporary stream is closed at the end of this statement, before the path is returned and the
    // file opened.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Joins the name to the folder and creates nothing, so it also serves for files that must not
  // exist. An empty name gives the folder itself.
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

// The program's own examples plus the extremes a format could lose: a lone vertex, one edge, three
// vertices without edges, a cycle of four, the fullest graph on ten vertices and a nearly empty
// one.
std::vector<Graph> ExampleGraphs() {
  std::vector<Graph> graphs;
  for (const Example& example : Examples()) graphs.push_back(example.graph);
  for (const char* matrix : {"0", "01/10", "000/000/000", "0110/1001/1001/0110"}) {
    graphs.push_back(GraphOf(matrix));
  }
  std::vector<std::pair<int, int>> all;  // K10
  // Pairs with u < v give each edge once: 10 * 9 / 2 = 45 edges, the most a graph on ten vertices
  // can have.
  for (int u = 1; u <= 10; ++u)
    for (int v = u + 1; v <= 10; ++v) all.push_back({u, v});
  graphs.push_back(GraphOfEdges(10, all));
  // Eight of the ten vertices have no edge here, so a format that stored just the edges would
  // bring back too few vertices.
  graphs.push_back(GraphOfEdges(10, {{3, 7}}));
  return graphs;
}

TEST(GraphFiles, EveryExampleSavedAndOpenedInEachFormatIsTheSameGraph) {
  const Folder folder;
  // The suffix goes into the file name and the format into SaveGraphFile; OpenGraphFile is given
  // the name alone and has to find the format itself.
  const struct {
    const char* suffix;
    GraphFormat format;
  } formats[] = {
      {"txt", GraphFormat::kText}, {"csv", GraphFormat::kCsv}, {"graphml", GraphFormat::kGraphml}};
  for (const Graph& graph : ExampleGraphs()) {
    for (const auto& [suffix, format] : formats) {
      const std::string path = folder.Path(std::string("graph.") + suffix);
      // SaveGraphFile returns its error message, and an empty string means the file was written.
      // Going on after a failure could open a file left by the previous graph, so this check is
      // fatal.
      ASSERT_EQ(SaveGraphFile(path, graph, format), "") << path;
      const ParsedGraph opened = OpenGraphFile(path);
      ASSERT_TRUE(opened.ok()) << suffix << ": " << opened.error;
      EXPECT_EQ(MatrixOf(opened.graph), MatrixOf(graph)) << suffix;
      // Degrees are a field of their own beside the edges, so they are compared separately from
      // the matrix.
      EXPECT_EQ(opened.graph.degree, graph.degree) << suffix;
      // The format is the name's: a GraphML file named .txt still opens, by its first character.
      const std::string renamed = folder.Path(std::string("graph.") + suffix + ".txt");
      // Renaming keeps the bytes and changes the last suffix to .txt, as in graph.graphml.txt. A
      // file left there by the previous graph is replaced.
      fs::rename(path, renamed);
      // CSV is left out of this check: for it both sides are "" and the renamed file is not
      // opened. The text and GraphML files must give the same matrix under the new name.
      EXPECT_EQ(format == GraphFormat::kCsv ? "" : MatrixOf(OpenGraphFile(renamed).graph),
                format == GraphFormat::kCsv ? "" : MatrixOf(graph))
          << suffix;
    }
  }
}

TEST(GraphFiles, SpreadsheetAndGraphToolFilesOpen) {
  const Folder folder;
  // In the case with empty cells, "0;1;;" has four cells in a table of three rows; the blanks
  // count as 0 and the empty last column is dropped, giving 010/100/000. In the GraphML case
  // vertices are numbered in the order their nodes appear, even after edges: Москва is 1, b 2, c 3
  // and d 4, so edge d-c puts the 1 in row 4, column 3.
  const struct {
    const char* name;
    // The suffix takes part in the case: a.CSV checks that capitals don't matter, and "graph" has
    // no suffix and is read as text.
    const char* file;
    const char* bytes;
    const char* matrix;
  } cases[] = {
      {"CSV with commas", "a.csv", "0,1,1\n1,0,1\n1,1,0\n", "011/101/110"},
      {"CSV with semicolons and CRLF", "a.csv", "0;1\r\n1;0\r\n", "01/10"},
      {"CSV with header row and column", "a.csv", ";1;2;3\n1;0;1;0\n2;1;0;1\n3;0;1;0\n",
       "010/101/010"},
      {"CSV with worded corner, quotes", "a.CSV",
       "\"Вершина\",\"1\",\"2\"\n\"1\",\"0\",\"1\"\n\"2\",\"1\",\"0\"\n", "01/10"},
      {"CSV with header row only", "a.csv", "1,2,3\n0,0,1\n0,0,0\n1,0,0\n", "001/000/100"},
      {"CSV with header column only", "a.csv", "1,0,1\n2,1,0\n", "01/10"},
      {"CSV with empty cells and trailing separators", "a.csv", "0;1;;\n1;;;\n;;;\n",
       "010/100/000"},
      {"CSV after byte order mark", "a.csv",
       "\xEF\xBB\xBF"
       "0,1\n1,0",
       "01/10"},
      {"text edge list", "a.txt", "1-2, 2-3\n3-1\n", "011/101/110"},
      {"text without suffix", "graph", "0 1\n1 0\n", "01/10"},
      {"GraphML with string ids, keys and data", "a.graphml",
       R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="d0" for="node" attr.name="label" attr.type="string"/>
  <key id="d1" for="edge" attr.name="weight" attr.type="double"><default>1.0</default></key>
  <graph id="G" edgedefault="undirected">
    <desc>Треугольник с хвостом</desc>
    <node id="Москва"><data key="d0">М</data></node>
    <node id="b"/>
    <node id="c"><data key="d0">C</data></node>
    <edge source="b" target="Москва"><data key="d1">2.5</data></edge>
    <edge id="e2" source="c" target="b" directed="false"/>
    <edge source="Москва" target="c"/>
    <node id="d"/>
    <edge source="d" target="c"/>
  </graph>
</graphml>
)",
       "0110/1010/1101/0010"},
      {"GraphML named .xml, without declaration", "a.xml",
       "<graphml><graph edgedefault=\"undirected\"><node id=\"n0\"/><node id=\"n1\"/>"
       "<edge source=\"n0\" target=\"n1\"/></graph></graphml>",
       "01/10"},
  };
  for (const auto& c : cases) {
    // The file is written anew for each case, so cases with the same name don't see one another's
    // bytes.
    const ParsedGraph opened = OpenGraphFile(folder.Write(c.file, c.bytes));
    ASSERT_TRUE(opened.ok()) << c.name << ": " << opened.error;
    EXPECT_EQ(MatrixOf(opened.graph), c.matrix) << c.name;
  }
}

// A triangle a-b-c with «Я» in a node's id, declared as `encoding` (none when empty).
std::string Triangle(const std::string& encoding, const std::string& ya) {
  // `ya` is pasted in as raw bytes, already in the encoding declared, and appears three times: in
  // the node's id and in both edges that end there. The ids match only if all three are decoded
  // alike. The edges a-b, b-c and c-a give 011/101/110.
  return "<?xml version=\"1.0\"" +
         (encoding.empty() ? std::string() : " encoding=\"" + encoding + "\"") +
         "?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
         "<graph edgedefault=\"undirected\"><node id=\"a" +
         ya +
         "\"/><node id=\"b\"/><node id=\"c\"/>\n"
         "<edge source=\"a" +
         ya + "\" target=\"b\"/><edge source=\"b\" target=\"c\"/><edge source=\"c\" target=\"a" +
         ya + "\"/>\n</graph></graphml>\n";
}

// The ASCII text `text` with each character in two bytes, high byte first or last.
std::string Utf16(const std::string& text, bool bigEndian) {
  // The byte order mark tells the two orders apart: FE FF for high byte first, FF FE for low byte
  // first.
  std::string wide = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // Braces make a string of exactly these two characters, zero included: 'z' becomes 00 7A or 7A
  // 00. A letter outside ASCII would be split into its UTF-8 bytes and widened to wrong
  // characters, which is why the UTF-16 cases below use "z" for `ya`.
  for (const char c : text) wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return wide;
}

TEST(GraphFiles, GraphmlIsReadInTheEncodingItNames) {
  const Folder folder;
  const struct {
    const char* name;
    // A std::string, because the UTF-16 texts hold a zero byte in every character and a C string
    // would end at the first one. The ISO-8859-1 case uses byte E9, as that encoding has no
    // Cyrillic letters.
    std::string bytes;
  } cases[] = {
      {"UTF-8 undeclared", Triangle("", "\xD0\xAF")},
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + Triangle("UTF-8", "\xD0\xAF")},
      {"ISO-8859-1", Triangle("ISO-8859-1", "\xE9")},
      {"Windows-1251", Triangle("windows-1251", "\xDF")},
      {"UTF-16 little-endian", Utf16(Triangle("UTF-16", "z"), false)},
      {"UTF-16 big-endian", Utf16(Triangle("UTF-16", "z"), true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* file : {"a.graphml", "a.txt"}) {  // named anything, it is still XML
      const ParsedGraph opened = OpenGraphFile(folder.Write(file, c.bytes));
      ASSERT_TRUE(opened.ok()) << file << ": " << opened.error;
      // One matrix serves for every case, since the encoding changes a vertex's id and not the
      // graph.
      EXPECT_EQ(MatrixOf(opened.graph), "011/101/110") << file;
    }
  }
}

// Directed is said as XML Schema says booleans; another tool's elements are not GraphML's.
TEST(GraphFiles, GraphmlReadsDirectedAsABooleanAndOnlyItsOwnElements) {
  const Folder folder;
  const std::string head =
      "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
      "xmlns:y=\"http://www.yworks.com/xml/graphml\">\n"
      "<graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/>\n";
  const std::string tail = "\n</graph></graphml>";
  const struct {
    const char* name;
    // In the last case the elements with the y prefix must be passed over with all they contain:
    // reading y:node or the inner node d would add a vertex, and y:edge from a to a would be a
    // loop. What remains is the edge a-b, so 01/10.
    std::string edges;
    const char* matrix;  // "" when refused
    // Part of the expected message, looked for when the file is refused; the accepted cases leave
    // it empty and it isn't used.
    const char* says;
  } cases[] = {
      {"directed=\"false\"", "<edge source=\"a\" target=\"b\" directed=\"false\"/>", "01/10", ""},
      {"directed=\"0\", spaced", "<edge source=\"a\" target=\"b\" directed=\" 0 \"/>", "01/10", ""},
      {"directed=\"1\"", "<edge source=\"a\" target=\"b\" directed=\"1\"/>", "",
       "строка 3: ребро <edge> ориентированное (directed=\"1\")"},
      {"directed=\"true\"", "<edge source=\"a\" target=\"b\" directed=\"true\"/>", "",
       "строка 3: ребро <edge> ориентированное (directed=\"true\")"},
      {"directed=\"yes\"", "<edge source=\"a\" target=\"b\" directed=\"yes\"/>", "",
       "строка 3: directed=«yes» у ребра <edge>: бывает только \"true\", \"1\", \"false\" или "
       "\"0\""},
      {"directed empty", "<edge source=\"a\" target=\"b\" directed=\"\"/>", "", "directed=«»"},
      {"another namespace's nodes and edges",
       "<edge source=\"a\" target=\"b\"/>\n<y:node id=\"c\"/><y:edge source=\"a\" target=\"a\"/>"
       "<y:graph><node id=\"d\"/></y:graph>",
       "01/10", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedGraph opened = OpenGraphFile(folder.Write("a.graphml", head + c.edges + tail));
    // The first character of an empty string is the terminating zero, so this tests for a
    // non-empty matrix, meaning the file has to open.
    if (*c.matrix) {
      ASSERT_TRUE(opened.ok()) << opened.error;
      EXPECT_EQ(MatrixOf(opened.graph), c.matrix);
    } else {
      ASSERT_FALSE(opened.ok());
      EXPECT_NE(opened.error.find(c.says), std::string::npos) << opened.error;
    }
  }
  // The root's local name is graphml, yet its prefix is bound to another namespace, so the
  // document must be refused by namespace and not accepted by name.
  const ParsedGraph foreign = OpenGraphFile(folder.Write(
      "b.graphml",
      "<y:graphml xmlns:y=\"http://www.yworks.com/xml/graphml\"><graph/></y:graphml>"));
  EXPECT_NE(foreign.error.find("это не GraphML: документ начинается с <y:graphml>"),
            std::string::npos)
      << foreign.error;
}

TEST(GraphFiles, EveryBadFileGivesItsMessageWithTheLineAtFault) {
  const Folder folder;
  std::string eleven = "<graphml>\n<graph edgedefault=\"undirected\">\n";
  for (int v = 1; v <= 11; ++v) eleven += "<node id=\"v" + std::to_string(v) + "\"/>\n";
  eleven += "</graph>\n</graphml>\n";
  // Twice the 1 MiB a file may have. The 100 KiB case passes that limit and meets the next one, 64
  // KiB of text, so the two limits are told apart by their messages.
  const std::string big(2 << 20, '0');
  const struct {
    const char* name;
    const char* file;
    // A std::string, so that a NUL byte can stand inside. Such cases give the length by hand: "0
    // 1\n1 0\n" is 8 bytes and the rest 6, so 14; the count must be changed together with the
    // bytes.
    std::string bytes;
    int line;  // the line the message names, 0 for none
    const char* says;
  } cases[] = {
      {"binary", "a.txt", std::string("0 1\n1 0\n\x89PNG\0\x01", 14), 3, "не текстовый файл"},
      {"NUL byte", "a.graphml", std::string("<graphml>\n\0", 11), 2, "нулевой байт"},
      {"not UTF-8", "a.csv", "0;1\n1;0\n\xCF\xF0\xE8", 3, "UTF-8"},
      {"GraphML not in the UTF-8 it says", "a.graphml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<graphml>\n<graph id=\"\xCF\xF0\"/>", 3,
       "UTF-8"},
      {"2 MiB", "a.txt", big, 0, "больше 1 МиБ"},
      {"100 KiB of text", "a.txt", std::string(100 << 10, '0'), 0,
       "»: текст длиннее 64 КиБ (100 КиБ), а граф из 10 вершин занимает меньше 1 КиБ"},
      {"11 nodes", "a.graphml", eleven, 13, "одиннадцатая"},
      {"directed", "a.graphml",
       "<graphml>\n<graph edgedefault=\"directed\">\n<node id=\"a\"/><node id=\"b\"/>\n"
       "<edge source=\"a\" target=\"b\"/>\n</graph></graphml>",
       4, "ориентированное"},
      {"directed edge", "a.graphml",
       "<graphml><graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/>\n"
       "<edge source=\"a\" target=\"b\" directed=\"true\"/></graph></graphml>",
       2, "ориентированное"},
      {"no edgedefault", "a.graphml", "<graphml>\n<graph>\n</graph></graphml>", 2, "edgedefault"},
      {"loop", "a.graphml",
       "<graphml><graph edgedefault=\"undirected\"><node id=\"a\"/>\n\n"
       "<edge source=\"a\" target=\"a\"/></graph></graphml>",
       3, "петля"},
      {"parallel edges", "a.graphml",
       "<graphml><graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/>\n"
       "<edge source=\"a\" target=\"b\"/>\n<edge source=\"b\" target=\"a\"/></graph></graphml>",
       3, "второе ребро"},
      {"hyperedge", "a.graphml",
       "<graphml><graph edgedefault=\"undirected\"><node id=\"a\"/>\n"
       "<hyperedge><endpoint node=\"a\"/></hyperedge></graph></graphml>",
       2, "гиперребро"},
      {"edge to no node", "a.graphml",
       "<graphml><graph edgedefault=\"undirected\"><node id=\"a\"/>\n"
       "<edge source=\"a\" target=\"z\"/></graph></graphml>",
       2, "«z», которой нет"},
      {"broken XML", "a.graphml",
       "<graphml>\n<graph edgedefault=\"undirected\">\n<node id=\"a\">\n</graph></graphml>", 4,
       "не является правильным XML"},
      {"cut XML", "a.graphml", "<graphml>\n<graph edgedefault=\"undirected\">\n<node id=\"a\"/>", 3,
       "обрывается"},
      {"other XML", "a.graphml", "<html>\n</html>", 1, "не GraphML"},
      {"GraphML without nodes", "a.graphml",
       "<graphml><graph edgedefault=\"undirected\"></graph></graphml>", 1, "ни одной вершины"},
      {"CSV with a 2", "a.csv", "0,1,0\n1,0,2\n0,2,0\n", 2, "только 0 и 1"},
      {"CSV not symmetric", "a.csv", ";1;2\n1;0;1\n2;0;0\n", 3, "не симметрична"},
      {"empty CSV", "a.csv", "\n\n", 0, "пуст"},
      {"text with words", "a.txt", "0 1\nграф\n", 2, "не матрица"},
  };
  for (const auto& c : cases) {
    const ParsedGraph opened = OpenGraphFile(folder.Write(c.file, c.bytes));
    ASSERT_FALSE(opened.ok()) << c.name;
    // The message quotes the file's name without its folder, so it is the same wherever the
    // temporary folder lies.
    EXPECT_TRUE(opened.error.starts_with("Граф не открыт из «" + std::string(c.file) + "»: "))
        << c.name << ": " << opened.error;
    EXPECT_NE(opened.error.find(c.says), std::string::npos) << c.name << ": " << opened.error;
    EXPECT_EQ(opened.line, c.line) << c.name << ": " << opened.error;
    if (c.line > 0) {
      // The number in the words must agree with the `line` field. The colon is part of the search,
      // so that "строка 1" isn't found in "строка 13:".
      EXPECT_NE(opened.error.find("строка " + std::to_string(c.line) + ":"), std::string::npos)
          << c.name << ": " << opened.error;
    }
  }
}

// An empty file is told of as a file, in every format: nothing to paste, no capital after the
// colon.
TEST(GraphFiles, AnEmptyFileSaysSoInAFilesWords) {
  const Folder folder;
  const struct {
    const char* name;
    const char* file;
    const char* bytes;
  } cases[] = {
      {"nothing", "g.txt", ""},
      {"blank lines and a byte order mark", "g.txt", "\xEF\xBB\xBF\n \n\t\n"},
      {"separators only", "g.txt", " ,;\n;"},
      {"CSV of empty lines", "g.csv", "\n\n"},
      {"empty GraphML", "g.graphml", " \n"},
  };
  // The whole message is compared, since one wording has to serve for text, CSV and GraphML.
  // ParseGraph on its own answers an empty text with an invitation to paste, which would make no
  // sense for a file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedGraph opened = OpenGraphFile(folder.Write(c.file, c.bytes));
    EXPECT_EQ(opened.error, "Граф не открыт из «" + std::string(c.file) +
                                "»: файл пуст — в нём нет ни матрицы смежности, ни списка рёбер");
    // With nothing in the file there is no line to point at, and blank lines don't count as one.
    EXPECT_EQ(opened.line, 0);
  }
}

TEST(GraphFiles, WhatIsNoFileToReadSaysWhy) {
  const Folder folder;
  // Relies on the folder having been emptied when it was made.
  EXPECT_EQ(OpenGraphFile(folder.Path("нет.txt")).error,
            "Граф не открыт из «нет.txt»: такого файла нет");
  // An empty name yields the path of the folder itself, which exists but can't be read as a graph.
  EXPECT_NE(OpenGraphFile(folder.Path("")).error.find("это папка"), std::string::npos);
  // A device that exists and is neither a file nor a folder; the path supposes a Unix-like system.
  EXPECT_NE(OpenGraphFile("/dev/null").error.find("не обычный файл"), std::string::npos);
}

TEST(GraphFiles, SavingWhereNothingCanBeWrittenSaysWhyAndLeavesNoFile) {
  const Folder folder;
  // The folder in this path doesn't exist, so writing has to fail, and saving is not expected to
  // create it.
  const std::string message =
      SaveGraphFile(folder.Path("нет/g.graphml"), GraphOf("01/10"), GraphFormat::kGraphml);
  // The beginning alone is checked; the reason that follows it is left open.
  EXPECT_TRUE(message.starts_with("Граф не сохранён в «g.graphml»: ")) << message;
  // If the folder is still missing, no partly written file can have been left in it either.
  EXPECT_FALSE(fs::exists(folder.Path("нет")));
}

}  // namespace
}  // namespace eulerpath::testing
