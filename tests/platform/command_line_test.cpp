// The file a program is started with, picked out of a command line with Qt's options among it.
#include "platform/core/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string FileOf(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "eulerpath");
  return platform::FileArgument(static_cast<int>(arguments.size()), arguments.data());
}

TEST(FileArgument, TakesTheFirstArgumentThatIsNoOption) {
  const struct {
    const char* name;
    std::vector<const char*> arguments;
    const char* file;
  } cases[] = {
      {"none", {}, ""},
      {"a file", {"граф.graphml"}, "граф.graphml"},
      {"a path with spaces and a semicolon", {"/tmp/a b; rm -rf x.txt"}, "/tmp/a b; rm -rf x.txt"},
      {"Qt's options only", {"-reverse", "-display", ":0.9", "-style", "fusion"}, ""},
      {"after Qt's options", {"-style", "fusion", "-reverse", "g.csv"}, "g.csv"},
      {"option with its value joined", {"-style=fusion", "g.csv"}, "g.csv"},
      {"two dashes", {"--platform", "xcb", "g.txt"}, "g.txt"},
      {"after --", {"--", "-name.txt"}, "-name.txt"},
      {"-- at the end", {"--"}, ""},
      {"the first of two", {"a.txt", "b.txt"}, "a.txt"},
      {"a lone dash is a name", {"-"}, "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileOf(c.arguments), c.file) << c.name;
}

}  // namespace
