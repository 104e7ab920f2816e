// The dialogs of the input window's actions as a random run answers them: «Ввести граф…»,
// «Проверить свой ответ…», «Проверить домашнее задание…», «Лист заданий…» and the dialogs that
// open and save a file. Each is closed, given a good answer or given a bad one, and the answer
// says what it must do (Outcome): a good graph goes in whole, a bad text or file gives one error
// box and changes nothing, and the rest leaves the input window as it was. A graph saved reads back
// to the matrix; a worksheet saved is on the disk. The files opened and saved are in a folder of
// the run's own.
#pragma once

#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "tests/robustness/eulerpath_runner.h"
#include "tests/robustness/event_run.h"
#include "tests/support/program_under_test.h"

class QFileDialog;
class QWidget;

namespace eulerpath {
class AnswerDialog;
class GraphDialog;
class HomeworkDialog;
class WorksheetDialog;
}  // namespace eulerpath

namespace robustness {

class DialogEvents {
 public:
  DialogEvents(Random& random, EulerpathRunner& runner);

  // Adds the events of a dialog on screen to `choices`; returns whether they are all the run
  // gives now: a modal dialog's, or one of the run's dialogs that stays open beside the windows.
  bool Add(std::vector<Choice>& choices, eulerpath::testing::ProgramUnderTest& program);

  // How often each dialog was answered, and how, by its name: "OpenDialog: 12 good, 3 bad, 9
  // closed".
  std::string Tally() const;

 private:
  // The answers given to each dialog: good, bad, closed.
  struct Count {
    long good = 0, bad = 0, closed = 0;
  };

  void addGraphDialog(std::vector<Choice>& choices, eulerpath::GraphDialog& dialog);
  void addAnswerDialog(std::vector<Choice>& choices, eulerpath::AnswerDialog& dialog);
  void addHomeworkDialog(std::vector<Choice>& choices, eulerpath::HomeworkDialog& dialog);
  void addWorksheetDialog(std::vector<Choice>& choices, eulerpath::WorksheetDialog& dialog);
  void addOpenDialog(std::vector<Choice>& choices, QFileDialog& dialog);
  void addSaveDialog(std::vector<Choice>& choices, QFileDialog& dialog);
  // Escape on `dialog`, which must leave the input window as it was.
  void addClose(std::vector<Choice>& choices, QWidget& dialog, const std::string& name);
  // Types `path` in the file dialog's name field and clicks its Open or Save button.
  static void Choose(QFileDialog& dialog, const QString& path);

  // A graph on 1..10 vertices, fewer more often, as a matrix "011/101/110".
  std::string randomMatrix();
  // `matrix` as a user types it: its edge list, or its rows of 0 and 1.
  std::string typed(const std::string& matrix);
  // A new name in the run's folder.
  QString newPath(const char* stem, const char* suffix);

  Random& random_;
  EulerpathRunner& runner_;
  eulerpath::testing::ProgramUnderTest* program_ = nullptr;
  QTemporaryDir folder_;
  long files_ = 0;
  std::map<std::string, Count> counts_;
};

// Whether the run answers `dialog` itself, by the events above; any other modal dialog (the about
// box, the question before a file is replaced) is answered as soon as it shows.
bool AnsweredByTheRun(const QWidget* dialog);

}  // namespace robustness
