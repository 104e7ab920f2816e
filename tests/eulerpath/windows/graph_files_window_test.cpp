// Graphs opened from files and saved to them, worked like a user: «Открыть граф…» (Ctrl+O) and
// «Сохранить граф…» (Ctrl+S) in the grid's and the picture's windows, a file dropped on the grid or
// the drawing, and the start with a file. A graph opened is one undo step entered as the user's
// clicks would be; a bad file shows the error box and changes nothing.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "eulerpath/Unit1.h"
#include "eulerpath/core/graph.h"
#include "eulerpath/files/graph_files.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/core/command_line.h"
#include "platform/qt/save_dialog.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/checked_path_test.h"
#include "tests/support/grid_text.h"
#include "tests/support/test_group.h"
#include "tests/support/user_actions.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using platform::qt::OpenDialog;
using platform::qt::SaveDialog;
using testing_support::MatrixText;

// Drives a running program through the same keys, dialogs and drag events a user would cause, then
// checks the message boxes taken from it, the matrix shown and the undo history. Test files live
// in a temporary folder made anew for each run. Opening and saving go through two helpers that
// work the real file dialogs, and a third plays a whole drag. The last three tests replace the
// program prepared by the fixture with a fresh one, to check how it starts.
class GraphFilesWindowTest : public CheckedPathTest {
  Q_OBJECT

 private slots:
  // Qt Test calls init() and cleanup() around each row of a data-driven test, not once a test
  // function, so no row sees the files or the undo history of another.
  void init();
  void cleanup();

  // Qt Test pairs a slot named with the suffix _data with the test of the same name: it fills the
  // table, and the test then runs once for each row.
  void opensEachFormatAsOneStep_data();
  void opensEachFormatAsOneStep();
  void refusesBadFilesChangingNothing_data();
  void refusesBadFilesChangingNothing();
  void savesEachFormatAndOpensItBack_data();
  void savesEachFormatAndOpensItBack();
  void aSaveThatFailsSaysWhy();
  void theKeysMeanTheSameInThePicture();
  void aFileDroppedOnTheDrawingOpens();
  void aDragThatCanOnlyMoveIsRefused();
  void theDialogsAreMadeOnceAWindow();
  void theStartWithAFileShowsItsGraph();
  void theStartWithABadFileStaysAtTheMainWindow();
  void theStartWithAnUnknownOptionNamesIt();

 private:
  // Returns the full path of the file written in the temporary folder, or an empty string if it
  // could not be opened for writing.
  QString write(const QString& name, const QByteArray& bytes);
  // Ctrl+O in the grid, then `path` chosen in the dialog.
  void openInGrid(const QString& path);
  // Ctrl+S in the grid, then `name` of type `type` saved in the folder.
  void saveFromGrid(int type, const QString& name);
  // A file dragged from a file manager and dropped on `target`.
  static void drop(QWidget& target, const QString& path);

  // Owns the directory on disk: destroying the QTemporaryDir removes it with the files in it.
  std::unique_ptr<QTemporaryDir> folder_;
};

void GraphFilesWindowTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  CheckedPathTest::init();
}

// The folder is dropped last, so the files are still there while the base class does its own
// cleanup.
void GraphFilesWindowTest::cleanup() {
  ProgramTest::cleanup();
  folder_.reset();
}

// The QFile closes as it goes out of scope, so the bytes are on disk by the time the caller uses
// the path.
QString GraphFilesWindowTest::write(const QString& name, const QByteArray& bytes) {
  const QString path = folder_->filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(bytes);
  return path;
}

void GraphFilesWindowTest::openInGrid(const QString& path) {
  pressInGrid(Qt::Key_O, Qt::ControlModifier);
  // A QPointer turns null by itself if the dialog is deleted on closing, which lets the wait at
  // the end test it without touching freed memory.
  QPointer<OpenDialog> dialog = input().findChild<OpenDialog*>();
  // A failed check in a helper returns from the helper only: the calling test is marked as failed
  // but runs on.
  QVERIFY(dialog);
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  QCOMPARE(dialog->windowTitle(), QStringLiteral("Открыть граф"));
  QCOMPARE(dialog->nameFilters().first(), QStringLiteral("Графы (*.txt *.csv *.graphml)"));
  // The field is found by the object name Qt's own widget file dialog gives it, so this works only
  // while the dialog is that one and not the system's.
  auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(field);
  user::Click(*field);
  // The path typed is a full one, so the directory the dialog happens to show does not matter.
  user::TypeText(*field, path);
  QTest::keyClick(field, Qt::Key_Return);
  QTRY_VERIFY(!dialog || !dialog->isVisible());
}

