// The frames of the search played back, and the sentence for each step.
#include "eulerpath/core/search_playback.h"

#include <algorithm>

namespace eulerpath {

namespace {

std::string Number(int v) { return std::to_string(v); }

}  // namespace

PlaybackFrame FrameAt(const std::vector<SearchStep>& steps, int step) {
  const int start = steps.empty() ? 0 : steps.front().from;
  PlaybackFrame frame;
  frame.total = static_cast<int>(steps.size());
  frame.step = std::clamp(step, 0, frame.total);
  frame.open = {start};
  frame.current = start;
  for (int i = 0; i < frame.step; ++i) {
    const SearchStep& s = steps[i];
    frame.appended = -1;
    if (s.kind == SearchStep::Kind::kGo) {
      frame.consumed.emplace_back(std::min(s.from, s.to), std::max(s.from, s.to));
      frame.open.push_back(s.to);
      frame.current = s.to;
    } else {
      if (!frame.open.empty()) frame.open.pop_back();
      frame.current = frame.open.empty() ? s.from : frame.open.back();
      if (s.line >= 0) {
        frame.appended = s.line;
        frame.lines = s.line + 1;
      }
    }
  }

  const std::string head = "Шаг " + Number(frame.step) + " из " + Number(frame.total) + ": ";
  if (frame.step == 0) {
    frame.text = head + "поиск начинается в вершине " + Number(start);
    return frame;
  }
  const SearchStep& last = steps[frame.step - 1];
  if (last.kind == SearchStep::Kind::kGo) {
    frame.text = head + "из вершины " + Number(last.from) + " по ребру " + Number(last.from) + "-" +
                 Number(last.to) + " в вершину " + Number(last.to);
  } else if (last.line < 0) {
    frame.text = head + "у вершины " + Number(last.from) +
                 " не осталось рёбер: здесь маршрут кончается, строка в список не добавляется";
  } else {
    // The line is the vertex finished before this one, "-", and this one.
    int before = 0;
    for (int i = frame.step - 2; i >= 0 && before == 0; --i)
      if (steps[i].kind == SearchStep::Kind::kFinish) before = steps[i].from;
    frame.text = head + "у вершины " + Number(last.from) +
                 " не осталось рёбер, в список добавлена строка " + Number(before) + "-" +
                 Number(last.from);
  }
  return frame;
}

}  // namespace eulerpath
