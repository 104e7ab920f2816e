// The search played back step by step: what the picture shows after the first k recorded steps of
// the search (InputState::SearchSteps), derived from the steps alone. No toolkit.
//
// Data flows one way: search steps + step number -> FrameAt -> the current vertex, the calls still
// open, the edges walked in their order, the edge of the line written and the edge walked back
// over at this step, the answer lines written so far, and the step's sentence.
//
// The sentence tells the splice in a textbook's words: each vertex finished is said to be; where
// the search is stuck with edges left, the route ends there only for now; the search goes back to a
// vertex that still has edges, and the closed walk found from there is spliced into the route at
// that vertex. A finished vertex a writes the line p-a, p being the vertex finished before it,
// which is not the edge it goes back over: the sentence says why. After the last step the line of
// the vertices not finished yet says that the numbers on the edges now give the walk's order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/search_record.h"

namespace eulerpath {

struct PlaybackFrame {
  int step = 0;   // steps done, 0..total
  int total = 0;  // steps recorded
  // The vertex the step speaks of, ringed: where the search went last, or the vertex it finished
  // at this step; the start before the first step and after the last.
  int current = 0;
  // The calls still open (the vertices not finished yet), from the start to the one the search
  // stands at: `current`, but after a finish the caller gone back to.
  std::vector<int> open;
  // The edges walked so far, u < v, in the order walked: the k-th edge walked is consumed[k - 1].
  std::vector<std::pair<int, int>> consumed;
  int lines = 0;      // answer lines written so far: lines 0..lines - 1 of the list
  int appended = -1;  // the answer line this step appended, -1 for none
  // The edge of the line this step appended, as the line names it: {p, a} for "p-a"; {0, 0} for
  // none.
  std::pair<int, int> written{0, 0};
  // The edge the search went back over at this step, from the vertex it finished to the call it
  // returned to; {0, 0} for none.
  std::pair<int, int> back{0, 0};
  std::string text;  // «Шаг 5 из 13: из вершины 3 по ребру 3-4 в вершину 4»
  std::string openCalls;  // «Ещё не закончены: 1 → 2 → 3 → 4»

  bool operator==(const PlaybackFrame&) const = default;
};

// The frame after the first `step` of `steps` (clamped to 0..steps.size()). The search began where
// its first step leaves, or finishes where the start has no edge.
PlaybackFrame FrameAt(const std::vector<SearchStep>& steps, int step);

}  // namespace eulerpath
