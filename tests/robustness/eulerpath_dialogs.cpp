// The dialogs of the input window's actions, answered at random: closed, good, bad.
#include "tests/robustness/eulerpath_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <utility>

#include "eulerpath/answer_dialog.h"
#include "eulerpath/core/answer_check.h"
#include "eulerpath/core/variant_code.h"
#include "eulerpath/files/graph_files.h"
#include "eulerpath/graph_dialog.h"
#include "eulerpath/homework_dialog.h"
#include "eulerpath/worksheet/worksheet_dialog.h"
#include "tests/robustness/eulerpath_model.h"
#include "tests/support/euler_oracle.h"

namespace robustness {

using testing_support::user::Click;

namespace {

// Texts that are no graph: a word, a vertex past 10, rows of different lengths, a loop.
const char* const kNoGraphs[] = {"абв", "1-11", "0 1\n1 0 1", "2-2", "1-2\nx-3", "0 2\n2 0"};
// Texts that are no answer at all.
const char* const kNoAnswers[] = {"абв", "1 - x", "ребро"};
// Codes no sheet carries: a wrong check character, too short, a letter codes lack.
const char* const kNoCodes[] = {"4S9G-MV4G", "4S9G-MV4", "4S9G-MV4O", ""};

// A matrix is written as rows of '0' and '1' with '/' between them, so the first slash stands at
// index n. A single vertex has no slash, and the length of its one row is the count: "0" gives 1.
int VertexCount(const std::string& matrix) {
  const std::size_t slash = matrix.find('/');
  return static_cast<int>(slash == std::string::npos ? matrix.size() : slash);
}

// A row takes n + 1 characters with its slash, so the cell of u and v is at (u - 1) * (n + 1) + (v
// - 1). In "010/101/010" the edge 2-3 is at 1 * 4 + 2 = 6. Only cells with u < v are read, so an
// undirected edge is taken once, smaller vertex first; typed() relies on that order.
eulerpath::Graph GraphOf(const std::string& matrix) {
  const int n = VertexCount(matrix);
  std::vector<std::pair<int, int>> edges;
  for (int u = 1; u <= n; ++u)
    for (int v = u + 1; v <= n; ++v)
      if (matrix[(u - 1) * (n + 1) + (v - 1)] == '1') edges.push_back({u, v});
  return eulerpath::GraphOfEdges(n, std::move(edges));
}

// `text` on one line of the log.
std::string OneLine(std::string text) {
  // A typed graph spans several lines; with slashes for the line breaks it stays one entry.
  std::replace(text.begin(), text.end(), '\n', '/');
  return text;
}

// What an answer of words that are no walk must do (an empty one is always refused): for a graph
// with an Euler walk, the error box tells of the text; a graph without one is judged so whatever
// the text says.
Outcome::Kind NoAnswerOutcome(const std::string& matrix) {
  // The verdict depends on the graph alone; the typed text is not needed, since it is known to
  // hold no walk.
  const auto verdict = eulerpath::testing::Judge(eulerpath::testing::GraphOfMatrix(matrix)).verdict;
  return verdict == eulerpath::testing::Verdict::kTheorem1 ||
                 verdict == eulerpath::testing::Verdict::kTheorem2
             ? Outcome::kRefused
             : Outcome::kKeeps;
}

// The vertices are separated by single spaces, as in "1 2 3 1". An empty walk gives an empty text,
// which addAnswerDialog expects to be refused.
std::string WalkText(const std::vector<int>& walk) {
  std::string text;
  for (const int v : walk) text += (text.empty() ? "" : " ") + std::to_string(v);
  return text;
}

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The choices to save write into this folder, so a run without it stops here and not at some later
// save.
DialogEvents::DialogEvents(Random& random, EulerpathRunner& runner)
    : random_(random), runner_(runner) {
  Expect(folder_.isValid(), "no folder for the run's files");
}

// qobject_cast gives null for another class, so a modal widget of another kind, such as a message
// box, yields false and Add passes over it. A kind of modal dialog that Add is to answer has to be
// named here too.
bool AnsweredByTheRun(const QWidget* dialog) {
  return qobject_cast<const eulerpath::TextDialog*>(dialog) ||
         qobject_cast<const eulerpath::HomeworkDialog*>(dialog) ||
         qobject_cast<const eulerpath::WorksheetDialog*>(dialog) ||
         qobject_cast<const QFileDialog*>(dialog);
}

// Appends what a user could do to the dialog that has the input and returns true, or returns false
// and leaves the choices alone. The actions hold the dialog by reference, so they have to be run
// while it still exists, and be collected anew after that.
bool DialogEvents::Add(std::vector<Choice>& choices,
                       eulerpath::testing::ProgramUnderTest& program) {
  // Kept for the actions, which run after this call has returned and take their snapshots through
  // it. The program has to outlive them.
  program_ = &program;
  // An application-modal dialog takes every event: only its own are a user's.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && AnsweredByTheRun(modal)) {
    if (auto* dialog = qobject_cast<eulerpath::GraphDialog*>(modal))
      addGraphDialog(choices, *dialog);
    if (auto* dialog = qobject_cast<eulerpath::AnswerDialog*>(modal))
      addAnswerDialog(choices, *dialog);
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      // Opening and saving use the same class; only the accept mode tells them apart.
      if (dialog->acceptMode() == QFileDialog::AcceptOpen)
        addOpenDialog(choices, *dialog);
      else
        addSaveDialog(choices, *dialog);
    }
    // Returning here keeps the loop below from offering choices for a dialog that is still visible
    // behind the modal one and cannot take events.
    return true;
  }
  // A dialog of the run's that takes no other window's events still takes the next ones until it
  // closes: a key pressed while it is the active window reaches it, whatever the run aimed at.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // A dialog that was closed but not deleted is still among the top-level widgets.
    if (!window->isVisible()) continue;
    if (auto* dialog = qobject_cast<eulerpath::HomeworkDialog*>(window)) {
      addHomeworkDialog(choices, *dialog);
      return true;
    }
    if (auto* dialog = qobject_cast<eulerpath::WorksheetDialog*>(window)) {
      addWorksheetDialog(choices, *dialog);
      return true;
    }
  }
  return false;
}

