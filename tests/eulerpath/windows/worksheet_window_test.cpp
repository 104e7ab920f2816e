// «Лист заданий…» worked like a teacher: the dialog from the grid's and the picture's context
// menus, a sheet of 6 tasks saved as a PDF twice with the same variant giving the same text and the
// same bytes but for the date, its pages A4 with the tasks and then the key, and every answer on
// the key right by the oracle. The pages are kept as PNGs in the build tree (worksheet/) to look
// at.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "eulerpath/core/worksheet.h"
#include "eulerpath/picture/picture_window.h"
#include "eulerpath/worksheet/worksheet_dialog.h"
#include "tests/support/euler_oracle.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"
#include "tests/support/user_actions.h"

using namespace eulerpath;
using namespace eulerpath::testing;

class WorksheetWindowTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void theMenusOfferTheDialog();
  void aSheetOfSixTasksHasTheSameTextTwiceAndARightKey();
  void theInputWindowsGraphIsTheFirstTask();
  void noKindChosenWritesNothing();

 private:
  // «Лист заданий…» in the grid's window.
  WorksheetDialog* openDialog();
  // The text of the PDF at `path`, by pdftotext, pages split by form feeds.
  static QString TextOf(const QString& path);

  std::unique_ptr<QTemporaryDir> folder_;
};

void WorksheetWindowTest::init() {
  ProgramTest::init();
  folder_ = std::make_unique<QTemporaryDir>();
  program_->openInputWindow();
  program_->enterGraph(4, {{2, 1}, {3, 2}, {4, 3}, {1, 4}});
}

void WorksheetWindowTest::cleanup() {
  ProgramTest::cleanup();
  folder_.reset();
}

WorksheetDialog* WorksheetWindowTest::openDialog() {
  input().findChild<QAction*>(QStringLiteral("WorksheetAction"))->trigger();
  auto* dialog = input().findChild<WorksheetDialog*>();
  if (dialog && !QTest::qWaitForWindowExposed(dialog)) return nullptr;
  return dialog;
}

QString WorksheetWindowTest::TextOf(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(30000)) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

