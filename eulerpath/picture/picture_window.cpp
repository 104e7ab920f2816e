// PictureWindow, the picture of the graph: its drawing, the copy and save actions, the save dialog.
#include "eulerpath/picture/picture_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "eulerpath/picture/modes/mode_list.h"
#include "platform/core/conversions.h"
#include "platform/core/file_writing.h"
#include "platform/qt/desktop_habits.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/save_dialog.h"
#include "platform/qt/window_placement.h"
#include "platform/qt/zoom.h"

namespace eulerpath {

PictureWindow::PictureWindow(platform::qt::Dispatcher& dispatcher, InputState& state)
    : dispatcher_(dispatcher), state_(state) {
  setupWindow();
  Canvas = new GraphCanvas(dispatcher, state, this);
  Canvas->setObjectName(QStringLiteral("Canvas"));
  static_cast<QVBoxLayout*>(layout())->addWidget(Canvas, 1);
  // The drawing takes the keys of the modes.
  Canvas->setFocusPolicy(Qt::StrongFocus);
  for (const ModeEntry& entry : PictureModes()) {
    PictureMode* mode = entry.make(dispatcher, state, *this, this);
    layout()->addWidget(&mode->Panel());
    modes_.push_back(mode);
  }
  modesMade_ = true;
  sizeTexts();  // before the panels' room is taken
  showModes();
  fitRoomBelow();
  state_.AddObserver(this);
  setupActions();
}

PictureWindow::~PictureWindow() {
  state_.RemoveObserver(this);
  // What draws into the drawing leaves it first: the children would go in the order they came.
  running_ = nullptr;
  Canvas->SetMode(nullptr);
  const std::vector<PictureMode*> modes = std::move(modes_);
  for (auto it = modes.rbegin(); it != modes.rend(); ++it) delete &(*it)->Panel();
}

void PictureWindow::ChooseMode(int index) {
  if (index >= 0 && index < static_cast<int>(modes_.size())) modes_[index]->Choose();
}

void PictureWindow::Started(PictureMode& mode) {
  if (running_ == &mode) return;
  // One mode at a time: the one running ends, and what offers itself steps aside.
  PictureMode* const before = running_;
  running_ = &mode;
  for (PictureMode* other : modes_) {
    if (other != &mode && (other == before || !other->Panel().isHidden())) other->End();
  }
  Canvas->SetMode(&mode);
  showModes();
}

void PictureWindow::Ended(PictureMode& mode) {
  if (running_ != &mode) return;
  running_ = nullptr;
  Canvas->SetMode(nullptr);
  showModes();
}

void PictureWindow::Changed(PictureMode&) { showModes(); }

void PictureWindow::EnterGraph(PictureMode& mode, const Graph& graph) {
  if (!enterGraph_) return;
  entering_ = &mode;
  try {
    enterGraph_(graph);
  } catch (...) {
    entering_ = nullptr;
    throw;
  }
  entering_ = nullptr;
}

void PictureWindow::InputChanged(InputState::Changes changes) {
  // The mode was of the graph as it stood.
  if ((changes & InputState::kMatrix) && running_ != nullptr && running_ != entering_)
    running_->End();
}

void PictureWindow::showModes() {
  if (!modesMade_) return;  // a mode tells of its first state while the window makes it
  const bool fullScreen = isFullScreen();
  ModeView view;
  for (PictureMode* mode : modes_) {
    const bool shown = running_ != nullptr ? mode == running_ : mode->Offered(fullScreen);
    if (mode->Panel().isHidden() == shown) mode->Panel().setVisible(shown);
    if (shown && view == ModeView{}) view = mode->View();
  }
  const bool held = view.answerWindowHidden;
  Canvas->ShowMode(std::move(view));
  if (held != answerHeld_) {
    answerHeld_ = held;
    emit AnswerWindowHeld(held);
  }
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
  SaveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  for (QAction* action : {CopyAction, SaveAction}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    Canvas->addAction(action);
  }
  HideAnswerAction = new QAction(QStringLiteral("Скрывать ответ до проверки"), this);
  HideAnswerAction->setObjectName(QStringLiteral("HideAnswerAction"));
  HideAnswerAction->setCheckable(true);
  Canvas->addAction(HideAnswerAction);
  FullScreenAction = new QAction(QStringLiteral("Во весь экран"), this);
  FullScreenAction->setObjectName(QStringLiteral("FullScreenAction"));
  FullScreenAction->setCheckable(true);
  FullScreenAction->setShortcut(Qt::Key_F11);
  FullScreenAction->setShortcutContext(Qt::WindowShortcut);
  addAction(FullScreenAction);
  Canvas->addAction(FullScreenAction);
  // Escape leaves the full screen, and means nothing in the window otherwise.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  dispatcher_.Bind(escape, &QShortcut::activated, this, [this] {
    if (isFullScreen()) FullScreenAction->setChecked(false);
  });
  // The modes' own items (the playback's pace) after a line.
  auto* modes = new QAction(this);
  modes->setSeparator(true);
  Canvas->addAction(modes);
  for (PictureMode* mode : modes_) Canvas->addActions(mode->MenuActions());
  // What the program adds after the picture's own items comes after a line.
  auto* line = new QAction(this);
  line->setSeparator(true);
  Canvas->addAction(line);
  platform::qt::ContextMenuOfActions(*Canvas, "PictureMenu");
  dispatcher_.Bind(CopyAction, &QAction::triggered, this, [this] { copyPicture(); });
  dispatcher_.Bind(SaveAction, &QAction::triggered, this, [this] { savePicture(); });
  dispatcher_.Bind(HideAnswerAction, &QAction::toggled, this,
                   [this](bool hide) { Canvas->SetAnswerHiddenUntilChecked(hide); });
  dispatcher_.Bind(FullScreenAction, &QAction::toggled, this,
                   [this](bool on) { setFullScreen(on); });
  QObject::connect(&platform::qt::Zoom::Program(), &platform::qt::Zoom::Changed, this, [this] {
    sizeTexts();
    // Given back the size it had where a trip of zoom steps started: the room below the drawing
    // it had there comes back with it.
    if (platform::qt::Zoom::Program().GaveBackPlace(*this)) roomBelow_ = wantedRoomBelow();
  });
}

