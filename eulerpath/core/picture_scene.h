// PictureScene: everything the picture of the graph shows at one size, as plain data, without any
// toolkit.
//
// It holds what the picture is of (the graph of the matrix with its verdict, the walk, the user's
// vertex moves and the switches that change the texts) and, derived from that for one size, where
// everything stands (PictureGeometry and the PictureLayout). Each setter derives again what depends
// on it, once; the getters only read. The window measures texts through TextMeasure and draws what
// this holds.
//
// Data flows one way: matrix -> SetGraph; walk -> SetWalk; switches -> SetAnswerHidden,
// SetEarlierAnswer, SetHint -> texts; size + texts measured -> LayOut -> geometry -> LayOutPicture.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "eulerpath/core/circle_layout.h"
#include "eulerpath/core/explanation.h"
#include "eulerpath/core/picture_layout.h"
#include "eulerpath/core/search_playback.h"

namespace eulerpath {

// The texts of the picture. The first four stand under the drawing in this order, the hint above
// it.
enum class Paragraph { kVerdict, kReason, kWalk, kEarlierAnswer, kHint };
inline constexpr int kParagraphs = 5;

// The verdict while the answer is held back until the check.
inline constexpr char kAnswerHiddenText[] = "Ответ появится после проверки";

// What the layout needs to know of texts in the picture's letter, `pixels` high; the window
// measures with the layouts it keeps for drawing.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The size (x the width, y the height) of paragraph `p` of `text`, wrapped at `width`. The
  // verdict is bold.
  virtual Point ParagraphSize(Paragraph p, const std::string& text, double pixels,
                              double width) = 0;
  // The width of `text` on one line.
  virtual double Advance(const std::string& text, double pixels, bool bold) = 0;
  // The height of a capital letter.
  virtual double CapHeight(double pixels, bool bold) = 0;
  // The size of a degree label.
  virtual Point LabelSize(const std::string& text, double pixels) = 0;
};

// A rectangle as the window's toolkit keeps one: its corner and its size.
struct Area {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
  Point Centre() const { return {x + width / 2, y + height / 2}; }
  Box AsBox() const { return {x, y, Right(), Bottom()}; }
  friend bool operator==(const Area&, const Area&) = default;
};

// Where things go for one size: a hint line on top while there is one, the graph's drawing, the
// texts below.
struct PictureGeometry {
  double width = 0;  // of the whole picture
  double height = 0;
  bool screen = true;  // on screen the hint and the line on an earlier answer are drawn too
  double font = 0;     // the texts' pixel height
  Area texts;          // the verdict, the reason, the walk and the line on an earlier answer
  Area hint;           // its height 0 when there is none
  double hintFont = 0;
  Area drawing;           // where vertices, degree labels and step markers stand
  Point centre;           // of the circle
  double radius = 0;      // of the circle
  double vertex = 0;      // a vertex's radius
  double degreeFont = 0;  // of the degree labels
  double markerFont = 0;  // of the step numbers
  double marker = 0;      // a step marker's radius

  bool HasHint() const { return hint.height > 0; }
  // The letter of paragraph p under the drawing: the walk's line repeats what the numbered
  // markers show, and a smaller letter leaves the drawing room.
  double ParagraphFont(Paragraph p) const { return p == Paragraph::kWalk ? font * 0.85 : font; }
  // The paragraphs under the drawing: four on screen, three in a copy.
  int TextParagraphs() const { return screen ? 4 : 3; }

  friend bool operator==(const PictureGeometry&, const PictureGeometry&) = default;
};

// What a mode of the picture (the student's own walk, a riddle) marks over the graph.
struct ModeMarks {
  std::vector<std::pair<int, int>> faded;   // edges drawn faded: those walked, u < v
  std::vector<std::pair<int, int>> warned;  // edges drawn in the warning colour: bridges taken
  int ringed = 0;                           // the vertex ringed: where the walk stands; 0 none
  std::vector<int> chosen;                  // vertices picked, lightly ringed: named odd
  bool degreesHidden = false;               // the degree labels left out, as in a riddle
  std::string walkLine;                     // in place of the walk's line, when not empty
  // Walks drawn over the edges (which the mode fades), each in its own colour and dash, its number
  // on each of its edges: the strokes that draw the graph.
  std::vector<std::vector<int>> strokes;
  std::vector<std::pair<int, int>> doubled;  // edges drawn as two lines: walked twice, u < v
  // In place of the verdict's reason, when not empty: what the mode says (a step's sentence,
  // what to press), in the verdict's letter.
  std::string reasonLine;

  bool operator==(const ModeMarks&) const = default;
};

// How each edge, vertex and step marker looks under what is drawn over the graph (a step played
// back, a mode's marks, the walk's numbers). Two scenes of one layout differ on screen only where
// their looks differ, so that a step redraws those places alone.
struct SceneLooks {
  std::vector<int> edges;                // by index into the graph's edges
  std::vector<int> vertices;             // by vertex 1..n; index 0 unused
  std::vector<int> markers;              // the number in each step marker, 0 where none is drawn
  std::vector<StepMarker> markerPlaces;  // where each marker stands

  bool operator==(const SceneLooks&) const = default;
};

