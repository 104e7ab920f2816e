// The frames of the search played back, and the sentence for each step.
#include "eulerpath/core/search_playback.h"

#include <algorithm>

#include "platform/core/wording.h"

namespace eulerpath {

using platform::ArrowsText;
using platform::EdgeText;
using platform::Listed;

namespace {

std::string Number(int v) { return std::to_string(v); }

bool IsGo(const SearchStep& s) { return s.kind == SearchStep::Kind::kGo; }

// The closed walk that the finish at steps[i] ends: the run of goes just before it, where that run
// began right after a finish (the search had gone back to a vertex with edges left) and came back
// to the vertex it began at. Empty where the run is the walk from the start, or there is none.
std::vector<int> ClosedWalkBefore(const std::vector<SearchStep>& steps, int i) {
  int first = i;
  while (first > 0 && IsGo(steps[first - 1])) --first;
  if (first == i || first == 0) return {};
  std::vector<int> walk{steps[first].from};
  for (int k = first; k < i; ++k) walk.push_back(steps[k].to);
  if (walk.back() != walk.front()) return {};
  return walk;
}

std::string GoText(const SearchStep& s) {
  return "из вершины " + Number(s.from) + " по ребру " + EdgeText(s.from, s.to) + " в вершину " +
         Number(s.to);
}

}  // namespace

PlaybackFrame FrameAt(const std::vector<SearchStep>& steps, int step) {
  const int start = steps.empty() ? 0 : steps.front().from;
  PlaybackFrame frame;
  frame.total = static_cast<int>(steps.size());
  frame.step = std::clamp(step, 0, frame.total);
  frame.open = {start};
  frame.current = start;
  int finished = 0;  // the vertex finished last
  int before = 0;    // the vertex finished before the last step
  for (int i = 0; i < frame.step; ++i) {
    const SearchStep& s = steps[i];
    frame.appended = -1;
    before = finished;
    if (IsGo(s)) {
      frame.consumed.emplace_back(std::min(s.from, s.to), std::max(s.from, s.to));
      frame.open.push_back(s.to);
      frame.current = s.to;
    } else {
      if (!frame.open.empty()) frame.open.pop_back();
      // The ring stays on the vertex finished, which the step's sentence and marks speak of.
      frame.current = s.from;
      finished = s.from;
      if (s.line >= 0) {
        frame.appended = s.line;
        frame.lines = s.line + 1;
      }
    }
  }

  // After the last step the numbers on the edges are the walk's order, no longer the search's.
  frame.openCalls = frame.open.empty() ? "Поиск окончен: числа на рёбрах — порядок маршрута"
                                       : "Ещё не закончены: " + platform::ArrowsText(frame.open);
  const std::string head = "Шаг " + Number(frame.step) + " из " + Number(frame.total) + ": ";
  if (frame.step == 0) {
    frame.text = head + "поиск начинается в вершине " + Number(start);
    return frame;
  }
  const SearchStep& last = steps[frame.step - 1];
  const std::string a = Number(last.from);
  if (IsGo(last)) {
    frame.text = head;
    if (frame.step >= 2 && !IsGo(steps[frame.step - 2])) {
      // The search went back to a vertex with edges left: a closed walk begins there. The first
      // vertex finished named it already where it was the next one back.
      if (steps[frame.step - 2].line < 0 && frame.step >= 3 && IsGo(steps[frame.step - 3])) {
        frame.text += "начинается новый обход: ";
      } else {
        frame.text += "у вершины " + a + " ещё есть рёбра, и из неё начинается обход: ";
      }
    }
    frame.text += GoText(last);
    return frame;
  }

  const int caller = frame.open.empty() ? 0 : frame.open.back();
  if (caller != 0) frame.back = {last.from, caller};
  const bool edgesLeft = std::any_of(steps.begin() + frame.step, steps.end(), IsGo);
  if (last.line < 0) {
    // The first vertex to finish: the end of the route, for now where edges are left.
    if (!edgesLeft) {
      frame.text = head + "вершина " + a +
                   " закончена: рёбер у неё не осталось. Здесь маршрут кончается; строки нет";
      return frame;
    }
    frame.text = head + "вершина " + a +
                 " закончена: рёбер у неё не осталось, но пройдены не все, и маршрут кончается "
                 "здесь только пока; строки нет. ";
    const std::string c = Number(caller);
    if (frame.step < frame.total && IsGo(steps[frame.step])) {
      frame.text += "Поиск возвращается по ребру " + a + "-" + c + " к вершине " + c +
                    ", у которой ещё есть рёбра: обход из неё будет вклеен в маршрут в вершине " +
                    c;
    } else {
      frame.text += "Поиск возвращается по ребру " + a + "-" + c +
                    " и дальше, до вершины с рёбрами: обход из неё будет вклеен в маршрут в ней";
    }
    return frame;
  }

  // The line is the vertex finished before this one, "-", and this one: the edge between them,
  // which the route walks from this vertex to that one.
  const std::string p = Number(before);
  frame.written = {before, last.from};
  frame.text = head;
  std::string vertex = "вершина ";
  const std::vector<int> closed = ClosedWalkBefore(steps, frame.step - 1);
  if (!closed.empty()) {
    frame.text +=
        "обход " + ArrowsText(closed) + " вклеен в маршрут между " + Listed({a, p}) + ". ";
    vertex = "Вершина ";
  }
  frame.text += vertex + a + " закончена; перед ней закончилась вершина " + p +
                ", поэтому в список добавлена строка " + EdgeText(before, last.from);
  return frame;
}

}  // namespace eulerpath
