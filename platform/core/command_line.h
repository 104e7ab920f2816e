// A program's command line, read as desktop programs read theirs: --help and --version answered
// on the standard output without a window, Qt's own options (a desktop or a habit can pass them)
// passed over and never obeyed, "--" ending the options, and the one file a program may take.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct CommandLine {
  enum class Request { kRun, kHelp, kVersion };
  Request request = Request::kRun;  // the first of --help (-h) and --version met
  // The first argument after the program's name that is not an option, as the bytes given; ""
  // when there is none. Nothing is run or expanded.
  std::string file;
  // The first argument before "--" that starts with "-" but is no option of the program's or of
  // Qt's ("-leading.txt", a file's name the shell took for an option); "" when there is none.
  std::string unknown;
};

// Reads the arguments after the program's name. Qt's options that take a value (-display,
// -style, -qwindowgeometry, ...) take the argument after them along; "-" alone is a name.
CommandLine ReadCommandLine(int argc, const char* const* argv);

// The first argument that is not an option: ReadCommandLine's file.
std::string FileArgument(int argc, const char* const* argv);

// The error box's text for an argument that is no option, `option` ("-leading.txt").
std::string UnknownOptionMessage(std::string_view option);

// Answers --help with `usage` and --version with "`program` `version`", on the standard output,
// each ending with a line break. False, with nothing printed, for a command line that runs the
// program.
bool AnswerWithoutWindows(const CommandLine& line, std::string_view program,
                          std::string_view version, std::string_view usage);

}  // namespace platform
