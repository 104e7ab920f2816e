// The GraphML reader on any bytes, in any encoding the XML reader takes: a graph read writes out
// as GraphML that reads back to the same graph.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "eulerpath/files/graphml.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace eulerpath;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ParsedGraph parsed = ParseGraphml(bytes);
  if (!parsed.ok()) {
    fuzz::Require(!parsed.error.empty(), "a message for what is refused");
    fuzz::Require(parsed.line >= 0, "no line before the first");
    return 0;
  }
  fuzz::RequireWellFormed(parsed.graph);
  const ParsedGraph again = ParseGraphml(GraphmlText(parsed.graph));
  fuzz::Require(again.ok() && again.graph == parsed.graph, "the GraphML written reads back");
  return 0;
}
