// The name a save dialog gives the file, and its type: a suffix the user typed of a type offered
// decides the type, whatever type is chosen in the list; any other name gets the chosen type's
// suffix.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct NamedFile {
  std::string name;
  int type = 0;  // an index into the offered suffixes
};

// The file saved for the name `typed`, with the type `chosen` picked of those whose suffixes are
// `suffixes` ("png", "pdf"): a name that ends in "." and one of them, in any case, kept, as that
// type (the first that fits); any other the chosen type's suffix added ("граф.v2" becomes
// "граф.v2.pdf", "граф." becomes "граф.pdf"). Empty, or ending in "/" (a folder): kept, of the
// chosen type.
NamedFile NameAndType(std::string_view typed, int chosen, const std::vector<std::string>& suffixes);

// The longest file name, in bytes, that the file system of `folder` takes: 255 where it does not
// say.
long LongestFileName(const std::string& folder);

}  // namespace platform
