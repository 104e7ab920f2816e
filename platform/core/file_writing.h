// Writing a file the user chose, and why it could not be written, in the programs' words.
//
// A file is written whole or not at all: the bytes go into a new file beside it, which takes its
// place only once every byte is on the disk. A failure at any step removes the new file and leaves
// what was there before as it was. Where the folder takes no new file but the file may be written
// (a shared folder), the file is written over in place, and what it held is put back if that
// fails. Paths are the file system's bytes (UTF-8 on our desktops).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` to `path`, replacing a file there. Returns 0, or the errno value of the step that
// failed. A link is followed: the file it points to is replaced, or made where the link dangles,
// and the link stays; links in a circle give ELOOP. An existing file keeps its permissions and
// must be writable (EACCES otherwise, as the folder might allow the replacement); a new one gets
// the usual ones (0666 less the umask). A folder gives EISDIR; a device or a pipe is written into
// directly, as cp does, and never waits for a reader.
int WriteFileReplacing(const std::string& path, std::string_view bytes);

// Why a file could not be written, for the errno value `error`: one Russian wording for each cause
// a user can act on, and for any other "ошибка записи" with the system's number for it; never the
// system's own text, which follows the locale (English where none is set).
std::string WriteFailureReason(int error);

}  // namespace platform
