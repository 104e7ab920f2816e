// The words of the strokes and of the postman's route.
#include "eulerpath/core/route_words.h"

#include "platform/core/wording.h"

namespace eulerpath::words {

std::string VerticesWord(int k) {
  static const char* const kWords[] = {"нет",   "одна", "две",    "три",    "четыре", "пять",
                                       "шесть", "семь", "восемь", "девять", "десять"};
  // The table's index is the count itself, 0 to 10. The test keeps every other value, negative
  // ones included, from reading outside it and gives digits instead.
  return k >= 0 && k <= 10 ? kWords[k] : std::to_string(k);
}

std::string EdgeList(const std::vector<std::pair<int, int>>& edges) {
  std::vector<std::string> items;
  for (const auto& [a, b] : edges) items.push_back(platform::EdgeText(a, b));
  return platform::Listed(items);
}

std::string PieceText(const std::vector<int>& vertices) {
  std::string text = "{";
  // The comma goes before each vertex but the first, so one vertex gives {4} and an empty list {}.
  for (std::size_t i = 0; i < vertices.size(); ++i)
    text += (i > 0 ? ", " : "") + std::to_string(vertices[i]);
  return text + "}";
}

}  // namespace eulerpath::words