void PictureWindow::setFullScreen(bool on) {
  if (on == isFullScreen()) return;
  if (on) {
    normalCorner_ = frameGeometry().topLeft();
    normalSize_ = size();
    normalRoomBelow_ = roomBelow_;
    showFullScreen();
  } else {
    showNormal();
  }
}

void PictureWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The window system, too, may take the window out of the full screen.
  if (event->type() == QEvent::WindowStateChange) {
    showModes();
    FullScreenAction->setChecked(isFullScreen());
    sizeTexts();
    if (!isFullScreen() && normalSize_.isValid()) giveBackNormalPlace();
  }
}

void PictureWindow::giveBackNormalPlace() {
  // The texts and buttons sized for the full screen made the window's least size larger than it
  // was; they are back to the window's sizes now, and the place and size it had come back with
  // them, once here and once more after the window system has placed the window again.
  const QPoint corner = normalCorner_;
  const QSize size = normalSize_;
  normalSize_ = QSize();
  roomBelow_ = normalRoomBelow_;
  const auto place = [this, corner, size] {
    if (isFullScreen()) return;
    resize(size);
    platform::qt::PlaceFrameAt(*this, corner.x(), corner.y());
  };
  place();
  QTimer::singleShot(0, this, place);
}

bool PictureWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The layout has taken in a change of what stands below the drawing: a bar came or went, or
  // its texts need another height.
  if (event->type() == QEvent::LayoutRequest) fitRoomBelow();
  return handled;
}

void PictureWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  sizeTexts();
}

int PictureWindow::SentenceHeight() const {
  // The verdict is as high as the drawing's height over 34, between 13 and 40 pixels. The
  // window's height less what it grew by for the bars bounds the drawing's from above, and does not
  // change as they come and go; on the full screen the screen's height does.
  const int bound = isFullScreen() ? height() : height() - roomBelow_;
  const int verdict = static_cast<int>(std::ceil(std::clamp(bound / 34.0, 13.0, 40.0)));
  return std::max(verdict, platform::qt::Zoom::Program().Scaled(13));
}

void PictureWindow::sizeTexts() {
  // On the full screen the panels' buttons are read from the back of the room too.
  const int buttons =
      isFullScreen() ? std::max(platform::qt::Zoom::Program().Scaled(11), height() / 50) : 0;
  for (PictureMode* mode : modes_) mode->SetTextHeights(SentenceHeight(), buttons);
}

int PictureWindow::wantedRoomBelow() const {
  int wanted = 0;
  for (PictureMode* mode : modes_) {
    const QWidget& below = mode->Panel();
    if (below.isHidden()) continue;
    // A panel of wrapped sentences needs the height its lines take at the window's width: more
    // lines as the zoom grows the letters.
    const int height = below.hasHeightForWidth() ? std::max(below.heightForWidth(width()),
                                                            below.minimumSizeHint().height())
                                                 : below.sizeHint().height();
    wanted += height + layout()->spacing();
  }
  return wanted;
}

void PictureWindow::fitRoomBelow() {
  if (isFullScreen() || isMinimized()) return;  // the screen is the room there
  const int wanted = wantedRoomBelow();
  int grow = wanted - roomBelow_;
  if (grow == 0) return;
  if (grow > 0 && screen()) {
    // No lower than the screen's bottom, nor, before the first show, taller than the screen: there
    // the drawing gives up the room.
    const QRect area = screen()->availableGeometry();
    const int room = isVisible()
                         ? area.bottom() - frameGeometry().bottom()
                         : area.height() - height() - platform::qt::FrameBorder(*this).height();
    grow = std::clamp(room, 0, grow);
  }
  roomBelow_ += grow;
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
