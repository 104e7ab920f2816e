// The walk of the last solve, read from the answer list's edges, and the sentence that names it.
// No toolkit.
//
// Data flows one way: answer edges -> WalkOfAnswer -> WalkText.
#pragma once

#include <string>
#include <vector>

#include "eulerpath/core/search_record.h"

namespace eulerpath {

// The walk of a solve, in the order it is walked, from the answer list's edges, which run from the
// walk's end back to its start, each beginning where the one before ended: the vertices of the
// walk, the first being the search's start. Empty for an empty list.
std::vector<int> WalkOfAnswer(const std::vector<AnswerEdge>& edges);

// "Эйлеров цикл: 1 → 3 → 2 → 1" for a walk that ends where it began, "Эйлеров путь: 5 → … → 2"
// otherwise (every vertex named), with a note that the answer list reads it from the end.
std::string WalkText(const std::vector<int>& walk);

}  // namespace eulerpath
