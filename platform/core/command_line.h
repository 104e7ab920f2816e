// The one argument a program may take, a file, picked out of a command line that may also hold Qt's
// own options (a desktop or a habit can pass them), which the programs never obey.
#pragma once

#include <string>

namespace platform {

// The first argument after the program's name that is not an option: an argument starting with
// "-" is an option, and Qt's options that take a value (-display, -style, -qwindowgeometry, ...)
// take the argument after them along; "--" ends the options, so that "-- -name.txt" names a file.
// The file's path as the bytes given, "" when there is none. Nothing is run or expanded.
std::string FileArgument(int argc, const char* const* argv);

}  // namespace platform
