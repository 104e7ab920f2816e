// How long the picture of the graph takes to draw itself at a full-screen size, 1920 by 1080, for
// the densest walk the program meets: 10 vertices, 40 edges and the 40 numbered markers of their
// Euler circuit, with the verdict, its reason and the walk written under the drawing. A repaint
// while nothing changed (the window uncovered, moved over) shows the drawing it keeps; after a
// change everything is drawn again, and after a change of the walk (a solve), the matrix or the
// size it is laid out again first: the markers placed along their edges, clear of each other. A
// step of the search played back is drawn anew as well: its highlights over the graph in place of
// the markers, and its sentence written below.
//
//   picture_repaint [-median N] [Qt Test options]     (offscreen unless a platform is chosen)
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "bench/dense_graphs.h"
#include "eulerpath/Unit4.h"
#include "eulerpath/picture/modes/playback_bar.h"
#include "eulerpath/picture/modes/trace_bar.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/program_under_test.h"

using eulerpath::testing::ProgramUnderTest;

class PictureRepaint : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase() { program_.reset(); }
  void repaint();
  void redrawAfterAChange();
  void layOutAndRedrawAfterANewWalk();
  void playbackStep();
  void tracedStep();

 private:
  eulerpath::PictureWindow& picture() { return program_->forms.Picture(); }
  // Sizes the window so that the drawing is 1920 by 1080 with what stands below it now.
  void fitDrawing();

  std::unique_ptr<ProgramUnderTest> program_;
};

// The input window with the first dense graph (40 edges, every degree 8), checked and solved, and
// the picture open at full-screen size.
void PictureRepaint::initTestCase() {
  program_ = std::make_unique<ProgramUnderTest>();
  program_->openInputWindow();
  program_->enterGraph(10, {});
  auto& input = program_->form2;
  for (const auto& [a, b] : bench::DenseGraph(0)) input.StringGrid1->grid().SelectCell(b, a);
  input.Button2->click();
  input.Button3->click();
  program_->forms.ShowPicture();
  QVERIFY(QTest::qWaitForWindowExposed(&picture()));
  // The drawing at full-screen size, the playback bar below it.
  fitDrawing();
  QCOMPARE(picture().Canvas->Walk().size(), 41u);
  QCOMPARE(picture().Canvas->size(), QSize(1920, 1080));
}

void PictureRepaint::fitDrawing() {
  // The texts below the drawing grow with the window's height, and the bars with them: a few
  // rounds until the drawing is 1920 by 1080.
  for (int round = 0; round < 5 && picture().Canvas->size() != QSize(1920, 1080); ++round) {
    picture().resize(1920, 1080 + picture().height() - picture().Canvas->height());
    QApplication::processEvents();
    picture().layout()->activate();
  }
}

void PictureRepaint::repaint() {
  QBENCHMARK { picture().Canvas->repaint(); }
}

void PictureRepaint::redrawAfterAChange() {
  QBENCHMARK {
    picture().Canvas->Redraw();
    picture().Canvas->repaint();
  }
}

void PictureRepaint::layOutAndRedrawAfterANewWalk() {
  // "Решить задачу" again: the search runs, the answer list is written anew, the walk laid out.
  QBENCHMARK {
    program_->form2.Button3->click();
    picture().Canvas->repaint();
  }
  QCOMPARE(picture().Canvas->Layout().markers.size(), 40u);
}

void PictureRepaint::playbackStep() {
  // «Шаг вперёд» through the 81 steps of the search, from the first again after the last.
  eulerpath::PlaybackBar& bar = picture().Mode<eulerpath::PlaybackBar>();
  bar.First();
  QBENCHMARK {
    if (bar.Step() + 1 >= bar.Total()) bar.First();
    bar.Forward();
    picture().Canvas->repaint();
  }
  QVERIFY(picture().Canvas->ShownPlaybackFrame());
  bar.Last();
}

void PictureRepaint::tracedStep() {
  // A step of the student's own walk along the program's walk: checked, marked and drawn, the
  // sentence written below; after the last, back to the first step's end.
  const std::vector<int> walk = picture().Canvas->Walk();
  eulerpath::TraceBar& bar = picture().Mode<eulerpath::TraceBar>();
  bar.Start();
  // The drawing at full-screen size again, with the walk's bar below it.
  fitDrawing();
  QCOMPARE(picture().Canvas->size(), QSize(1920, 1080));
  bar.Choose(walk[0]);
  std::size_t next = 1;
  QBENCHMARK {
    if (next == walk.size()) {
      bar.TakeBack();
      next = walk.size() - 1;
    }
    bar.Choose(walk[next++]);
    picture().Canvas->repaint();
  }
  QVERIFY(bar.Trace()->Steps() > 0);
  bar.End();
}

int main(int argc, char** argv) {
  return eulerpath::testing::RunBenchmarks<PictureRepaint>(argc, argv);
}

#include "picture_repaint.moc"
