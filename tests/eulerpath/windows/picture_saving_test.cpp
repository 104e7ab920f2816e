// Saving the picture of the graph like a user: Ctrl+S in the picture window, a type picked and a
// name typed in the save dialog; the type decides the format and the suffix, a file of that name
// is asked about before it is replaced, and the next dialog opens where the last save went. The
// PDF is an A4 page; a file that cannot be written is said why, in Russian, and a file that was
// there stays as it was. The test runs in a home folder of its own, which ends up holding nothing
// but the files chosen: the dialog keeps no settings.
#include <sys/resource.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>

#include "eulerpath/picture/picture_file.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/qt/save_dialog.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using platform::qt::SaveDialog;

class PictureSavingTest : public ProgramTest {
  Q_OBJECT

 public:
  explicit PictureSavingTest(QString home) : home_(std::move(home)) {}

 private slots:
  void init();
  void cleanup();

  void theTypeDecidesFormatAndSuffix_data();
  void theTypeDecidesFormatAndSuffix();
  void theNextDialogOpensWhereTheLastSaveWent();
  void replacingAFileIsAskedAboutUnderTheNameSaved();
  void aScreenReaderNamesTheFileThroughTheNameField();
  void aNameTooLongIsSaidToBe_data();
  void aNameTooLongIsSaidToBe();
  void aFileThatCannotBeWrittenIsSaidWhy_data();
  void aFileThatCannotBeWrittenIsSaidWhy();
  void aFailedWriteLeavesTheFileThatWasThere();
  void thePdfIsAnA4Page_data();
  void thePdfIsAnA4Page();
  void thePageIsWhiteWithTheDrawingCentred();
  void theDialogLeavesNothingButTheFileChosen();

 private:
  // Ctrl+S in the picture window, until the dialog is on screen.
  SaveDialog* openSaveDialog();
  static QLineEdit& nameField(SaveDialog& dialog);
  // Picks the type `type` (0 PNG, 1 PDF) and types `name` over the name field.
  static void enterName(SaveDialog& dialog, int type, const QString& name);
  // The same, and Enter.
  static void save(SaveDialog& dialog, int type, const QString& name);
  // Runs `act`, and answers `button` in a message box it opens, waiting until `settled` holds or
  // the box was answered; the box's text, empty for none.
  static QString answering(
      QMessageBox::StandardButton button, const std::function<void()>& act,
      const std::function<bool()>& settled = [] { return true; });
  static QString pressEnterAndAnswer(QLineEdit& field, QMessageBox::StandardButton button) {
    return answering(button, [&field] { QTest::keyClick(&field, Qt::Key_Return); });
  }
  // Waits until the dialog is gone.
  static bool closed(const QPointer<SaveDialog>& dialog);
  // The names in `folder`.
  static QStringList namesIn(const QString& folder);

  QString home_;
  std::unique_ptr<QTemporaryDir> folder_;  // where a test saves, in the home folder
};

void PictureSavingTest::init() {
  ProgramTest::init();
  program_->openInputWindow();
  program_->enterGraph(4, {{2, 1}, {3, 2}, {4, 3}, {1, 4}});
  program_->form2.activateWindow();
  QTest::keyClick(&program_->form2, Qt::Key_F2);
  QTRY_VERIFY(picture().isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&picture()));
  folder_ = std::make_unique<QTemporaryDir>(home_ + QStringLiteral("/XXXXXX"));
}

void PictureSavingTest::cleanup() {
  program_.reset();
  folder_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

SaveDialog* PictureSavingTest::openSaveDialog() {
  picture().activateWindow();
  if (!QTest::qWaitForWindowActive(&picture())) return nullptr;
  QTest::keyClick(&picture(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  auto* dialog = picture().findChild<SaveDialog*>();
  if (dialog && !QTest::qWaitForWindowExposed(dialog)) return nullptr;
  return dialog;
}

QLineEdit& PictureSavingTest::nameField(SaveDialog& dialog) {
  return *dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

void PictureSavingTest::enterName(SaveDialog& dialog, int type, const QString& name) {
  auto& types = *dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  if (types.currentIndex() != type) user::PickFromList(types, type);
  QLineEdit& field = nameField(dialog);
  user::Click(field);
  QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
  user::TypeText(field, name);
}

void PictureSavingTest::save(SaveDialog& dialog, int type, const QString& name) {
  enterName(dialog, type, name);
  QTest::keyClick(&nameField(dialog), Qt::Key_Return);
}

QString PictureSavingTest::answering(QMessageBox::StandardButton button,
                                     const std::function<void()>& act,
                                     const std::function<bool()>& settled) {
  QString asked;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    asked = box->text();
    answer.stop();
    box->button(button)->click();
  });
  answer.start(10);
  act();
  static_cast<void>(QTest::qWaitFor([&] { return !asked.isEmpty() || settled(); }));
  return asked;
}

bool PictureSavingTest::closed(const QPointer<SaveDialog>& dialog) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return dialog.isNull() || !dialog->isVisible();
}

QStringList PictureSavingTest::namesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void PictureSavingTest::theTypeDecidesFormatAndSuffix_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("saved");
  QTest::addColumn<QByteArray>("magic");
  const QByteArray png("\x89PNG", 4);
  const QByteArray pdf("%PDF");
  QTest::newRow("PNG, no suffix") << 0 << "граф"
                                  << "граф.png" << png;
  QTest::newRow("PDF, no suffix") << 1 << "граф"
                                  << "граф.pdf" << pdf;
  // A suffix typed of a type offered decides over the type picked.
  QTest::newRow("PDF, the PNG suffix") << 1 << "граф.png"
                                       << "граф.png" << png;
  QTest::newRow("PNG, the PDF suffix") << 0 << "граф.pdf"
                                       << "граф.pdf" << pdf;
  QTest::newRow("PDF, its suffix in capitals") << 1 << "ГРАФ.PDF"
                                               << "ГРАФ.PDF" << pdf;
  QTest::newRow("PDF, another suffix") << 1 << "граф.v2"
                                       << "граф.v2.pdf" << pdf;
}

