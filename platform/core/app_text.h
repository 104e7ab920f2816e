// Texts the platform derives for the boxes it shows: the application title and the error box text.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The title boxes carry when a program sets none: the file name of `executablePath` (what follows
// the last "/"), up to its first full stop, with every letter after the first in lower case. The
// first character is kept as it is. Letters are ASCII, Latin-1 and Cyrillic; other characters are
// kept. Invalid UTF-8 is kept byte for byte.
std::string ApplicationTitle(std::string_view executablePath);

// The text of the error box for an error whose message is `message`: the message itself, with "."
// appended when the code of its last character (a UTF-8 code point) is above that of ".".
// An empty message stays empty.
std::string ErrorBoxText(std::string_view message);

// `text` as a message quotes it: each control character (codes 0 to 31, and 127) shown by its
// visible sign, NUL as "␀", tab as "␉", a line break as "␊", so that the quote reads whole,
// also to a screen reader, which would stop at a NUL. Everything else is kept byte for byte.
std::string VisibleControls(std::string_view text);

}  // namespace platform
