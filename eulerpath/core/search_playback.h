// The search played back step by step: what the picture shows after the first k recorded steps of
// the search (InputState::SearchSteps), derived from the steps alone. No toolkit.
//
// Data flows one way: search steps + step number -> FrameAt -> the current vertex, the calls still
// open, the edges consumed, the answer lines written and one sentence for the step.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/input_state.h"

namespace eulerpath {

struct PlaybackFrame {
  int step = 0;   // steps done, 0..total
  int total = 0;  // steps recorded
  // The vertex the search stands at: where it went last, or the caller it returned to after a
  // vertex was finished; the start before the first step and after the last.
  int current = 0;
  std::vector<int> open;  // the calls still open, from the start to the current vertex
  std::vector<std::pair<int, int>> consumed;  // the edges walked so far, u < v
  int lines = 0;                              // answer lines written so far
  int appended = -1;                          // the answer line this step appended, -1 for none
  std::string text;  // «Шаг 5 из 13: из вершины 3 по ребру 3-4 в вершину 4»
};

// The frame after the first `step` of `steps` (clamped to 0..steps.size()). The search began where
// its first step leaves, or finishes where the start has no edge.
PlaybackFrame FrameAt(const std::vector<SearchStep>& steps, int step);

}  // namespace eulerpath
