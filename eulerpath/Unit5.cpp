/*
 * Wraps a GraphCanvas in a window and exports what it draws as a PNG, a PDF or a clipboard image.
 * The canvas does all the drawing and holds the texts; the window passes calls on to it. Menu
 * items and shortcuts run through the dispatcher to the private handlers, and saving goes from the
 * file dialog to SaveTo(), which reports failure by throwing platform::Error.
 */
#include "eulerpath/Unit5.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QVBoxLayout>
#include <cerrno>

#include "platform/core/conversions.h"
#include "platform/qt/desktop_habits.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

TForm5::TForm5(platform::qt::Dispatcher& dispatcher, InputState& state) : dispatcher_(dispatcher) {
  // The order matters: setupWindow() installs the layout that takes the canvas, and setupActions()
  // hangs its actions on the canvas, which must exist by then.
  setupWindow();
  Canvas = new GraphCanvas(dispatcher, state, this);
  Canvas->setObjectName(QStringLiteral("Canvas"));
  layout()->addWidget(Canvas);
  setupActions();
}

void TForm5::setupWindow() {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("Рисунок графа"));
  setMinimumSize(360, 360);
  resize(520, 560);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

void TForm5::setupActions() {
  CopyAction = new QAction(QStringLiteral("Копировать рисунок"), this);
  CopyAction->setObjectName(QStringLiteral("CopyAction"));
  CopyAction->setShortcut(QKeySequence::Copy);
  SaveAction = new QAction(QStringLiteral("Сохранить рисунок…"), this);
  SaveAction->setObjectName(QStringLiteral("SaveAction"));
  SaveAction->setShortcut(QKeySequence::Save);
  for (QAction* action : {CopyAction, SaveAction}) {
    action->setShortcutContext(Qt::WindowShortcut);
    // Added twice on purpose: on the window the shortcut works wherever the focus is inside it, on
    // the canvas the action becomes an item of the context menu.
    addAction(action);
    Canvas->addAction(action);
  }
  HideAnswerAction = new QAction(QStringLiteral("Скрывать ответ до проверки"), this);
  HideAnswerAction->setObjectName(QStringLiteral("HideAnswerAction"));
  HideAnswerAction->setCheckable(true);
  // On the canvas only: it has no shortcut, so the menu is its one place.
  Canvas->addAction(HideAnswerAction);
  // What the program adds after the picture's own items comes after a line.
  auto* line = new QAction(this);
  line->setSeparator(true);
  Canvas->addAction(line);
  platform::qt::ContextMenuOfActions(*Canvas, "PictureMenu");
  dispatcher_.Bind(CopyAction, &QAction::triggered, this, [this] { copyPicture(); });
  dispatcher_.Bind(SaveAction, &QAction::triggered, this, [this] { savePicture(); });
  // toggled carries the new check state, which goes to the canvas unchanged: checked hides the
  // answer, unchecked shows it.
  dispatcher_.Bind(HideAnswerAction, &QAction::toggled, this,
                   [this](bool hide) { Canvas->SetAnswerHiddenUntilChecked(hide); });
}

QString TForm5::VerdictText() const { return Canvas->VerdictText(); }
QString TForm5::ReasonText() const { return Canvas->ReasonText(); }
QString TForm5::WalkLine() const { return Canvas->WalkLine(); }

void TForm5::Render(QPainter& painter, QSizeF size) const { Canvas->Render(painter, size); }

namespace {

// Why a file could not be written, in the user's words where the system's reason is a common one.
QString WriteFailure(int error, const QString& systemReason) {
  // An error of 0, where no system call left a code, matches no case and so gives the caller's own
  // text.
  switch (error) {
    case EACCES:
    case EPERM:
      return QStringLiteral("нет прав на запись");
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral("такой папки нет");
    case ENOSPC:
      return QStringLiteral("на диске нет места");
    case EROFS:
      return QStringLiteral("диск доступен только для чтения");
    case EISDIR:
      return QStringLiteral("это папка");
    default:
      return systemReason;
  }
}

[[noreturn]] void CannotWrite(const QString& path, const QString& reason) {
  // The two-argument arg() fills both places in one pass, so a "%2" inside the path stays part of
  // the name. The throw unwinds SaveTo(), whose QSaveFile then discards its temporary file.
  throw platform::Error(QStringLiteral("Не удалось сохранить рисунок в файл «%1»: %2")
                            .arg(path, reason)
                            .toStdString());
}

}  // namespace

void TForm5::SaveTo(const QString& path) const {
  // Written beside the target and renamed over it at the end, so that a failure leaves an existing
  // file as it was.
  QSaveFile file(path);
  // Cleared so that a code left from before this save cannot be taken for its reason.
  errno = 0;
  // Tested ahead of open() to give a directory its own message; the system text is left empty
  // because EISDIR never reaches the default case.
  if (QFileInfo(path).isDir()) CannotWrite(path, WriteFailure(EISDIR, {}));
  if (!file.open(QIODevice::WriteOnly)) CannotWrite(path, WriteFailure(errno, file.errorString()));
  const QSizeF size = Canvas->size();
  // "graph.PDF" counts as a PDF too; any other name, also one without an extension, gets PNG data.
  if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    QPdfWriter pdf(&file);
    pdf.setCreator(QStringLiteral("eulerpath"));
    pdf.setTitle(windowTitle());
    pdf.setResolution(72);  // one point a pixel: the page is the picture at its size on screen
    pdf.setPageSize(QPageSize(size, QPageSize::Point));
    pdf.setPageMargins({0, 0, 0, 0});
    // Declared after the writer, so destroyed before it: the painter ends the document at the
    // close of this block, ahead of commit() below.
    QPainter painter(&pdf);
    Render(painter, size);
  } else {
    QImage image = Canvas->Image(2);
    if (!image.save(&file, "PNG")) CannotWrite(path, file.errorString());
  }
  // A write that failed while the PDF was being drawn also surfaces here: QSaveFile remembers it,
  // and commit() then returns false instead of renaming.
  if (!file.commit()) CannotWrite(path, WriteFailure(errno, file.errorString()));
}

void TForm5::copyPicture() { QApplication::clipboard()->setImage(Canvas->Image(2)); }

void TForm5::savePicture() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Сохранить рисунок"), QStringLiteral("граф.png"),
      QStringLiteral("Рисунок PNG (*.png);;Документ PDF (*.pdf)"));
  // An empty path means the user cancelled, and nothing is written.
  if (!path.isEmpty()) SaveTo(path);
}

}  // namespace eulerpath
