// Where a worksheet draws the vertices of a graph in pieces: each piece (a vertex without edges is
// one too) on a small circle of its own, the pieces side by side in a row, or in two rows where one
// would be too long, so that no edge of one piece crosses another piece and the sheet shows at a
// glance that the graph is not joined. A graph in one piece stays on the picture's own circle. No
// toolkit: the sheet's painter draws the scene this places.
//
// Data flows graph -> PiecePlaces (circle units) -> PlacePiecesApart (the scene's vertices moved).
#pragma once

#include <vector>

#include "eulerpath/core/circle_layout.h"
#include "eulerpath/core/graph.h"
#include "eulerpath/core/picture_scene.h"

namespace eulerpath {

// For v = 1..n, where vertex v stands in the units of the picture's circle (radius 1 about
// (0, 0), y down), within x of ±1.15 and y of ±1.35; empty for a graph in one piece without bare
// vertices, or for no graph. Every two vertices stand at least 0.3 apart.
std::vector<Spot> PiecePlaces(const Graph& graph);

// Moves the vertices of `scene`, laid out already, to PiecePlaces, when there are any.
void PlacePiecesApart(PictureScene& scene, TextMeasure& measure);

}  // namespace eulerpath