void PictureSavingTest::theTypeDecidesFormatAndSuffix() {
  QFETCH(int, type);
  QFETCH(QString, typed);
  QFETCH(QString, saved);
  QFETCH(QByteArray, magic);
  QPointer<SaveDialog> dialog = openSaveDialog();
  QVERIFY(dialog);
  QCOMPARE(dialog->windowTitle(), QStringLiteral("Сохранить рисунок"));
  QCOMPARE(dialog->nameFilters(), (QStringList{"Рисунок PNG (*.png)", "Документ PDF (*.pdf)"}));
  save(*dialog, type, folder_->filePath(typed));
  QTRY_VERIFY(closed(dialog));
  QCOMPARE(program_->takeBoxes(), QStringList());
  QCOMPARE(namesIn(folder_->path()), QStringList{saved});
  QFile file(folder_->filePath(saved));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.read(magic.size()), magic);
}

void PictureSavingTest::theNextDialogOpensWhereTheLastSaveWent() {
  QPointer<SaveDialog> dialog = openSaveDialog();
  QVERIFY(dialog);
  // The first one opens in the home folder, as PNG.
  QCOMPARE(QDir(dialog->directory()), QDir(home_));
  QCOMPARE(nameField(*dialog).text(), QStringLiteral("граф.png"));
  save(*dialog, 1, folder_->filePath(QStringLiteral("первый")));
  QTRY_VERIFY(closed(dialog));

  dialog = openSaveDialog();
  QVERIFY(dialog);
  QCOMPARE(QDir(dialog->directory()), QDir(folder_->path()));
  QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Документ PDF (*.pdf)"));
  QCOMPARE(nameField(*dialog).text(), QStringLiteral("граф.pdf"));
  // A name alone goes into that folder.
  save(*dialog, 1, QStringLiteral("второй"));
  QTRY_VERIFY(closed(dialog));
  QCOMPARE(namesIn(folder_->path()), (QStringList{"второй.pdf", "первый.pdf"}));

  // Cancelled, nothing is written.
  dialog = openSaveDialog();
  QVERIFY(dialog);
  QTest::keyClick(&nameField(*dialog), Qt::Key_Escape);
  QTRY_VERIFY(closed(dialog));
  QCOMPARE(namesIn(folder_->path()), (QStringList{"второй.pdf", "первый.pdf"}));
  QCOMPARE(program_->takeBoxes(), QStringList());
}

void PictureSavingTest::replacingAFileIsAskedAboutUnderTheNameSaved() {
  const QString existing = folder_->filePath(QStringLiteral("граф.pdf"));
  {
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  QPointer<SaveDialog> dialog = openSaveDialog();
  QVERIFY(dialog);
  enterName(*dialog, 1, folder_->filePath(QStringLiteral("граф")));
  // The dialog asks from a modal loop of its own: answered from there.
  QString asked = pressEnterAndAnswer(nameField(*dialog), QMessageBox::No);
  QVERIFY2(asked.contains(QStringLiteral("граф.pdf")), qPrintable(asked));
  QVERIFY(dialog && dialog->isVisible());
  QFile file(existing);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("old"));
  file.close();

  QVERIFY(!pressEnterAndAnswer(nameField(*dialog), QMessageBox::Yes).isEmpty());
  QTRY_VERIFY(closed(dialog));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.readAll().startsWith("%PDF"));
  QCOMPARE(namesIn(folder_->path()), QStringList{"граф.pdf"});
}

