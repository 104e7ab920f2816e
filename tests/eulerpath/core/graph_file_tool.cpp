// For the NetworkX checks: `graph_file_tool open FILE` prints the matrix of the graph the program
// opens from FILE ("011/101/110") or its error, with status 1; `graph_file_tool save MATRIX FILE`
// saves the graph of MATRIX in the format FILE's suffix names.
#include <algorithm>
#include <cstdio>
#include <string>

#include "eulerpath/files/graph_files.h"
#include "tests/support/euler_oracle.h"

int main(int argc, char** argv) {
  using namespace eulerpath;
  const std::string verb = argc > 1 ? argv[1] : "";
  if (verb == "open" && argc == 3) {
    const ParsedGraph opened = OpenGraphFile(argv[2]);
    if (!opened.ok()) {
      std::printf("%s\n", opened.error.c_str());
      return 1;
    }
    std::printf("%s\n", testing::MatrixOf(opened.graph).c_str());
    return 0;
  }
  if (verb == "save" && argc == 4) {
    std::string matrix = argv[2];
    std::replace(matrix.begin(), matrix.end(), '/', '\n');
    const ParsedGraph parsed = ParseGraph(matrix);
    if (!parsed.ok()) return 2;
    const std::string path = argv[3];
    const std::string message = SaveGraphFile(path, parsed.graph, FormatOf(path, ""));
    if (!message.empty()) std::printf("%s\n", message.c_str());
    return message.empty() ? 0 : 1;
  }
  std::fprintf(stderr, "usage: graph_file_tool open FILE | save MATRIX FILE\n");
  return 2;
}
