// The text and CSV readers on any bytes: pasted text (ParseGraph, ParseMatrix), a text or CSV
// file's bytes (ParseGraphText); every graph read writes out as a matrix, an edge list and CSV that
// read back to the same graph.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "eulerpath/core/graph_file.h"
#include "eulerpath/core/graph_text.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace eulerpath;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const ParsedGraph& parsed :
       {ParseGraph(text), ParseMatrix(text), ParseGraphText(text, GraphFormat::kText),
        ParseGraphText(text, GraphFormat::kCsv)}) {
    fuzz::RequireAnswer(parsed, text);
    if (!parsed.ok()) continue;
    const Graph& graph = parsed.graph;
    fuzz::Require(ParseGraph(MatrixText(graph)).graph == graph, "the matrix reads back");
    fuzz::Require(ParseCsv(CsvText(graph)).graph == graph, "the CSV reads back");
    if (!graph.edges.empty())
      fuzz::Require(ParseGraph(EdgeListText(graph)).graph == graph, "the edge list reads back");
  }
  fuzz::Require(text.size() <= kLongestGraphText || !ParseGraph(text).ok(),
                "a text over the limit is refused");
  return 0;
}
