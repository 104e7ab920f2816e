// The main() of a group of Qt Test classes: runs the class its first argument names.
#include "tests/support/test_group.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace test_group {
namespace {

std::map<std::string, Main>& Registry() {
  static std::map<std::string, Main> registry;
  return registry;
}

}  // namespace

bool Register(const char* name, Main main) {
  Registry().emplace(name, main);
  return true;
}

}  // namespace test_group

int main(int argc, char** argv) {
  const auto& registry = test_group::Registry();
  const auto found = argc > 1 ? registry.find(argv[1]) : registry.end();
  if (found == registry.end()) {
    std::fprintf(stderr, "usage: %s CLASS [QTEST ARGUMENT...]\nclasses:", argv[0]);
    for (const auto& [name, main] : registry) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  // The class's name taken out, QTest sees the command line of an executable of the class alone.
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  arguments.push_back(nullptr);
  return found->second(static_cast<int>(arguments.size()) - 1, arguments.data());
}