void GraphFilesWindowTest::saveFromGrid(int type, const QString& name) {
  pressInGrid(Qt::Key_S, Qt::ControlModifier);
  QPointer<SaveDialog> dialog = input().findChild<SaveDialog*>();
  QVERIFY(dialog);
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  QCOMPARE(dialog->windowTitle(), QStringLiteral("Сохранить граф"));
  auto& types = *dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  // The list is opened only when another type is needed; otherwise the type already chosen is
  // kept.
  if (types.currentIndex() != type) user::PickFromList(types, type);
  auto& field = *dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  user::Click(field);
  // Selects whatever name the field already holds, so that the typing replaces it instead of being
  // added to it.
  QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
  user::TypeText(field, folder_->filePath(name));
  QTest::keyClick(&field, Qt::Key_Return);
  QTRY_VERIFY(!dialog || !dialog->isVisible());
}

void GraphFilesWindowTest::drop(QWidget& target, const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  QWidget* taker = &target;
  // A scroll area gets its drag events through its viewport, so for the grid they are sent there;
  // the drawing's canvas takes them itself.
  if (auto* grid = qobject_cast<QAbstractScrollArea*>(&target)) taker = grid->viewport();
  const QPoint at = taker->rect().center();
  // A file manager offers both and, with Shift held, proposes the move: a source told of a move
  // deletes its file, so every answer must be a copy.
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  // The three events come in the order of a real drag. The enter must be first, as Qt passes the
  // later move and drop to the widget that accepted it. They hold only a pointer to the data,
  // which therefore has to outlive them all.
  QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  // Checks the setup itself: with Shift held the proposal is a move, so the copy found below can
  // only be the receiver's own choice.
  QCOMPARE(enter.proposedAction(), Qt::MoveAction);
  QCoreApplication::sendEvent(taker, &enter);
  QVERIFY(enter.isAccepted());
  QCOMPARE(enter.dropAction(), Qt::CopyAction);
  QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(taker, &move);
  QVERIFY(move.isAccepted());
  QCOMPARE(move.dropAction(), Qt::CopyAction);
  QDropEvent dropped(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(taker, &dropped);
  QVERIFY(dropped.isAccepted());
  QCOMPARE(dropped.dropAction(), Qt::CopyAction);
}

// The expected graph is written as the number of vertices, then the rows of the adjacency matrix
// split by slashes. For the edge list 1-2, 2-3, 3-4, 4-1, vertex 1 touches 2 and 4, so the first
// row is 0101.
void GraphFilesWindowTest::opensEachFormatAsOneStep_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("graph");
  QTest::newRow("text matrix") << "g.txt" << QByteArray("0 1 1\n1 0 1\n1 1 0\n")
                               << "3: 011/101/110";
  QTest::newRow("text edge list") << "g.txt" << QByteArray("1-2, 2-3, 3-4, 4-1")
                                  << "4: 0101/1010/0101/1010";
  // The first line and the first column are labels and not cells: three lines of three fields give
  // a matrix of 2 by 2.
  QTest::newRow("CSV with header") << "g.csv" << QByteArray(";1;2\n1;0;1\n2;1;0\n") << "2: 01/10";
  // Ids that are not numbers are numbered in the order of the nodes, so a, b, c become 1, 2, 3.
  // The edge from c to a fills both cells of the pair, (1,3) and (3,1), and b stays without edges.
  QTest::newRow("GraphML with string ids")
      << "g.graphml"
      << QByteArray(
             "<graphml><graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/>"
             "<node id=\"c\"/><edge source=\"c\" target=\"a\"/></graph></graphml>")
      << "3: 001/000/100";
}

