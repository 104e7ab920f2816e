// Where frames go: designed positions kept on the screen's available area, centring, and the place
// beside another window, on screens of the sizes users have (a small one, a scaled one seen in
// logical pixels, one below a panel, a second monitor to the right).
#include "platform/core/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace platform {

// GoogleTest finds this printer by argument-dependent lookup, which ignores the unnamed namespace
// below. It therefore has to stay directly in the platform namespace, or failed comparisons would
// show raw bytes.
void PrintTo(const Position& p, std::ostream* out) {
  *out << "(" << p.left << ", " << p.top << ")";
}

// Also serves the std::optional<Area> results further down, since GoogleTest prints an optional
// through the printer of the value it holds.
void PrintTo(const Area& a, std::ostream* out) {
  *out << "(" << a.left << ", " << a.top << ", " << a.width << " by " << a.height << ")";
}

namespace {

// Areas are left, top, width, height, so the first column past the right edge is left + width,
// here 1280.
constexpr Area kDesktop{0, 0, 1280, 1024};
constexpr Area kSmall{0, 0, 800, 600};
constexpr Area kScaled{0, 0, 683, 384};  // 1366 by 768 at a scale factor of 2
// Ends at the same bottom edge as kDesktop, 30 + 994 = 1024. Just the top differs, so a result
// that ignores the area's own top shows up.
constexpr Area kBelowPanel{0, 30, 1280, 994};
// Begins where kDesktop ends. Arithmetic that forgets to add the area's left would put a frame on
// the wrong monitor.
constexpr Area kSecondMonitor{1280, 0, 1920, 1080};

// Frames as openbox draws them: one pixel of border, a title bar of 20.
constexpr Size kMainFrame{587, 379};
// Fits kSmall with 600 - 589 = 11 pixels to spare, but is taller than kScaled's 384. The tables
// use both situations.
constexpr Size kInputFrame{347, 589};
constexpr Size kAnswerFrame{289, 342};
constexpr Size kVerdictFrame{195, 91};

using testing_support::CaseName;

// Filled by position in the table, so the order of the fields matters. The name becomes part of
// the test's name and must be unique in its table, made of letters, digits and underscores.
struct KeepCase {
  const char* name;
  Position wanted;
  Size frame;
  Area area;
  Position expected;
};

class KeepOnAreaOf : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepOnAreaOf, Frame) {
  const KeepCase& c = GetParam();
  EXPECT_EQ(KeepOnArea(c.wanted, c.frame, c.area), c.expected);
}

// The right and bottom limits give way to the left and top ones. On kSmall the main window moves
// to 800 - 587 = 213 and 600 - 379 = 221. A frame of 900 by 700 would by the same sum land at
// -100, -100, and is held at 0, 0 so that its top left corner stays in view. A frame that ends
// exactly on the edges, 693 + 587 = 1280 and 645 + 379 = 1024, does not move.
INSTANTIATE_TEST_SUITE_P(
    Table, KeepOnAreaOf,
    ::testing::Values(
        KeepCase{"MainWindowAtItsDesignedPlace", {333, 269}, kMainFrame, kDesktop, {333, 269}},
        KeepCase{"MainWindowOnSmallScreenCloseButtonStaysOn",
                 {333, 269},
                 kMainFrame,
                 kSmall,
                 {213, 221}},
        KeepCase{
            "ExactlyAgainstTheRightAndBottomEdges", {693, 645}, kMainFrame, kDesktop, {693, 645}},
        KeepCase{"OffTheTopLeft", {-50, -30}, kVerdictFrame, kDesktop, {0, 0}},
        KeepCase{"TallerThanTheAreaTitleBarStaysOn", {100, 50}, kInputFrame, kScaled, {100, 0}},
        KeepCase{"LargerBothWaysTopLeftCornerStaysOn", {100, 50}, {900, 700}, kSmall, {0, 0}},
        KeepCase{"TitleBarBelowThePanel", {333, 10}, kMainFrame, kBelowPanel, {333, 30}},
        KeepCase{"OnTheSecondMonitor", {100, 100}, kAnswerFrame, kSecondMonitor, {1280, 100}}),
    CaseName<KeepCase>);

struct CentreCase {
  const char* name;
  Size frame;
  Area area;
  Position expected;
};

class CentreOnAreaOf : public ::testing::TestWithParam<CentreCase> {};

// The spare room is halved on each axis and added to the area's origin; a frame larger than the
// area starts at the origin instead of at a negative offset.
TEST_P(CentreOnAreaOf, Frame) {
  const CentreCase& c = GetParam();
  EXPECT_EQ(CentreOnArea(c.frame, c.area), c.expected);
}

