// A worksheet for a class: a number of graphs of the kinds a teacher asks for, each a task to
// answer on paper, and the answer key the program gives for them. No toolkit: the worksheet's
// pages are drawn in eulerpath/worksheet from what this returns.
//
// Data flows choices + seed -> MakeWorksheet -> tasks (graph, verdict and reason by the check's
// rule, the walk and the answer list by the program's own operations) -> pages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eulerpath/core/explanation.h"
#include "eulerpath/core/random_graph.h"

namespace eulerpath {

inline constexpr int kMostTasks = 12;
inline constexpr int kFewestTaskVertices = 3;
inline constexpr int kMostVariants = 40;  // sheets written at once for a class
inline constexpr std::uint32_t kMostVariantNumber = 1u << 20;
// The version of the way tasks are made from the choices. A change that makes other tasks from the
// same choices is a new version, and the old one stays, so that every code printed on a sheet
// makes that sheet again.
inline constexpr int kWorksheetVersion = 1;

// What the teacher chose in «Лист заданий…».
struct WorksheetChoices {
  int tasks = 6;  // 1..kMostTasks
  // The kinds of graph mixed on the sheet; at least one is chosen.
  bool circuit = true;  // with an Euler circuit
  bool path = true;     // with an Euler path that is not a circuit
  bool neither = true;  // with neither
  int fewest = 4;       // vertices of a task's graph: fewest..most within 3..10
  int most = 7;
  std::uint32_t seed = 1;   // the variant's number: the same seed and choices give the same sheet
  bool inputFirst = false;  // the graph in the input window is task 1
  int version = kWorksheetVersion;  // how the tasks are made, 1..kWorksheetVersion
};

// The choices brought inside their ranges: tasks 1..12, fewest and most within 3..10 and in
// order, every kind when none is chosen, the seed within 1..kMostVariantNumber, the version a
// known one.
WorksheetChoices Sanitized(WorksheetChoices choices);

struct WorksheetTask {
  Graph graph;
  Explanation explanation;          // the check's verdict and reason
  std::vector<int> walk;            // the walk of the program's answer; empty when not Eulerian
  std::vector<std::string> answer;  // the program's answer list, "a-b" a line
};

// The tasks of the sheet: the input window's graph `first` first when the choices say so (n >= 1),
// then random graphs of the chosen kinds (as evenly mixed as the count allows) on a vertex count
// the seed draws from the range, from fewer edges to more. The same choices give the same tasks on
// every machine and in every later version of the program.
std::vector<WorksheetTask> MakeWorksheet(const WorksheetChoices& choices, const Graph& first);

// One sheet of a class set, with the code that makes it again.
struct WorksheetVariant {
  WorksheetChoices choices;
  std::string code;  // «K7M2-Q9TX»
  std::vector<WorksheetTask> tasks;
};

// `count` variants (1..kMostVariants) for a class: the choices with the seeds seed, seed + 1, ...
// (kept within 1..kMostVariantNumber by counting back from its end), each with its code.
std::vector<WorksheetVariant> MakeVariants(const WorksheetChoices& choices, int count,
                                           const Graph& first);

// The task's line: «Задание k. Есть ли в графе эйлеров цикл или путь? Если есть, запишите его.»
std::string TaskQuestion(int k);

// The key's lines for task k: «Задание k. Граф является Эйлеровым по 1 теореме.», the reason in
// one sentence (the picture's first), the walk («Эйлеров цикл: 1 → 2 → 3 → 1.»), «Ответ
// программы: 1-3, 3-2, 2-1» and that any other Euler walk of the graph counts too, or for a graph
// without a walk «Эйлерова цикла и пути нет.».
std::vector<std::string> KeyLines(int k, const WorksheetTask& task);

}  // namespace eulerpath
