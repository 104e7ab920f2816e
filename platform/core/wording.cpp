// The number agreement, the lists, the edges and the walks of the Russian sentences.
#include "platform/core/wording.h"

#include "platform/core/app_text.h"
#include "platform/core/conversions.h"

namespace platform {

std::string_view Agreeing(long long k, const Noun& noun) {
  const long long lastTwo = (k < 0 ? -k : k) % 100;
  const long long last = lastTwo % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return noun.many;
  if (last == 1) return noun.one;
  if (last >= 2 && last <= 4) return noun.few;
  return noun.many;
}

std::string Counted(long long k, const Noun& noun) {
  return std::to_string(k) + " " + std::string(Agreeing(k, noun));
}

std::string Listed(const std::vector<std::string>& items, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? last : kComma;
    text += items[i];
  }
  return text;
}

std::string Listed(const std::vector<int>& numbers, std::string_view last) {
  std::vector<std::string> items;
  items.reserve(numbers.size());
  for (const int number : numbers) items.push_back(std::to_string(number));
  return Listed(items, last);
}

std::string Quote(std::string_view raw) {
  // Its control characters shown as visible signs: a NUL would end what a screen reader reads.
  const std::string shown = VisibleControls(raw);
  const std::string_view text = shown;
  if (text.size() <= 30) return "«" + std::string(text) + "»";
  std::size_t cut = 30;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "«" + std::string(text.substr(0, cut)) + "…»";
}

// The answer list's lines are written with IntToStr, so the edge is too.
std::string EdgeText(int from, int to) { return IntToStr(from) + "-" + IntToStr(to); }

std::string EdgesText(const std::vector<std::pair<int, int>>& edges) {
  std::vector<std::string> items;
  items.reserve(edges.size());
  for (const auto& [u, v] : edges) items.push_back(EdgeText(u, v));
  return Listed(items, kComma);
}

std::string ArrowsText(const std::vector<int>& walk) {
  std::string text;
  for (std::size_t i = 0; i < walk.size(); ++i) {
    if (i > 0) text += " → ";
    text += std::to_string(walk[i]);
  }
  return text;
}

}  // namespace platform
