// Whole graphs entered at once: each way in ends with the graph as the user's own clicks would
// leave it, as one undo step, through one pick of the count; a text that is no graph changes
// nothing.
#include "eulerpath/core/graph_entry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eulerpath/core/explanation.h"
#include "platform/core/conversions.h"
#include "tests/eulerpath/core/test_graphs.h"
#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

using ::eulerpath::Verdict;  // the program's verdict, not the oracle's of the same name

// The count box of the fake window, with the counts picked through it.
struct RecordingCountBox : CountBox {
  explicit RecordingCountBox(InputWindow& w) : window(w) {}
  void PickCount(int count) override {
    picks.push_back(count);
    window.PickCount(count);
  }
  InputWindow& window;
  std::vector<int> picks;
};

TEST(GraphEntry, EachWayInIsOneStepThroughOnePickOfTheCount) {
  const struct {
    const char* name;
    std::function<void(GraphEntry&)> enter;
    const char* after;
  } cases[] = {
      {"an example", [](GraphEntry& e) { e.LoadExample(Examples().front()); },
       "5: 01001/10101/01010/00101/11010"},
      {"an edge list", [](GraphEntry& e) { e.EnterText("1-2, 2-3, 3-1"); }, "3: 011/101/110"},
      {"a matrix", [](GraphEntry& e) { e.EnterText("0 1\n1 0"); }, "2: 01/10"},
      {"the count shown, other edges", [](GraphEntry& e) { e.EnterText("1-3"); }, "3: 001/000/100"},
      {"a vertex without edges", [](GraphEntry& e) { e.EnterText("1-2, 4"); },
       "4: 0100/1000/0000/0000"},
      {"a count and its edges",
       [](GraphEntry& e) {
         e.Enter(GraphOfEdges(4, {{1, 4}, {2, 3}}));
       },
       "4: 0001/0010/0100/1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(3, "1-2 2-3");
    w.ops.Button2Click();
    w.controls.state.SetChecked();
    ASSERT_TRUE(w.controls.solve());
    RecordingCountBox box(w);
    GraphEntry entry(w.controls.state, box, 1);
    c.enter(entry);
    EXPECT_EQ(Shown(w), c.after);
    EXPECT_EQ(box.picks, std::vector<int>{std::stoi(c.after)});
    // As after the user's clicks: Solve off, the check no longer holds.
    EXPECT_FALSE(w.controls.solve());
    EXPECT_FALSE(w.controls.state.Checked());
    EXPECT_FALSE(w.controls.state.CanRedo());
    entry.Undo();
    EXPECT_EQ(Shown(w), "3: 010/101/010");
    EXPECT_TRUE(w.controls.state.CanRedo());
    entry.Redo();
    EXPECT_EQ(Shown(w), c.after);
    EXPECT_EQ(box.picks.size(), 3u);  // once more each way
  }
}

TEST(GraphEntry, ARandomGraphIsOfItsKindAtTheCountShownOrFive) {
  const struct {
    const char* name;
    RandomKind kind;
    int shown;
    int count;
    Verdict verdict;
  } cases[] = {
      {"a circuit on 3 shown", RandomKind::kEulerCircuit, 3, 5, Verdict::kTheorem1},
      {"a path on 7 shown", RandomKind::kEulerPath, 7, 7, Verdict::kTheorem2},
      {"neither on 4 shown", RandomKind::kNeither, 4, 4, Verdict::kNotEulerian},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.PickCount(c.shown);
    for (int draw = 0; draw < 5; ++draw) {
      w.entry.LoadRandom(c.kind);
      const Graph graph = GraphOfGrid(w.controls.grid);
      EXPECT_EQ(graph.n, c.count);
      EXPECT_EQ(Explain(graph).verdict, c.verdict);
      EXPECT_FALSE(w.controls.solve());
      w.entry.Undo();
      EXPECT_EQ(Shown(w).substr(0, 2), std::to_string(c.shown) + ":");
      w.entry.Redo();
      w.entry.Undo();
    }
  }
}

TEST(GraphEntry, ATextThatIsNoGraphChangesNothing) {
  const struct {
    const char* name;
    const char* text;
    const char* error;  // how the message begins
  } cases[] = {
      {"nothing", " \n", "Текст пуст"},
      {"a loop", "1-1", "Строка 1"},
      {"not symmetric", "0 1\n0 0", "Строка"},
      {"too many vertices", "1-11", "Строка 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(3, "1-2 2-3");
    w.ops.Button2Click();
    RecordingCountBox box(w);
    GraphEntry entry(w.controls.state, box, 1);
    try {
      entry.EnterText(c.text);
      ADD_FAILURE() << "no error";
    } catch (const platform::Error& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.error, 0), 0u) << error.what();
    }
    EXPECT_TRUE(box.picks.empty());
    EXPECT_EQ(Shown(w), "3: 010/101/010");
    EXPECT_TRUE(w.controls.solve());
    entry.Undo();  // the last edge, not the text
    EXPECT_EQ(Shown(w), "3: 010/100/000");
  }
}