// What a scene looked like, to find what a change left as it was.
struct SceneShot {
  PictureGeometry geometry;
  std::vector<Point> centres;
  std::vector<EdgeRoute> routes;
  std::vector<Box> degreeLabels;
  std::array<std::string, kParagraphs> texts;
  bool degreesShown = true;
  bool piecesShown = false;
  bool oddShown = true;
  // Marks that change the look of many edges at once: any change of them draws it all again.
  std::vector<std::vector<int>> strokes;
  std::vector<std::pair<int, int>> doubled;
  SceneLooks looks;
};

class PictureScene {
 public:
  PictureScene();

  // The graph and its verdict; the user's moves are forgotten when the vertex count changes. A
  // whole graph at once (not one edge more or less) that is an example with places of its own
  // (ExamplePlaces) stands at those places, until another whole graph comes.
  void SetGraph(Graph graph);
  // The walk of the answer, empty while none fits the matrix.
  void SetWalk(std::vector<int> walk);
  // Whether the verdict, odd vertices and pieces are held back until the check.
  void SetAnswerHidden(bool hidden);
  // Whether the line on an earlier answer is shown.
  void SetEarlierAnswer(bool shown);
  // Whether the hint on drawing edges is shown.
  void SetHint(bool shown);
  // A step of the search played back, drawn in place of the finished walk's markers; none for the
  // picture as it stands. Needs no new layout.
  void SetPlayback(std::optional<PlaybackFrame> frame) { playback_ = std::move(frame); }
  // What a mode marks; none while no mode runs. The walk's step markers are the mode's through
  // SetWalk.
  void SetModeMarks(std::optional<ModeMarks> marks);

  // Places everything in `width` by `height`, on screen or in a copy. Call after any of the
  // setters above.
  void LayOut(double width, double height, bool screen, TextMeasure& measure);
  // Vertex v stands where it is dropped at `at` (DropSpot) from now on, at any size.
  void Move(int v, Point at, TextMeasure& measure);

  const Graph& graph() const { return graph_; }
  const Explanation& explanation() const { return explanation_; }
  const std::vector<int>& walk() const { return walk_; }
  bool answerHidden() const { return answerHidden_; }
  bool earlierAnswer() const { return earlierAnswer_; }
  bool hint() const { return hint_; }
  const std::optional<PlaybackFrame>& playback() const { return playback_; }
  const std::optional<ModeMarks>& modeMarks() const { return modeMarks_; }
  bool DegreesShown() const { return !modeMarks_ || !modeMarks_->degreesHidden; }
  // The text of `p`, "" where it is not shown.
  const std::string& Text(Paragraph p) const { return texts_[static_cast<int>(p)]; }
  const PictureGeometry& geometry() const { return geometry_; }
  const PictureLayout& layout() const { return layout_; }

  // The number in each step marker of the layout, 0 where none is drawn: the finished walk's steps
  // 1, 2, ...; while the search is played back only on the edges it has walked, each its place
  // in the order walked, so that the numbers show the way the search went.
  std::vector<int> MarkerNumbers() const;

  // The looks of everything drawn over the graph now.
  SceneLooks Looks() const;
  // The scene as it stands, and the places where it differs from `before`: none where everything
  // differs, or where what stands under the overlays (the graph's drawing, its marks of odd
  // vertices and pieces, the degrees) did not stay as it was; then all must be drawn again.
  SceneShot Shot() const;
  std::optional<std::vector<Box>> PlacesChangedSince(const SceneShot& before) const;
  // The places of the edges, vertices and markers that look different in `a` and `b` (looks of
  // this scene's layout), each with room for all that is drawn round it: rings, marks, halos.
  std::vector<Box> ChangedPlaces(const SceneLooks& a, const SceneLooks& b) const;

  // What the drawing marks: the graph's pieces in their colours, odd vertices as odd.
  bool PiecesShown() const { return explanation_.pieces.size() > 1 && !answerHidden_; }
  bool OddShown() const { return !answerHidden_; }

  int VertexCount() const { return graph_.n; }
  // The centre of vertex v (1..n), the circle's centre for any other v.
  Point VertexCentre(int v) const;
  // The vertex a press at `point` takes hold of, 0 for none; the last drawn lies on top.
  int VertexAt(Point point) const;
  // The edge (an index into graph().edges) within `reach` of `point`, the nearest; -1 for none.
  int EdgeAt(Point point, double reach) const;
  // Where vertex v would stand if dropped at `at`.
  Point DropSpotOf(int v, Point at) const;

  // The degree label of a vertex: «ст. 3».
  static std::string DegreeLabel(int degree);

 private:
  void Retext();
  void PlaceAll(TextMeasure& measure);

  Graph graph_;
  Explanation explanation_;
  std::vector<int> walk_;
  bool answerHidden_ = false;
  bool earlierAnswer_ = false;
  bool hint_ = true;
  std::optional<PlaybackFrame> playback_;
  std::optional<ModeMarks> modeMarks_;
  std::array<std::string, kParagraphs> texts_;
  std::map<int, Spot> moved_;   // vertices the user placed, in circle units
  int movedFor_ = 0;            // the vertex count the moves belong to
  bool examplePlaced_ = false;  // the moves are an example's places (and what the user did since)
  PictureGeometry geometry_;
  PictureLayout layout_;
};

}  // namespace eulerpath
