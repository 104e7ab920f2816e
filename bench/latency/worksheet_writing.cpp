// How long worksheets of 12 tasks on 3 to 10 vertices take to make and write as PDFs: the graphs
// drawn at random, each checked and solved by the input window's operations, the pages of tasks
// with their pictures and the key drawn in vector form. One variant, then a class set of 25 (the
// goal: within 2 s), the sheets and the key each a file.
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
      const auto variants = eulerpath::MakeVariants(choices, 1, {});
      size = eulerpath::SheetsPdf(variants).size() + eulerpath::KeyPdf(variants).size();
    }
    qInfo("12-task worksheet: %lld bytes of PDF", static_cast<long long>(size));
  }

  void classOf25() {
    eulerpath::WorksheetChoices choices;
    choices.tasks = 12;
    choices.fewest = 3;
    choices.most = 10;
    qsizetype sheets = 0, key = 0;
    QBENCHMARK {
      choices.seed += 25;
      const auto variants = eulerpath::MakeVariants(choices, 25, {});
      sheets = eulerpath::SheetsPdf(variants).size();
      key = eulerpath::KeyPdf(variants).size();
    }
    qInfo("25 variants of 12 tasks: %lld bytes of sheets, %lld bytes of key",
          static_cast<long long>(sheets), static_cast<long long>(key));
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
