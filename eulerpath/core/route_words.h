// The Russian words the sentences of the strokes and of the postman's route are built from: number
// agreement, lists of vertices and edges, a piece of the graph. Kept together so that they can join
// the program's other sentence helpers in one file. No toolkit.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eulerpath::words {

// The number with its noun agreeing: Count(1, "росчерк", "росчерка", "росчерков") is "1 росчерк",
// then "2 росчерка", "5 росчерков", "11 росчерков", "21 росчерк".
std::string Count(int k, const char* one, const char* few, const char* many);
// Which of the three forms goes with k: 0 for one, 1 for few, 2 for many.
int Form(int k);

// How many vertices there are, as «нечётных вершин …» ends: «нет» for 0, then «одна», «две», …,
// «десять»; digits above ten.
std::string VerticesWord(int k);

// "3", "3 и 5", "1, 2, 3 и 4".
std::string List(const std::vector<int>& numbers);
// "1-2", "1-2 и 3-4", "1-2, 2-3 и 3-4".
std::string EdgeList(const std::vector<std::pair<int, int>>& edges);
// "{1, 2, 3}".
std::string PieceText(const std::vector<int>& vertices);

}  // namespace eulerpath::words
