// The variant code: every choice read back as it was written, every single typo and swap of
// neighbours refused, a code typed as a pupil types it, and fixed codes that must keep making the
// same sheets in every later version of the program.
#include "eulerpath/core/variant_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eulerpath/core/graph_text.h"

namespace eulerpath::testing {
namespace {

// "4: 1-3 2-4": the count and the edges.
std::string Written(const Graph& graph) {
  std::string text = std::to_string(graph.n) + ":";
  for (const auto& [u, v] : graph.edges) text += " " + std::to_string(u) + "-" + std::to_string(v);
  return text;
}

bool SameChoices(const WorksheetChoices& a, const WorksheetChoices& b) {
  return a.tasks == b.tasks && a.circuit == b.circuit && a.path == b.path &&
         a.neither == b.neither && a.fewest == b.fewest && a.most == b.most && a.seed == b.seed &&
         a.inputFirst == b.inputFirst && a.version == b.version;
}

// Every choice the dialog allows, over a spread of variant numbers.
std::vector<WorksheetChoices> AllChoices(const std::vector<std::uint32_t>& seeds) {
  std::vector<WorksheetChoices> all;
  for (std::uint32_t seed : seeds) {
    for (int tasks = 1; tasks <= kMostTasks; ++tasks) {
      for (int kinds = 1; kinds <= 7; ++kinds) {
        for (int fewest = 3; fewest <= 10; ++fewest) {
          for (int most = fewest; most <= 10; ++most) {
            all.push_back({tasks, (kinds & 1) != 0, (kinds & 2) != 0, (kinds & 4) != 0, fewest,
                           most, seed, false});
          }
        }
      }
    }
  }
  return all;
}

std::string Bare(const std::string& code) {
  std::string bare;
  for (char c : code) {
    if (c != '-') bare += c;
  }
  return bare;
}

TEST(VariantCode, EveryChoiceReadsBackFromItsCode) {
  for (const WorksheetChoices& choices : AllChoices({1, 2, 999999, 1000038, kMostVariantNumber})) {
    const std::string code = VariantCode(choices, Graph{});
    ASSERT_EQ(code.size(), 9u) << code;
    EXPECT_EQ(code[4], '-') << code;
    const CodeReading reading = ReadVariantCode(code);
    ASSERT_TRUE(reading.ok) << code << ": " << reading.error;
    EXPECT_TRUE(SameChoices(reading.choices, choices)) << code;
    EXPECT_EQ(reading.first.n, 0) << code;
  }
}

TEST(VariantCode, TheInputWindowsGraphTravelsInALongCode) {
  const std::vector<Graph> graphs = {
      ParseGraph("1-2, 2-3, 3-4, 4-5, 5-1, 2-5").graph,  // the house
      GraphOfEdges(1, {}),                               // one vertex
      GraphOfEdges(10, {}),                              // ten without edges
      ParseGraph("1-2, 3-4, 5-6, 7-8, 9-10").graph,
      ParseGraph("1-2, 1-3, 1-4, 1-5, 1-6, 1-7, 1-8, 1-9, 1-10, 2-10, 9-10").graph,
  };
  for (const Graph& first : graphs) {
    const std::string text = Written(first);
    ASSERT_GE(first.n, 1) << text;
    WorksheetChoices choices;
    choices.inputFirst = true;
    choices.seed = 500;
    const std::string code = VariantCode(choices, first);
    EXPECT_EQ(Bare(code).size(), static_cast<std::size_t>(kLongCode)) << code;
    const CodeReading reading = ReadVariantCode(code);
    ASSERT_TRUE(reading.ok) << text << ": " << reading.error;
    EXPECT_TRUE(SameChoices(reading.choices, choices)) << text;
    EXPECT_EQ(reading.first, first) << text;
    EXPECT_EQ(Written(MakeWorksheet(reading.choices, reading.first)[0].graph), Written(first));
  }
  // Without a graph in the input window the first task is drawn like the others: a short code.
  WorksheetChoices choices;
  choices.inputFirst = true;
  EXPECT_EQ(Bare(VariantCode(choices, Graph{})).size(), static_cast<std::size_t>(kShortCode));
}

// Every code with one character changed to any other, and with two unequal neighbours swapped.
void ExpectEveryTypoRefused(const std::string& code) {
  const std::string bare = Bare(code);
  for (std::size_t i = 0; i < bare.size(); ++i) {
    for (const char* c = kCodeAlphabet; *c != '\0'; ++c) {
      if (*c == bare[i]) continue;
      std::string typo = bare;
      typo[i] = *c;
      const CodeReading reading = ReadVariantCode(typo);
      ASSERT_FALSE(reading.ok) << code << " typed " << typo;
      ASSERT_EQ(reading.error.rfind("Код варианта набран с ошибкой", 0), 0u) << reading.error;
    }
    if (i + 1 < bare.size() && bare[i] != bare[i + 1]) {
      std::string swapped = bare;
      std::swap(swapped[i], swapped[i + 1]);
      ASSERT_FALSE(ReadVariantCode(swapped).ok) << code << " typed " << swapped;
    }
  }
}

TEST(VariantCode, OneWrongCharacterOrTwoNeighboursSwappedAreRefused) {
  const std::vector<WorksheetChoices> all = AllChoices({1, 77, 999999});
  // Every 7th choice: some 4,000 codes, each with its 240 typos and its swaps.
  for (std::size_t i = 0; i < all.size(); i += 7) ExpectEveryTypoRefused(VariantCode(all[i], {}));
  WorksheetChoices choices;
  choices.inputFirst = true;
  for (const char* text : {"1-2, 2-3, 3-1", "1-2, 3-4, 5-6, 7-8, 9-10"})
    ExpectEveryTypoRefused(VariantCode(choices, ParseGraph(text).graph));
}

TEST(VariantCode, ReadAsAPupilTypesIt) {
  WorksheetChoices choices;
  choices.seed = 31337;
  const std::string code = VariantCode(choices, Graph{});
  const std::string bare = Bare(code);
  // Small letters, no dash, spaces, a long dash, and Cyrillic look-alikes for every Latin one.
  std::string small, cyrillic;
  for (char c : bare) small += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  const std::pair<char, const char*> alike[] = {{'A', "А"}, {'B', "в"}, {'C', "С"}, {'E', "е"},
                                                {'H', "Н"}, {'K', "к"}, {'M', "М"}, {'P', "р"},
                                                {'T', "Т"}, {'X', "х"}, {'Y', "У"}, {'3', "З"}};
  for (char c : bare) {
    const auto* hit = std::find_if(std::begin(alike), std::end(alike),
                                   [&](const auto& a) { return a.first == c; });
    cyrillic += hit == std::end(alike) ? std::string(1, c) : std::string(hit->second);
  }
  for (const std::string& typed :
       {code, bare, small, " " + bare.substr(0, 4) + " — " + bare.substr(4) + "\n", cyrillic}) {
    const CodeReading reading = ReadVariantCode(typed);
    ASSERT_TRUE(reading.ok) << typed << ": " << reading.error;
    EXPECT_TRUE(SameChoices(reading.choices, choices)) << typed;
  }
  // Each look-alike alone, in a code that holds its Latin letter.
  for (const auto& [latin, letter] : alike) {
    for (std::uint32_t seed = 1; seed < 2000; ++seed) {
      choices.seed = seed;
      const std::string b = Bare(VariantCode(choices, Graph{}));
      const std::size_t at = b.find(latin);
      if (at == std::string::npos) continue;
      const std::string typed = b.substr(0, at) + letter + b.substr(at + 1);
      EXPECT_TRUE(ReadVariantCode(typed).ok) << typed;
      break;
    }
  }
}

TEST(VariantCode, WhatIsNoCodeIsToldWhy) {
  const struct {
    const char* name;
    std::string text;
    std::string error;
  } cases[] = {
      {"empty", "  ", "Введите код варианта: он напечатан на листе заданий"},
      {"a letter O", "K7M2-O9TX", "Код варианта набран с ошибкой: знака «O» в кодах нет"},
      {"a zero", "K7M2-09TX", "Код варианта набран с ошибкой: знака «0» в кодах нет"},
      {"a Cyrillic letter no Latin one looks like", "Ж7M2-Q9TX",
       "Код варианта набран с ошибкой: знака «Ж» в кодах нет"},
      {"one short", "K7M2-Q9T",
       "Код варианта набран с ошибкой: в коде 8 знаков (или 18), а набрано 7"},
      {"one too many", "K7M2-Q9TXA",
       "Код варианта набран с ошибкой: в коде 8 знаков (или 18), а набрано 9"},
  };
  for (const auto& c : cases) {
    const CodeReading reading = ReadVariantCode(c.text);
    EXPECT_FALSE(reading.ok) << c.name;
    EXPECT_EQ(reading.error, c.error) << c.name;
  }
}

TEST(VariantCode, ACodeOfANewerGeneratorIsNotTakenForAMistypedOne) {
  // Every code whose check holds, found by trying the last two characters of a real one: those
  // that read as a version beyond this one are refused as such.
  const std::string bare = Bare(VariantCode(WorksheetChoices{}, Graph{}));
  int newer = 0;
  for (const char* a = kCodeAlphabet; *a != '\0'; ++a) {
    for (const char* b = kCodeAlphabet; *b != '\0'; ++b) {
      const std::string code = bare.substr(0, 6) + *a + *b;
      const CodeReading reading = ReadVariantCode(code);
      if (reading.ok) {
        EXPECT_LE(reading.choices.version, kWorksheetVersion) << code;
      } else if (reading.error.find("более новой версией") != std::string::npos) {
        ++newer;
      } else {
        EXPECT_EQ(reading.error.rfind("Код варианта набран с ошибкой", 0), 0u) << code;
      }
    }
  }
  EXPECT_GT(newer, 0);
}

// Codes printed on sheets: they must make these tasks for as long as the program is kept. A
// change of the generator that breaks a row is a new version (kWorksheetVersion), with the old way
// kept for the old codes.
TEST(VariantCode, PrintedCodesKeepMakingTheirSheets) {
  const struct {
    const char* code;
    std::vector<std::string> tasks;
  } cases[] = {
      {"4S9G-MV4F",
       {"4: 1-3 2-4", "5: 1-5 2-3 2-4 3-4", "4: 1-2 1-3 2-4 3-4", "4: 1-2 1-3 1-4 2-3 2-4",
        "5: 1-2 1-3 1-4 2-3 3-4 3-5", "5: 1-2 1-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5"}},
      {"ZQBF-K8LE",
       {"3: 1-3 2-3", "3: 1-2 2-3", "4: 1-3 1-4 2-3 2-4", "6: 1-2 1-6 2-6 3-4 3-5 4-5",
        "7: 1-5 1-6 2-3 2-7 3-7 4-5 4-6", "6: 1-2 1-3 1-4 1-6 2-3 2-4 2-5 3-4 3-5 3-6 4-5",
        "7: 1-2 1-3 1-4 1-5 1-6 1-7 2-3 2-4 2-7 3-4 3-6 4-6 5-6",
        "9: 1-2 1-6 1-7 1-8 1-9 2-5 3-8 4-8 5-6 5-7 6-7 6-9 7-9",
        "10: 1-5 1-6 1-8 1-9 2-3 3-10 4-10 5-7 5-8 5-9 6-7 6-8 6-9 8-9",
        "9: 1-4 1-5 2-3 2-4 2-6 2-9 3-9 4-6 4-8 5-7 6-8 6-9 7-8 8-9",
        "8: 1-2 1-5 1-6 1-8 2-3 2-4 2-6 2-7 2-8 3-5 3-7 3-8 4-5 5-7 6-7 6-8",
        "10: 1-2 1-3 1-4 1-5 1-6 1-7 2-5 2-6 2-8 2-9 2-10 3-5 3-6 3-8 3-9 3-10 4-5 4-7 4-8 4-9 "
        "4-10 5-6 5-7 5-10 6-7 6-10 7-8 7-10 8-9"}},
      {"84G7-VBF9",
       {"5: 1-2 1-3 2-5 3-4 4-5", "5: 1-3 1-4 2-3 2-5 3-4 3-5",
        "5: 1-2 1-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5"}},
      {"HL7X-JLR2",
       {"8: 1-6 1-7 2-4 3-7 3-8 5-6 5-8", "6: 1-2 1-3 1-6 2-3 2-5 3-5 4-5 4-6",
        "7: 1-2 1-4 1-5 1-6 2-3 2-5 2-6 3-7 4-5 4-7 5-6 6-7",
        "8: 1-3 1-6 1-7 2-5 2-6 3-4 3-6 3-8 4-5 5-6 5-8 6-7"}},
      {"KSJR-4K27-WFHC-GVHT-E7",
       {"5: 1-2 1-5 2-3 2-5 3-4 4-5", "7: 1-5 1-7 2-3 2-5 2-6 3-6 3-7 4-6 4-7 6-7",
        "7: 1-2 1-3 1-5 1-6 2-3 2-4 2-7 3-6 3-7 4-5 4-6 4-7 5-6 5-7"}},
  };
  for (const auto& c : cases) {
    const CodeReading reading = ReadVariantCode(c.code);
    ASSERT_TRUE(reading.ok) << c.code << ": " << reading.error;
    std::vector<std::string> tasks;
    for (const WorksheetTask& task : MakeWorksheet(reading.choices, reading.first))
      tasks.push_back(Written(task.graph));
    EXPECT_EQ(tasks, c.tasks) << c.code;
    EXPECT_EQ(VariantCode(reading.choices, reading.first), c.code);
  }
}

}  // namespace
}  // namespace eulerpath::testing
