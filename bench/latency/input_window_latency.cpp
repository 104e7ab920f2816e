// How long the input window takes to answer a user at the largest count, 10 vertices, with the real
// windows and every box answered at once: a click on a matrix cell until the grid is drawn again,
// "Проверка", and "Решить задачу" filling the answer list with every edge of a dense graph.
//
//   input_window_latency [-median N] [Qt Test options]     (offscreen unless a platform is chosen)
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "eulerpath/Unit1.h"
#include "eulerpath/Unit2.h"
#include "eulerpath/Unit4.h"
#include "eulerpath/forms.h"
#include "eulerpath/program.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/recording_boxes.h"

namespace {

// A left click on a cell of `grid`, delivered to its window as the window system would.
void ClickCell(platform::qt::StringGridView& grid, int col, int row) {
  QWidget* window = grid.window();
  const QPoint centre = grid.visualRect(grid.model()->index(row, col)).center();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    grid.viewport()->mapTo(window, centre));
}

// The complete graph on 10 vertices less the matching 1-2, 3-4, ..., 9-10: 40 edges, every degree
// 8, so the answer is an Euler circuit through all 40.
void EnterDenseGraph(platform::qt::StringGridView& grid) {
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b)
      if (!(a % 2 == 1 && b == a + 1)) ClickCell(grid, b, a);
}

}  // namespace

class InputWindowLatency : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void cellClickWithRepaint();
  void check();
  void solve();

 private:
  struct Program {
    testing_support::RecordingBoxes boxes;
    platform::qt::Dispatcher dispatcher{boxes};
    eulerpath::Forms forms{dispatcher};
  };
  eulerpath::TForm2& form2() { return program_->forms.Form2(); }

  std::unique_ptr<Program> program_;
};

// The input window on screen as the menu leads to it, with 10 vertices chosen.
void InputWindowLatency::init() {
  program_ = std::make_unique<Program>();
  program_->forms.Form1().show();
  program_->forms.Form1().N4Click();
  QVERIFY(QTest::qWaitForWindowExposed(&form2()));
  form2().ComboBox1->setEditText(QStringLiteral("10"));
  QCOMPARE(form2().StringGrid1->grid().ColCount(), 11);
  QCoreApplication::processEvents();
}

void InputWindowLatency::cleanup() { program_.reset(); }

void InputWindowLatency::cellClickWithRepaint() {
  auto& grid = *form2().StringGrid1;
  QBENCHMARK {
    ClickCell(grid, 7, 3);
    QCoreApplication::processEvents();  // the grid draws the toggled pair
  }
  program_->boxes.shown.clear();
}

void InputWindowLatency::check() {
  EnterDenseGraph(*form2().StringGrid1);
  QBENCHMARK {
    form2().Button2->click();
    program_->boxes.shown.clear();
  }
  form2().Button2->click();
  QCOMPARE(program_->boxes.shown.size(), 1u);
  QCOMPARE(program_->boxes.shown[0].text, std::string("Граф является Эйлеровым по 1 теореме"));
}

void InputWindowLatency::solve() {
  EnterDenseGraph(*form2().StringGrid1);
  form2().Button2->click();
  QVERIFY(form2().Button3->isEnabled());
  QBENCHMARK {
    form2().Button3->click();
    QCoreApplication::processEvents();  // the answer window draws the list
  }
  QCOMPARE(program_->forms.Form4().Memo1->blockCount(), 40);
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  eulerpath::PrepareApplication(app);
  InputWindowLatency benchmarks;
  return QTest::qExec(&benchmarks, argc, argv);
}

#include "input_window_latency.moc"