void WorksheetWindowTest::theMenusOfferTheDialog() {
  for (QWidget* window : {static_cast<QWidget*>(&input()), static_cast<QWidget*>(&picture())}) {
    auto* action = window->findChild<QAction*>(QStringLiteral("WorksheetAction"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Лист заданий…"));
    action->trigger();
    QPointer<WorksheetDialog> dialog = window->findChild<WorksheetDialog*>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Лист заданий"));
    QCOMPARE(dialog->Tasks->maximum(), 12);
    QCOMPARE(dialog->Fewest->minimum(), 3);
    QCOMPARE(dialog->Most->maximum(), 10);
    QVERIFY(dialog->Seed->value() >= 1);
    dialog->close();
  }
}

void WorksheetWindowTest::aSheetOfSixTasksHasTheSameTextTwiceAndARightKey() {
  QPointer<WorksheetDialog> dialog = openDialog();
  QVERIFY(dialog);
  dialog->Tasks->setValue(6);
  dialog->Seed->setValue(4242);
  const QString first = folder_->filePath(QStringLiteral("a.pdf"));
  const QString second = folder_->filePath(QStringLiteral("b.pdf"));
  dialog->SaveTo(first);
  dialog->SaveTo(second);
  QFile a(first), b(second);
  QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  // The same bytes but for the dates the writer stamps.
  const QRegularExpression dates(
      QStringLiteral("\\(D:[0-9]+[^)]*\\)|<xmp:\\w+Date>[^<]*<|"
                     "<xmp:ModifyDate>[^<]*<|CreateDate>[^<]*<"));
  QByteArray bytesA = a.readAll(), bytesB = b.readAll();
  QCOMPARE(QString::fromLatin1(bytesA).replace(dates, QString()),
           QString::fromLatin1(bytesB).replace(dates, QString()));

  const QString text = TextOf(first);
  QVERIFY2(!text.isEmpty(), "pdftotext gave nothing");
  QCOMPARE(TextOf(second), text);
  const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  // Six tasks three a page, then the key.
  QVERIFY2(pages.size() >= 3, qPrintable(text));
  for (int k = 1; k <= 6; ++k) {
    const QString question =
        QStringLiteral("Задание %1. Есть ли в графе эйлеров цикл или путь?").arg(k);
    QVERIFY2(pages[(k - 1) / 3].contains(question), qPrintable(pages[(k - 1) / 3]));
  }
  QVERIFY(!pages[0].contains(QStringLiteral("Эйлеровым")));  // no verdict among the tasks
  QVERIFY(!pages[0].contains(QStringLiteral("ст. ")));       // nor degrees
  const QString key = pages.mid(2).join(QLatin1Char('\n'));
  QVERIFY(key.contains(QStringLiteral("Ответы к листу заданий, вариант 4242")));

  // Every task's key, as the PDF says it, is right for its graph by the oracle.
  const std::vector<WorksheetTask> tasks = MakeWorksheet(dialog->Choices(), Graph{});
  QString flat = key;
  flat.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
  for (int k = 1; k <= 6; ++k) {
    const WorksheetTask& task = tasks[k - 1];
    const EulerGraph graph = GraphOfMatrix(MatrixOf(task.graph));
    const Judgement judgement = Judge(graph);
    const QString verdict =
        QStringLiteral("Задание %1. %2.").arg(k).arg(QString::fromStdString(judgement.Message()));
    QVERIFY2(flat.contains(verdict), qPrintable(verdict + "\n" + flat));
    if (!judgement.Eulerian()) continue;
    const QRegularExpression answer(
        QStringLiteral("Задание %1\\..*?Ответ программы: ((?:\\d+-\\d+(?:, )?)+)").arg(k));
    const QRegularExpressionMatch match = answer.match(flat);
    QVERIFY2(match.hasMatch(), qPrintable(flat));
    std::vector<std::string> lines;
    for (const QString& line : match.captured(1).split(QStringLiteral(", ")))
      lines.push_back(line.trimmed().toStdString());
    QCOMPARE(QString::fromStdString(TrailFault(graph, lines)), QString());
  }

  // The pages as pictures, to look at.
  QDir().mkpath(QStringLiteral("worksheet"));
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), first,
                  QStringLiteral("worksheet/page")});
  QVERIFY(pdftoppm.waitForFinished(60000));
  QCOMPARE(pdftoppm.exitCode(), 0);
}

void WorksheetWindowTest::theInputWindowsGraphIsTheFirstTask() {
  QPointer<WorksheetDialog> dialog = openDialog();
  QVERIFY(dialog);
  QVERIFY(dialog->InputFirst->isEnabled());
  user::Click(*dialog->InputFirst);
  dialog->Tasks->setValue(2);
  const QString path = folder_->filePath(QStringLiteral("c.pdf"));
  dialog->SaveTo(path);
  QString text = TextOf(path);
  text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
  // The square 1-2-3-4 answered first, from vertex 1.
  QVERIFY2(text.contains(QStringLiteral("Задание 1. Граф является Эйлеровым по 1 теореме.")),
           qPrintable(text));
  QVERIFY2(text.contains(QStringLiteral("Эйлеров цикл: 1 → 2 → 3 → 4 → 1.")), qPrintable(text));
}

void WorksheetWindowTest::noKindChosenWritesNothing() {
  QPointer<WorksheetDialog> dialog = openDialog();
  QVERIFY(dialog);
  for (QCheckBox* box : {dialog->Circuit, dialog->Path, dialog->Neither}) user::Click(*box);
  QVERIFY(!dialog->SaveButton->isEnabled());
  QVERIFY(!dialog->PrintButton->isEnabled());
  user::Click(*dialog->Neither);
  QVERIFY(dialog->SaveButton->isEnabled());
  // The vertex range stays in order.
  dialog->Most->setValue(5);
  dialog->Fewest->setValue(8);
  QCOMPARE(dialog->Most->value(), 8);
}

GROUPED_TEST_MAIN(WorksheetWindowTest);
#include "worksheet_window_test.moc"