void PictureSavingTest::aScreenReaderNamesTheFileThroughTheNameField() {
  // A file picked in the list first, then another name set through the accessibility interface,
  // where the name field never has the focus; "Сохранить" pressed the same way.
  const QString existing = folder_->filePath(QStringLiteral("старый.png"));
  {
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  QPointer<SaveDialog> dialog = openSaveDialog();
  QVERIFY(dialog);
  dialog->setDirectory(folder_->path());
  QAbstractItemView* list = nullptr;  // the detailed view or the list, whichever shows
  for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
    if (view->isVisible() && view->objectName().endsWith(QLatin1String("View"))) list = view;
  }
  QVERIFY(list);
  QModelIndex item;
  QTRY_VERIFY((item = list->indexAt(QPoint(5, 5))).isValid());
  user::ClickAt(*list->viewport(), list->visualRect(item).center());
  QTRY_COMPARE(nameField(*dialog).text(), QStringLiteral("старый.png"));

  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&nameField(*dialog));
  QVERIFY(field && field->editableTextInterface());
  field->setText(QAccessible::Value, QStringLiteral("новый"));
  QVERIFY(!nameField(*dialog).hasFocus());
  auto* button = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
  QAccessibleInterface* save = QAccessible::queryAccessibleInterface(button);
  QVERIFY(save && save->actionInterface());
  // The button is pressed as a click shown: a moment later.
  const QString asked = answering(
      QMessageBox::No,
      [save] { save->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); },
      [&dialog] { return closed(dialog); });
  QCOMPARE(asked, QString());
  QTRY_VERIFY(closed(dialog));
  QCOMPARE(namesIn(folder_->path()), (QStringList{"новый.png", "старый.png"}));
  QFile file(existing);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("old"));
}

void PictureSavingTest::aNameTooLongIsSaidToBe_data() {
  QTest::addColumn<int>("letters");
  // Within the longest name in letters, beyond it in bytes: the write refuses it.
  QTest::newRow("too long in bytes") << 200;
  // Beyond it in letters too: Qt's dialog would stay open without a word.
  QTest::newRow("too long in letters") << 300;
}

void PictureSavingTest::aNameTooLongIsSaidToBe() {
  QFETCH(int, letters);
  QPointer<SaveDialog> dialog = openSaveDialog();
  QVERIFY(dialog);
  const QString path = folder_->filePath(QString(letters, QChar(u'а')));
  save(*dialog, 0, path);
  QTRY_VERIFY(closed(dialog));
  QCOMPARE(program_->takeBoxes(),
           QStringList{QStringLiteral("error: Не удалось сохранить рисунок в файл «%1.png»: "
                                      "имя файла слишком длинное.")
                           .arg(path)});
  QCOMPARE(namesIn(folder_->path()), QStringList());
}

void PictureSavingTest::aFileThatCannotBeWrittenIsSaidWhy_data() {
  QTest::addColumn<QString>("path");  // in the test's folder, unless absolute
  QTest::addColumn<PictureType>("type");
  QTest::addColumn<QString>("reason");
  QTest::newRow("no such folder") << "нет/граф.png" << PictureType::kPng << "такой папки нет";
  QTest::newRow("a folder") << "" << PictureType::kPdf << "это папка";
  // One wording for a full disk, whichever the type.
  QTest::newRow("full disk, PNG") << "/dev/full" << PictureType::kPng << "на диске нет места";
  QTest::newRow("full disk, PDF") << "/dev/full" << PictureType::kPdf << "на диске нет места";
}

void PictureSavingTest::aFileThatCannotBeWrittenIsSaidWhy() {
  QFETCH(QString, path);
  QFETCH(PictureType, type);
  QFETCH(QString, reason);
  if (QDir::isRelativePath(path)) path = QDir::cleanPath(folder_->filePath(path));
  program_->dispatcher.Run([&] { picture().SaveTo(path, type); });
  QCOMPARE(program_->takeBoxes(),
           QStringList{QStringLiteral("error: Не удалось сохранить рисунок в файл «%1»: %2.")
                           .arg(path, reason)});
  QCOMPARE(namesIn(folder_->path()), QStringList());
  QVERIFY(picture().isVisible());
}

void PictureSavingTest::aFailedWriteLeavesTheFileThatWasThere() {
  const QString path = folder_->filePath(QStringLiteral("граф.png"));
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  // The system lets this process write files of 100 bytes at most: the picture does not fit.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{100, limit.rlim_max};
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
  program_->dispatcher.Run([&] { picture().SaveTo(path, PictureType::kPng); });
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  const QStringList boxes = program_->takeBoxes();
  QCOMPARE(boxes.size(), 1);
  QVERIFY2(boxes[0].endsWith(QStringLiteral("»: файл слишком велик для этого диска.")),
           qPrintable(boxes[0]));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("old"));
  QCOMPARE(namesIn(folder_->path()), QStringList{"граф.png"});
}

