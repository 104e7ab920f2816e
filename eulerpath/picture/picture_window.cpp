// PictureWindow, the picture of the graph: its drawing, the copy and save actions, the save dialog.
#include "eulerpath/picture/picture_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "platform/core/conversions.h"
#include "platform/core/file_writing.h"
#include "platform/qt/desktop_habits.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/save_dialog.h"
#include "platform/qt/window_placement.h"

namespace eulerpath {

PictureWindow::PictureWindow(platform::qt::Dispatcher& dispatcher, InputState& state)
    : dispatcher_(dispatcher) {
  setupWindow();
  Canvas = new GraphCanvas(dispatcher, state, this);
  Canvas->setObjectName(QStringLiteral("Canvas"));
  static_cast<QVBoxLayout*>(layout())->addWidget(Canvas, 1);
  // The drawing takes the keys of the playback.
  Canvas->setFocusPolicy(Qt::StrongFocus);
  Playback = new PlaybackBar(dispatcher, state, *Canvas, this);
  layout()->addWidget(Playback);
  if (!Playback->isHidden()) fitPlayback();
  dispatcher_.Bind(Playback, &PlaybackBar::Offered, this, [this] { fitPlayback(); });
  dispatcher_.Bind(Playback, &PlaybackBar::RoomChanged, this, [this] { fitPlayback(); });
  setupActions();
}

void PictureWindow::setupWindow() {
  setObjectName(QStringLiteral("PictureWindow"));
  setWindowTitle(QStringLiteral("Рисунок графа"));
  // Narrow enough to fit beside the input and answer windows on a screen 1024 pixels wide.
  setMinimumSize(320, 360);
  // The drawing's height leaves room for the playback's line of open calls below it: with the
  // bar the window is as tall as the input window's neighbours allow on a laptop's screen.
  resize(520, 546);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

void PictureWindow::setupActions() {
  CopyAction = new QAction(QStringLiteral("Копировать рисунок"), this);
  CopyAction->setObjectName(QStringLiteral("CopyAction"));
  CopyAction->setShortcut(QKeySequence::Copy);
  SaveAction = new QAction(QStringLiteral("Сохранить рисунок…"), this);
  SaveAction->setObjectName(QStringLiteral("SaveAction"));
  SaveAction->setShortcut(QKeySequence::Save);
  for (QAction* action : {CopyAction, SaveAction}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    Canvas->addAction(action);
  }
  HideAnswerAction = new QAction(QStringLiteral("Скрывать ответ до проверки"), this);
  HideAnswerAction->setObjectName(QStringLiteral("HideAnswerAction"));
  HideAnswerAction->setCheckable(true);
  Canvas->addAction(HideAnswerAction);
  auto* pace = new QAction(this);
  pace->setSeparator(true);
  for (QAction* action : {pace, Playback->SlowerAction, Playback->FasterAction})
    Canvas->addAction(action);
  // What the program adds after the picture's own items comes after a line.
  auto* line = new QAction(this);
  line->setSeparator(true);
  Canvas->addAction(line);
  platform::qt::ContextMenuOfActions(*Canvas, "PictureMenu");
  dispatcher_.Bind(CopyAction, &QAction::triggered, this, [this] { copyPicture(); });
  dispatcher_.Bind(SaveAction, &QAction::triggered, this, [this] { savePicture(); });
  dispatcher_.Bind(HideAnswerAction, &QAction::toggled, this,
                   [this](bool hide) { Canvas->SetAnswerHiddenUntilChecked(hide); });
}

void PictureWindow::fitPlayback() {
  const int wanted = Playback->isHidden() ? 0 : Playback->sizeHint().height() + layout()->spacing();
  int grow = wanted - playbackRoom_;
  if (grow > 0 && isVisible() && screen()) {
    // No lower than the screen's bottom: there the drawing gives up the room.
    const int room = screen()->availableGeometry().bottom() - frameGeometry().bottom();
    grow = std::clamp(room, 0, grow);
  }
  playbackRoom_ += grow;
  resize(width(), std::max(height() + grow, minimumHeight()));
  // Its frame too, where the window system has not framed it yet.
  if (grow > 0) platform::qt::KeepOnScreen(*this);
}

void PictureWindow::SetEarlierAnswerShown(bool shown) { Canvas->SetEarlierAnswerShown(shown); }

QString PictureWindow::VerdictText() const { return Canvas->VerdictText(); }
QString PictureWindow::ReasonText() const { return Canvas->ReasonText(); }
QString PictureWindow::WalkLine() const { return Canvas->WalkLine(); }

void PictureWindow::Render(QPainter& painter, QSizeF size) const { Canvas->Render(painter, size); }

void PictureWindow::SaveTo(const QString& path, PictureType type) const {
  const QByteArray bytes = PictureFile(*Canvas, type);
  const int error = platform::WriteFileReplacing(QFile::encodeName(path).toStdString(),
                                                 std::string_view(bytes.data(), bytes.size()));
  if (error == 0) return;
  throw platform::Error(
      QStringLiteral("Не удалось сохранить рисунок в файл «%1»: ").arg(path).toStdString() +
      platform::WriteFailureReason(error));
}

void PictureWindow::copyPicture() { QApplication::clipboard()->setImage(Canvas->Image(2)); }

void PictureWindow::savePicture() {
  // In the order of PictureType.
  const QList<platform::qt::FileFormat> types = {
      {QStringLiteral("Рисунок PNG"), QStringLiteral("png")},
      {QStringLiteral("Документ PDF"), QStringLiteral("pdf")}};
  if (saveFolder_.isEmpty()) saveFolder_ = QDir::homePath();
  auto* dialog = platform::qt::SaveDialog::Open(*this, QStringLiteral("Сохранить рисунок"), types,
                                                static_cast<int>(saveType_), saveFolder_,
                                                QStringLiteral("граф"));
  dispatcher_.Bind(dialog, &platform::qt::SaveDialog::Chosen, this,
                   [this](const QString& path, int type) {
                     saveFolder_ = QFileInfo(path).absolutePath();
                     saveType_ = static_cast<PictureType>(type);
                     SaveTo(path, saveType_);
                   });
}

}  // namespace eulerpath
