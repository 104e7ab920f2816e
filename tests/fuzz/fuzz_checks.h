// What every fuzz target checks of a reader's answer: a graph as the program makes graphs, or an
// error that names a line of the input. A failed check aborts, which libFuzzer reports with the
// input that made it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "eulerpath/core/graph.h"
#include "eulerpath/core/graph_text.h"

namespace fuzz {

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// The lines `text` has, as the readers count them ("\n", "\r\n" or "\r").
inline int LineCount(std::string_view text) {
  int lines = 1;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')))
      ++lines;
  }
  return lines;
}

// A graph of 1..10 vertices, its edges inside it, u < v, sorted, each once, degrees counted.
inline void RequireWellFormed(const eulerpath::Graph& graph) {
  Require(graph.n >= 1 && graph.n <= eulerpath::kMaxGraphVertices, "a count of 1 to 10");
  Require(graph == eulerpath::GraphOfEdges(graph.n, graph.edges), "edges and degrees as made");
}

// An answer: a well-formed graph, or a message, with "Строка N: " for a line N of `text`.
inline void RequireAnswer(const eulerpath::ParsedGraph& parsed, std::string_view text) {
  if (parsed.ok()) {
    Require(parsed.line == 0, "no line named for a graph");
    RequireWellFormed(parsed.graph);
    return;
  }
  Require(parsed.line >= 0 && parsed.line <= LineCount(text), "the line named is in the text");
  if (parsed.line > 0)
    Require(parsed.error.starts_with("Строка " + std::to_string(parsed.line) + ": "),
            "the message starts with its line");
}

}  // namespace fuzz
