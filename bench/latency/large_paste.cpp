// A whole document pasted into the input window by mistake: the time from Ctrl+V in the grid to
// the error box, and the process's peak resident memory before and after, for 10 and 20 MiB of
// "0 " (what a user gets by copying a long column of zeros). The graph entered stays.
//
//   large_paste      (offscreen unless a platform is chosen; prints one line a size)
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <memory>

#include "platform/qt/string_grid_view.h"
#include "tests/support/program_under_test.h"

namespace {

// The process's peak resident memory so far (VmHWM), in MiB.
double PeakMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  eulerpath::testing::PrepareTestApplication();
  auto program = std::make_unique<eulerpath::testing::ProgramUnderTest>();
  program->openInputWindow();
  program->enterGraph(3, {{2, 1}, {3, 2}});
  QAction* paste = program->form2.findChild<QAction*>(QStringLiteral("PasteGraphAction"));
  if (!paste) return 1;
  for (const int mib : {10, 20}) {
    QApplication::clipboard()->setText(QStringLiteral("0 ").repeated(mib * 512 * 1024));
    QCoreApplication::processEvents();
    const double before = PeakMiB();
    QElapsedTimer timer;
    timer.start();
    paste->trigger();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const QStringList boxes = program->takeBoxes();
    const bool kept = program->form2.StringGrid1->grid().ColCount() == 4 && boxes.size() == 1 &&
                      boxes.first().startsWith(QStringLiteral("error: Текст длиннее"));
    std::printf(
        "paste of %d MiB: %.1f ms, peak resident memory %.0f MiB before, %.0f MiB after%s\n", mib,
        ms, before, PeakMiB(), kept ? "" : " (NOT REFUSED)");
    QApplication::clipboard()->clear();
  }
  return 0;
}