// Closing has to leave the graph as it is, by the key and by the button alike. `name` is both the
// key in counts_ and the text in messages; the action copies it because it runs after this call.
void DialogEvents::addClose(std::vector<Choice>& choices, QWidget& dialog,
                            const std::string& name) {
  choices.push_back(
      {2, [this, &dialog, name] {
         // Counted before the outcome is checked, so the tally tells what was tried, not what
         // passed.
         ++counts_[name].closed;
         // Drawn outside the inner action because the description given to Answer already has to
         // say which way was taken.
         const bool escape = random_.Percent(50);
         runner_.Answer(
             (escape ? "Escape in " : "Close button of ") + name, {Outcome::kKeeps, {}}, [&] {
               // Closing may delete the dialog. The pointer then turns null, so the check at the
               // end never touches a dead object.
               QPointer<QWidget> alive(&dialog);
               if (escape) {
                 // Keys go to the window in front; a shortcut of another one would
                 // take the key otherwise.
                 dialog.activateWindow();
                 // Lets the activation be handled before the key is sent.
                 QCoreApplication::processEvents();
                 QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
               } else {
                 // Looks for the button by object name first, then for a button with the reject
                 // role in a button box, which covers dialogs that name theirs otherwise, such as
                 // Qt's file dialog.
                 auto* close = dialog.findChild<QAbstractButton*>("CloseButton");
                 if (!close) close = dialog.findChild<QAbstractButton*>("CancelButton");
                 for (auto* box : dialog.findChildren<QDialogButtonBox*>())
                   for (QAbstractButton* button : box->buttons())
                     if (!close && box->buttonRole(button) == QDialogButtonBox::RejectRole)
                       close = button;
                 Expect(close != nullptr, name + " has no button that closes it");
                 Click(*close);
               }
               // Deleted or merely hidden, both count as closed.
               Expect(!alive || !alive->isVisible(), "that left " + name + " open");
             });
       }});
}

// Offers closing, a good graph that has to be taken over, and a text that is no graph and has to
// be refused.
void DialogEvents::addGraphDialog(std::vector<Choice>& choices, eulerpath::GraphDialog& dialog) {
  addClose(choices, dialog, "GraphDialog");
  choices.push_back(
      {3, [this, &dialog] {
         // The typed text and the expected outcome come from the same matrix, so the program has
         // to read back exactly the graph drawn, whichever notation typed() picks.
         const std::string matrix = randomMatrix();
         const std::string text = typed(matrix);
         ++counts_["GraphDialog"].good;
         runner_.Answer("graph typed: " + OneLine(text), {Outcome::kEnters, matrix}, [&] {
           QPointer<QWidget> alive(&dialog);
           dialog.Text->setPlainText(ToQt(text));
           Click(*dialog.OkButton);
           Expect(!alive || !alive->isVisible(), "a good graph left the dialog open");
         });
       }});
  // A refused text has to leave the dialog open with the text unchanged, so that the user can
  // correct it instead of typing it again.
  choices.push_back({2, [this, &dialog] {
                       const char* text = kNoGraphs[random_.Below(std::size(kNoGraphs))];
                       ++counts_["GraphDialog"].bad;
                       runner_.Answer(
                           "no graph typed: " + std::string(text), {Outcome::kRefused, {}}, [&] {
                             dialog.Text->setPlainText(QString::fromUtf8(text));
                             Click(*dialog.OkButton);
                             Expect(dialog.isVisible(), "a bad graph closed the dialog");
                             Expect(dialog.Text->toPlainText() == QString::fromUtf8(text),
                                    "the text typed is gone after a bad graph");
                           });
                     }});
}

