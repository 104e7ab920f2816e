// Number agreement by the last two digits; lists joined with commas and a final «и».
#include "eulerpath/core/route_words.h"

#include "eulerpath/core/walk_trace.h"

namespace eulerpath::words {

int Form(int k) {
  const int last = k % 10;
  const bool teen = k % 100 >= 11 && k % 100 <= 14;
  if (last == 1 && !teen) return 0;
  if (last >= 2 && last <= 4 && !teen) return 1;
  return 2;
}

std::string Count(int k, const char* one, const char* few, const char* many) {
  const char* forms[] = {one, few, many};
  return std::to_string(k) + " " + forms[Form(k)];
}

std::string VerticesWord(int k) {
  static const char* const kWords[] = {"нет",   "одна", "две",    "три",    "четыре", "пять",
                                       "шесть", "семь", "восемь", "девять", "десять"};
  return k >= 0 && k <= 10 ? kWords[k] : std::to_string(k);
}

namespace {

template <typename T, typename Text>
std::string Joined(const std::vector<T>& items, Text text) {
  std::string joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += i + 1 == items.size() ? " и " : ", ";
    joined += text(items[i]);
  }
  return joined;
}

}  // namespace

std::string List(const std::vector<int>& numbers) {
  return Joined(numbers, [](int v) { return std::to_string(v); });
}

std::string EdgeList(const std::vector<std::pair<int, int>>& edges) {
  return Joined(edges, [](const std::pair<int, int>& e) { return EdgeText(e.first, e.second); });
}

std::string PieceText(const std::vector<int>& vertices) {
  std::string text = "{";
  for (std::size_t i = 0; i < vertices.size(); ++i)
    text += (i > 0 ? ", " : "") + std::to_string(vertices[i]);
  return text + "}";
}

}  // namespace eulerpath::words