void GraphFilesWindowTest::opensEachFormatAsOneStep() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, graph);
  openInGrid(write(name, bytes));
  QCOMPARE(program_->takeBoxes(), QStringList());
  QCOMPARE(shown(), graph);
  // Button3 must be off after opening, in contrast to the test of bad files, where it has to stay
  // on.
  QVERIFY(!input().Button3->isEnabled());  // a new graph is checked anew
  // One step: undo brings back the graph before, redo the file's.
  pressInGrid(Qt::Key_Z, Qt::ControlModifier);
  // A single undo has to be enough. If the size and the edges were recorded as separate steps,
  // some graph in between would show here.
  QCOMPARE(shown(), kBefore);
  pressInGrid(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(shown(), graph);
}

void GraphFilesWindowTest::refusesBadFilesChangingNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("box");
  QByteArray eleven = "<graphml><graph edgedefault=\"undirected\">\n";
  for (int v = 1; v <= 11; ++v) eleven += "<node id=\"" + QByteArray::number(v) + "\"/>\n";
  eleven += "</graph></graphml>";
  const QString unopened = QStringLiteral("error: Граф не открыт из «%1»: ");
  QTest::newRow("binary") << "b.txt" << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)
                          << unopened.arg("b.txt") +
                                 "строка 1: байты, которые не складываются в буквы UTF-8: это не "
                                 "текстовый файл или текст в другой кодировке.";
  // 2 << 20 is 2097152 bytes, that is 2048 KiB, the size the message quotes. The content is all
  // zeros and would be legal characters, so it is the size alone that is refused.
  QTest::newRow("2 MiB") << "big.txt" << QByteArray(2 << 20, '0')
                         << unopened.arg("big.txt") +
                                "файл больше 1 МиБ (2048 КиБ), а граф из 10 вершин занимает "
                                "меньше 1 КиБ: это не файл графа.";
  QTest::newRow("11 nodes") << "e.graphml" << eleven
                            << unopened.arg("e.graphml") +
                                   "строка 12: вершина «11» — одиннадцатая, а вершин может быть от "
                                   "1 до 10.";
  QTest::newRow("directed")
      << "d.graphml"
      << QByteArray(
             "<graphml><graph edgedefault=\"directed\"><node id=\"a\"/><node id=\"b\"/>\n"
             "<edge source=\"a\" target=\"b\"/></graph></graphml>")
      << unopened.arg("d.graphml") +
             "строка 2: ребро <edge> ориентированное (edgedefault=\"directed\"), а программа "
             "работает с неориентированными графами.";
  QTest::newRow("loop")
      << "l.graphml"
      << QByteArray(
             "<graphml><graph edgedefault=\"undirected\"><node id=\"a\"/>\n"
             "<edge source=\"a\" target=\"a\"/></graph></graphml>")
      << unopened.arg("l.graphml") +
             "строка 2: петля у вершины «a»: ребро не может соединять вершину с самой собой.";
  QTest::newRow("parallel edges")
      << "p.graphml"
      << QByteArray(
             "<graphml><graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/>\n"
             "<edge source=\"a\" target=\"b\"/><edge source=\"a\" target=\"b\"/>\n"
             "</graph></graphml>")
      << unopened.arg("p.graphml") +
             "строка 2: второе ребро между вершинами «a» и «b»: кратные рёбра матрица смежности "
             "не хранит.";
  QTest::newRow("broken XML") << "x.graphml" << QByteArray("<graphml>\n<graph>\n</graphml>")
                              << unopened.arg("x.graphml") +
                                     "строка 2: у <graph> не сказано edgedefault=\"undirected\": "
                                     "по правилам GraphML такой граф ориентированный, а программа "
                                     "работает с неориентированными графами.";
  QTest::newRow("mismatched tags")
      << "m.graphml" << QByteArray("<graphml>\n<graph edgedefault=\"undirected\">\n</graphml>")
      << unopened.arg("m.graphml") +
             "строка 3: файл не является правильным XML (…";  // then Qt's own words
  QTest::newRow("CSV with a 2")
      << "t.csv" << QByteArray("0,1\n2,0\n")
      << unopened.arg("t.csv") +
             "строка 2: в матрице смежности могут стоять только 0 и 1, "
             "а в столбце 1 стоит «2»; рёбра пишут через дефис: 1-2, 2-3.";
  // Empty bytes are the mark for a file that is never created; the test then only builds its path.
  QTest::newRow("missing") << "нет.txt" << QByteArray()
                           << unopened.arg("нет.txt") + "такого файла нет.";
}

