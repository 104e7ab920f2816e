// What graph theory says of an adjacency matrix, for checking the input window from outside: the
// verdict "Проверка" must give, and whether an answer list is an Euler trail of the matrix.
//
// A matrix is written as rows of "0"/"1" joined by "/", row r holding the cells of columns 1..n:
// "011/101/110" is the triangle. Vertices are numbered from 1.
#pragma once

#include <string>
#include <vector>

namespace robustness {

extern const char* const kTheorem1;  // "Граф является Эйлеровым по 1 теореме"
extern const char* const kTheorem2;  // "Граф является Эйлеровым по 2 теореме"
extern const char* const kNotEulerian;  // "Граф не является Эйлеровым"

// The first thing wrong with `matrix` as an adjacency matrix (not square, a cell other than "0" or
// "1", not symmetric, a "1" on the diagonal), or "" when it is one.
std::string MatrixFault(const std::string& matrix);

// The verdict message for a well-formed matrix: theorem 1 when it is connected and every degree is
// even and non-zero, theorem 2 when it is connected, no degree is 0 and exactly two are odd.
std::string ExpectedVerdict(const std::string& matrix);

// Empty when `lines` ("a-b", one edge each) name every edge of the Eulerian `matrix` exactly once,
// each line beginning where the one before it ends, the first beginning at the lower odd vertex
// (1 when no degree is odd) and the last ending at the higher one (1 again for a circuit).
// Otherwise the first fault found, in words.
std::string TrailFault(const std::string& matrix, const std::vector<std::string>& lines);

}  // namespace robustness
