// The checkout's folder is compiled into this file alone, so that the other test files compile the
// same in every clone and a clone in another folder finds them in the compiler cache.
#include "tests/eulerpath/windows/committed_picture.h"

namespace eulerpath::testing {

const char* CommittedPicturePath() { return EULERPATH_PICTURE; }

}  // namespace eulerpath::testing
