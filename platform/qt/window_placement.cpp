// Placing top-level windows by their frames. The frame's size is known only once the window system
// has framed the window, after it is first mapped; a position given before that places the client
// area under window managers that read it with static gravity. So each window carries a rule that
// turns a frame size and the available area of a screen into the frame's position. It is applied
// when the window is shown, with the frame of an already framed window of the program as the best
// guess, and placed as a frame position, which the window manager honours before mapping. Once the
// window is exposed its own frame is known, and the rule is applied again with it.
#include "platform/qt/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/placement.h"

namespace platform::qt {

namespace {

using ScreenChoice = std::function<QScreen*()>;
using Rule = std::function<Position(Size frame, const Area& area)>;

Area ToArea(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The frame margins of another framed window of the program: the focus window's where it has a
// frame, else those of any window on screen that has one; none where no window has a frame.
QMargins GuessedMargins(const QWindow& window) {
  QList<QWindow*> candidates = QGuiApplication::topLevelWindows();
  if (QWindow* focus = QGuiApplication::focusWindow()) candidates.prepend(focus);
  for (const QWindow* other : candidates) {
    if (other == &window || !other->isVisible() || !other->handle()) continue;
    const QMargins margins = other->frameMargins();
    if (!margins.isNull()) return margins;
  }
  return {};
}

class FramePlacer : public QObject {
 public:
  static constexpr const char* kName = "platform_frame_placer";

  explicit FramePlacer(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QString::fromLatin1(kName));
    window.installEventFilter(this);
  }

  static FramePlacer& Of(QWidget& window) {
    QObject* found =
        window.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    return found ? *static_cast<FramePlacer*>(found) : *new FramePlacer(window);
  }

  // Places the window by `rule` on the screen `chooseScreen` gives: at once when it is on screen,
  // else when it is next shown. A rule given later replaces this one.
  void Arm(ScreenChoice chooseScreen, Rule rule) {
    chooseScreen_ = std::move(chooseScreen);
    rule_ = std::move(rule);
    armed_ = true;
    screen_ = chooseScreen_();
    QWindow* handle = window_.windowHandle();
    if (window_.isVisible() && handle) {
      PlaceFramed(*handle);
      armed_ = false;
    } else {
      // Until it is shown, the window tells the place it is to take with no frame known.
      window_.move(Place({}));
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!armed_) return false;
    QWindow* handle = window_.windowHandle();
    if (watched == &window_) {
      // The widget is told first; its native window follows and is mapped right after its own
      // show event.
      if (event->type() == QEvent::Show && handle) handle->installEventFilter(this);
    } else if (watched == handle) {
      if (event->type() == QEvent::Show) {
        screen_ = chooseScreen_();
        // Given as the frame's position, which the window manager reads when it maps the window.
        handle->setFramePosition(Place(GuessedMargins(*handle)));
        waitingForFrame_ = true;
      } else if (event->type() == QEvent::Expose && waitingForFrame_ && handle->isExposed()) {
        waitingForFrame_ = false;
        armed_ = false;
        // Outside the expose handling, which is about to paint.
        QMetaObject::invokeMethod(
            this,
            [this] {
              if (QWindow* shown = window_.windowHandle(); shown && window_.isVisible())
                PlaceFramed(*shown);
            },
            Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  // The frame's position for a frame of the window's size with `margins` around it.
  QPoint Place(const QMargins& margins) const {
    const QSize client = window_.size();
    const Size frame{client.width() + margins.left() + margins.right(),
                     client.height() + margins.top() + margins.bottom()};
    QScreen* screen = screen_ ? screen_.data() : QGuiApplication::primaryScreen();
    const Position place = screen ? rule_(frame, ToArea(screen->availableGeometry()))
                                  : Position{window_.x(), window_.y()};
    return {place.left, place.top};
  }

  // Places the framed window, its frame now known; keeps the widget's own idea of where it is in
  // step (some platforms tell the widget of a move only when the native window moves).
  void PlaceFramed(QWindow& handle) {
    const QMargins margins = handle.frameMargins();
    const QPoint target = Place(margins);
    if (handle.framePosition() != target) {
      handle.setFramePosition(target);
    } else if (window_.pos() != target) {
      window_.move(target);
    }
  }

  QWidget& window_;
  ScreenChoice chooseScreen_;
  Rule rule_;
  QPointer<QScreen> screen_;
  bool armed_ = false;
  bool waitingForFrame_ = false;
};

QScreen* ScreenAt(QPoint point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

QScreen* WorkingScreen() {
  if (const QWidget* active = QApplication::activeWindow()) return active->screen();
  if (const QWindow* focus = QGuiApplication::focusWindow()) return focus->screen();
  return QGuiApplication::primaryScreen();
}

void PlaceFrameAt(QWidget& window, int left, int top) {
  const QPoint designed(left, top);
  FramePlacer::Of(window).Arm([designed] { return ScreenAt(designed); },
                              [designed](Size frame, const Area& area) {
                                return KeepOnArea({designed.x(), designed.y()}, frame, area);
                              });
}

void CentreOnDesktop(QWidget& window) { FramePlacer::Of(window).Arm(WorkingScreen, CentreOnArea); }

void CentreOnScreen(QWidget& window, QScreen* screen) {
  QPointer<QScreen> chosen(screen);
  FramePlacer::Of(window).Arm([chosen] { return chosen ? chosen.data() : WorkingScreen(); },
                              CentreOnArea);
}

void PlaceBeside(QWidget& window, const QWidget& anchor) {
  constexpr int kGap = 8;
  const QWindow* handle = anchor.windowHandle();
  const QRect by = handle ? handle->frameGeometry() : anchor.frameGeometry();
  QPointer<QScreen> screen(anchor.screen());
  FramePlacer::Of(window).Arm(
      [screen] { return screen ? screen.data() : WorkingScreen(); },
      [by](Size frame, const Area& area) { return BesideAnchor(frame, ToArea(by), area, kGap); });
}

void PlaceBeside(QWidget& window, const QWidget& anchor,
                 const std::vector<const QWidget*>& keepClear) {
  constexpr int kGap = 8;
  const auto frameOf = [](const QWidget& widget) {
    const QWindow* handle = widget.windowHandle();
    return ToArea(handle ? handle->frameGeometry() : widget.frameGeometry());
  };
  const Area by = frameOf(anchor);
  std::vector<Area> clear;
  for (const QWidget* other : keepClear) clear.push_back(frameOf(*other));
  QPointer<QScreen> screen(anchor.screen());
  if (!screen) return PlaceBeside(window, anchor);
  // Until the window is framed, its frame is taken to be as wide as the anchor's.
  const QWindow* anchorHandle = anchor.windowHandle();
  const QMargins margins = anchorHandle ? anchorHandle->frameMargins() : QMargins();
  const QSize border(margins.left() + margins.right(), margins.top() + margins.bottom());
  const Area area = ToArea(screen->availableGeometry());
  const QSize client = window.size().boundedTo(QSize(area.width, area.height) - border);
  const std::optional<Area> spot =
      BesideClearOf({client.width() + border.width(), client.height() + border.height()},
                    window.minimumWidth() + border.width(), by, clear, area, kGap);
  if (!spot) return PlaceBeside(window, anchor);
  window.resize(spot->width - border.width(), client.height());
  FramePlacer::Of(window).Arm(
      [screen] { return screen ? screen.data() : WorkingScreen(); },
      [by, clear](Size frame, const Area& on) {
        const std::optional<Area> framed = BesideClearOf(frame, 1, by, clear, on, kGap);
        return framed ? Position{framed->left, framed->top} : BesideAnchor(frame, by, on, kGap);
      });
}

}  // namespace platform::qt