void GraphFilesWindowTest::refusesBadFilesChangingNothing() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, box);
  const QString path = bytes.isEmpty() ? folder_->filePath(name) : write(name, bytes);
  // Through the dialog in the grid's window (which offers only files that are there), and dropped
  // on the grid.
  // A box ending in "…" is the start of the message.
  const auto expectBox = [&] {
    // Taking the boxes also clears them, so after the dialog and again after the drop exactly one
    // is expected.
    const QStringList boxes = program_->takeBoxes();
    QCOMPARE(boxes.size(), 1);
    if (box.endsWith(QStringLiteral("…")))
      QVERIFY2(boxes.first().startsWith(box.chopped(1)), qPrintable(boxes.first()));
    else
      QCOMPARE(boxes.first(), box);
  };
  if (!bytes.isEmpty()) {
    openInGrid(path);
    expectBox();
  }
  drop(*input().StringGrid1, path);
  expectBox();
  QCOMPARE(shown(), kBefore);
  QVERIFY(input().Button3->isEnabled());  // nothing changed, Solve neither
  pressInGrid(Qt::Key_Z, Qt::ControlModifier);
  // Undo goes straight to the graph before kBefore. Had either refusal recorded a step, this one
  // undo would still show kBefore.
  QCOMPARE(shown(), kBeforeThat);  // and no step was recorded
}

void GraphFilesWindowTest::savesEachFormatAndOpensItBack_data() {
  // The type is the index in the dialog's list of file types, which runs in the same order as the
  // formats: 0 text, 1 CSV, 2 GraphML. The two columns differ only where a typed suffix overrules
  // the list.
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("saved");
  QTest::addColumn<int>("format");  // as GraphFormat, of the bytes written
  // A name typed without a suffix gets the one of the type picked.
  QTest::newRow("text") << 0 << "граф"
                        << "граф.txt" << 0;
  QTest::newRow("CSV") << 1 << "граф"
                       << "граф.csv" << 1;
  QTest::newRow("GraphML") << 2 << "граф"
                           << "граф.graphml" << 2;
  // A suffix typed of a type offered decides over the type picked.
  QTest::newRow("CSV typed with text picked") << 0 << "domik.csv"
                                              << "domik.csv" << 1;
  QTest::newRow("GraphML typed with text picked") << 0 << "x.graphml"
                                                  << "x.graphml" << 2;
  // The suffix is recognised whatever its case, but the name is kept as typed: граф.TXT is written
  // as text though CSV was picked.
  QTest::newRow("text typed in capitals with CSV picked") << 1 << "граф.TXT"
                                                          << "граф.TXT" << 0;
}

void GraphFilesWindowTest::savesEachFormatAndOpensItBack() {
  QFETCH(int, type);
  QFETCH(QString, typed);
  QFETCH(QString, saved);
  QFETCH(int, format);
  // The edges are given out of order and with the larger end first, which the matrix does not
  // keep. Vertex 1 is joined to 2, 3 and 5, so its row is 01101.
  program_->enterGraph(5, {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {1, 5}, {3, 1}});
  const QString graph = shown();
  saveFromGrid(type, typed);
  QCOMPARE(program_->takeBoxes(), QStringList());
  const QString path = folder_->filePath(saved);
  // Exactly one file may be in the folder: neither a copy without the suffix nor a leftover of the
  // writing.
  QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{saved});
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // Compares the whole content with what the writer gives for the expected format, so a right
  // suffix over the wrong format is caught.
  QCOMPARE(file.readAll().toStdString(),
           GraphFileBytes(GraphOfGrid(program_->forms.State().Matrix()), GraphFormat(format)));
  const ParsedGraph opened = OpenGraphFile(QFile::encodeName(path).toStdString());
  QVERIFY2(opened.ok(), opened.error.c_str());
  // Opened back after another graph: the same graph.
  program_->enterGraph(2, {});
  openInGrid(path);
  QCOMPARE(program_->takeBoxes(), QStringList());
  QCOMPARE(shown(), graph);
}

