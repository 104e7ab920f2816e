// A graph in GraphML, the XML format graph editors exchange, read and written with Qt's XML stream
// classes (Qt Core only).
//
// Written: one undirected <graph> with nodes "1".."n" and an <edge> for each edge. Read: the first
// <graph> of the file, undirected by its edgedefault or by each edge's own "directed"; its nodes,
// whatever their ids, numbered 1.. in the order the file declares them; keys, data, descriptions
// and ports are skipped. What the program cannot hold (a directed edge, a hyperedge, a nested
// graph, an edge twice, a loop, more than 10 nodes) and XML that is not well formed are errors that
// name the element and its line.
#pragma once

#include <string>
#include <string_view>

#include "eulerpath/core/graph_text.h"

namespace eulerpath {

// The GraphML document of `graph`, in UTF-8.
std::string GraphmlText(const Graph& graph);

// Reads the graph of the GraphML document `bytes`; errors as ParseGraph gives them, "Строка 7: …".
ParsedGraph ParseGraphml(std::string_view bytes);

}  // namespace eulerpath
