// What one search leaves behind: the edges of its answer list and the steps it took, as the input
// state records them and the picture, the files and the playback read them. No toolkit.
#pragma once

namespace eulerpath {

// One line of the answer list: the edge between two vertices, written "from-to".
struct AnswerEdge {
  int from = 0;
  int to = 0;
  friend bool operator==(const AnswerEdge&, const AnswerEdge&) = default;
};

// One event of the search as it ran: from vertex `from` along the edge from-to to vertex `to`
// (the edge is deleted then), or vertex `from` left without edges, finished. A finished vertex
// appends the answer line `line` (an index into the answer list), or none (-1) when it is the
// first to finish.
struct SearchStep {
  enum class Kind { kGo, kFinish };
  Kind kind = Kind::kGo;
  int from = 0;
  int to = 0;     // kGo only
  int line = -1;  // kFinish only
  friend bool operator==(const SearchStep&, const SearchStep&) = default;
};

}  // namespace eulerpath
