// A homework answer checked against the graph («Проверить свой ответ…»). No toolkit: the dialog
// shows the message it gets from here and changes nothing in the input window.
//
// Data flows one way: graph + text -> CheckAnswer -> right or not, the first wrong line and why.
//
// The answer is written as the program writes it, one edge "a-b" a line in the answer list's order
// (each line beginning where the one before ended; an edge may also be written the other way
// round), or as a walk of vertices, "1 2 3 1" or "1 → 2 → 3 → 1" ("->" too). It is right when it
// takes every edge of the graph once, each edge joined to the next, starting, for a path, at a
// vertex of odd degree: any such walk, not only the program's own. A text longer than
// kLongestGraphText is no answer and is not read; of the rest, the first 47 edges or vertices are,
// past the longest answer a graph of 10 vertices has.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "eulerpath/core/graph.h"

namespace eulerpath {

struct AnswerCheck {
  bool right = false;
  // Whether the text itself is no answer (a word that is no edge or vertex, nothing at all), as
  // opposed to an answer that is wrong: the error box tells of it, as of a pasted graph.
  bool textError = false;
  // Whether it is the program's own walk, read either way (the answer list reads it backwards).
  bool sameAsProgram = false;
  // The first wrong line, counted from 1 with blank lines; 0 when right or when no one line is
  // wrong (edges missing, a graph without a walk, an empty text).
  int line = 0;
  // The whole Russian message, without a final full stop: «Строка 3: ребра 1-4 в графе нет»,
  // «Верно: эйлеров цикл из 10 рёбер. …».
  std::string message;
  // The walk read from the answer, as far as it was read, the first vertex its start.
  std::vector<int> walk;
};

AnswerCheck CheckAnswer(const Graph& graph, std::string_view text);

// The walk the program's search takes from the check's start (the answer list read from its end),
// empty for a graph the check refuses.
std::vector<int> ProgramWalk(const Graph& graph);

// The lines of a text as a pupil's answers are read: a byte order mark dropped, a line break of
// CR LF taken as one; an empty text is one empty line.
std::vector<std::string> TextLines(std::string_view text);

}  // namespace eulerpath
