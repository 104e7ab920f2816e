// A graph in GraphML, the XML format graph editors exchange, read and written with Qt's XML stream
// classes (Qt Core only).
//
// Written: one undirected <graph> with nodes "1".."n" and an <edge> for each edge, in UTF-8. Read:
// in the encoding its declaration or byte order mark names (UTF-8 without either; UTF-16,
// ISO-8859-1, Windows-1251 and the others the XML reader knows), the first <graph> of the file,
// undirected by its edgedefault or by each edge's own "directed" (an XML Schema boolean: "true",
// "1", "false", "0"); its nodes, whatever their ids, numbered 1.. in the order the file declares
// them. Only GraphML's elements count, of its namespace or of none: keys, data, descriptions,
// ports and every element of another namespace (a tool's own <y:node>) are skipped. What the program cannot hold (a directed edge, a hyperedge, a nested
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
