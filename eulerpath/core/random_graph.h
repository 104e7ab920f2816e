// Random graphs for exercises: one with an Euler circuit, one with an Euler path that is not a
// circuit, or one with neither, by the check's own rule (Explain). No toolkit: the window enters
// the graph it gets from here.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "eulerpath/core/graph.h"

namespace eulerpath {

enum class RandomKind { kEulerCircuit, kEulerPath, kNeither };

// The kinds in menu order.
inline constexpr RandomKind kRandomKinds[] = {RandomKind::kEulerCircuit, RandomKind::kEulerPath,
                                              RandomKind::kNeither};

// The words for a menu after "Случайный граф": «с эйлеровым циклом», «с эйлеровым путём»,
// «без эйлерова цикла и пути».
std::string RandomKindText(RandomKind kind);

// The fewest vertices a graph of `kind` can have under the check's rule: 3 for a circuit (the
// triangle), 2 for a path (one edge), 1 for neither. Below 5 there are few such graphs (on 3
// vertices the triangle is the only one with a circuit, on 4 the three squares), so a caller that
// wants variety asks for at least 5.
int MinimumCount(RandomKind kind);

// A random graph of `kind` on n vertices; n below MinimumCount(kind) is raised to it and n above
// 10 lowered to 10, and the graph's n says which count it has. Explain gives it:
//  - kEulerCircuit: theorem 1 (connected, every degree even and not zero);
//  - kEulerPath: theorem 2 (connected, no vertex without edges, exactly two odd degrees);
//  - kNeither: not Eulerian, for one of the reasons a student could overlook, chosen at random
//    among those the count allows: four or more odd degrees in a connected graph (n >= 4); two
//    pieces with every degree even (n >= 6); two pieces with exactly two odd degrees (n >= 5).
//    The pieces' vertices are mixed, not numbered one piece after the other. No vertex is without
//    edges, except where the count leaves no other way: with n = 3 an edge beside a bare vertex,
//    with n <= 2 the graph without edges.
// The other kinds never have a vertex without edges.
// Edge counts vary from sparse to dense. The draw depends only on the engine's numbers (no
// standard distributions, whose results differ between libraries): the same seed gives the same
// graph everywhere.
Graph RandomGraph(RandomKind kind, int n, std::mt19937& engine);
Graph RandomGraph(RandomKind kind, int n, std::uint32_t seed);

}  // namespace eulerpath
