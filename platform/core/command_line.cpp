// The file among a program's arguments.
#include "platform/core/command_line.h"

#include <string_view>

namespace platform {

namespace {

// Qt's and X11's options that take the next argument as their value, with one dash or two.
bool TakesValue(std::string_view option) {
  if (option.starts_with("--")) option.remove_prefix(1);
  for (std::string_view known : {"-display",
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
                                 "-widgetcount"}) {
    if (option == known) return true;
  }
  return false;
}

}  // namespace

std::string FileArgument(int argc, const char* const* argv) {
  for (int i = 1; i < argc && argv[i]; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") return i + 1 < argc && argv[i + 1] ? argv[i + 1] : "";
    if (argument.starts_with("-") && argument.size() > 1) {
      if (argument.find('=') == std::string_view::npos && TakesValue(argument)) ++i;
      continue;
    }
    return std::string(argument);
  }
  return "";
}

}  // namespace platform
