// The application title from the executable's name, and the error box text rule.
#include "platform/core/app_text.h"

#include <cstdint>
#include <optional>

namespace platform {

namespace {

struct CodePoint {
  char32_t code;
  std::size_t length;  // bytes it takes in UTF-8
};

// Decodes the code point that starts at text[at]; nullopt when the bytes there are not UTF-8.
std::optional<CodePoint> DecodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead < 0x80) return CodePoint{lead, 1};
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  return CodePoint{code, length};
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

char32_t ToLower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
    return c + 0x20;                              // Latin-1, less the multiplication sign
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;  // А..Я
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;  // Ѐ..Џ
  return c;
}

}  // namespace

std::string ApplicationTitle(std::string_view executablePath) {
  std::string_view name = executablePath;
  if (const auto slash = name.rfind('/'); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  name = name.substr(0, name.find('.'));

  std::string title;
  bool first = true;
  for (std::size_t at = 0; at < name.size();) {
    const auto point = DecodeAt(name, at);
    if (!point) {
      title += name[at++];
    } else {
      AppendUtf8(title, first ? point->code : ToLower(point->code));
      at += point->length;
    }
    first = false;
  }
  return title;
}

std::string VisibleControls(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x20 && code != 0x7F) {
      shown += c;
      continue;
    }
    // The signs stand at U+2400 + code, and U+2421 for DEL: three bytes in UTF-8.
    const char32_t sign = code == 0x7F ? U'\u2421' : U'\u2400' + code;
    shown += static_cast<char>(0xE0 | (sign >> 12));
    shown += static_cast<char>(0x80 | ((sign >> 6) & 0x3F));
    shown += static_cast<char>(0x80 | (sign & 0x3F));
  }
  return shown;
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (message.empty()) return text;
  // Step back to the first byte of the last character.
  std::size_t last = message.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(message[last]) & 0xC0) == 0x80) --last;
  const auto point = DecodeAt(message, last);
  // A broken tail is some byte at or above 0x80, so its code is above that of "." either way.
  const char32_t code = point && last + point->length == message.size()
                            ? point->code
                            : static_cast<unsigned char>(message.back());
  if (code > U'.') text += '.';
  return text;
}

}  // namespace platform