void GraphFilesWindowTest::aSaveThatFailsSaysWhy() {
  // A file where the folder should be: nothing can be written under it, not even by root.
  const QString blocker = write(QStringLiteral("не папка"), "0");
  const QString path = blocker + QStringLiteral("/граф.txt");
  // Calls the save action directly, without the dialog, since the path runs through a file and not
  // a folder.
  program_->dispatcher.Run([&] {
    program_->forms.Actions().SaveFile(QFile::encodeName(path).toStdString(), GraphFormat::kText);
  });
  const QStringList boxes = program_->takeBoxes();
  QCOMPARE(boxes.size(), 1);
  QVERIFY2(boxes.first().startsWith(QStringLiteral("error: Граф не сохранён в «граф.txt»: ")),
           qPrintable(boxes.first()));
  // The one byte written above is still all there is: the failed save did not replace the file in
  // its way.
  QCOMPARE(QFileInfo(blocker).size(), 1);
  QCOMPARE(shown(), kBefore);
}

void GraphFilesWindowTest::theKeysMeanTheSameInThePicture() {
  PictureWindow& drawing = picture();
  // A missing action yields an empty key sequence, so the comparison fails with a message instead
  // of crashing on a null pointer.
  const auto shortcut = [&](QWidget& window, const char* name) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    return action ? action->shortcut() : QKeySequence();
  };
  for (QWidget* window : {static_cast<QWidget*>(&input()), static_cast<QWidget*>(&drawing)}) {
    QCOMPARE(shortcut(*window, "OpenGraphAction"), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(shortcut(*window, "SaveGraphAction"), QKeySequence(Qt::CTRL | Qt::Key_S));
  }
  // The picture's own save needs a different key: two actions of one window with the same shortcut
  // are ambiguous to Qt, and neither is triggered.
  QCOMPARE(drawing.SaveAction->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  // «Открыть граф…» in the picture's window opens the dialog over it.
  drawing.findChild<QAction*>(QStringLiteral("OpenGraphAction"))->trigger();
  QPointer<OpenDialog> dialog = drawing.findChild<OpenDialog*>();
  QVERIFY(dialog);
  // Closes the dialog without choosing a file, so nothing is opened.
  dialog->reject();
}

void GraphFilesWindowTest::aFileDroppedOnTheDrawingOpens() {
  PictureWindow& drawing = picture();
  // Two triangles that share vertex 3, whose row is 11011. Its degree is 4 and the others have 2;
  // all are even, so the graph has an Euler circuit, as the verdict must say.
  drop(*drawing.Canvas, write(QStringLiteral("k.txt"), "1-2, 2-3, 3-1, 3-4, 4-5, 5-3"));
  QCOMPARE(program_->takeBoxes(), QStringList());
  QCOMPARE(shown(), QStringLiteral("5: 01100/10100/11011/00101/00110"));
  QCOMPARE(drawing.VerdictText(), QStringLiteral("Граф является Эйлеровым по 1 теореме"));
}

void GraphFilesWindowTest::aDragThatCanOnlyMoveIsRefused() {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(write(QStringLiteral("k.txt"), "1-2"))});
  QWidget* taker = input().StringGrid1->viewport();
  const QPoint at = taker->rect().center();
  // Only a move is offered, so there is no copy to answer with, and accepting would let the source
  // delete the user's file.
  QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Clears the flag first, so an accepted event could come only from the receiver.
  enter.setAccepted(false);
  QCoreApplication::sendEvent(taker, &enter);
  QVERIFY(!enter.isAccepted());
  QDropEvent dropped(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  dropped.setAccepted(false);
  QCoreApplication::sendEvent(taker, &dropped);
  QVERIFY(!dropped.isAccepted());
  QCOMPARE(program_->takeBoxes(), QStringList());
  QCOMPARE(shown(), kBefore);
}