void PictureSavingTest::thePdfIsAnA4Page_data() {
  QTest::addColumn<QSize>("window");
  QTest::addColumn<QSize>("page");  // in points
  QTest::newRow("wider than tall: landscape") << QSize(900, 500) << QSize(842, 595);
  QTest::newRow("taller than wide: portrait") << QSize(500, 800) << QSize(595, 842);
  QTest::newRow("square: portrait") << QSize(600, 600) << QSize(595, 842);
}

void PictureSavingTest::thePdfIsAnA4Page() {
  QFETCH(QSize, window);
  QFETCH(QSize, page);
  picture().resize(window);
  QTRY_COMPARE(picture().Canvas->size(), window);
  const QString path = folder_->filePath(QStringLiteral("граф.pdf"));
  picture().SaveTo(path, PictureType::kPdf);
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  const QRegularExpressionMatch box =
      QRegularExpression(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"))
          .match(QString::fromLatin1(content));
  QVERIFY(box.hasMatch());
  QCOMPARE(QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble()).toSize(), page);
  QCOMPARE(content.count("/MediaBox"), 1);  // one page
  // Vector: no picture inside, the texts in a font.
  QVERIFY(!content.contains("/Subtype /Image"));
  QVERIFY(content.contains("/FontFile"));
}

void PictureSavingTest::thePageIsWhiteWithTheDrawingCentred() {
  // The square of four vertices is as wide on either side of the middle: so are its fills.
  picture().resize(800, 500);
  QTRY_COMPARE(picture().Canvas->size(), QSize(800, 500));
  QImage page(842, 595, QImage::Format_ARGB32);
  page.fill(Qt::transparent);
  const QRectF area(42.5, 42.5, 757, 510);  // A4 landscape less 15 mm each side
  {
    QPainter painter(&page);
    DrawOnPage(painter, area, *picture().Canvas);
  }
  const QRgb vertexFill = qRgb(0xfd, 0xf6, 0xe3);
  QRect vertices;
  QRect ink;
  qint64 inked = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QRgb pixel = page.pixel(x, y);
      if (qAlpha(pixel) == 0) continue;
      ink |= QRect(x, y, 1, 1);
      ++inked;
      if (pixel == vertexFill) vertices |= QRect(x, y, 1, 1);
    }
  }
  // Nothing under the drawing: the paper stays white between the lines and letters.
  QVERIFY(area.toAlignedRect().contains(ink));
  QVERIFY2(inked < qint64(ink.width()) * ink.height() / 4, qPrintable(QString::number(inked)));
  QVERIFY(ink.width() > area.width() / 2);
  QVERIFY(!vertices.isEmpty());
  QVERIFY2(std::abs(vertices.center().x() + 0.5 - area.center().x()) <= 1.5,
           qPrintable(
               QStringLiteral("%1 against %2").arg(vertices.center().x()).arg(area.center().x())));
  // The drawing fills the page's height (the window is the wider) and no more.
  QVERIFY(ink.top() < area.top() + area.height() * 0.15);
  QVERIFY(ink.bottom() > area.bottom() - area.height() * 0.15);
}

void PictureSavingTest::theDialogLeavesNothingButTheFileChosen() {
  // A session: the dialog goes into another folder and is cancelled, then saves into the home
  // folder; the program ends.
  const QString other = folder_->filePath(QStringLiteral("папка"));
  QVERIFY(QDir().mkdir(other));
  QPointer<SaveDialog> dialog = openSaveDialog();
  QVERIFY(dialog);
  QLineEdit& field = nameField(*dialog);
  QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
  user::TypeText(field, other);
  QTest::keyClick(&field, Qt::Key_Return);
  QTRY_COMPARE(QDir(dialog->directory()), QDir(other));
  QTest::keyClick(&field, Qt::Key_Escape);
  QTRY_VERIFY(closed(dialog));
  dialog = openSaveDialog();
  QVERIFY(dialog);
  save(*dialog, 0, QStringLiteral("граф"));
  QTRY_VERIFY(closed(dialog));
  program_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  QStringList files;
  QDirIterator found(home_, QDir::Files | QDir::Hidden | QDir::System,
                     QDirIterator::Subdirectories);
  while (found.hasNext()) files << QDir(home_).relativeFilePath(found.next());
  QCOMPARE(files, QStringList{"граф.png"});
  QVERIFY(QFile::remove(QDir(home_).filePath(QStringLiteral("граф.png"))));
}

// The test's own home folder, set before Qt starts, so that whatever Qt would keep in the user's
// settings would show there.
static int RunPictureSavingTest(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  PictureSavingTest test(home.path());
  return QTest::qExec(&test, argc, argv);
}
GROUPED_TEST_CUSTOM_MAIN(PictureSavingTest, RunPictureSavingTest);

#include "picture_saving_test.moc"
