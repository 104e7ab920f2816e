// The worksheet's tasks, answered by the input window's own operations on an in-memory window.
#include "eulerpath/core/worksheet.h"

#include <algorithm>
#include <random>

#include "eulerpath/core/input_operations.h"
#include "eulerpath/core/walk_text.h"
#include "platform/core/wording.h"
#include "eulerpath/core/variant_code.h"

namespace eulerpath {

namespace {

// The input window without a screen: the operations check and solve the graph here as they do
// in the window, and the boxes they show are not needed.
class PaperControls : public InputControls, private platform::Boxes {
 public:
  InputState& State() override { return state; }
  std::string ComboBox1Text() const override { return count; }
  void ShowAnswerWindow() override {}
  platform::Boxes& Boxes() override { return *this; }

  InputState state;
  std::string count = "1";

 private:
  void ShowMessage(const std::string&) override {}
  void ShowError(const std::string&) override {}
};

// The program's answer for `graph`: the count picked, each edge's cell clicked, «Проверка», and
// «Решить задачу» when it enables it.
void Answer(WorksheetTask& task) {
  PaperControls controls;
  InputOperations operations(controls);
  controls.state.Matrix().OnSelectCell = [&](int c, int r, bool& canSelect) {
    operations.StringGrid1SelectCell(c, r, canSelect);
  };
  controls.count = std::to_string(task.graph.n);
  operations.ComboBox1Change();
  for (const auto& [a, b] : task.graph.edges) controls.state.Matrix().SelectCell(b, a);
  operations.Button2Click();
  if (controls.state.Solve()) {
    operations.Button3Click();
    task.answer = controls.state.AnswerLines();
    task.walk = WalkOfAnswer(controls.state.AnswerEdges());
  }
}

// A number in 0..bound-1 from the engine alone, the same everywhere (no standard distribution).
int Below(std::mt19937& engine, int bound) {
  return static_cast<int>(engine() % static_cast<std::uint32_t>(bound));
}

// The first sentence of `text`, its full stop kept.
std::string FirstSentence(const std::string& text) {
  const std::size_t end = text.find(". ");
  return end == std::string::npos ? text : text.substr(0, end + 1);
}

}  // namespace

WorksheetChoices Sanitized(WorksheetChoices choices) {
  choices.tasks = std::clamp(choices.tasks, 1, kMostTasks);
  choices.fewest = std::clamp(choices.fewest, kFewestTaskVertices, 10);
  choices.most = std::clamp(choices.most, kFewestTaskVertices, 10);
  if (choices.fewest > choices.most) std::swap(choices.fewest, choices.most);
  if (!choices.circuit && !choices.path && !choices.neither)
    choices.circuit = choices.path = choices.neither = true;
  choices.seed = std::clamp<std::uint32_t>(choices.seed, 1, kMostVariantNumber);
  choices.version = std::clamp(choices.version, 1, kWorksheetVersion);
  return choices;
}

std::vector<WorksheetTask> MakeWorksheet(const WorksheetChoices& asked, const Graph& first) {
  const WorksheetChoices choices = Sanitized(asked);
  std::vector<WorksheetTask> tasks;
  if (choices.inputFirst && first.n >= 1) tasks.push_back({first, {}, {}, {}});

  std::vector<RandomKind> kinds;
  if (choices.circuit) kinds.push_back(RandomKind::kEulerCircuit);
  if (choices.path) kinds.push_back(RandomKind::kEulerPath);
  if (choices.neither) kinds.push_back(RandomKind::kNeither);
  std::mt19937 engine(choices.seed);
  // The kinds in turn, then shuffled: as even a mix as the count allows.
  std::vector<RandomKind> order;
  for (int i = static_cast<int>(tasks.size()); i < choices.tasks; ++i)
    order.push_back(kinds[order.size() % kinds.size()]);
  for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
    std::swap(order[i], order[Below(engine, i + 1)]);
  for (const RandomKind kind : order) {
    const int n = choices.fewest + Below(engine, choices.most - choices.fewest + 1);
    tasks.push_back({RandomGraph(kind, n, engine), {}, {}, {}});
  }
  // Version 1: the drawn graphs from fewer edges to more, so that the sheet begins with the easy
  // ones; the input window's graph stays first.
  const auto drawn = tasks.begin() + (choices.inputFirst && first.n >= 1 ? 1 : 0);
  std::stable_sort(drawn, tasks.end(), [](const WorksheetTask& a, const WorksheetTask& b) {
    return a.graph.edges.size() < b.graph.edges.size();
  });
  for (WorksheetTask& task : tasks) {
    task.explanation = Explain(task.graph);
    Answer(task);
  }
  return tasks;
}

std::vector<WorksheetVariant> MakeVariants(const WorksheetChoices& asked, int count,
                                           const Graph& first) {
  WorksheetChoices choices = Sanitized(asked);
  count = std::clamp(count, 1, kMostVariants);
  const std::uint32_t last = kMostVariantNumber - static_cast<std::uint32_t>(count) + 1;
  choices.seed = std::min(choices.seed, last);
  std::vector<WorksheetVariant> variants;
  for (int i = 0; i < count; ++i, ++choices.seed)
    variants.push_back({choices, VariantCode(choices, first), MakeWorksheet(choices, first)});
  return variants;
}

std::string TaskQuestion(int k) {
  return "Задание " + std::to_string(k) +
         ". Есть ли в графе эйлеров цикл или путь? Если есть, запишите его.";
}

std::vector<std::string> KeyLines(int k, const WorksheetTask& task) {
  std::vector<std::string> lines;
  lines.push_back("Задание " + std::to_string(k) + ". " + task.explanation.message + ".");
  lines.push_back(FirstSentence(task.explanation.reason));
  if (task.walk.empty()) {
    lines.push_back("Эйлерова цикла и пути нет.");
    return lines;
  }
  lines.push_back(FirstSentence(WalkText(task.walk)));
  lines.push_back("Ответ программы: " + platform::Listed(task.answer, platform::kComma));
  const bool circuit = task.walk.front() == task.walk.back();
  const std::vector<int>& odd = task.explanation.odd;
  lines.push_back(circuit ? "Засчитывается любой эйлеров цикл этого графа: с любой вершины, в "
                            "любую сторону."
                          : "Засчитывается любой эйлеров путь этого графа: из вершины " +
                                std::to_string(odd.front()) + " в " + std::to_string(odd.back()) +
                                " или обратно.");
  return lines;
}

}  // namespace eulerpath