// Halves are rounded down: 1280 - 347 = 933 gives 466, and 20 - 11 = 9 gives 4. The origin is
// added afterwards: below the panel, (994 - 91) / 2 = 451 plus 30 is 481, and on the second
// monitor (1920 - 195) / 2 = 862 plus 1280 is 2142.
INSTANTIATE_TEST_SUITE_P(
    Table, CentreOnAreaOf,
    ::testing::Values(
        CentreCase{"InputWindowOnTheDesktop", kInputFrame, kDesktop, {466, 217}},
        CentreCase{"InputWindowTallerThanAScaledScreen", kInputFrame, kScaled, {168, 0}},
        CentreCase{"InputWindowOnSmallScreen", kInputFrame, kSmall, {226, 5}},
        CentreCase{"VerdictBelowThePanel", kVerdictFrame, kBelowPanel, {542, 481}},
        CentreCase{"VerdictOnTheSecondMonitor", kVerdictFrame, kSecondMonitor, {2142, 494}},
        CentreCase{"OddDifferenceLeansTopLeft", {11, 11}, {0, 0, 20, 20}, {4, 4}},
        CentreCase{"WiderThanTheArea", {900, 100}, kSmall, {0, 250}}),
    CaseName<CentreCase>);

struct BesideCase {
  const char* name;
  Area anchor;
  Area area;
  Position expected;
};

class BesideAnchorOf : public ::testing::TestWithParam<BesideCase> {};

// The frame placed is the same in all cases, with a gap of 8 pixels to the anchor; just the anchor
// and the area vary.
TEST_P(BesideAnchorOf, AnswerWindow) {
  const BesideCase& c = GetParam();
  EXPECT_EQ(BesideAnchor(kAnswerFrame, c.anchor, c.area, 8), c.expected);
}

// Right of the anchor is tried first: 466 + 347 + 8 = 821. From 900 that would end at 1544, past
// 1280, so the left is taken: 900 - 8 - 289 = 603. If neither side has room, the frame goes
// against the edge with more space and overlaps the anchor: an anchor at 226 leaves 226 on the
// left and 227 on the right, giving 800 - 289 = 511, while one at 227 tips it to the left edge.
// Tops follow the anchor unless the frame would run off the bottom: 1024 - 342 = 682.
INSTANTIATE_TEST_SUITE_P(
    Table, BesideAnchorOf,
    ::testing::Values(
        BesideCase{"RightOfTheCentredInputWindow", {466, 217, 347, 589}, kDesktop, {821, 217}},
        BesideCase{"LeftWhereTheRightHasNoRoom", {900, 100, 347, 589}, kDesktop, {603, 100}},
        BesideCase{
            "RoomierEdgeWhenNeitherSideHasRoom", {226, 5, 347, 589}, kSmall, {511, 5}},
        BesideCase{"AgainstTheLeftEdgeWhenItIsRoomier", {227, 5, 347, 589}, kSmall, {0, 5}},
        BesideCase{"PulledUpFromALowAnchor", {100, 800, 347, 200}, kDesktop, {455, 682}},
        BesideCase{"OnTheAnchorsMonitor", {1500, 100, 347, 589}, kSecondMonitor, {1855, 100}}),
    CaseName<BesideCase>);

// The picture of the graph, 522 by 582 with its frame and 322 at its narrowest, beside the
// centred input window, clear of it and of the answer window.
constexpr Size kPictureFrame{522, 582};
// A width; the height is not reduced to make the picture fit beside a window.
constexpr int kPictureNarrowest = 322;
// The result expected for InputWindowOnTheDesktop above, with the frame's size. Change the two
// together.
constexpr Area kCentredInput{466, 217, 347, 589};
// The result expected for RightOfTheCentredInputWindow above, with the answer window's size.
constexpr Area kAnswerRightOfInput{821, 217, 289, 342};

// The anchor is listed in keepClear as well in each case. An empty expected means that no clear
// place exists, not an error.
struct ClearCase {
  const char* name;
  Area anchor;
  std::vector<Area> keepClear;
  Area area;
  std::optional<Area> expected;
};

class BesideClearOfOthers : public ::testing::TestWithParam<ClearCase> {};

TEST_P(BesideClearOfOthers, Picture) {
  const ClearCase& c = GetParam();
  EXPECT_EQ(BesideClearOf(kPictureFrame, kPictureNarrowest, c.anchor, c.keepClear, c.area, 8),
            c.expected);
}

