// Homework grading: the answers split into tasks by their numbers, each checked against its graph.
#include "eulerpath/core/homework.h"

#include <optional>

#include "eulerpath/core/answer_check.h"
#include "eulerpath/core/variant_code.h"

namespace eulerpath {

namespace {

struct Answer {
  int line = 0;  // where it begins, counted from 1
  std::string text;
  int again = 0;  // a second answer's line, 0 when there is none
};

bool Blank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// The task number at the line's start, with the rest after its ":", "." or ")"; none when the line
// does not begin so.
std::optional<std::pair<int, std::string>> Numbered(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos) return std::nullopt;
  int number = 0;
  std::size_t digits = 0;
  for (; at < line.size() && line[at] >= '0' && line[at] <= '9' && digits < 3; ++at, ++digits)
    number = number * 10 + (line[at] - '0');
  if (digits == 0) return std::nullopt;
  while (at < line.size() && line[at] == ' ') ++at;
  if (at >= line.size() || (line[at] != ':' && line[at] != '.' && line[at] != ')'))
    return std::nullopt;
  return std::pair{number, line.substr(at + 1)};
}

// Whether the answer says «нет», in any case, a full stop after it allowed.
bool SaysNo(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '.' || text.back() == '\t'))
    text.pop_back();
  const std::size_t start = text.find_first_not_of(" \t");
  text = start == std::string::npos ? "" : text.substr(start);
  return text == "нет" || text == "Нет" || text == "НЕТ";
}

std::string Quote(const std::string& text) {
  std::size_t cut = std::min<std::size_t>(text.size(), 30);
  while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
    --cut;
  return "«" + text.substr(0, cut) + (cut < text.size() ? "…»" : "»");
}

// The check's message with its line counted in the whole text: the answer began on `line`.
std::string Relined(const AnswerCheck& check, int line) {
  if (check.line <= 0) return check.message;
  const std::string own = "Строка " + std::to_string(check.line);
  if (check.message.rfind(own, 0) != 0) return check.message;
  return "Строка " + std::to_string(line + check.line - 1) + check.message.substr(own.size());
}

TaskGrade Grade(int k, const WorksheetTask& task, const std::optional<Answer>& answer) {
  const std::string name = "Задание " + std::to_string(k) + ". ";
  const bool walk = !task.walk.empty();
  if (!answer || Blank(answer->text)) return {k, false, name + "Ответа нет"};
  if (answer->again > 0)
    return {k, false,
            name + "Неверно: два ответа, в строках " + std::to_string(answer->line) + " и " +
                std::to_string(answer->again)};
  if (SaysNo(answer->text)) {
    if (!walk) return {k, true, name + "Верно: в этом графе нет ни эйлерова цикла, ни пути"};
    const bool circuit = task.walk.front() == task.walk.back();
    return {k, false,
            name + "Неверно: в этом графе есть эйлеров " + (circuit ? "цикл" : "путь") + " (" +
                task.explanation.message + ")"};
  }
  const AnswerCheck check = CheckAnswer(task.graph, answer->text);
  if (check.right) return {k, true, name + check.message};
  return {k, false, name + "Неверно. " + Relined(check, answer->line)};
}

// `text` ended with a full stop, unless it ends with one already.
std::string Sentence(const std::string& text) {
  return !text.empty() && text.back() == '.' ? text : text + ".";
}

}  // namespace

std::string HomeworkGrade::Summary() const {
  return "Верно " + std::to_string(right) + " из " + std::to_string(tasks.size());
}

std::string HomeworkGrade::Text() const {
  if (!graded) return Sentence(codeError);
  std::string text = Summary() + ".";
  for (const TaskGrade& task : tasks) text += "\n" + Sentence(task.message);
  for (const std::string& note : notes) text += "\n" + Sentence(note);
  return text;
}

HomeworkGrade GradeAnswers(const std::vector<WorksheetTask>& tasks, std::string_view text) {
  HomeworkGrade grade;
  grade.graded = true;
  const int n = static_cast<int>(tasks.size());
  std::vector<std::optional<Answer>> answers(n + 1);
  Answer* current = nullptr;  // the answer a line without a number goes on
  Answer ignored;             // where the lines after a number not on the sheet go
  const std::vector<std::string> lines = TextLines(text);
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const int line = i + 1;
    if (const auto numbered = Numbered(lines[i])) {
      const auto& [k, rest] = *numbered;
      if (k < 1 || k > n) {
        grade.notes.push_back("Строка " + std::to_string(line) + ": задания " + std::to_string(k) +
                              " на листе нет, заданий " + std::to_string(n));
        current = &ignored;
      } else if (answers[k]) {
        if (answers[k]->again == 0) answers[k]->again = line;
        current = &ignored;
      } else {
        answers[k] = Answer{line, rest, 0};
        current = &*answers[k];
      }
      continue;
    }
    if (Blank(lines[i])) continue;
    if (current == nullptr) {
      grade.notes.push_back("Строка " + std::to_string(line) + ": " + Quote(lines[i]) +
                            " — не ответ: строка ответа начинается с номера задания, например "
                            "«1: 1 2 3 1»");
      continue;
    }
    current->text += "\n" + lines[i];
  }
  for (int k = 1; k <= n; ++k) {
    grade.tasks.push_back(Grade(k, tasks[k - 1], answers[k]));
    if (grade.tasks.back().right) ++grade.right;
  }
  return grade;
}

HomeworkGrade GradeHomework(std::string_view code, std::string_view answers) {
  const CodeReading reading = ReadVariantCode(code);
  if (!reading.ok) {
    HomeworkGrade refused;
    refused.codeError = reading.error;
    return refused;
  }
  HomeworkGrade grade = GradeAnswers(MakeWorksheet(reading.choices, reading.first), answers);
  grade.code = VariantCode(reading.choices, reading.first);
  return grade;
}

}  // namespace eulerpath
