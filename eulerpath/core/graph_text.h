// A graph written as text, both ways: reading one the user typed or pasted (an adjacency matrix or
// an edge list), and writing the graph as an edge list or as a matrix that reads back the same.
// No toolkit: the window shows the error message or enters the graph it gets from here.
//
// Data flows text -> ParseGraph -> Graph (or an error naming the line) and Graph -> EdgeListText,
// MatrixText -> text.
#pragma once

#include <optional>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "eulerpath/core/graph.h"

namespace eulerpath {

// The most vertices a graph may have, as many as the input window's list offers.
inline constexpr int kMaxGraphVertices = 10;

// The longest text read as a graph or an answer. A graph of 10 vertices takes a few hundred bytes
// in any form the readers take, and an answer of its 45 edges as many: a longer text (a paste of a
// whole document, say) is refused before a byte of it is read.
inline constexpr std::size_t kLongestGraphText = 64 * 1024;

// What ParseGraph read: the graph, or why there is none.
struct ParsedGraph {
  bool ok() const { return error.empty(); }

  Graph graph;  // when ok(); n >= 1
  // Empty when ok(); otherwise the whole Russian message for the error box, without a final full
  // stop: "Строка 3: матрица не симметрична: …", or for a text with nothing in it
  // "Текст пуст: вставьте матрицу смежности или список рёбер".
  std::string error;
  int line = 0;        // the line the error names, counted from 1 with blank lines; 0 when none is
  bool empty = false;  // the error is that the text holds nothing but blanks and separators
};

// Reads a graph from `text` (UTF-8), one of:
//  - an adjacency matrix: one row a line, the cells 0 or 1 separated by spaces, tabs, commas or
//    semicolons ("0 1 1", "0,1,1", "0\t1\t1"), or written together ("011") when every row is;
//    square, symmetric, zeros on the diagonal, at most 10 rows;
//  - an edge list: edges "a-b" separated by spaces, commas, semicolons or line breaks
//    ("1-2, 2-3 3-4"; spaces around the dash and the dashes "–", "—", "−" are fine), or one pair
//    "a b" a line. A number on its own names a vertex without edges ("1-2, 2-3, 4"). The vertex
//    count is the highest vertex named; vertices are 1 to 10, an edge joins two different ones.
//    An edge named twice ("1-2, 2-1") is the same edge and is taken once: a matrix holds it only
//    once anyway, and refusing a harmless repetition would only get in the way of a paste.
// A text that has a dash anywhere is an edge list; one of single 0/1 cells (or of lines that are
// each one run of digits) is a matrix; otherwise a first line of exactly two numbers makes an edge
// list and anything else a matrix. Blank lines, spaces around lines and a byte order mark are
// ignored. Errors never throw: they come back in ParsedGraph, the first one in line order; the
// reading stops at the line that settles it (the eleventh row of a matrix at the latest). A text
// longer than kLongestGraphText is refused whole, with line 0: "Текст длиннее 64 КиБ …".
ParsedGraph ParseGraph(std::string_view text);

// Reads `text` as an adjacency matrix only, as ParseGraph reads one, whatever its numbers are: a
// cell other than 0 or 1 is an error of its line, never an edge list.
ParsedGraph ParseMatrix(std::string_view text);

// What a paste into the count box puts into its text: the one word `text` holds (a number or
// not), without the spaces and line breaks around it. Empty where the text holds no word or
// several ("0 1\n1 0"): that is offered as a graph.
std::optional<std::string> CountWord(std::string_view text);

// The graph as an edge list ParseGraph reads back to the same graph: "1-2, 1-3, 2-3", by the first
// vertex then the second, followed by each vertex without edges on its own ("1-2, 3"). Empty for a
// graph without edges, which has no edge list: its matrix says it.
std::string EdgeListText(const Graph& graph);

// The graph's adjacency matrix as spreadsheets copy it: cells joined by tabs, every row ending
// with "\n" ("0\t1\n1\t0\n"). ParseGraph reads it back to the same graph.
std::string MatrixText(const Graph& graph);

}  // namespace eulerpath