// Offers closing, the program's own walk, whole or cut, and words that are no walk.
void DialogEvents::addAnswerDialog(std::vector<Choice>& choices, eulerpath::AnswerDialog& dialog) {
  addClose(choices, dialog, "AnswerDialog");
  // The program's own walk is right; without its last edge it is wrong, but still an answer.
  choices.push_back({3, [this, &dialog] {
                       // Taken when the action runs, not when it is offered, so the answer belongs
                       // to the graph the program holds at that moment.
                       const std::string matrix = TakeSnapshot(*program_).matrix;
                       const eulerpath::Graph graph = GraphOf(matrix);
                       std::vector<int> walk = eulerpath::ProgramWalk(graph);
                       // A graph in pieces passes the check by degrees, and its walk misses some.
                       const bool whole = walk.size() >= 2 && walk.size() == graph.edges.size() + 1;
                       // A whole walk has one vertex more than the graph has edges: a triangle's 3
                       // edges give 1 2 3 1. Cutting needs at least 3 vertices, so that one edge
                       // is left; 1 2 3 then misses the edge 3-1 and is wrong.
                       const bool cut = whole && walk.size() >= 3 && random_.Percent(40);
                       if (cut) walk.pop_back();
                       const bool right = whole && !cut;
                       const std::string text = WalkText(walk);
                       ++(right ? counts_["AnswerDialog"].good : counts_["AnswerDialog"].bad);
                       // Only an empty walk is refused. A wrong one is still judged in the dialog
                       // and leaves the graph as it was.
                       runner_.Answer("answer \"" + text + "\" for " + matrix,
                                      {walk.empty() ? Outcome::kRefused : Outcome::kKeeps, {}},
                                      [&] {
                                        dialog.Text->setPlainText(ToQt(text));
                                        Click(*dialog.CheckButton);
                                        if (walk.empty()) return;
                                        // Checks both directions: a right walk has to be praised,
                                        // and a cut or incomplete one must not be.
                                        Expect(dialog.Result->text().startsWith("Верно") == right,
                                               "the answer was judged \"" +
                                                   dialog.Result->text().toStdString() + "\"");
                                      });
                     }});
  // Whether these words are refused depends on the graph, so the matrix is read before the answer
  // is typed. The dialog has to stay open in either case.
  choices.push_back({1, [this, &dialog] {
                       const char* text = kNoAnswers[random_.Below(std::size(kNoAnswers))];
                       const std::string matrix = TakeSnapshot(*program_).matrix;
                       ++counts_["AnswerDialog"].bad;
                       runner_.Answer("no answer typed: " + std::string(text),
                                      {NoAnswerOutcome(matrix), {}}, [&] {
                                        dialog.Text->setPlainText(QString::fromUtf8(text));
                                        Click(*dialog.CheckButton);
                                        Expect(dialog.isVisible(),
                                               "a bad answer closed the dialog");
                                      });
                     }});
}

