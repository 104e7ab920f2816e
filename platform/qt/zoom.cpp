// The program's zoom and the windows that follow it. Each followed window carries a follower that
// keeps what the window was designed with (its size, its controls' places, their fonts) and sets
// them at every step from those, never from what was set before, so that 100 % gives back the
// designed pixels exactly.
#include "platform/qt/zoom.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <vector>

#include "platform/core/zoom_steps.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/window_placement.h"

namespace platform::qt {

QSize Zoomed(QSize designed, int percent) {
  return {platform::Zoomed(designed.width(), percent),
          platform::Zoomed(designed.height(), percent)};
}

QRect Zoomed(const QRect& designed, int percent) {
  return {QPoint(platform::Zoomed(designed.x(), percent), platform::Zoomed(designed.y(), percent)),
          Zoomed(designed.size(), percent)};
}

namespace {

QFont Zoomed(const QFont& designed, int percent) {
  QFont font = designed;
  if (designed.pixelSize() > 0) {
    font.setPixelSize(std::max(1, platform::Zoomed(designed.pixelSize(), percent)));
  } else if (designed.pointSizeF() > 0) {
    font.setPointSizeF(designed.pointSizeF() * percent / 100.0);
  }
  return font;
}

// The screen the middle of `window` is on: the window's own idea of its screen may lag behind a
// move.
QScreen* ScreenOf(const QWidget& window) {
  QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
  return screen ? screen : window.screen();
}

}  // namespace

// Keeps what `window` was designed with and sets it at each step. The controls placed by hand are
// the direct children of the window (of the central widget of a main window); those of a window
// with a layout are left to the layout. Every widget of the window that was given a font of its
// own keeps its designed font; the others inherit theirs.
class ZoomFollower : public QObject {
 public:
  static constexpr const char* kName = "platform_zoom_follower";

  explicit ZoomFollower(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QString::fromLatin1(kName));
    auto* main = qobject_cast<QMainWindow*>(&window);
    client_ = main && main->centralWidget() ? main->centralWidget() : &window;
    laidOut_ = client_ == &window && window.layout() != nullptr;
    fixed_ = client_->minimumSize() == client_->maximumSize();
    designedClient_ = client_->size();
    designedMinimum_ = window.minimumSize();
    designedSize_ = window.size();
    lastSet_ = window.size();
    // A main window grows by its menu bar too, whose font follows the zoom.
    designedWhole_ = client_ == &window ? designedClient_ : window.sizeHint();
    capture();
    window.installEventFilter(this);
  }

  static ZoomFollower* Find(const QWidget& window) {
    return static_cast<ZoomFollower*>(
        window.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
  }

  QWidget& window() const { return window_; }
  QSize Extra() const { return extra_; }
  void SetExtra(QSize designed) { extra_ = designed; }

  // Sets the window, its controls and their fonts at `percent`.
  void Apply(int percent) {
    capture();
    for (const Lettered& lettered : fonts_) {
      if (lettered.widget) lettered.widget->setFont(Zoomed(lettered.designed, percent));
    }
    for (const Placed& placed : placed_) {
      if (!placed.widget) continue;
      QRect geometry = Zoomed(placed.designed, percent);
      // The labels are as wide as their texts as designed; the hinted glyphs of a larger size
      // may come out a pixel or two wider than the factor gives, and a label never cuts its text.
      if (auto* label = qobject_cast<QLabel*>(placed.widget.data()); label && percent != 100) {
        const int ink = label->fontMetrics().boundingRect(label->text()).right() + 1;
        geometry.setWidth(std::max(geometry.width(), ink));
      }
      placed.widget->setGeometry(geometry);
    }
    if (fixed_) {
      client_->setFixedSize(Zoomed(designedClient_, percent));
    } else if (window_.isFullScreen()) {
      // The screen's size; it takes the step when it leaves the full screen.
      window_.setMinimumSize(Zoomed(designedMinimum_, percent));
    } else {
      // Resized by the user, or by its placing, since: that size is the one to zoom.
      if (window_.size() != lastSet_) designedSize_ = window_.size() * (100.0 / percent_);
      window_.setMinimumSize(Zoomed(designedMinimum_, percent));
      QSize size(static_cast<int>(std::lround(designedSize_.width() * percent / 100.0)),
                 static_cast<int>(std::lround(designedSize_.height() * percent / 100.0)));
      if (laidOut_) size = size.boundedTo(Room() - FrameBorder(window_));
      window_.resize(size.expandedTo(window_.minimumSize()));
      lastSet_ = window_.size();
    }
    percent_ = percent;
  }

  // What the window needs of its screen at any step.
  ZoomNeed Need() const {
    QSize grows = designedWhole_;
    if (!fixed_) {
      grows = laidOut_ ? designedMinimum_
                       : QSize(static_cast<int>(std::lround(designedSize_.width())),
                               static_cast<int>(std::lround(designedSize_.height())));
    }
    grows += extra_;
    const QSize border = FrameBorder(window_);
    const QSize room = Room();
    return {{grows.width(), grows.height()},
            {border.width(), border.height()},
            {room.width(), room.height()}};
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      Zoom& zoom = Zoom::Program();
      // Controls made since were made at their designed places.
      if (capture() && zoom.Percent() != 100) Apply(zoom.Percent());
      // A screen too small for the windows at this step: the largest step that fits.
      zoom.FitScreens();
      zoom.UpdateActions();
    }
    return false;
  }

