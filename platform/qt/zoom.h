// Zoom for the classroom projector: one zoom for the whole program, in the steps of
// platform/core/zoom_steps.h, kept for the run only. Every window that follows it (FollowZoom)
// takes at each step its designed client size, its controls' designed places and sizes and every
// designed font times the step's factor, rounded to the pixel; the grids' cells and the lists'
// items grow with them (their widgets follow the zoom themselves), and so do the boxes, menus and
// tooltips, which take the application's font. At 100 % nothing is touched: the windows are
// exactly as designed. A zoomed window stays on its screen; the program places its windows
// anew, where it has rules for that, on Changed.
//
// Zooming up stops at the last step at which every window that follows the zoom, shown or not,
// fits the available area of its screen (that of the window the user works in, for a hidden one):
// a fixed window and one laid out by hand whole, a window laid out by a layout (which shrinks to
// fit) with its minimum size.
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "platform/core/zoom_steps.h"

class QAction;
class QWidget;

namespace platform::qt {

class Dispatcher;
class ZoomFollower;

// A designed size or place at `percent`: each figure zoomed as platform::Zoomed rounds it.
QSize Zoomed(QSize designed, int percent);
QRect Zoomed(const QRect& designed, int percent);

class Zoom : public QObject {
  Q_OBJECT

 public:
  // The program's zoom, made when first asked for; it lives as long as the application object.
  static Zoom& Program();

  int Percent() const { return percent_; }
  // `designed` pixels at the current step, rounded.
  int Scaled(int designed) const;
  // `designed` with its size at the current step.
  QFont Scaled(const QFont& designed) const;

  // Whether the next step exists and every window would fit its screen there.
  bool CanZoomIn() const;
  // Why not, where not: the window that would not fit, by its title, or that there is no larger
  // step; empty where it can.
  QString WhyNotZoomIn() const;
  // Whether there is a step down: to 100 % from above it, and below 100 % only while the windows
  // do not fit their screens at the step they are at.
  bool CanZoomOut() const;
  // One step up where CanZoomIn, one step down where CanZoomOut, and back to 100 %; nothing where
  // there is no step. Back at the step a trip of the user's started from, every window that was on
  // screen there is given back its place and, where it may be resized, its size.
  void ZoomIn();
  void ZoomOut();
  void Reset();
  // Where the windows do not fit their screens at this step (a screen smaller than they were
  // designed for), the largest step at which they do. Run as each window comes on screen.
  void FitScreens();
  // Room `window` takes for a while beyond what it was designed with (a panel shown under its
  // controls), in pixels at 100 %; an empty size gives it back. It counts in whether the window
  // fits its screen: where the window would not fit at this step, the zoom takes the largest step
  // at which it does. Nothing for a window that does not follow the zoom.
  void SetExtraRoom(QWidget& window, QSize designed);
  // Whether the last step gave `window` back its place (the program need not place it anew).
  bool GaveBackPlace(const QWidget& window) const;

  // Makes `window` follow the zoom (see FollowZoom).
  void Follow(QWidget& window);
  // Keeps the enabled flags of `in`, `out` and `reset` in step: «Крупнее» while CanZoomIn, with
  // WhyNotZoomIn as its tooltip otherwise, «Мельче» while CanZoomOut, «Обычный размер» away from
  // 100 %.
  void Track(QAction* in, QAction* out, QAction* reset);
  // Sets those flags again: a window came on screen, or the screens changed.
  void UpdateActions();

 signals:
  // After every window has taken the step `percent`.
  void Changed(int percent);

 private:
  explicit Zoom(QObject* parent);
  void setPercent(int percent);
  std::vector<ZoomNeed> needs() const;
  void giveBackPlaces();

  int percent_ = 100;
  bool fitting_ = false;  // in FitScreens
  // The windows on screen at the step the trip started from (`placesAt_`): their frames' places and
  // client sizes.
  struct Place {
    QPointer<QWidget> window;
    QPoint frame;
    QSize size;
  };
  QList<Place> places_;
  std::optional<int> placesAt_;
  QList<const QWidget*> givenBack_;  // by the last step
  QFont designedAppFont_;            // the application's font at 100 %, kept while zoomed
  QList<QPointer<ZoomFollower>> followers_;
  struct Tracked {
    QPointer<QAction> in, out, reset;
  };
  QList<Tracked> actions_;
};

// `window`, its controls and their fonts follow the program's zoom from now on; controls made
// later are taken at their designed places when the window is next shown. The window is taken
// to be at its designed size now. Calling it again for the same window does nothing.
void FollowZoom(QWidget& window);

// The window follows the zoom, and gets «Крупнее» (Ctrl+plus, Ctrl+=), «Мельче» (Ctrl+minus)
// and «Обычный размер» (Ctrl+0) as shortcuts anywhere in it; `menuOwner`, where given, offers
// them in its context menu (desktop_habits.h), after a separator. Returns «Крупнее».
QAction* AddZoomActions(Dispatcher& dispatcher, QWidget& window, QWidget* menuOwner = nullptr);

}  // namespace platform::qt
