// The homework's variant code on any text, as a pupil might type it: a code that reads is written
// again as the same characters, capitals for small letters and Latin for their Cyrillic
// look-alikes, in groups of four; its choices are within their ranges, and the written code reads
// back to them. A code that does not read says why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "eulerpath/core/variant_code.h"
#include "eulerpath/core/worksheet.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

// The Latin character a Cyrillic look-alike stands for, by its code point; 0 for none.
char LatinOf(char32_t c) {
  static constexpr struct {
    char32_t capital, small;
    char latin;
  } kLookAlikes[] = {{U'А', U'а', 'A'}, {U'В', U'в', 'B'}, {U'Е', U'е', 'E'}, {U'К', U'к', 'K'},
                     {U'М', U'м', 'M'}, {U'Н', U'н', 'H'}, {U'Р', U'р', 'P'}, {U'С', U'с', 'C'},
                     {U'Т', U'т', 'T'}, {U'Х', U'х', 'X'}, {U'У', U'у', 'Y'}, {U'З', U'з', '3'}};
  for (const auto& alike : kLookAlikes) {
    if (c == alike.capital || c == alike.small) return alike.latin;
  }
  return 0;
}

// The code's characters in `text` that was read, without what separates them: read apart from the
// reader, two-byte characters decoded here by their bits.
std::string Characters(std::string_view text) {
  std::string characters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (byte >= 'a' && byte <= 'z')
        characters += static_cast<char>(byte - 'a' + 'A');
      else if (byte != ' ' && byte != '\t' && byte != '-' && byte != '\r' && byte != '\n')
        characters += static_cast<char>(byte);
      continue;
    }
    if ((byte & 0xE0) == 0xC0 && i + 1 < text.size()) {
      const char32_t c =
          (char32_t{byte} & 0x1F) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
      if (const char latin = LatinOf(c)) characters += latin;
    }
    // Any other character of a code that reads is a dash or a no-break space.
  }
  return characters;
}

std::string Bare(const std::string& code) {
  std::string bare;
  for (const char c : code) {
    if (c != '-') bare += c;
  }
  return bare;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace eulerpath;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CodeReading reading = ReadVariantCode(text);
  if (!reading.ok) {
    fuzz::Require(!reading.error.empty(), "a refused code says why");
    return 0;
  }
  const WorksheetChoices& choices = reading.choices;
  const WorksheetChoices inside = Sanitized(choices);
  fuzz::Require(inside.tasks == choices.tasks && inside.fewest == choices.fewest &&
                    inside.most == choices.most && inside.circuit == choices.circuit &&
                    inside.path == choices.path && inside.neither == choices.neither &&
                    inside.seed == choices.seed && inside.version == choices.version,
                "the choices read are within their ranges");
  if (choices.inputFirst)
    fuzz::RequireWellFormed(reading.first);
  else
    fuzz::Require(reading.first.n == 0, "no graph in a short code");

  const std::string code = VariantCode(choices, reading.first);
  fuzz::Require(Bare(code) == Characters(text), "the code is written as it was typed");
  for (std::size_t i = 0; i < code.size(); ++i)
    fuzz::Require((code[i] == '-') == (i % 5 == 4), "groups of four joined by dashes");
  const CodeReading again = ReadVariantCode(code);
  fuzz::Require(again.ok && again.choices.seed == choices.seed &&
                    again.choices.tasks == choices.tasks &&
                    again.choices.inputFirst == choices.inputFirst && again.first == reading.first,
                "the written code reads back");

  // One character mistyped, or two neighbours swapped, never reads as another code.
  std::string bare = Bare(code);
  const std::size_t at = data[0] % (bare.size() - 1);
  std::string mistyped = bare;
  const std::string_view alphabet(kCodeAlphabet);
  mistyped[at] = alphabet[(alphabet.find(bare[at]) + 1 + data[size - 1] % 30) % alphabet.size()];
  fuzz::Require(!ReadVariantCode(mistyped).ok, "a character mistyped is refused");
  std::swap(bare[at], bare[at + 1]);
  if (bare[at] != bare[at + 1])
    fuzz::Require(!ReadVariantCode(bare).ok, "two neighbours swapped are refused");
  return 0;
}
