// The name a save dialog gives the file, for the type the user picked.
#include "platform/core/file_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace platform {
namespace {

struct Naming {
  const char* name;
  const char* suffix;  // of the type picked
  const char* typed;
  const char* saved;
  friend void PrintTo(const Naming& c, std::ostream* out) { *out << c.name; }
};

class NameOfTypeGives : public ::testing::TestWithParam<Naming> {};

TEST_P(NameOfTypeGives, TheNameSaved) {
  EXPECT_EQ(NameOfType(GetParam().typed, GetParam().suffix, {"png", "pdf"}), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameOfTypeGives,
    ::testing::Values(Naming{"NoSuffix", "pdf", "граф", "граф.pdf"},
                      Naming{"ItsSuffix", "pdf", "граф.pdf", "граф.pdf"},
                      Naming{"ItsSuffixInCapitals", "pdf", "ГРАФ.PDF", "ГРАФ.PDF"},
                      Naming{"OtherTypesSuffix", "pdf", "граф.png", "граф.pdf"},
                      Naming{"OtherTypesSuffixInCapitals", "png", "граф.PDF", "граф.png"},
                      Naming{"UnknownSuffix", "pdf", "граф.v2", "граф.v2.pdf"},
                      Naming{"SuffixWithoutDot", "png", "графpng", "графpng.png"},
                      Naming{"EndsInDot", "png", "граф.", "граф.png"},
                      Naming{"DotInTheFolder", "pdf", "папка.png/граф", "папка.png/граф.pdf"},
                      Naming{"Folder", "pdf", "папка/", "папка/"}, Naming{"Empty", "pdf", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
