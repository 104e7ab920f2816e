// The variant code: the choices as one number in base 31, the graph as another, a check character.
#include "eulerpath/core/variant_code.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "eulerpath/core/graph_text.h"

namespace eulerpath {

namespace {

constexpr int kBase = 31;
constexpr int kChoiceDigits = 7;
constexpr int kGraphDigits = 10;
constexpr std::uint64_t kVersions = 8;  // versions 1..7 fit; 0 is never written
constexpr char kMistyped[] = "Код варианта набран с ошибкой";

// The vertex ranges fewest..most within 3..10, in order: (3, 3), (3, 4), ..., (10, 10).
int RangeIndex(int fewest, int most) {
  int index = 0;
  for (int f = kFewestTaskVertices; f <= 10; ++f) {
    for (int m = f; m <= 10; ++m, ++index) {
      if (f == fewest && m == most) return index;
    }
  }
  return 0;
}
constexpr int kRanges = 36;

std::uint64_t ChoiceNumber(const WorksheetChoices& c) {
  const int kinds = (c.circuit ? 1 : 0) + (c.path ? 2 : 0) + (c.neither ? 4 : 0);
  std::uint64_t number = c.seed - 1;
  number = number * kRanges + static_cast<std::uint64_t>(RangeIndex(c.fewest, c.most));
  number = number * 7 + static_cast<std::uint64_t>(kinds - 1);
  number = number * kMostTasks + static_cast<std::uint64_t>(c.tasks - 1);
  return number * kVersions + static_cast<std::uint64_t>(c.version);
}

// The graph on up to 10 vertices: its count, then one bit for each pair 1-2, 1-3, ..., 9-10.
std::uint64_t GraphNumber(const Graph& graph) {
  std::uint64_t bits = 0;
  int pair = 0;
  for (int u = 1; u <= kMaxGraphVertices; ++u) {
    for (int v = u + 1; v <= kMaxGraphVertices; ++v, ++pair) {
      if (std::binary_search(graph.edges.begin(), graph.edges.end(), std::pair{u, v}))
        bits |= std::uint64_t{1} << pair;
    }
  }
  return bits * kMaxGraphVertices + static_cast<std::uint64_t>(graph.n - 1);
}

Graph GraphOfNumber(std::uint64_t number) {
  const int n = static_cast<int>(number % kMaxGraphVertices) + 1;
  std::uint64_t bits = number / kMaxGraphVertices;
  std::vector<std::pair<int, int>> edges;
  for (int u = 1; u <= kMaxGraphVertices; ++u) {
    for (int v = u + 1; v <= kMaxGraphVertices; ++v, bits >>= 1) {
      if (bits & 1) edges.push_back({u, v});
    }
  }
  Graph graph = GraphOfEdges(n, edges);
  // A pair beyond the count, or beyond the 45 pairs, is no graph this program wrote.
  if (graph.edges.size() != edges.size() || bits != 0) graph.n = 0;
  return graph;
}

// 31 to the power `count`: the numbers `count` digits write.
std::uint64_t Span(int count) {
  std::uint64_t span = 1;
  for (int i = 0; i < count; ++i) span *= kBase;
  return span;
}

// a * b modulo m, for m below 2^62.
std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
  std::uint64_t product = 0;
  for (a %= m; b > 0; b >>= 1, a = a * 2 % m) {
    if (b & 1) product = (product + a) % m;
  }
  return product;
}

// a to the power -1 modulo m, for a prime to m.
std::uint64_t Inverse(std::uint64_t a, std::uint64_t m) {
  std::int64_t r0 = static_cast<std::int64_t>(m), r1 = static_cast<std::int64_t>(a % m);
  std::int64_t t0 = 0, t1 = 1;
  while (r1 != 0) {
    const std::int64_t q = r0 / r1;
    std::tie(r0, r1) = std::pair{r1, r0 - q * r1};
    std::tie(t0, t1) = std::pair{t1, t0 - q * t1};
  }
  return static_cast<std::uint64_t>(t0 < 0 ? t0 + static_cast<std::int64_t>(m) : t0);
}

// Numbers are mixed by a multiplier prime to 31 before they are written, so that neighbouring
// variants get codes that differ from the first character on, not only in the last ones.
std::uint64_t Mixer(int count) { return count == kChoiceDigits ? 9876543211u : 456789012345677u; }

void AppendDigits(std::vector<int>& digits, std::uint64_t number, int count) {
  number = MulMod(number, Mixer(count), Span(count));
  std::vector<int> own(count);
  for (int i = count - 1; i >= 0; --i, number /= kBase) own[i] = static_cast<int>(number % kBase);
  digits.insert(digits.end(), own.begin(), own.end());
}

// The number written in digits[from, from + count), unmixed.
std::uint64_t NumberOf(const std::vector<int>& digits, int from, int count) {
  std::uint64_t number = 0;
  for (int i = from; i < from + count; ++i) number = number * kBase + digits[i];
  return MulMod(number, Inverse(Mixer(count), Span(count)), Span(count));
}

// The check digit that makes the weighted sum of `digits` and it a multiple of 31.
int CheckDigit(const std::vector<int>& digits) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i)
    sum = (sum + static_cast<int>(i + 1) * digits[i]) % kBase;
  const int place = static_cast<int>(digits.size()) + 1;
  for (int d = 0; d < kBase; ++d) {
    if ((sum + place * d) % kBase == 0) return d;
  }
  return 0;
}

