// A program's command line: the file among Qt's options, the requests answered without windows,
// and an argument that is no option.
#include "platform/core/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Request = platform::CommandLine::Request;

// Puts a program name in front, since main's arguments start with one, and passes the count and
// the pointers on. The vector is a copy, so the insertion leaves the caller's table alone. Unlike
// main's argv, the array has no null pointer after its last entry: the count alone marks the end.
platform::CommandLine Read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "eulerpath");
  return platform::ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// All three results are checked in every row, so a row also proves what must stay empty. With
// {"-x", "--y", "g.txt"} the first unknown option is kept, the second is dropped, and reading
// still goes on to the file.
TEST(ReadCommandLine, TakesTheFileTheRequestAndTheFirstUnknownOption) {
  const struct {
    const char* name;
    std::vector<const char*> arguments;
    const char* file;
    Request request;
    // Empty where every option is known; an unknown one leaves the request at kRun.
    const char* unknown;
  } cases[] = {
      {"none", {}, "", Request::kRun, ""},
      {"a file", {"граф.graphml"}, "граф.graphml", Request::kRun, ""},
      {"a path with spaces and a semicolon",
       {"/tmp/a b; rm -rf x.txt"},
       "/tmp/a b; rm -rf x.txt",
       Request::kRun,
       ""},
      {"Qt's options only",
       {"-reverse", "-display", ":0.9", "-style", "fusion", "--sync"},
       "",
       Request::kRun,
       ""},
      {"after Qt's options", {"-style", "fusion", "-reverse", "g.csv"}, "g.csv", Request::kRun, ""},
      {"option with its value joined", {"-style=fusion", "g.csv"}, "g.csv", Request::kRun, ""},
      {"two dashes", {"--platform", "xcb", "g.txt"}, "g.txt", Request::kRun, ""},
      {"after --", {"--", "-name.txt"}, "-name.txt", Request::kRun, ""},
      {"options end at --", {"--", "--help", "--version"}, "--help", Request::kRun, ""},
      {"-- at the end", {"--"}, "", Request::kRun, ""},
      {"the first of two", {"a.txt", "b.txt"}, "a.txt", Request::kRun, ""},
      {"a lone dash is a name", {"-"}, "-", Request::kRun, ""},
      {"a name taken for an option", {"-leading.txt"}, "", Request::kRun, "-leading.txt"},
      {"the first unknown of two", {"-x", "--y", "g.txt"}, "g.txt", Request::kRun, "-x"},
      {"--help", {"g.txt", "--help"}, "g.txt", Request::kHelp, ""},
      {"-h", {"-h"}, "", Request::kHelp, ""},
      {"--version", {"--version"}, "", Request::kVersion, ""},
      {"the first request wins", {"--version", "--help"}, "", Request::kVersion, ""},
      {"a request past --", {"--", "--version"}, "--version", Request::kRun, ""},
  };
  for (const auto& c : cases) {
    // The rows share the same checks, so a failure needs the row's name to be told apart.
    SCOPED_TRACE(c.name);
    const platform::CommandLine line = Read(c.arguments);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.request, c.request);
    EXPECT_EQ(line.unknown, c.unknown);
  }
}

TEST(AnswerWithoutWindows, PrintsTheUsageOrTheVersionOnlyWhenAsked) {
  // Each call pairs the start of the capture with its end, which must come before the next capture
  // begins. The result tells whether the program is done; the text returned is what was printed.
  const auto answer = [](std::vector<const char*> arguments, bool answered) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(platform::AnswerWithoutWindows(Read(arguments), "eulerpath", "1.2.3",
                                             "Использование: eulerpath [ФАЙЛ]"),
              answered);
    return ::testing::internal::GetCapturedStdout();
  };
  EXPECT_EQ(answer({"--help"}, true), "Использование: eulerpath [ФАЙЛ]\n");
  EXPECT_EQ(answer({"--version"}, true), "eulerpath 1.2.3\n");
  // An ordinary start, or one with an unknown option, is not answered here and must print nothing.
  EXPECT_EQ(answer({"g.txt"}, false), "");
  EXPECT_EQ(answer({"-leading.txt"}, false), "");
}

TEST(UnknownOptionMessage, NamesTheArgumentAndTheWayToOpenSuchAFile) {
  EXPECT_EQ(platform::UnknownOptionMessage("-leading.txt"),
            "Параметр «-leading.txt» программе неизвестен: файл, имя которого начинается с «-», "
            "открывают, написав перед ним «--»");
}

}  // namespace
