// Opening a graph from a file and saving one to a file, in the three formats: text (.txt), CSV
// (.csv) and GraphML (.graphml). Qt Core only, for GraphML's XML; the window shows the message or
// enters the graph it gets from here.
//
// Data flows path -> ReadGraphFile -> FormatOf -> ParseGraphText or ParseGraphml -> Graph, and
// Graph -> GraphFileBytes -> platform::WriteFileReplacing.
#pragma once

#include <string>

#include "eulerpath/core/graph_file.h"

namespace eulerpath {

// The graph in the file at `path`, by the format its name or its first character says (FormatOf).
// On failure the error is the whole Russian message for the error box, without a final full
// stop: "Граф не открыт из «g.csv»: строка 3: …"; line is the line at fault, 0 for none.
ParsedGraph OpenGraphFile(const std::string& path);

// The bytes of `graph` as a file of `format`.
std::string GraphFileBytes(const Graph& graph, GraphFormat format);

// Writes `graph` as a file of `format` at `path`, whole or not at all. Returns "" or the Russian
// message for the error box: "Граф не сохранён в «g.csv»: нет места на диске".
std::string SaveGraphFile(const std::string& path, const Graph& graph, GraphFormat format);

}  // namespace eulerpath