// Each window keeps one dialog of each kind, shown again each time: none piles up, and each
// choice is answered once.
void GraphFilesWindowTest::theDialogsAreMadeOnceAWindow() {
  // Creates the dialog and leaves a triangle as the graph; the refusals that follow must not
  // change it.
  openInGrid(write(QStringLiteral("a.txt"), "1-2, 2-3, 3-1"));
  QCOMPARE(program_->takeBoxes(), QStringList());
  const QPointer<OpenDialog> first = input().findChild<OpenDialog*>();
  for (int time = 0; time < 3; ++time) {
    // The content is not a graph and is refused with one box. If each opening connected the
    // handler to the same dialog again, the second choice would bring two boxes and the third
    // three.
    openInGrid(write(QStringLiteral("b.txt"), "5"));
    QCOMPARE(program_->takeBoxes().size(), 1);  // one error box, not one a time opened
  }
  QCOMPARE(input().findChildren<OpenDialog*>().size(), 1);
  QCOMPARE(input().findChild<OpenDialog*>(), first.data());
  QCOMPARE(shown(), QStringLiteral("3: 011/101/110"));
  for (int time = 0; time < 2; ++time) {
    saveFromGrid(0, QStringLiteral("c%1.txt").arg(time));
    QCOMPARE(program_->takeBoxes(), QStringList());
  }
  QCOMPARE(input().findChildren<SaveDialog*>().size(), 1);
  // The second save has to write its own file too, which shows that the dialog still answers when
  // used again.
  QVERIFY(QFile::exists(folder_->filePath(QStringLiteral("c1.txt"))));
}

void GraphFilesWindowTest::theStartWithAFileShowsItsGraph() {
  // As main() does once running: the program as it starts, then the file.
  program_ = std::make_unique<ProgramUnderTest>();
  program_->forms.ShowMain();
  const QString path =
      write(QStringLiteral("start.graphml"),
            QByteArray::fromStdString(
                GraphFileBytes(GraphOfEdges(4, {{1, 2}, {2, 3}, {3, 4}}), GraphFormat::kGraphml)));
  program_->forms.OpenAtStart(QFile::encodeName(path).toStdString());
  QCOMPARE(program_->takeBoxes(), QStringList());
  // The input window comes up with the graph by itself, and the main window gives way to it
  // without a click.
  QTRY_VERIFY(input().isVisible());
  QVERIFY(!program_->form1.isVisible());
  QCOMPARE(shown(), QStringLiteral("4: 0100/1010/0101/0010"));
  // "Выход" and «Решить задачу» again: the input window's reset, as always.
  user::Click(*input().Button1);
  QTRY_VERIFY(program_->form1.isVisible());
  program_->openInputWindow();
  // The reset keeps the size, 4, but clears the cells: the edges of the file do not come back.
  QCOMPARE(input().ComboBox1->currentText(), QStringLiteral("4"));
  QCOMPARE(MatrixText(*input().StringGrid1), QStringLiteral("0000/0000/0000/0000"));
}

void GraphFilesWindowTest::theStartWithABadFileStaysAtTheMainWindow() {
  program_ = std::make_unique<ProgramUnderTest>();
  program_->forms.ShowMain();
  // Spaces and a semicolon are part of the name: it is taken whole as one path and quoted
  // unchanged in the message.
  program_->forms.OpenAtStart(QFile::encodeName(folder_->filePath("нет; rm -rf x")).toStdString());
  QCOMPARE(program_->takeBoxes(),
           QStringList("error: Граф не открыт из «нет; rm -rf x»: такого файла нет."));
  QVERIFY(program_->form1.isVisible());
  QVERIFY(!input().isVisible());
}

void GraphFilesWindowTest::theStartWithAnUnknownOptionNamesIt() {
  program_ = std::make_unique<ProgramUnderTest>();
  program_->forms.ShowMain();
  // The first argument is the program's name, as in main(). The second begins with a dash and so
  // counts as an option, not as a file, and the user is told to put -- before such a name.
  const char* arguments[] = {"eulerpath", "-leading.txt"};
  program_->forms.StartWith(platform::ReadCommandLine(2, arguments));
  QCOMPARE(program_->takeBoxes(),
           QStringList("error: Параметр «-leading.txt» программе неизвестен: файл, имя которого "
                       "начинается с «-», открывают, написав перед ним «--»."));
  // The error leaves the program usable: the main window stays and the input window is not opened.
  QVERIFY(program_->form1.isVisible());
  QVERIFY(!input().isVisible());
}

// The class is declared in a .cpp file, so the code moc generates for it has to be included here,
// at the end, where the class is already complete.
GROUPED_TEST_MAIN(GraphFilesWindowTest);
#include "graph_files_window_test.moc"
