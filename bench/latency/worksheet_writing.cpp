// How long a worksheet of 12 tasks on 3 to 10 vertices takes to make and write as a PDF: the
// graphs drawn at random, each checked and solved by the input window's operations, and the
// pages (four of tasks with their pictures, then the key) drawn in vector form.
//
//   worksheet_writing [-median N] [Qt Test options]     (offscreen unless a platform is chosen)
#include <QApplication>
#include <QTest>

#include "eulerpath/core/worksheet.h"
#include "eulerpath/program.h"
#include "eulerpath/worksheet/worksheet_pages.h"

class WorksheetWriting : public QObject {
  Q_OBJECT

 private slots:
  void twelveTasks() {
    eulerpath::WorksheetChoices choices;
    choices.tasks = 12;
    choices.fewest = 3;
    choices.most = 10;
    qsizetype size = 0;
    QBENCHMARK {
      ++choices.seed;  // another sheet each time: nothing kept from the last
      size = eulerpath::WorksheetPdf(eulerpath::MakeWorksheet(choices, {}), choices.seed).size();
    }
    qInfo("12-task worksheet: %lld bytes of PDF", static_cast<long long>(size));
  }
};

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  eulerpath::PrepareApplication(app);
  WorksheetWriting benchmark;
  return QTest::qExec(&benchmark, argc, argv);
}

#include "worksheet_writing.moc"
