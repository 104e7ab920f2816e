// The command line of a program: the requests answered without windows, the file, Qt's options.
#include "platform/core/command_line.h"

#include <cstdio>
#include <initializer_list>

namespace platform {

namespace {

bool OneOf(std::string_view option, std::initializer_list<std::string_view> known) {
  for (std::string_view name : known) {
    if (option == name) return true;
  }
  return false;
}

// Qt's and X11's options, with one dash or two, without their value.
std::string_view Bare(std::string_view option) {
  // Brings both spellings to the one-dash form of the lists below: "--style=fusion" loses a dash
  // and then its value, leaving "-style". Without "=", find gives npos and substr keeps the whole
  // name.
  if (option.starts_with("--")) option.remove_prefix(1);
  return option.substr(0, option.find('='));
}

// Qt's and X11's options that take the next argument as their value.
bool TakesValue(std::string_view option) {
  return OneOf(Bare(option), {"-display",
                              "-style",
                              "-stylesheet",
                              "-platform",
                              "-platformpluginpath",
                              "-platformtheme",
                              "-plugin",
                              "-qwindowgeometry",
                              "-qwindowtitle",
                              "-qwindowicon",
                              "-session",
                              "-geometry",
                              "-title",
                              "-name",
                              "-font",
                              "-fn",
                              "-bg",
                              "-background",
                              "-fg",
                              "-foreground",
                              "-btn",
                              "-button",
                              "-im",
                              "-inputstyle",
                              "-visual",
                              "-ncols",
                              "-cmap",
                              "-qmljsdebugger"});
}

// Qt's options that stand alone.
bool IsFlag(std::string_view option) {
  return OneOf(Bare(option), {"-reverse", "-sync", "-nograb", "-dograb", "-widgetcount",
                              "-testability", "-nocrashhandler"});
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // True until a bare "--" is met; from then on a name such as "-leading.txt" is taken as a file,
  // and a second "--" is too.
  bool options = true;
  // Starts past the program's name and stops at a null entry, even one before argc.
  for (int i = 1; i < argc && argv[i]; ++i) {
    const std::string_view argument = argv[i];
    if (options && argument == "--") {
      options = false;
      continue;
    }
    if (options && argument.starts_with("-") && argument.size() > 1) {
      // The order of these branches matters. The first request wins: in "--version --help" the
      // second no longer matches here and falls to the last branch, whose OneOf keeps it out of
      // `unknown`. A value option without "=" skips the next argument unread, so "-style --help
      // file.txt" asks for no help and opens file.txt; as the last argument it just ends the loop.
      // With "=", the value is already inside the argument and nothing more is skipped.
      if (line.request == CommandLine::Request::kRun && OneOf(argument, {"--help", "-h"}))
        line.request = CommandLine::Request::kHelp;
      else if (line.request == CommandLine::Request::kRun && argument == "--version")
        line.request = CommandLine::Request::kVersion;
      else if (TakesValue(argument) && argument.find('=') == std::string_view::npos)
        ++i;
      else if (!TakesValue(argument) && !IsFlag(argument) && line.unknown.empty() &&
               !OneOf(argument, {"--help", "-h", "--version"}))
        line.unknown = argument;
      continue;
    }
    // Later names are ignored, but an empty argument leaves `file` empty, so the next name still
    // fills it.
    if (line.file.empty()) line.file = argument;
  }
  return line;
}

std::string FileArgument(int argc, const char* const* argv) {
  return ReadCommandLine(argc, argv).file;
}

std::string UnknownOptionMessage(std::string_view option) {
  // Ends without a full stop because ErrorBoxText appends one: the code of "»", 0xBB, is above
  // that of ".".
  return "Параметр «" + std::string(option) +
         "» программе неизвестен: файл, имя которого начинается с «-», открывают, написав перед "
         "ним «--»";
}

bool AnswerWithoutWindows(const CommandLine& line, std::string_view program,
                          std::string_view version, std::string_view usage) {
  std::string text;
  if (line.request == CommandLine::Request::kHelp) {
    text = usage;
  } else if (line.request == CommandLine::Request::kVersion) {
    text = std::string(program) + " " + std::string(version);
  } else {
    return false;
  }
  // A usage text that already ends with a line break gets no second one.
  if (!text.ends_with('\n')) text += '\n';
  std::fwrite(text.data(), 1, text.size(), stdout);
  // Pushes the buffered answer out now, so it doesn't depend on how the program ends.
  std::fflush(stdout);
  return true;
}

}  // namespace platform
