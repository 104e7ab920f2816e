// The memory a screen-reader user's session keeps: cycles of a graph opened through «Открыть
// граф…» (Ctrl+O, the dialog answered with a file), checked and solved, its search played back to
// the end in the picture and walked by hand («Пройти самому» on and off), with the accessibility
// interface on. Prints the resident memory after a first cycle and after each hundred more.
//
//   dialog_memory [CYCLES]     (default 300; offscreen unless a platform is chosen)
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "eulerpath/picture/picture_window.h"
#include "eulerpath/picture/modes/playback_bar.h"
#include "platform/qt/save_dialog.h"
#include "tests/support/program_under_test.h"

namespace {

// The process's resident memory now (VmRSS), in MiB.
double ResidentMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  }
  return -1;
}

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  eulerpath::testing::PrepareTestApplication();
  QAccessible::setActive(true);
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 300;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("дом.txt"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write("1-2, 1-5, 2-3, 3-4, 4-5, 2-5\n");
  file.close();

  eulerpath::testing::ProgramUnderTest program;
  program.openInputWindow();
  QAction* open = program.form2.findChild<QAction*>(QStringLiteral("OpenGraphAction"));
  QAction* trace = program.form2.findChild<QAction*>(QStringLiteral("TraceAction"));
  if (!open || !trace) return 1;
  const auto cycle = [&] {
    program.enterGraph(3, {});
    open->trigger();
    auto* dialog = program.form2.findChild<platform::qt::OpenDialog*>();
    auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!name || !QTest::qWaitForWindowExposed(dialog)) std::exit(1);
    QTest::mouseClick(name, Qt::LeftButton);
    eulerpath::testing::user::TypeText(*name, path);
    QTest::keyClick(name, Qt::Key_Return);
    if (dialog->isVisible()) std::exit(1);
    Settle();
    if (program.forms.State().Snapshot().n != 5) std::exit(1);
    program.checkAndSolve();
    program.takeBoxes();
    program.forms.ShowPicture();
    eulerpath::PictureWindow& picture = program.forms.Picture();
    picture.Mode<eulerpath::PlaybackBar>().Last();
    trace->trigger();  // «Пройти самому» starts the walk
    trace->trigger();  // and ends it
    Settle();
  };
  cycle();
  const double start = ResidentMiB();
  std::printf("after 1 cycle: %.1f MiB resident\n", start);
  for (int i = 1; i <= cycles; ++i) {
    cycle();
    if (i % 100 == 0 || i == cycles)
      std::printf("after %d more cycles: %.1f MiB resident (%+.1f MiB)\n", i, ResidentMiB(),
                  ResidentMiB() - start);
  }
  return program.forms.State().Snapshot().n == 5 ? 0 : 1;
}
