// PictureMode: one way of using the picture besides drawing the graph (the search played back, the
// student's own walk, a riddle). Each mode is one file pair under modes/, listed once in
// modes/mode_list.h; the window (ModeHost) makes them all, shows at most one at a time and knows
// none by name.
//
// A mode has a panel below the drawing, what it draws over the graph and the sentence it says
// (ModeView), the clicks and keys it takes in the drawing, and items of its own for the drawing's
// context menu. It keeps its small state (its position, the student's walk) in toolkit-free code
// and derives everything else from the input state.
//
// The rule the window keeps: a mode that starts (ModeHost::Started) ends the one running, and
// whatever else stands below the drawing steps aside; a new graph in the input window ends it,
// unless the mode entered that graph itself (ModeHost::EnterGraph). While no mode runs, the modes
// that offer themselves (the playback while there is a walk to play) show their panels.
//
// Data flows: input state + the mode's own state -> View() -> ModeHost::Changed -> the canvas.
#pragma once

#include <QList>
#include <QString>
#include <Qt>
#include <optional>
#include <vector>

#include "eulerpath/core/graph.h"
#include "eulerpath/core/picture_scene.h"
#include "eulerpath/core/search_playback.h"

class QAction;
class QWidget;

namespace eulerpath {

class GraphCanvas;
class PictureMode;

// What a mode draws over the graph and says; empty: the picture as it stands.
struct ModeView {
  // Marks over the graph (edges faded or warned of, a vertex ringed, degrees hidden); while there
  // are marks, `walk` is numbered on the edges in place of the answer's walk.
  std::optional<ModeMarks> marks;
  std::vector<int> walk;
  // A step of the search played back, in place of the finished walk's markers.
  std::optional<PlaybackFrame> frame;
  // The sentence of the step: the start of the drawing's accessible description.
  QString sentence;
  // Whether the answer window, if open, goes out of sight while the view stands (it would give an
  // exercise's answer away); it comes back with its lines as they were.
  bool answerWindowHidden = false;

  bool operator==(const ModeView&) const = default;
};

// What a mode may ask of the window it stands in.
class ModeHost {
 public:
  virtual ~ModeHost() = default;
  // The drawing: for its focus, which the keys of a mode need.
  virtual GraphCanvas& Drawing() = 0;
  // `mode` has started: the one running ends, and the drawing's clicks and keys go to `mode`.
  virtual void Started(PictureMode& mode) = 0;
  // `mode` has ended: the picture shows the graph as it stands, with what offers itself below.
  virtual void Ended(PictureMode& mode) = 0;
  // What `mode` draws, says or offers has changed.
  virtual void Changed(PictureMode& mode) = 0;
  // Enters `graph` in the input window as one undo step, as any whole graph; the mode that asks
  // goes on running.
  virtual void EnterGraph(PictureMode& mode, const Graph& graph) = 0;
  // Whether the picture fills the screen: the class sees less below the drawing there.
  virtual bool FullScreen() const = 0;
  // The answer list as far as the step of the search shown has written it (lines 0..written - 1)
  // and the line this step appended (-1 for none); written -1: the list as the solve left it.
  virtual void ShowAnswerLines(int written, int appended) = 0;
};

class PictureMode {
 public:
  virtual ~PictureMode() = default;

  // Its panel below the drawing; the room the mode needs there is the panel's height.
  virtual QWidget& Panel() = 0;
  // Whether it runs: the drawing's clicks and keys are its own, and only its panel shows.
  virtual bool Running() const = 0;
  // Whether its panel shows while no mode runs (a picture on the full screen shows less).
  virtual bool Offered(bool /*fullScreen*/) const { return false; }
  // What its entry in the menus does (ModeEntry::menuText): start it, or the next of it.
  virtual void Choose() {}
  // Ends it, or, for a mode that offers itself, goes back to where it stands without the user.
  virtual void End() = 0;
  // What it draws over the graph and says now.
  virtual ModeView View() const = 0;

  // The clicks in the drawing while it runs: a vertex (a click, or a drag ended on it), an edge
  // a-b as the graph has it (a < b).
  virtual void VertexPicked(int /*v*/) {}
  virtual void EdgePicked(int /*a*/, int /*b*/) {}
  // Whether it takes `key` in the drawing, before any shortcut of the window (Ctrl+Z while
  // walking), and the key itself; true when taken.
  virtual bool TakesKey(int /*key*/, Qt::KeyboardModifiers /*modifiers*/) const { return false; }
  virtual bool KeyPressed(int /*key*/, Qt::KeyboardModifiers /*modifiers*/) { return false; }

  // Its items in the drawing's context menu, shown or hidden by the mode itself.
  virtual QList<QAction*> MenuActions() { return {}; }
  // The pixel height of its sentence's characters (that of the verdict at least) and of its
  // buttons' (0: the window's font, as the zoom sets it).
  virtual void SetTextHeights(int /*sentence*/, int /*buttons*/) {}
};

}  // namespace eulerpath
