// The name a save dialog gives the file, and its type: the suffix typed, else the type picked.
#include "platform/core/file_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// One save: the picked type and the typed name go in, the final name and type come out. The types
// are given by suffix, so that the table does not depend on their order.
struct Naming {
  const char* name;
  const char* chosen;  // the suffix of the type picked in the list
  const char* typed;
  const char* saved;
  const char* savedAs;  // the suffix of the type saved
  friend void PrintTo(const Naming& c, std::ostream* out) { *out << c.name; }
};

class NameAndTypeGive : public ::testing::TestWithParam<Naming> {};

TEST_P(NameAndTypeGive, TheNameAndTheTypeSaved) {
  const std::vector<std::string> suffixes{"txt", "csv", "graphml"};
  // Turns a suffix into its position, "csv" into 1. One that is not listed would give 3, past the
  // last type, so rows may use only the three above.
  const auto index = [&](std::string_view suffix) {
    return static_cast<int>(std::find(suffixes.begin(), suffixes.end(), suffix) - suffixes.begin());
  };
  const NamedFile named = NameAndType(GetParam().typed, index(GetParam().chosen), suffixes);
  EXPECT_EQ(named.name, GetParam().saved);
  EXPECT_EQ(named.type, index(GetParam().savedAs));
}

// An unknown suffix is kept and the picked one added after it, while a final dot is reused:
// "граф." becomes "граф.csv". Only the part after the last slash is searched for a suffix. With no
// file name there, the text comes back unchanged with the picked type.
INSTANTIATE_TEST_SUITE_P(
    Table, NameAndTypeGive,
    ::testing::Values(
        Naming{"NoSuffix", "csv", "граф", "граф.csv", "csv"},
        Naming{"ItsSuffix", "csv", "граф.csv", "граф.csv", "csv"},
        Naming{"ItsSuffixInCapitals", "csv", "ГРАФ.CSV", "ГРАФ.CSV", "csv"},
        Naming{"AnotherTypesSuffixDecides", "txt", "domik.csv", "domik.csv", "csv"},
        Naming{"AnotherTypesSuffixInCapitals", "txt", "x.GraphML", "x.GraphML", "graphml"},
        Naming{"UnknownSuffix", "graphml", "граф.v2", "граф.v2.graphml", "graphml"},
        Naming{"SuffixWithoutDot", "txt", "графcsv", "графcsv.txt", "txt"},
        Naming{"SuffixAlone", "txt", ".csv", ".csv", "csv"},
        Naming{"EndsInDot", "csv", "граф.", "граф.csv", "csv"},
        Naming{"DotInTheFolder", "txt", "папка.csv/граф", "папка.csv/граф.txt", "txt"},
        Naming{"Folder", "csv", "папка/", "папка/", "csv"}, Naming{"Empty", "csv", "", "", "csv"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