 private:
  struct Placed {
    QPointer<QWidget> widget;
    QRect designed;
  };
  struct Lettered {
    QPointer<QWidget> widget;
    QFont designed;
  };

  // The available area's size of the window's screen; for a hidden window, of the screen the user
  // works on, where it is to open.
  QSize Room() const {
    const QWidget* active = QApplication::activeWindow();
    QScreen* screen = window_.isVisible() ? ScreenOf(window_)
                      : active            ? ScreenOf(*active)
                                          : WorkingScreen();
    return screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }

  // Takes the controls and fonts not yet kept as designed; whether there were any.
  bool capture() {
    bool added = false;
    if (!laidOut_) {
      for (QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || Kept(placed_, child)) continue;
        placed_.push_back({child, child->geometry()});
        added = true;
      }
    }
    std::vector<QWidget*> widgets{&window_};
    for (QWidget* child : window_.findChildren<QWidget*>()) widgets.push_back(child);
    for (QWidget* widget : widgets) {
      if (widget->window() != &window_ || !widget->testAttribute(Qt::WA_SetFont)) continue;
      if (Kept(fonts_, widget)) continue;
      fonts_.push_back({widget, widget->font()});
      added = true;
    }
    return added;
  }

  template <typename Entries>
  static bool Kept(const Entries& entries, const QWidget* widget) {
    for (const auto& entry : entries) {
      if (entry.widget == widget) return true;
    }
    return false;
  }

  QWidget& window_;
  QWidget* client_;
  bool laidOut_;
  bool fixed_;             // the client area has a fixed size
  QSize designedClient_;   // of a fixed client area
  QSize designedWhole_;    // the fixed window with what grows around its client area
  QSize designedMinimum_;  // of the window
  QSizeF designedSize_;    // of a window that may be resized, at 100 %
  QSize lastSet_;          // the size the window was last given
  int percent_ = 100;      // the step it was last set at
  QSize extra_{0, 0};      // taken for a while beyond the design, at 100 %
  std::vector<Placed> placed_;
  std::vector<Lettered> fonts_;
};

Zoom::Zoom(QObject* parent) : QObject(parent) {
  const auto screensChanged = [this] { UpdateActions(); };
  connect(qGuiApp, &QGuiApplication::screenAdded, this, screensChanged);
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, screensChanged);
}

Zoom& Zoom::Program() {
  static QPointer<Zoom> program;
  if (!program) program = new Zoom(QCoreApplication::instance());
  return *program;
}

int Zoom::Scaled(int designed) const { return platform::Zoomed(designed, percent_); }

QFont Zoom::Scaled(const QFont& designed) const { return Zoomed(designed, percent_); }

std::vector<ZoomNeed> Zoom::needs() const {
  std::vector<ZoomNeed> needs;
  for (const QPointer<ZoomFollower>& follower : followers_) {
    if (follower) needs.push_back(follower->Need());
  }
  return needs;
}

bool Zoom::CanZoomIn() const {
  const int next = StepUp(percent_);
  return next != percent_ && FitsAt(next, needs());
}

QString Zoom::WhyNotZoomIn() const {
  const int next = StepUp(percent_);
  if (next == percent_) return QStringLiteral("Крупнее нельзя: это самый крупный размер");
  for (const QPointer<ZoomFollower>& follower : followers_) {
    if (!follower || FitsAt(next, {follower->Need()})) continue;
    return QStringLiteral("Крупнее нельзя: окно «%1» не поместится на экране")
        .arg(follower->window().windowTitle());
  }
  return {};
}

bool Zoom::CanZoomOut() const { return StepDownFor(percent_, needs()) != percent_; }

void Zoom::ZoomIn() {
  if (CanZoomIn()) setPercent(StepUp(percent_));
}

void Zoom::ZoomOut() { setPercent(StepDownFor(percent_, needs())); }

void Zoom::FitScreens() {
  if (fitting_) return;
  fitting_ = true;
  const std::vector<ZoomNeed> all = needs();
  if (!FitsAt(percent_, all)) {
    setPercent(LargestFitting(percent_, all));
    // Not a trip the user made: the windows are placed anew at this step.
    places_.clear();
    placesAt_.reset();
  }
  fitting_ = false;
}

