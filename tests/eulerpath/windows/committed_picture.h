// The committed main window picture in the source tree, to compare with what the window shows.
#pragma once

namespace eulerpath::testing {

// The picture file's path in this checkout.
const char* CommittedPicturePath();

}  // namespace eulerpath::testing
