// The saved file's name and type: the suffix typed, else that of the type picked.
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

NamedFile NameAndType(std::string_view typed, int chosen,
                      const std::vector<std::string>& suffixes) {
  if (typed.empty() || typed.back() == '/') return {std::string(typed), chosen};
  for (std::size_t type = 0; type < suffixes.size(); ++type) {
    if (EndsInSuffix(typed, suffixes[type])) return {std::string(typed), static_cast<int>(type)};
  }
  if (typed.back() == '.') typed.remove_suffix(1);
  return {std::string(typed) + "." + suffixes.at(chosen), chosen};
}

long LongestFileName(const std::string& folder) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? longest : 255;
}

}  // namespace platform