int DigitOf(char c) {
  const char* at = std::find(kCodeAlphabet, kCodeAlphabet + kBase, c);
  return at == kCodeAlphabet + kBase ? -1 : static_cast<int>(at - kCodeAlphabet);
}

// The Cyrillic letters a Russian keyboard types in place of Latin ones that look the same.
struct LookAlike {
  const char* cyrillic;
  char latin;
};
constexpr LookAlike kLookAlikes[] = {
    {"А", 'A'}, {"а", 'A'}, {"В", 'B'}, {"в", 'B'}, {"Е", 'E'}, {"е", 'E'}, {"К", 'K'}, {"к", 'K'},
    {"М", 'M'}, {"м", 'M'}, {"Н", 'H'}, {"н", 'H'}, {"Р", 'P'}, {"р", 'P'}, {"С", 'C'}, {"с", 'C'},
    {"Т", 'T'}, {"т", 'T'}, {"Х", 'X'}, {"х", 'X'}, {"У", 'Y'}, {"у", 'Y'}, {"З", '3'}, {"з", '3'}};

CodeReading Refused(const std::string& why) {
  CodeReading reading;
  reading.error = why;
  return reading;
}

}  // namespace

std::string VariantCode(const WorksheetChoices& asked, const Graph& first) {
  const WorksheetChoices choices = Sanitized(asked);
  std::vector<int> digits;
  AppendDigits(digits, ChoiceNumber(choices), kChoiceDigits);
  if (choices.inputFirst && first.n >= 1) AppendDigits(digits, GraphNumber(first), kGraphDigits);
  digits.push_back(CheckDigit(digits));
  std::string code;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && i % 4 == 0) code += '-';
    code += kCodeAlphabet[digits[i]];
  }
  return code;
}

CodeReading ReadVariantCode(std::string_view text) {
  std::vector<int> digits;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '-' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x80) {
      const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      const int digit = DigitOf(upper);
      if (digit < 0) return Refused(std::string(kMistyped) + ": знака «" + upper + "» в кодах нет");
      digits.push_back(digit);
      ++i;
      continue;
    }
    // A character of several bytes: a look-alike, a long dash, or nothing a code holds.
    std::size_t length = 1;
    while (i + length < text.size() &&
           (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
      ++length;
    const std::string_view character = text.substr(i, length);
    i += length;
    if (character == "–" || character == "—" || character == "\u00A0") continue;
    const auto* alike = std::find_if(std::begin(kLookAlikes), std::end(kLookAlikes),
                                     [&](const LookAlike& l) { return character == l.cyrillic; });
    if (alike == std::end(kLookAlikes))
      return Refused(std::string(kMistyped) + ": знака «" + std::string(character) +
                     "» в кодах нет");
    digits.push_back(DigitOf(alike->latin));
  }
  if (digits.empty()) return Refused("Введите код варианта: он напечатан на листе заданий");
  const int length = static_cast<int>(digits.size());
  if (length != kShortCode && length != kLongCode)
    return Refused(std::string(kMistyped) + ": в коде 8 знаков (или 18), а набрано " +
                   std::to_string(length));
  const std::vector<int> body(digits.begin(), digits.end() - 1);
  if (CheckDigit(body) != digits.back())
    return Refused(std::string(kMistyped) + ": сверьте его знак за знаком с листом заданий");

  std::uint64_t number = NumberOf(digits, 0, kChoiceDigits);
  WorksheetChoices choices;
  choices.version = static_cast<int>(number % kVersions);
  number /= kVersions;
  choices.tasks = static_cast<int>(number % kMostTasks) + 1;
  number /= kMostTasks;
  const int kinds = static_cast<int>(number % 7) + 1;
  number /= 7;
  const int range = static_cast<int>(number % kRanges);
  number /= kRanges;
  if (number >= kMostVariantNumber || choices.version == 0)
    return Refused(std::string(kMistyped) + ": сверьте его знак за знаком с листом заданий");
  if (choices.version > kWorksheetVersion)
    return Refused(
        "Этот код варианта сделан более новой версией программы: проверьте задание в ней");
  choices.seed = static_cast<std::uint32_t>(number) + 1;
  choices.circuit = (kinds & 1) != 0;
  choices.path = (kinds & 2) != 0;
  choices.neither = (kinds & 4) != 0;
  for (int f = kFewestTaskVertices, index = 0; f <= 10; ++f) {
    for (int m = f; m <= 10; ++m, ++index) {
      if (index == range) {
        choices.fewest = f;
        choices.most = m;
      }
    }
  }
  CodeReading reading;
  if (length == kLongCode) {
    reading.first = GraphOfNumber(NumberOf(digits, kChoiceDigits, kGraphDigits));
    if (reading.first.n == 0)
      return Refused(std::string(kMistyped) + ": сверьте его знак за знаком с листом заданий");
    choices.inputFirst = true;
  }
  reading.ok = true;
  reading.choices = choices;
  return reading;
}

}  // namespace eulerpath