// The whole width is tried on both sides before narrowing: left of an input window at 700 it fits
// at 700 - 8 - 522 = 170. Left of one at 466 there are 458 pixels, less than 522 but at least 322,
// so the picture takes 458. Between an input ending at 347 and an answer starting at 733 it gets
// 733 - 8 - 355 = 370. On kSmall the sides offer 218 and 219, both under 322, hence no place.
INSTANTIATE_TEST_SUITE_P(Table, BesideClearOfOthers,
                         ::testing::Values(ClearCase{"RightOfTheInputWindowWhereThereIsRoom",
                                                     {100, 100, 347, 589},
                                                     {{100, 100, 347, 589}},
                                                     kDesktop,
                                                     Area{455, 100, 522, 582}},
                                           ClearCase{"LeftOfInputWhenAnswerIsOnItsRight",
                                                     {700, 217, 347, 589},
                                                     {{700, 217, 347, 589}, {1055, 217, 200, 342}},
                                                     kDesktop,
                                                     Area{170, 217, 522, 582}},
                                           ClearCase{"NarrowedWhereNoSideHasTheWholeWidth",
                                                     kCentredInput,
                                                     {kCentredInput, kAnswerRightOfInput},
                                                     kDesktop,
                                                     Area{0, 217, 458, 582}},
                                           ClearCase{"NoneWhereEvenTheNarrowestCoversAWindow",
                                                     {226, 5, 347, 589},
                                                     {{226, 5, 347, 589}},
                                                     kSmall,
                                                     std::nullopt},
                                           ClearCase{"LeftOfTheInputNarrowedOn1024By768",
                                                     {338, 89, 347, 589},
                                                     {{338, 89, 347, 589}, {693, 89, 289, 342}},
                                                     {0, 0, 1024, 768},
                                                     Area{0, 89, 330, 582}},
                                           ClearCase{"NarrowedBetweenTheInputAndTheAnswer",
                                                     {0, 60, 347, 589},
                                                     {{0, 60, 347, 589}, {733, 60, 289, 342}},
                                                     {0, 0, 1024, 768},
                                                     Area{355, 60, 370, 582}},
                                           ClearCase{"PulledUpToStayOnTheArea",
                                                     {100, 600, 347, 300},
                                                     {{100, 600, 347, 300}},
                                                     kDesktop,
                                                     Area{455, 442, 522, 582}}),
                         CaseName<ClearCase>);

// A control at (left, top) of the client area of a window whose frame is `frame`, `width` by
// `height`: the parts of the input and answer windows that must stay in view.
Area Part(const Area& frame, int left, int top, int width, int height) {
  // The offsets are the border of 1 and the title bar of 20 named above. A control at 17, 136 in a
  // frame at 226, 5 therefore starts at 244, 161 on the screen.
  return {frame.left + 1 + left, frame.top + 20 + top, width, height};
}

// Unlike ClearCase, expected is a plain Area: this placement has to give an answer even when
// everything overlaps.
struct InViewCase {
  const char* name;
  Area area;
  Area input;   // centred on the area
  Area answer;  // beside the input window
  Area expected;
};

class BesideCoveringLeastOf : public ::testing::TestWithParam<InViewCase> {};

// Where no place beside the input and answer windows is clear of them, the picture at its
// narrowest covers the least of the grid, the buttons and the answer list.
TEST_P(BesideCoveringLeastOf, Picture) {
  const InViewCase& c = GetParam();
  const std::vector<Area> windows{c.input, c.answer};
  // Establishes that the case really needs the fallback. ASSERT ends the test here, because a
  // covering place means nothing where a clear one exists.
  ASSERT_EQ(BesideClearOf(kPictureFrame, kPictureNarrowest, c.input, windows, c.area, 8),
            std::nullopt);
  // In order: the grid, the buttons and the answer list. The rest of both windows may be covered
  // at no cost.
  const std::vector<Area> inView{Part(c.input, 17, 136, 312, 241),
                                 Part(c.input, 112, 416, 129, 141),
                                 Part(c.answer, 24, 32, 233, 233)};
  // The caller caps the height to the area beforehand: 384 on the scaled screen, and the full 582
  // on the other two.
  const Size frame{kPictureFrame.width, std::min(kPictureFrame.height, c.area.height)};
  EXPECT_EQ(BesideCoveringLeast(frame, kPictureNarrowest, c.input, windows, inView, c.area, 8),
            c.expected);
}

// With the dock, the picture spans 48 to 370 and overlaps the input window from 362, while its
// grid starts at 362 + 1 + 17 = 380, so nothing that counts is covered. On kSmall either edge
// would hide 78 columns of the grid, but the right one would also hide the answer list, so the
// left wins.
INSTANTIATE_TEST_SUITE_P(
    Table, BesideCoveringLeastOf,
    ::testing::Values(
        // 1024 by 768 less a dock of 48 on the left: only the input window's empty margin.
        InViewCase{"DockedScreenCoversOnlyInputMargin",
                   {48, 0, 976, 768},
                   {362, 89, 347, 589},
                   {717, 89, 289, 342},
                   {48, 89, 322, 582}},
        InViewCase{"SmallScreenCoversTheLeastOfTheGrid",
                   kSmall,
                   {226, 5, 347, 589},
                   {511, 5, 289, 342},
                   {0, 5, 322, 582}},
        InViewCase{"ScaledScreenCoversTheLeastOfTheGrid",
                   kScaled,
                   {168, 0, 347, 589},
                   {394, 0, 289, 342},
                   {0, 0, 322, 384}}),
    CaseName<InViewCase>);

}  // namespace
}  // namespace platform
