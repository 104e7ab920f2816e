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

constexpr int kGap = 8;  // between windows placed beside each other

using ScreenChoice = std::function<QScreen*()>;
using Rule = std::function<Position(Size frame, const Area& area)>;

Area ToArea(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The frame margins of another framed window of the program than `window`: the focus window's
// where it has a frame, else those of any window on screen that has one; none where no window has
// a frame.
QMargins GuessedMargins(const QWindow* window) {
  QList<QWindow*> candidates = QGuiApplication::topLevelWindows();
  if (QWindow* focus = QGuiApplication::focusWindow()) candidates.prepend(focus);
  for (const QWindow* other : candidates) {
    if (other == window || !other->isVisible() || !other->handle()) continue;
    const QMargins margins = other->frameMargins();
    if (!margins.isNull()) return margins;
  }
  return {};
}

QSize Border(const QMargins& margins) {
  return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

// A window's frame on the desktop, with the margins between it and the client area.
struct Frame {
  Area area;
  QMargins margins;
};

class FramePlacer : public QObject {
 public:
  static constexpr const char* kName = "platform_frame_placer";

  explicit FramePlacer(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QString::fromLatin1(kName));
    window.installEventFilter(this);
  }

  static FramePlacer& Of(QWidget& window) {
    FramePlacer* found = Find(window);
    return found ? *found : *new FramePlacer(window);
  }

  static FramePlacer* Find(const QWidget& window) {
    return static_cast<FramePlacer*>(
        window.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
  }

  // Places the window by `rule` on the screen `chooseScreen` gives: at once when it is on screen,
  // else when it is next shown. A rule given later replaces this one.
  void Arm(ScreenChoice chooseScreen, Rule rule) {
    chooseScreen_ = std::move(chooseScreen);
    rule_ = std::move(rule);
    armed_ = true;
    shownSize_ = {};
    screen_ = chooseScreen_();
    QWindow* handle = window_.windowHandle();
    if (window_.isVisible() && handle) {
      PlaceFramed(*handle);
      armed_ = false;
    } else {
      // Until it is shown, the window tells the place it is to take with no frame known.
      FitToArea({});
      window_.move(Place({}));
    }
  }

  bool Armed() const { return armed_; }

  // Where the frame is to stand while the window waits to be placed (hidden, or shown and not yet
  // framed), its frame guessed from the program's other windows; empty once it is placed.
  std::optional<Frame> Planned() const {
    if (!armed_) return std::nullopt;
    const QWindow* handle = window_.windowHandle();
    QMargins margins = handle && waitingForFrame_ ? handle->frameMargins() : QMargins();
    if (margins.isNull()) margins = GuessedMargins(handle);
    const QSize frame = FittedClient(margins) + Border(margins);
    const QPoint at = Place(margins);
    return Frame{{at.x(), at.y(), frame.width(), frame.height()}, margins};
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!armed_) return false;
    QWindow* handle = window_.windowHandle();
    if (watched == &window_) {
      // The widget is told first; its native window follows and is mapped right after its own
      // show event.
      if (event->type() == QEvent::Show && handle) {
        screen_ = chooseScreen_();
        FitToArea(GuessedMargins(handle));
        shownSize_ = window_.size();
        handle->installEventFilter(this);
      }
    } else if (watched == handle) {
      if (event->type() == QEvent::Show) {
        screen_ = chooseScreen_();
        // Given as the frame's position, which the window manager reads when it maps the window.
        handle->setFramePosition(Place(GuessedMargins(handle)));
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
  QScreen* Screen() const { return screen_ ? screen_.data() : QGuiApplication::primaryScreen(); }

  // The client size the window takes inside `margins`: its own, except that a resizable window
  // larger than the available area is made to fit it, down to its minimum size.
  QSize FittedClient(const QMargins& margins) const {
    const QSize client = window_.size();
    QScreen* screen = Screen();
    if (!screen || window_.minimumSize() == window_.maximumSize()) return client;
    const QSize room = screen->availableGeometry().size() - Border(margins);
    return client.boundedTo(room).expandedTo(window_.minimumSize());
  }

  void FitToArea(const QMargins& margins) {
    const QSize fitted = FittedClient(margins);
    if (fitted != window_.size()) window_.resize(fitted);
  }

  // The frame's position for a frame of the window's size with `margins` around it.
  QPoint Place(const QMargins& margins) const {
    const QSize client = FittedClient(margins);
    const Size frame{client.width() + margins.left() + margins.right(),
                     client.height() + margins.top() + margins.bottom()};
    QScreen* screen = Screen();
    const Position place = screen ? rule_(frame, ToArea(screen->availableGeometry()))
                                  : Position{window_.x(), window_.y()};
    return {place.left, place.top};
  }

  // Places the framed window, its frame now known; keeps the widget's own idea of where it is in
  // step (some platforms tell the widget of a move only when the native window moves).
  void PlaceFramed(QWindow& handle) {
    const QMargins margins = handle.frameMargins();
    // Unless the program resized it since it was shown.
    if (!shownSize_.isValid() || window_.size() == shownSize_) FitToArea(margins);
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
  QSize shownSize_;  // the size it was shown at, until placed
};

QScreen* ScreenAt(QPoint point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  return screen ? screen : QGuiApplication::primaryScreen();
}

// The screen that holds the middle of `frame`, else the one `window` is on.
QScreen* ScreenOf(const Area& frame, const QWidget& window) {
  QScreen* screen =
      QGuiApplication::screenAt(QPoint(frame.left + frame.width / 2, frame.top + frame.height / 2));
  return screen ? screen : window.screen();
}

// Where the frame of `window` stands: where it is to stand for a window waiting to be placed,
// else where it is.
Frame FrameOf(const QWidget& window) {
  if (const FramePlacer* placer = FramePlacer::Find(window)) {
    if (std::optional<Frame> planned = placer->Planned()) return *planned;
  }
  if (const QWindow* handle = window.windowHandle(); handle && window.isVisible())
    return {ToArea(handle->frameGeometry()), handle->frameMargins()};
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {ToArea(frame),
          QMargins(client.left() - frame.left(), client.top() - frame.top(),
                   frame.right() - client.right(), frame.bottom() - client.bottom())};
}

// Where the control `part` lies on the desktop, inside the frame of its window as FrameOf has it.
Area PartOf(const QWidget& part) {
  const QWidget& window = *part.window();
  const Frame frame = FrameOf(window);
  const QPoint at = part.mapTo(&window, QPoint(0, 0));
  return {frame.area.left + frame.margins.left() + at.x(),
          frame.area.top + frame.margins.top() + at.y(), part.width(), part.height()};
}

}  // namespace

QScreen* WorkingScreen() {
  if (const QWidget* active = QApplication::activeWindow()) return active->screen();
  if (const QWindow* focus = QGuiApplication::focusWindow()) return focus->screen();
  return QGuiApplication::primaryScreen();
}

void KeepOnScreen(QWidget& window) {
  const FramePlacer* placer = FramePlacer::Find(window);
  if (placer && placer->Armed()) return;
  if (!window.isVisible() && !placer) return;  // where the window system puts it when shown
  const Area frame = FrameOf(window).area;
  PlaceFrameAt(window, frame.left, frame.top);
}

QSize FrameBorder(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  QMargins margins = handle && window.isVisible() ? handle->frameMargins() : QMargins();
  if (margins.isNull()) margins = GuessedMargins(handle);
  return Border(margins);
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

void CentreOver(QWidget& window, const QWidget& anchor) {
  const Area over = FrameOf(anchor).area;
  QPointer<QScreen> screen(ScreenOf(over, anchor));
  FramePlacer::Of(window).Arm([screen] { return screen ? screen.data() : WorkingScreen(); },
                              [over](Size frame, const Area& area) {
                                return KeepOnArea({over.left + (over.width - frame.width) / 2,
                                                   over.top + (over.height - frame.height) / 2},
                                                  frame, area);
                              });
}

void PlaceBeside(QWidget& window, const QWidget& anchor) {
  const Area by = FrameOf(anchor).area;
  QPointer<QScreen> screen(ScreenOf(by, anchor));
  FramePlacer::Of(window).Arm(
      [screen] { return screen ? screen.data() : WorkingScreen(); },
      [by](Size frame, const Area& area) { return BesideAnchor(frame, by, area, kGap); });
}

bool PlaceBeside(QWidget& window, const QWidget& anchor,
                 const std::vector<const QWidget*>& keepClear,
                 const std::vector<const QWidget*>& keepInView) {
  const Frame by = FrameOf(anchor);
  QPointer<QScreen> screen(ScreenOf(by.area, anchor));
  if (!screen) {
    PlaceBeside(window, anchor);
    return false;
  }
  std::vector<Area> clear;
  for (const QWidget* other : keepClear) clear.push_back(FrameOf(*other).area);
  std::vector<Area> inView;
  for (const QWidget* part : keepInView) inView.push_back(PartOf(*part));
  // Until the window is framed, its frame is taken to be like the anchor's.
  const QSize border = Border(by.margins);
  const Area area = ToArea(screen->availableGeometry());
  const QSize client = window.size()
                           .boundedTo(QSize(area.width, area.height) - border)
                           .expandedTo(window.minimumSize());
  const Size frame{client.width() + border.width(), client.height() + border.height()};
  const int narrowest = window.minimumWidth() + border.width();
  std::optional<Area> spot = BesideClearOf(frame, narrowest, by.area, clear, area, kGap);
  const bool clearOfAll = spot.has_value();
  if (!clearOfAll) spot = BesideCoveringLeast(frame, narrowest, by.area, clear, inView, area, kGap);
  window.resize(spot->width - border.width(), client.height());
  // Once framed, the window keeps its width: the same sides, for the frame as it turned out.
  FramePlacer::Of(window).Arm([screen] { return screen ? screen.data() : WorkingScreen(); },
                              [by = by.area, clear, inView](Size framed, const Area& on) {
                                if (const std::optional<Area> whole =
                                        BesideClearOf(framed, framed.width, by, clear, on, kGap))
                                  return Position{whole->left, whole->top};
                                const Area least = BesideCoveringLeast(framed, framed.width, by,
                                                                       clear, inView, on, kGap);
                                return Position{least.left, least.top};
                              });
  return clearOfAll;
}

}  // namespace platform::qt
