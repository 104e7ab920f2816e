// Homework graded from the code and the answer lines: right, wrong, left out and malformed lines,
// the lines named as the pupil wrote them, and a mistyped code refused before anything is graded.
#include "eulerpath/core/homework.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eulerpath/core/answer_check.h"
#include "eulerpath/core/graph_text.h"
#include "eulerpath/core/variant_code.h"

namespace eulerpath::testing {
namespace {

// Exercises the grading of typed answers against worksheet tasks built from short edge lists. One
// fixed sheet of three tasks is shared by the tests that grade against known graphs. They check
// the number right, each task's verdict and the exact Russian messages, including the notes for
// lines that belong to no task. The last test goes through a variant code instead: it writes out
// the walks of generated variants as a pupil would, grades them under the code, then spoils first
// one answer and then the code itself.
WorksheetTask Task(const char* edges) {
  WorksheetTask task;
  task.graph = ParseGraph(edges).graph;
  task.explanation = Explain(task.graph);
  task.walk = ProgramWalk(task.graph);
  return task;
}

// A circuit (the triangle), a path (1-2-3-4) and a graph with neither (a claw).
const std::vector<WorksheetTask>& Sheet() {
  // Built on the first call and shared afterwards. The order matters: position k is task k + 1, so
  // the claw is task 3 in every answer text below.
  static const std::vector<WorksheetTask> sheet = {Task("1-2, 2-3, 3-1"), Task("1-2, 2-3, 3-4"),
                                                   Task("1-2, 1-3, 1-4")};
  return sheet;
}

TEST(Homework, GradesEachTaskWithTheCheckReason) {
  const struct {
    const char* name;
    const char* answers;
    int right;
    std::vector<bool> each;
    // Compared as the start of the message, so a row may stop before the message does.
    std::string wrong;  // the first wrong task's message, "" when all are right
  } cases[] = {
      {"all right, each form", "1: 1 2 3 1\n2. 1-2, 2-3, 3-4\n3: нет", 3, {true, true, true}, ""},
      {"all right, another walk and order",
       "3) Нет.\n1: 3 → 2 → 1 → 3\n2: 4 3 2 1",
       3,
       {true, true, true},
       ""},
      {"an answer an edge a line",
       "1:\n1-2\n2-3\n3-1\n2: 1 2 3 4\n3: нет",
       3,
       {true, true, true},
       ""},
      {"one walk wrong, its line named",
       "1: 1 2 3 1\n2: 1 2 4 3\n3: нет",
       2,
       {true, false, true},
       "Задание 2. Неверно. Строка 2, шаг 2: вершины 2 и 4 не соединены ребром"},
      {"a wrong edge on a later line of its answer",
       "1: 1 2 3 1\n2:\n1-2\n2-4\n3: нет",
       2,
       {true, false, true},
       "Задание 2. Неверно. Строка 4: вершины 2 и 4 не соединены ребром"},
      {"no where a path is",
       "1: 1 2 3 1\n2: нет\n3: нет",
       2,
       {true, false, true},
       "Задание 2. Неверно: в этом графе есть эйлеров путь (Граф является Эйлеровым по 2 теореме)"},
      {"a walk where there is none",
       "1: 1 2 3 1\n2: 1 2 3 4\n3: 2 1 3",
       2,
       {true, true, false},
       "Задание 3. Неверно. Граф не является Эйлеровым, у него нет эйлерова пути."},
      {"a task left out", "1: 1 2 3 1\n3: нет", 2, {true, false, true}, "Задание 2. Ответа нет"},
      {"an answer given twice",
       "1: 1 2 3 1\n2: 1 2 3 4\n3: нет\n2: 4 3 2 1",
       2,
       {true, false, true},
       "Задание 2. Неверно: два ответа, в строках 2 и 4"},
      {"a word that is no answer",
       "1: 1 2 3 1\n2: один два\n3: нет",
       2,
       {true, false, true},
       "Задание 2. Неверно. Строка 2: «один» — не номер вершины"},
      {"nothing at all", "", 0, {false, false, false}, "Задание 1. Ответа нет"},
  };
  for (const auto& c : cases) {
    const HomeworkGrade grade = GradeAnswers(Sheet(), c.answers);
    ASSERT_TRUE(grade.graded) << c.name;
    // Stops the test here on a wrong size, since the loop below indexes tasks 0 to 2.
    ASSERT_EQ(grade.tasks.size(), 3u) << c.name;
    EXPECT_EQ(grade.right, c.right) << c.name;
    EXPECT_EQ(grade.Summary(), "Верно " + std::to_string(c.right) + " из 3") << c.name;
    std::string wrong;
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(grade.tasks[k].task, static_cast<int>(k) + 1) << c.name;
      EXPECT_EQ(grade.tasks[k].right, c.each[k])
          << c.name << ", task " << k + 1 << ": " << grade.tasks[k].message;
      // Only the first wrong message is kept. With nothing typed all three tasks are wrong, yet
      // just task 1's message is compared.
      if (!grade.tasks[k].right && wrong.empty()) wrong = grade.tasks[k].message;
    }
    if (c.wrong.empty()) {
      // An empty expectation needs its own branch: as a prefix it would match any message and hide
      // a task wrongly marked wrong.
      EXPECT_EQ(wrong, "") << c.name;
    } else {
      EXPECT_EQ(wrong.substr(0, c.wrong.size()), c.wrong) << c.name;
    }
    // The front of the notes is read only when the expectation fails, that is when there is a note
    // to show.
    EXPECT_TRUE(grade.notes.empty()) << c.name << ": " << grade.notes.front();
    // Every line a sentence with one full stop at its end.
    EXPECT_EQ(grade.Text().find(".."), std::string::npos) << c.name << ": " << grade.Text();
  }
}

TEST(Homework, LinesThatAnswerNoTaskAreNamedAndTheRestGraded) {
  const HomeworkGrade grade =
      GradeAnswers(Sheet(), "Иванов Петя\n1: 1 2 3 1\n\n7: 1 2\n2: 1 2 3 4\n3 - нет");
  // Task 1 alone counts: task 2's answer is spoilt by the line after it, and task 3 is left
  // without one.
  EXPECT_EQ(grade.right, 1);
  EXPECT_EQ(grade.notes,
            (std::vector<std::string>{
                "Строка 1: «Иванов Петя» — не ответ: строка ответа начинается с номера задания, "
                "например «1: 1 2 3 1»",
                "Строка 4: задания 7 на листе нет, заданий 3"}));
  // «3 - нет» has no ":" after its number: it goes on task 2's answer, which it spoils.
  EXPECT_FALSE(grade.tasks[1].right);
  EXPECT_EQ(grade.tasks[2].message, "Задание 3. Ответа нет");
  const std::string text = grade.Text();
  // The summary stands on the first line of the text and gains a full stop there, which Summary()
  // itself does not have.
  EXPECT_EQ(text.substr(0, text.find('\n')), "Верно 1 из 3.");
  EXPECT_NE(text.find("\nСтрока 4: задания 7 на листе нет, заданий 3."), std::string::npos);
}

// The key's walks typed under the sheet's code grade as all right; one changed answer as one wrong.
TEST(Homework, TheKeyGradesRightUnderItsCodeAndAMistypedCodeGradesNothing) {
  WorksheetChoices choices;
  choices.tasks = 12;
  choices.fewest = 3;
  choices.most = 10;
  for (const WorksheetVariant& variant : MakeVariants(choices, 5, Graph{})) {
    std::string answers;
    for (std::size_t k = 0; k < variant.tasks.size(); ++k) {
      answers += std::to_string(k + 1) + ": ";
      for (int v : variant.tasks[k].walk) answers += std::to_string(v) + " ";
      // An empty walk in the key stands for a graph without an Euler path, and the pupil's answer
      // to that is the word «нет».
      if (variant.tasks[k].walk.empty()) answers += "нет";
      answers += "\n";
    }
    const HomeworkGrade grade = GradeHomework(variant.code, answers);
    ASSERT_TRUE(grade.graded) << variant.code << ": " << grade.codeError;
    EXPECT_EQ(grade.Summary(), "Верно 12 из 12") << variant.code << "\n" << grade.Text();
    EXPECT_EQ(grade.code, variant.code);

    // Adds one more vertex to the first line only, so "1: 1 2 3 1" ends in a further 1. A walk
    // over every edge already has one vertex more than there are edges, so a longer one cannot be
    // right; the other eleven answers stay as they were.
    const std::string other =
        answers.substr(0, answers.find('\n')) + " 1\n" + answers.substr(answers.find('\n') + 1);
    EXPECT_EQ(GradeHomework(variant.code, other).Summary(), "Верно 11 из 12") << other;

    std::string typo = variant.code;
    // Picks a letter that differs from the one in place, so the code is changed even when it
    // begins with 'A'.
    typo[0] = typo[0] == 'A' ? 'B' : 'A';
    const HomeworkGrade refused = GradeHomework(typo, answers);
    EXPECT_FALSE(refused.graded);
    // A refused code leaves no half-graded result behind: the task list is empty and the text is
    // the error alone.
    EXPECT_TRUE(refused.tasks.empty());
    EXPECT_EQ(refused.codeError,
              "Код варианта набран с ошибкой: сверьте его знак за знаком с "
              "листом заданий");
    EXPECT_EQ(refused.Text(), refused.codeError + ".");
  }
}

}  // namespace
}  // namespace eulerpath::testing
