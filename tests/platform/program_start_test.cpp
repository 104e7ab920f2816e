// The start both programs share, made as their entries make it from a command line full of Qt's
// own options: none of them is obeyed, and Qt's own texts come in Russian under a C locale.
#include "platform/qt/program_start.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/qt/application.h"
#include "tests/support/test_group.h"

class ProgramStartTest : public QObject {
  Q_OBJECT

 private slots:
  void qtOptionsOnTheCommandLineAreNotObeyed();
  void editMenuSpeaksRussian();
};

void ProgramStartTest::qtOptionsOnTheCommandLineAreNotObeyed() {
  QCOMPARE(QCoreApplication::arguments().size(), 1);
  QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);  // not -reverse
  QWidget window;
  window.resize(300, 200);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(window.size(), QSize(300, 200));  // not -qwindowgeometry
}

void ProgramStartTest::editMenuSpeaksRussian() {
  QLineEdit edit;
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList captions;
  for (const QAction* item : menu->actions()) {
    captions << item->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  }
  for (const char* caption : {"Вырезать", "Копировать", "Вставить", "Удалить", "Выделить всё"}) {
    QVERIFY2(captions.contains(QString::fromUtf8(caption)), qPrintable(captions.join(", ")));
  }
}

static int RunProgramStartTest(int argc, char** argv) {
  static char reverse[] = "-reverse";
  static char geometryOption[] = "-qwindowgeometry";
  static char geometry[] = "100x100+5+5";
  static char styleOption[] = "-style";
  static char style[] = "fusion";
  char* commandLine[] = {argv[0], reverse, geometryOption, geometry, styleOption, style, nullptr};
  platform::qt::ProgramStart start(6, commandLine);
  if (!start.HasDisplay()) return 1;
  QApplication app(start.argc(), start.argv());
  platform::qt::PrepareApplication(app, QStringLiteral("Windows"));
  ProgramStartTest test;
  return QTest::qExec(&test, argc, argv);
}
GROUPED_TEST_CUSTOM_MAIN(ProgramStartTest, RunProgramStartTest);

#include "program_start_test.moc"