TEST(GraphEntry, UndoAndRedoEnterTheStepThroughTheCountBoxOnly) {
  InputWindow w;
  w.Enter(2, "1-2");
  RecordingCountBox box(w);
  GraphEntry entry(w.controls.state, box, 1);
  entry.Undo();  // the edge
  EXPECT_EQ(Shown(w), "2: 00/00");
  entry.Undo();  // the count
  EXPECT_EQ(Shown(w), "1: 0");
  EXPECT_EQ(box.picks, (std::vector<int>{2, 1}));
  entry.Undo();  // nothing left
  EXPECT_EQ(box.picks.size(), 2u);
  entry.Redo();
  entry.Redo();
  EXPECT_EQ(Shown(w), "2: 01/10");
  entry.Redo();  // nothing left
  EXPECT_EQ(box.picks, (std::vector<int>{2, 1, 2, 2}));
}

TEST(GraphEntry, TheCurrentCellStaysWhereItWas) {
  // The cell the user stood on before a whole graph came in, on the diagonal or off it; where the
  // graph is smaller, the cell the count pulled back inside.
  const struct {
    const char* name;
    std::pair<int, int> before;  // column, row
    std::function<void(GraphEntry&)> enter;
    const char* after;
    std::pair<int, int> current;
  } cases[] = {
      {"a larger graph, off the diagonal",
       {2, 3},
       [](GraphEntry& e) { e.EnterText("1-5, 5-4, 4-2"); },
       "5: 00001/00010/00000/01001/10010",
       {2, 3}},
      {"an edge on the cell itself",
       {2, 3},
       [](GraphEntry& e) { e.EnterText("2-3, 1-4"); },
       "4: 0001/0010/0100/1000",
       {2, 3}},
      {"on the diagonal",
       {3, 3},
       [](GraphEntry& e) { e.LoadExample(Examples().front()); },
       "5: 01001/10101/01010/00101/11010",
       {3, 3}},
      {"a smaller graph", {2, 4}, [](GraphEntry& e) { e.EnterText("1-2"); }, "2: 01/10", {2, 2}},
      {"no edges at all",
       {4, 1},
       [](GraphEntry& e) { e.Enter(GraphOfEdges(4, {})); },
       "4: 0000/0000/0000/0000",
       {4, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(4, "1-2 3-4");
    platform::TStringGrid& grid = w.controls.state.Matrix();
    grid.SelectCell(c.before.first, c.before.second);
    grid.SelectCell(c.before.first, c.before.second);  // toggled back
    ASSERT_EQ(Shown(w), "4: 0100/1000/0001/0010");
    GraphEntry entry(w.controls.state, w, 1);
    c.enter(entry);
    EXPECT_EQ(Shown(w), c.after);
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), c.current);
    // Undone and done again, the same.
    entry.Undo();
    EXPECT_EQ(Shown(w), "4: 0100/1000/0001/0010");
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), c.current);
    entry.Redo();
    EXPECT_EQ(Shown(w), c.after);
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), c.current);
  }
}

}  // namespace
}  // namespace eulerpath::testing
