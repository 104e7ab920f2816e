// The words only the sentences of the strokes and of the postman's route use: how many odd
// vertices in words, a list of edges, a piece of the graph. Counts and lists come from
// platform/core/wording.h. No toolkit.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eulerpath::words {

// How many vertices there are, as «нечётных вершин …» ends: «нет» for 0, then «одна», «две», …,
// «десять»; digits above ten.
std::string VerticesWord(int k);

// "1-2", "1-2 и 3-4", "1-2, 2-3 и 3-4".
std::string EdgeList(const std::vector<std::pair<int, int>>& edges);
// "{1, 2, 3}".
std::string PieceText(const std::vector<int>& vertices);

}  // namespace eulerpath::words
