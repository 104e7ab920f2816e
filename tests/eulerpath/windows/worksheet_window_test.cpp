// «Лист заданий…» worked like a teacher: the dialog from the grid's and the picture's context
// menus, a sheet of 6 tasks saved twice with the same variant giving the same text and the same
// bytes but for the date, the sheets without answers and the key in a file beside them, every
// answer on the key right by the oracle, and a class set of variants each under its own code. The
// pages are kept as PNGs in the build tree (worksheet/) to look at.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "eulerpath/core/variant_code.h"
#include "eulerpath/core/worksheet.h"
#include "eulerpath/picture/picture_window.h"
#include "eulerpath/worksheet/worksheet_dialog.h"
#include "eulerpath/worksheet/worksheet_pages.h"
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
  void threeVariantsEachFromANewSheetUnderItsCode();
  void theKeysFileIsNamedAfterTheSheets();
  void theKeyIsPrintedOnlyWhenAskedFromANewSheet();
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
  // The same bytes but for the dates the writer stamps, for the sheets and for the key.
  const QRegularExpression dates(
      QStringLiteral("\\(D:[0-9]+[^)]*\\)|<xmp:\\w+Date>[^<]*<|"
                     "<xmp:ModifyDate>[^<]*<|CreateDate>[^<]*<"));
  for (const auto& [one, other] :
       {std::pair{first, second}, std::pair{KeyPath(first), KeyPath(second)}}) {
    QFile a(one), b(other);
    QVERIFY2(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly), qPrintable(one));
    QCOMPARE(QString::fromLatin1(a.readAll()).replace(dates, QString()),
             QString::fromLatin1(b.readAll()).replace(dates, QString()));
  }

  const QString text = TextOf(first);
  QVERIFY2(!text.isEmpty(), "pdftotext gave nothing");
  QCOMPARE(TextOf(second), text);
  const QStringList pages = text.split(QLatin1Char('\f'));
  // Six tasks three a page: two pages, one sheet of paper printed on both sides.
  QCOMPARE(pages.size() - 1, 2);
  for (int k = 1; k <= 6; ++k) {
    const QString question =
        QStringLiteral("Задание %1. Есть ли в графе эйлеров цикл или путь?").arg(k);
    QVERIFY2(pages[(k - 1) / 3].contains(question), qPrintable(pages[(k - 1) / 3]));
  }
  const std::vector<WorksheetVariant> variants = dialog->Variants();
  QCOMPARE(variants.size(), std::size_t{1});
  const QString code = QString::fromStdString(variants[0].code);
  QVERIFY2(pages[0].contains(QStringLiteral("Код варианта: ") + code), qPrintable(pages[0]));
  // No verdict, degree, walk or answer anywhere on the sheets.
  for (const char* answer :
       {"Эйлеровым", "ст. ", "Эйлеров цикл:", "Эйлеров путь:", "Ответ программы"})
    QVERIFY2(!text.contains(QString::fromUtf8(answer)), answer);

  // Every task's key, as the key's file says it, is right for its graph by the oracle.
  QString flat = TextOf(KeyPath(first));
  flat.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
  QVERIFY2(flat.contains(QStringLiteral("Вариант 4242. Код варианта: ") + code), qPrintable(flat));
  const std::vector<WorksheetTask>& tasks = variants[0].tasks;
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
  for (const auto& [pdf, name] :
       {std::pair{first, "worksheet/page"}, std::pair{KeyPath(first), "worksheet/key"}}) {
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                    QString::fromLatin1(name)});
    QVERIFY(pdftoppm.waitForFinished(60000));
    QCOMPARE(pdftoppm.exitCode(), 0);
  }
}

