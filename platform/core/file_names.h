// The name a save dialog gives the file: the type the user chose decides its suffix, as desktop
// programs do, whatever the typed name ends in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// `typed` made a name of the type whose suffix is `suffix` ("pdf"): kept when it ends in "." and
// that suffix, in any case; its ending replaced when it ends in another of the offered `suffixes`
// (a name typed before the type was changed); the suffix added otherwise ("граф.v2" becomes
// "граф.v2.pdf", "граф." becomes "граф.pdf"). Empty, or ending in "/" (a folder): kept.
std::string NameOfType(std::string_view typed, std::string_view suffix,
                       const std::vector<std::string>& suffixes);

// The longest file name, in bytes, that the file system of `folder` takes: 255 where it does not
// say.
long LongestFileName(const std::string& folder);

}  // namespace platform
