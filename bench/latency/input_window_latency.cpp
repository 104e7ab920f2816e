// How long the input window takes to answer a user at the largest count, 10 vertices, with the real
// windows as the widget tests make them (every box answered at once): a click on a matrix cell
// until the grid is drawn again, "Проверка", and "Решить задачу" filling the answer list with every
// edge of a dense graph.
//
//   input_window_latency [-median N] [Qt Test options]     (offscreen unless a platform is chosen)
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "bench/dense_graphs.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/program_under_test.h"

using eulerpath::testing::ProgramUnderTest;

class InputWindowLatency : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void cellClickWithRepaint();
  void check();
  void solve();

 private:
  eulerpath::TForm2& form2() { return program_->form2; }
  // Dense graph 0: 40 edges, an Euler circuit through all of them.
  void enterDenseGraph();

  std::unique_ptr<ProgramUnderTest> program_;
};

// The input window on screen as the menu leads to it, with 10 vertices chosen.
void InputWindowLatency::init() {
  program_ = std::make_unique<ProgramUnderTest>();
  program_->openInputWindow();
  program_->enterGraph(10, {});
  QCOMPARE(form2().StringGrid1->grid().ColCount(), 11);
  QCoreApplication::processEvents();
}

void InputWindowLatency::cleanup() { program_.reset(); }

void InputWindowLatency::enterDenseGraph() {
  for (const auto& [a, b] : bench::DenseGraph(0))
    eulerpath::testing::user::ClickCell(*form2().StringGrid1, b, a);
}

void InputWindowLatency::cellClickWithRepaint() {
  auto& grid = *form2().StringGrid1;
  QBENCHMARK {
    eulerpath::testing::user::ClickCell(grid, 7, 3);
    QCoreApplication::processEvents();  // the grid draws the toggled pair
  }
  program_->boxes.shown.clear();
}

void InputWindowLatency::check() {
  enterDenseGraph();
  QBENCHMARK {
    form2().Button2->click();
    program_->boxes.shown.clear();
  }
  form2().Button2->click();
  QCOMPARE(program_->takeBoxes(),
           QStringList{eulerpath::testing::Shown(eulerpath::testing::kTheorem1)});
}

void InputWindowLatency::solve() {
  enterDenseGraph();
  form2().Button2->click();
  QVERIFY(form2().Button3->isEnabled());
  QBENCHMARK {
    form2().Button3->click();
    QCoreApplication::processEvents();  // the answer window draws the list
  }
  QCOMPARE(program_->form4.Memo1->blockCount(), 40);
}

int main(int argc, char** argv) {
  return eulerpath::testing::RunBenchmarks<InputWindowLatency>(argc, argv);
}

#include "input_window_latency.moc"
