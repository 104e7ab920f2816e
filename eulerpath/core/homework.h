// Homework graded from the sheet alone («Проверить домашнее задание…»): the variant code makes the
// sheet's tasks again, and each answer line is checked as «Проверить свой ответ…» checks one. No
// toolkit: the dialog shows the text it gets from here and changes nothing in the input window.
//
// Data flows code + answers -> ReadVariantCode -> MakeWorksheet -> GradeAnswers (CheckAnswer for
// each task) -> a grade a task and «Верно k из n».
//
// The answers are written a line a task, as on paper: «1: 1 2 3 1», «2. 1-2, 2-3, 3-1», «3) нет»:
// the task's number and ":", "." or ")", then a walk in any form CheckAnswer reads, or «нет» for a
// graph with neither an Euler circuit nor a path. Lines without a number go on the answer above
// them, so that an answer may take one edge a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "eulerpath/core/worksheet.h"

namespace eulerpath {

struct TaskGrade {
  int task = 0;  // 1..n
  bool right = false;
  // «Задание 2. Неверно. Строка 4: вершины 1 и 4 не соединены ребром», without a full stop.
  std::string message;
};

struct HomeworkGrade {
  // Whether the answers were graded; false when the code was refused, and nothing else is set.
  bool graded = false;
  std::string codeError;  // «Код варианта набран с ошибкой: …»
  std::string code;       // the code as the sheet prints it
  std::vector<TaskGrade> tasks;
  // Lines that answer no task of the sheet: «Строка 7: задания 9 на листе нет, заданий 6».
  std::vector<std::string> notes;
  int right = 0;

  // «Верно 5 из 6».
  std::string Summary() const;
  // The summary, then a line a task, then the notes, each a sentence with its full stop; or the
  // code's error.
  std::string Text() const;
};

HomeworkGrade GradeAnswers(const std::vector<WorksheetTask>& tasks, std::string_view answers);
HomeworkGrade GradeHomework(std::string_view code, std::string_view answers);

}  // namespace eulerpath
