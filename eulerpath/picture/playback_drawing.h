// The search played back, drawn over the graph picture (whose painter fades the edges it walked
// and numbers them in the order walked): the edge of the answer line this step wrote, marked as
// the answer list marks the line; the edge the search went back over, dashed; the calls still
// open as an orange path; and rings round the vertices of that path, the one it stands at
// strongest. Drawn after the edges and before the vertices, which cover the middle of the rings:
// what lies on the discs stays readable.
//
// Data flows one way: PlaybackFrame (search_playback.h) + PictureLayout -> DrawPlayback -> pixels.
#pragma once

#include <utility>
#include <vector>

#include "eulerpath/core/picture_layout.h"
#include "eulerpath/core/picture_scene.h"
#include "eulerpath/core/search_playback.h"

class QPainter;

namespace eulerpath {

// Draws `frame` into `painter` for the drawing laid out as `layout`, whose routes are those of
// `edges` (u < v, in their order), the edges drawn `edgeWidth` wide. Edges and vertices of the
// frame that the drawing has not are passed over.
void DrawPlayback(QPainter& painter, const PictureLayout& layout,
                  const std::vector<std::pair<int, int>>& edges, const PlaybackFrame& frame,
                  double edgeWidth);

// Draws what a mode marks (picture_scene.h): the edges it warns of in a wide red band, the vertex
// it stands at ringed, each stroke in its colour and dash with its number on its edges, the edges
// walked twice as two lines. Faded edges are the painter's.
void DrawModeMarks(QPainter& painter, const PictureLayout& layout,
                   const std::vector<std::pair<int, int>>& edges, const ModeMarks& marks,
                   double edgeWidth);

}  // namespace eulerpath