void WorksheetWindowTest::threeVariantsEachFromANewSheetUnderItsCode() {
  QPointer<WorksheetDialog> dialog = openDialog();
  QVERIFY(dialog);
  dialog->Tasks->setValue(4);
  dialog->Seed->setValue(700);
  dialog->VariantCount->setValue(3);
  const QString path = folder_->filePath(QStringLiteral("7А.pdf"));
  dialog->SaveTo(path);
  const QStringList pages = TextOf(path).split(QLatin1Char('\f'));
  // Four tasks fill two pages, so each variant takes one sheet of paper: pages 1, 3 and 5 begin
  // them.
  QCOMPARE(pages.size() - 1, 6);
  const QRegularExpression code(QStringLiteral("Код варианта: ([0-9A-Z]{4}-[0-9A-Z]{4})"));
  QStringList codes;
  for (int variant = 0; variant < 3; ++variant) {
    const QString& page = pages[variant * 2];
    QVERIFY2(page.contains(QStringLiteral("Вариант %1.").arg(700 + variant)), qPrintable(page));
    const QRegularExpressionMatch match = code.match(page);
    QVERIFY2(match.hasMatch(), qPrintable(page));
    codes << match.captured(1);
    // The code makes the variant's own tasks again.
    const CodeReading reading = ReadVariantCode(match.captured(1).toStdString());
    QVERIFY2(reading.ok, reading.error.c_str());
    QCOMPARE(reading.choices.seed, 700u + variant);
    QCOMPARE(reading.choices.tasks, 4);
    QVERIFY(!pages[variant * 2 + 1].contains(QStringLiteral("Код варианта")));
  }
  codes.removeDuplicates();
  QCOMPARE(codes.size(), 3);
  QString key = TextOf(folder_->filePath(QStringLiteral("7А-ответы.pdf")));
  key.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
  for (int variant = 0; variant < 3; ++variant) {
    QVERIFY2(
        key.contains(
            QStringLiteral("Вариант %1. Код варианта: %2").arg(700 + variant).arg(codes[variant])),
        qPrintable(key));
  }
  QVERIFY(key.contains(QStringLiteral("Засчитывается любой эйлеров цикл или путь графа")));
}

void WorksheetWindowTest::theKeysFileIsNamedAfterTheSheets() {
  const struct {
    const char* sheets;
    const char* key;
  } cases[] = {
      {"/home/t/7А.pdf", "/home/t/7А-ответы.pdf"},
      {"/home/t/класс.PDF", "/home/t/класс-ответы.PDF"},
      {"/home/t/лист", "/home/t/лист-ответы"},
      {"/home/t/a.pdf.pdf", "/home/t/a.pdf-ответы.pdf"},
  };
  for (const auto& c : cases)
    QCOMPARE(KeyPath(QString::fromUtf8(c.sheets)), QString::fromUtf8(c.key));
}

void WorksheetWindowTest::theKeyIsPrintedOnlyWhenAskedFromANewSheet() {
  QPointer<WorksheetDialog> dialog = openDialog();
  QVERIFY(dialog);
  QCOMPARE(dialog->PrintKey->text(), QStringLiteral("Печатать и ответы"));
  QVERIFY(!dialog->PrintKey->isChecked());
  // Five tasks: two pages of tasks and a blank back, so that the key begins a sheet of its own.
  dialog->Tasks->setValue(5);
  const std::vector<WorksheetVariant> variants = dialog->Variants();
  for (const bool withKey : {false, true}) {
    const QString path =
        folder_->filePath(withKey ? QStringLiteral("with.pdf") : QStringLiteral("without.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrintWorksheets(printer, variants, withKey);
    const QStringList pages = TextOf(path).split(QLatin1Char('\f'));
    QVERIFY2(pages[0].contains(QStringLiteral("Код варианта: ") +
                               QString::fromStdString(variants[0].code)),
             qPrintable(pages[0]));
    if (!withKey) {
      QCOMPARE(pages.size() - 1, 2);
      QVERIFY(!pages.join(QString()).contains(QStringLiteral("Ответы к листам заданий")));
      continue;
    }
    QVERIFY2(pages.size() - 1 > 2, qPrintable(pages.join(QStringLiteral("\n---\n"))));
    QVERIFY2(pages[2].startsWith(QStringLiteral("Ответы к листам заданий")), qPrintable(pages[2]));
  }
}

void WorksheetWindowTest::theInputWindowsGraphIsTheFirstTask() {
  QPointer<WorksheetDialog> dialog = openDialog();
  QVERIFY(dialog);
  QVERIFY(dialog->InputFirst->isEnabled());
  user::Click(*dialog->InputFirst);
  dialog->Tasks->setValue(2);
  const QString path = folder_->filePath(QStringLiteral("c.pdf"));
  dialog->SaveTo(path);
  QString text = TextOf(KeyPath(path));
  text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
  // The square 1-2-3-4 answered first, from vertex 1, under a code that carries it.
  const QRegularExpressionMatch code =
      QRegularExpression(QStringLiteral("Код варианта: ([0-9A-Z-]{22})")).match(text);
  QVERIFY2(code.hasMatch(), qPrintable(text));
  const CodeReading reading = ReadVariantCode(code.captured(1).toStdString());
  QVERIFY2(reading.ok, reading.error.c_str());
  QCOMPARE(QString::fromStdString(MatrixOf(reading.first)), QStringLiteral("0101/1010/0101/1010"));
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
