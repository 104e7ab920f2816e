// How long the picture of the graph takes to draw itself at a full-screen size, 1920 by 1080, for
// the densest walk the program meets: 10 vertices, 40 edges and the 40 numbered arrows of their
// Euler circuit, with the verdict, its reason and the walk written under the drawing. A repaint
// while nothing changed (the window uncovered, moved over) shows the drawing it keeps; after a
// change of the matrix, the walk or the size, everything is drawn again.
//
//   picture_repaint [-median N] [Qt Test options]     (offscreen unless a platform is chosen)
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "eulerpath/Unit1.h"
#include "eulerpath/Unit2.h"
#include "eulerpath/Unit5.h"
#include "eulerpath/forms.h"
#include "eulerpath/graph_canvas.h"
#include "eulerpath/program.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/recording_boxes.h"

class PictureRepaint : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase() { program_.reset(); }
  void repaint();
  void redrawAfterAChange();

 private:
  struct Program {
    testing_support::RecordingBoxes boxes;
    platform::qt::Dispatcher dispatcher{boxes};
    eulerpath::Forms forms{dispatcher};
  };
  eulerpath::TForm5& picture() { return program_->forms.Form5(); }

  std::unique_ptr<Program> program_;
};

// The input window with the complete graph on 10 vertices less the matching 1-2, 3-4, ..., 9-10
// (every degree 8), checked and solved, and the picture open at full-screen size.
void PictureRepaint::initTestCase() {
  program_ = std::make_unique<Program>();
  auto& forms = program_->forms;
  forms.Form1().show();
  forms.Form1().N4Click();
  auto& input = forms.Form2();
  QVERIFY(QTest::qWaitForWindowExposed(&input));
  input.ComboBox1->setEditText(QStringLiteral("10"));
  auto& grid = input.StringGrid1->grid();
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b)
      if (!(a % 2 == 1 && b == a + 1)) grid.SelectCell(b, a);
  input.Button2->click();
  input.Button3->click();
  forms.ShowPicture();
  picture().resize(1920, 1080);
  QVERIFY(QTest::qWaitForWindowExposed(&picture()));
  QCOMPARE(picture().Canvas->Walk().size(), 41u);
  QCOMPARE(picture().Canvas->size(), QSize(1920, 1080));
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

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  eulerpath::PrepareApplication(app);
  PictureRepaint benchmarks;
  return QTest::qExec(&benchmarks, argc, argv);
}

#include "picture_repaint.moc"