// Offers closing, homework under a valid code and homework under a code that has to be refused.
void DialogEvents::addHomeworkDialog(std::vector<Choice>& choices,
                                     eulerpath::HomeworkDialog& dialog) {
  addClose(choices, dialog, "HomeworkDialog");
  choices.push_back({2, [this, &dialog] {
                       // The code is made by VariantCode from drawn settings, so it is valid
                       // without any sheet having been printed.
                       eulerpath::WorksheetChoices sheet;
                       sheet.tasks = random_.Between(1, eulerpath::kMostTasks);
                       sheet.seed = static_cast<std::uint32_t>(random_.Between(1, 999999));
                       sheet.inputFirst = random_.Percent(30);
                       const eulerpath::Graph first = GraphOf(randomMatrix());
                       const std::string code = eulerpath::VariantCode(sheet, first);
                       // One line for each task, either "нет" or the walk 1 2 3 1, drawn without
                       // looking at the task. How many are right is therefore unknown, and the
                       // check below asks only that a grade appears.
                       std::string answers;
                       for (int k = 1; k <= sheet.tasks; ++k)
                         answers +=
                             std::to_string(k) + (random_.Percent(50) ? ": нет\n" : ": 1 2 3 1\n");
                       ++counts_["HomeworkDialog"].good;
                       runner_.Answer("homework graded under " + code, {Outcome::kKeeps, {}}, [&] {
                         dialog.Code->setText(ToQt(code));
                         dialog.Answers->setPlainText(ToQt(answers));
                         Click(*dialog.CheckButton);
                         Expect(dialog.Result->text().startsWith("Верно "),
                                "homework graded \"" + dialog.Result->text().toStdString() + "\"");
                       });
                     }});
  choices.push_back({1, [this, &dialog] {
                       const char* code = kNoCodes[random_.Below(std::size(kNoCodes))];
                       ++counts_["HomeworkDialog"].bad;
                       runner_.Answer("homework under the code \"" + std::string(code) + "\"",
                                      {Outcome::kRefused, {}}, [&] {
                                        // The dialog stays open after grading, so a grade from an
                                        // earlier choice may still be shown; without clearing it,
                                        // the check for an empty result would fail although
                                        // nothing was graded.
                                        dialog.Result->clear();
                                        dialog.Code->setText(QString::fromUtf8(code));
                                        Click(*dialog.CheckButton);
                                        Expect(dialog.Result->text().isEmpty(),
                                               "a code typed wrong was graded");
                                      });
                     }});
}

// Offers closing, new settings and the save button. The last two are not counted, so the tally
// shows this dialog with 0 good and 0 bad.
void DialogEvents::addWorksheetDialog(std::vector<Choice>& choices,
                                      eulerpath::WorksheetDialog& dialog) {
  addClose(choices, dialog, "WorksheetDialog");
  choices.push_back({2, [this, &dialog] {
                       const int tasks = random_.Between(1, eulerpath::kMostTasks);
                       // The two bounds are drawn independently, so the fewest may exceed the
                       // most, as in 8..4; the dialog has to cope with that order too.
                       const int fewest = random_.Between(3, 10), most = random_.Between(3, 10);
                       const bool first = random_.Percent(50);
                       runner_.Answer("sheet of " + std::to_string(tasks) + " on " +
                                          std::to_string(fewest) + ".." + std::to_string(most) +
                                          (first ? ", the input's graph first" : ""),
                                      {Outcome::kKeeps, {}}, [&] {
                                        dialog.Tasks->setValue(tasks);
                                        dialog.Fewest->setValue(fewest);
                                        dialog.Most->setValue(most);
                                        dialog.InputFirst->setChecked(first);
                                      });
                     }});
  // Nothing about the file is checked here; a modal file dialog that comes up is answered through
  // Add, by addSaveDialog.
  choices.push_back({2, [this, &dialog] {
                       runner_.Answer("Сохранить PDF…", {Outcome::kKeeps, {}},
                                      [&] { Click(*dialog.SaveButton); });
                     }});
}

// Types a path and presses the button as a user would. It finds both by the object names inside
// Qt's own file dialog, so a native dialog of the desktop would fail the first check.
void DialogEvents::Choose(QFileDialog& dialog, const QString& path) {
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  Expect(name && buttons, "the file dialog has no name field or buttons");
  name->setText(path);
  QPushButton* button =
      buttons->button(dialog.acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                     : QDialogButtonBox::Save);
  // A click on a disabled button does nothing, and the failure would only show later as a missing
  // file.
  Expect(button && button->isEnabled(), "the file dialog's button is off with a name typed");
  Click(*button);
}

void DialogEvents::addOpenDialog(std::vector<Choice>& choices, QFileDialog& dialog) {
  addClose(choices, dialog, "OpenDialog");
  // A file chosen here is left to the tests of the window: a name set while the dialog shown
  // again still holds its list's selection from before is not always the file opened, which
  // makes the run depend on the file system model's timing.
}

