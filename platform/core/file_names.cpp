// The saved file's name: the suffix of the type picked in the save dialog.
#include "platform/core/file_names.h"

#include <unistd.h>

#include <algorithm>

namespace platform {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `name` ends in "." and `suffix`, ASCII letters in any case.
bool EndsInSuffix(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size() + 1) return false;
  const std::string_view end = name.substr(name.size() - suffix.size());
  return name[name.size() - suffix.size() - 1] == '.' &&
         std::equal(end.begin(), end.end(), suffix.begin(), suffix.end(),
                    [](char a, char b) { return Lower(a) == Lower(b); });
}

}  // namespace

std::string NameOfType(std::string_view typed, std::string_view suffix,
                       const std::vector<std::string>& suffixes) {
  if (typed.empty() || typed.back() == '/' || EndsInSuffix(typed, suffix)) {
    return std::string(typed);
  }
  for (const std::string& other : suffixes) {
    if (EndsInSuffix(typed, other)) {
      return std::string(typed.substr(0, typed.size() - other.size())) + std::string(suffix);
    }
  }
  if (typed.back() == '.') typed.remove_suffix(1);
  return std::string(typed) + "." + std::string(suffix);
}

long LongestFileName(const std::string& folder) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? longest : 255;
}

}  // namespace platform