void Zoom::SetExtraRoom(QWidget& window, QSize designed) {
  ZoomFollower* follower = ZoomFollower::Find(window);
  designed = designed.expandedTo(QSize(0, 0));
  if (!follower || follower->Extra() == designed) return;
  follower->SetExtra(designed);
  FitScreens();
  UpdateActions();
}

bool Zoom::GaveBackPlace(const QWidget& window) const { return givenBack_.contains(&window); }

void Zoom::Reset() { setPercent(100); }

void Zoom::Follow(QWidget& window) {
  if (ZoomFollower::Find(window)) return;
  auto* follower = new ZoomFollower(window);
  followers_.removeAll(nullptr);
  followers_.append(follower);
  if (percent_ != 100) {
    follower->Apply(percent_);
    KeepOnScreen(window);
  }
  UpdateActions();
}

void Zoom::Track(QAction* in, QAction* out, QAction* reset) {
  actions_.append({in, out, reset});
  UpdateActions();
}

void Zoom::setPercent(int percent) {
  if (percent == percent_) return;
  followers_.removeAll(nullptr);
  givenBack_.clear();
  if (percent_ == 100) designedAppFont_ = QApplication::font();
  places_.removeIf([](const Place& place) { return !place.window; });
  if (places_.isEmpty()) placesAt_.reset();  // the windows of that trip are gone
  if (!placesAt_) {
    // Where each window stands at the step the trip starts from, to be given back there.
    places_.clear();
    placesAt_ = percent_;
    for (const QPointer<ZoomFollower>& follower : followers_) {
      QWidget& window = follower->window();
      if (window.isVisible() && !window.isFullScreen())
        places_.append({&window, window.frameGeometry().topLeft(), window.size()});
    }
  }
  percent_ = percent;
  // What takes the application's font: the boxes, the menus, the tooltips.
  QApplication::setFont(percent == 100 ? designedAppFont_ : Zoomed(designedAppFont_, percent));
  for (const QPointer<ZoomFollower>& follower : followers_) follower->Apply(percent);
  for (const QPointer<ZoomFollower>& follower : followers_) {
    if (!follower->window().isFullScreen()) KeepOnScreen(follower->window());
  }
  if (placesAt_ == percent) giveBackPlaces();
  UpdateActions();
  emit Changed(percent);
}

void Zoom::giveBackPlaces() {
  for (const Place& place : places_) {
    if (!place.window || place.window->isFullScreen()) continue;
    QWidget& window = *place.window;
    if (window.minimumSize() != window.maximumSize())
      window.resize(place.size.expandedTo(window.minimumSize()));
    PlaceFrameAt(window, place.frame.x(), place.frame.y());
    givenBack_.append(&window);
  }
  places_.clear();
  placesAt_.reset();
}

void Zoom::UpdateActions() {
  actions_.removeIf([](const Tracked& tracked) { return !tracked.in; });
  if (actions_.isEmpty()) return;
  const bool in = CanZoomIn();
  const QString why = in ? QString() : WhyNotZoomIn();
  const bool out = CanZoomOut();
  for (const Tracked& tracked : actions_) {
    tracked.in->setEnabled(in);
    // Said where the action stands, in its menu and to a screen reader.
    tracked.in->setToolTip(why);
    tracked.in->setStatusTip(why);
    if (tracked.out) tracked.out->setEnabled(out);
    if (tracked.reset) tracked.reset->setEnabled(percent_ != 100);
  }
}

void FollowZoom(QWidget& window) { Zoom::Program().Follow(window); }

QAction* AddZoomActions(Dispatcher& dispatcher, QWidget& window, QWidget* menuOwner) {
  Zoom& zoom = Zoom::Program();
  zoom.Follow(window);
  auto* in = new QAction(QStringLiteral("Крупнее"), &window);
  in->setObjectName(QStringLiteral("ZoomInAction"));
  in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  auto* out = new QAction(QStringLiteral("Мельче"), &window);
  out->setObjectName(QStringLiteral("ZoomOutAction"));
  out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  auto* reset = new QAction(QStringLiteral("Обычный размер"), &window);
  reset->setObjectName(QStringLiteral("ZoomResetAction"));
  reset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  const QList<QAction*> actions{in, out, reset};
  for (QAction* action : actions) {
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
  }
  if (menuOwner) {
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    menuOwner->addAction(separator);
    menuOwner->addActions(actions);
  }
  dispatcher.Bind(in, &QAction::triggered, &window, [] { Zoom::Program().ZoomIn(); });
  dispatcher.Bind(out, &QAction::triggered, &window, [] { Zoom::Program().ZoomOut(); });
  dispatcher.Bind(reset, &QAction::triggered, &window, [] { Zoom::Program().Reset(); });
  zoom.Track(in, out, reset);
  return in;
}

}  // namespace platform::qt
