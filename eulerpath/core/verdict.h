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

// `joined(u, v)` tells whether u and v (both in 1..n, u != v) share an edge.
using Adjacency = std::function<bool(int, int)>;

// The pieces of the graph on 1..n among the vertices that have edges: each piece's vertices
// increasing, the pieces ordered by their first vertex. A vertex without edges is in none.
std::vector<std::vector<int>> Pieces(int n, const Adjacency& joined);

// Whether the vertices among 1..n that have edges can all be reached from one another: at most
// one piece. True when no vertex has an edge.
bool Connected(int n, const Adjacency& joined);

// The verdict for the degrees degree[1..n] (degree[0] unused) of a graph whose edges are
// `connected` or not: a vertex without edges refuses the graph, by the program's own rule; then
// all degrees even is theorem 1, exactly two odd is theorem 2, and anything else is refused. An
// empty graph (n = 0) is refused too.
Verdict VerdictOf(const std::vector<int>& degree, bool connected);

// Where the search begins for `verdict`, `odd` being the vertices of odd degree, increasing: 1 by
// theorem 1, the higher-numbered odd vertex by theorem 2 (the last odd vertex the check meets),
// 0 when the graph is not Eulerian.
int SearchStart(Verdict verdict, const std::vector<int>& odd);

}  // namespace eulerpath
