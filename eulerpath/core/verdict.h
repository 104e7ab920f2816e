// The rule of the Euler check, shared by "Проверка" and the picture's explanation: when the edges
// form one piece, the verdict the degrees give, and the three messages the check shows.
#pragma once

#include <functional>
#include <vector>

namespace eulerpath {

inline constexpr char kTheorem1Message[] = "Граф является Эйлеровым по 1 теореме";
inline constexpr char kTheorem2Message[] = "Граф является Эйлеровым по 2 теореме";
inline constexpr char kNotEulerianMessage[] = "Граф не является Эйлеровым";

enum class Verdict { kTheorem1, kTheorem2, kNotEulerian };

// The message the check shows for `verdict`.
const char* VerdictMessage(Verdict verdict);

// Whether the vertices among 1..n that have edges can all be reached from one another, `joined(u,
// v)` telling whether u and v (both in 1..n, u != v) share an edge. True when no vertex has one.
bool Connected(int n, const std::function<bool(int, int)>& joined);

// The verdict for the degrees degree[1..n] (degree[0] unused) of a graph whose edges are
// `connected` or not: a vertex without edges refuses the graph, by the program's own rule; then
// all degrees even is theorem 1, exactly two odd is theorem 2, and anything else is refused. An
// empty graph (n = 0) is refused too.
Verdict VerdictOf(const std::vector<int>& degree, bool connected);

}  // namespace eulerpath