void DialogEvents::addSaveDialog(std::vector<Choice>& choices, QFileDialog& dialog) {
  // The title is what tells a worksheet's dialog from a graph's; if its wording changes, a sheet
  // would be saved under a graph's suffix. The two are tallied under separate names.
  const bool sheet = dialog.windowTitle().contains(QStringLiteral("лист"));
  const std::string name = sheet ? "SaveDialog (sheet)" : "SaveDialog (graph)";
  addClose(choices, dialog, name);
  // A good save leaves a file that is not empty, and a saved graph has to read back as the matrix
  // the program showed just before.
  choices.push_back(
      {3, [this, &dialog, sheet, name] {
         const char* suffix = sheet ? "pdf" : random_.Pick({"txt", "csv", "graphml"});
         // A fresh name each time, so there is no question about overwriting, and a file left by
         // an earlier save cannot pass for this one.
         const QString path = newPath(sheet ? "sheet" : "saved", suffix);
         ++counts_[name].good;
         runner_.Answer(
             "save as " + QFileInfo(path).fileName().toStdString(), {Outcome::kKeeps, {}}, [&] {
               const std::string matrix = TakeSnapshot(*program_).matrix;
               Choose(dialog, path);
               Expect(QFileInfo(path).size() > 0, "nothing saved");
               // A PDF is not read back; for a sheet the size is the whole check.
               if (sheet) return;
               const eulerpath::ParsedGraph read = eulerpath::OpenGraphFile(path.toStdString());
               Expect(read.ok() && eulerpath::testing::MatrixOf(read.graph) == matrix,
                      "the graph saved reads back otherwise");
             });
       }});
  // A name longer than a folder allows: the dialog closes and the error box says why.
  choices.push_back({1, [this, &dialog, sheet, name] {
                       const QString path =
                           folder_.filePath(QString(200, QChar(u'я')) + (sheet ? ".pdf" : ".txt"));
                       ++counts_[name].bad;
                       runner_.Answer("save under a name of 200 letters", {Outcome::kRefused, {}},
                                      [&] { Choose(dialog, path); });
                     }});
}

// Draws a symmetric matrix in the notation VertexCount and GraphOf read. The diagonal is never
// set, so the graph has no loops.
std::string DialogEvents::randomMatrix() {
  // Small graphs are favoured, but up to 10 vertices remain possible, the most the input takes.
  const int n = random_.Percent(60) ? random_.Between(1, 5) : random_.Between(1, 10);
  // n rows of n cells and n - 1 slashes: for n = 3 that is 3 * 4 - 1 = 11 characters, with the
  // slashes at 3 and 7.
  std::string matrix(n * (n + 1) - 1, '0');
  for (int u = 1; u < n; ++u) matrix[u * (n + 1) - 1] = '/';
  // Each pair is drawn once and written to both of its cells, which keeps the matrix symmetric.
  for (int u = 1; u <= n; ++u)
    for (int v = u + 1; v <= n; ++v)
      if (random_.Percent(40))
        matrix[(u - 1) * (n + 1) + (v - 1)] = matrix[(v - 1) * (n + 1) + (u - 1)] = '1';
  return matrix;
}

// Writes the same graph either as a list of edges or as rows of the matrix, so that both notations
// get typed.
std::string DialogEvents::typed(const std::string& matrix) {
  const eulerpath::Graph graph = GraphOf(matrix);
  std::string text;
  const int n = VertexCount(matrix);
  // An edge list says the count by its highest vertex.
  const bool last = std::any_of(graph.edges.begin(), graph.edges.end(),
                                [n](const std::pair<int, int>& edge) { return edge.second == n; });
  // With 4 vertices and the single edge 1-2 a list would be read as a graph of 2 vertices, so such
  // a graph, like one without edges, is written as a matrix.
  if (last && random_.Percent(50)) {
    for (const auto& [u, v] : graph.edges)
      text += std::to_string(u) + "-" + std::to_string(v) + "\n";
    return text;
  }
  // The cells are separated by spaces and the rows by line breaks; the slashes are skipped by the
  // step of n + 1.
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) text += (v ? " " : "") + std::string(1, matrix[u * (n + 1) + v]);
    text += "\n";
  }
  return text;
}

// The counter is shared by all stems and only goes up, so no name comes twice: "saved 1.txt" may
// be followed by "sheet 2.pdf".
QString DialogEvents::newPath(const char* stem, const char* suffix) {
  return folder_.filePath(QStringLiteral("%1 %2.%3")
                              .arg(QString::fromUtf8(stem))
                              .arg(++files_)
                              .arg(QString::fromUtf8(suffix)));
}

// One entry for each name that was counted, joined by commas. A dialog that no counted choice was
// run on is absent, which shows what the run never reached.
std::string DialogEvents::Tally() const {
  std::string tally;
  for (const auto& [name, count] : counts_)
    tally += (tally.empty() ? "" : ", ") + name + ": " + std::to_string(count.good) + " good, " +
             std::to_string(count.bad) + " bad, " + std::to_string(count.closed) + " closed";
  return tally;
}

}  // namespace robustness
