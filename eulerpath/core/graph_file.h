// A graph kept in a file: which format a name says, reading a file whole with the limits a graph
// file has, telling text from anything else, and the matrix as spreadsheets keep it in CSV. No
// toolkit: GraphML, which needs an XML reader, is read and written in eulerpath/files.
//
// Data flows path -> ReadGraphFile -> bytes -> TextFault -> ParseGraph or ParseCsv -> Graph, and
// Graph -> MatrixText or CsvText -> bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "eulerpath/core/graph_text.h"

namespace eulerpath {

enum class GraphFormat { kText, kCsv, kGraphml };

// The largest graph file read: a graph of 10 vertices takes a few hundred bytes in any format, so
// anything larger is not a graph file, and is refused before it is read.
inline constexpr std::size_t kLargestGraphFile = 1 << 20;

// The format the name's suffix says, in any case: ".csv" CSV, ".graphml" and ".xml" GraphML;
// anything else is text, except that `bytes` starting with "<" (after a byte order mark and
// spaces, or in UTF-16) are GraphML whatever the name.
GraphFormat FormatOf(std::string_view name, std::string_view bytes);

// The file's bytes, or the Russian reason it cannot be read, without a final full stop: "такого
// файла нет", "файл больше 1 МиБ …". Only a regular file is read (a pipe or a device never makes
// the program wait), never more than kLargestGraphFile bytes.
struct FileBytes {
  bool ok() const { return error.empty(); }
  std::string bytes;
  std::string error;
};
FileBytes ReadGraphFile(const std::string& path);

// Empty (ok()) when `bytes` are text in UTF-8; otherwise the fault, with the line it is on: a NUL
// byte, or bytes that are no UTF-8.
ParsedGraph TextFault(std::string_view bytes);

// Reads an adjacency matrix as a spreadsheet writes it: a row a line, cells separated by commas,
// or by semicolons where the text has any; cells may be quoted and spaced, an empty cell is 0. A
// first row of the vertex numbers 1..n (after an empty or worded corner cell) is a header and is
// skipped, and so is a first column of the row numbers 1..n. The errors are ParseGraph's, their
// lines the file's.
ParsedGraph ParseCsv(std::string_view text);

// The graph's matrix as CSV: cells joined by commas, every row ending with "\n". ParseCsv reads it
// back to the same graph.
std::string CsvText(const Graph& graph);

// The graph as a file of `format` other than GraphML: MatrixText or CsvText.
std::string GraphText(const Graph& graph, GraphFormat format);

// Reads `bytes` of `format` other than GraphML: TextFault, then ParseGraph or ParseCsv.
ParsedGraph ParseGraphText(std::string_view bytes, GraphFormat format);

}  // namespace eulerpath
