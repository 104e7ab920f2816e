// The zoom's steps, its rounding and whether windows fit their screens at a step.
#include "platform/core/zoom_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace platform {

namespace {

using testing_support::CaseName;

// `expected` is designed * percent / 100 rounded to a whole pixel, with halves going away from
// zero.
struct RoundCase {
  const char* name;
  int designed;
  int percent;
  int expected;
};

class ZoomedPixels : public ::testing::TestWithParam<RoundCase> {};

TEST_P(ZoomedPixels, AreRoundedToTheNearestPixel) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(Zoomed(c.designed, c.percent), c.expected);
}

// The notes beside the rows are the exact products, such as 58 * 125 / 100 = 72.5. The row of -3
// at 150 tells rounding away from zero, which gives -5, from adding a half and rounding down,
// which gives -4.
INSTANTIATE_TEST_SUITE_P(Table, ZoomedPixels,
                         ::testing::Values(RoundCase{"DesignedAt100", 241, 100, 241},
                                           RoundCase{"HalfRoundsUp", 58, 125, 73},          // 72.5
                                           RoundCase{"QuarterRoundsDown", 21, 125, 26},     // 26.25
                                           RoundCase{"ThreeQuartersRoundUp", 11, 125, 14},  // 13.75
                                           RoundCase{"OddAt150", 241, 150, 362},            // 361.5
                                           RoundCase{"Doubled", 568, 200, 1136},
                                           RoundCase{"AboveTheClientArea", -8, 150, -12},
                                           RoundCase{"NegativeHalfAwayFromZero", -3, 150,
                                                     -5},  // -4.5
                                           RoundCase{"Tripled", 323, 300, 969}),
                         CaseName<RoundCase>);

// The expected lists match kZoomSteps by position, from 75 up to 300, so a step added there needs
// an entry in both. The ends return themselves: 75 has no step below it and 300 none above.
TEST(ZoomSteps, GoUpAndDownOneStepAndStopAtTheEnds) {
  const std::vector<int> up{90, 100, 125, 150, 200, 250, 300, 300};
  const std::vector<int> down{75, 75, 90, 100, 125, 150, 200, 250};
  std::vector<int> gotUp;
  std::vector<int> gotDown;
  for (int step : kZoomSteps) {
    gotUp.push_back(StepUp(step));
    gotDown.push_back(StepDown(step));
  }
  EXPECT_EQ(gotUp, up);
  EXPECT_EQ(gotDown, down);
}

// The input window of eulerpath (345 by 568) and the table of timestable (297 by 323), framed
// by openbox (2 by 21 pixels), on screens of the common sizes.
constexpr Size kInput{345, 568};
// Smaller than kInput both ways, so it fits at higher steps on the same screen: up to 200 against
// 125 on 1024 by 768.
constexpr Size kTable{297, 323};
// What the frame adds to a window's width and height. It can decide a step by itself: at 250 the
// input window is 1420 high and fits a screen of 1440, but with the 21 pixels it needs 1441.
constexpr Size kOpenbox{2, 21};

// `lastFitting` is 0 where no step fits. Without any needs nothing is in the way, so the highest
// step, 300, fits.
struct FitCase {
  const char* name;
  std::vector<ZoomNeed> needs;
  int lastFitting;  // the highest step at which all fit
};

class LastFittingStep : public ::testing::TestWithParam<FitCase> {};

// Each step is asked on both sides of the limit: those up to lastFitting have to fit and those
// above must not, so a gap in between fails as well.
TEST_P(LastFittingStep, HighestWhereAllFit) {
  const FitCase& c = GetParam();
  for (int step : kZoomSteps) {
    EXPECT_EQ(FitsAt(step, c.needs), step <= c.lastFitting) << step << " %";
  }
}

// For the input window on 1024 by 768, the height at 125 is 710 + 21 = 731, which fits, and at 150
// it is 852 + 21 = 873, which does not. Filling the room exactly counts as fitting: 100 at 150 is
// 150. With two windows on two screens all needs have to hold, so the tighter one sets the step.
INSTANTIATE_TEST_SUITE_P(
    Table, LastFittingStep,
    ::testing::Values(FitCase{"InputWindowOn1024x768", {{kInput, kOpenbox, {1024, 768}}}, 125},
                      FitCase{"InputWindowOn1920x1080", {{kInput, kOpenbox, {1920, 1080}}}, 150},
                      FitCase{"InputWindowOn2560x1440", {{kInput, kOpenbox, {2560, 1440}}}, 200},
                      FitCase{"InputWindowOn2560x1440Unframed", {{kInput, {}, {2560, 1440}}}, 250},
                      FitCase{"TableOn1024x768", {{kTable, kOpenbox, {1024, 768}}}, 200},
                      FitCase{"TableOn1920x1080", {{kTable, kOpenbox, {1920, 1080}}}, 300},
                      FitCase{"ExactlyTheRoom", {{{100, 100}, {}, {150, 150}}}, 150},
                      FitCase{"TooWideAtEveryStep", {{{900, 100}, {}, {640, 480}}}, 0},
                      FitCase{"InputWindowOn640x480", {{kInput, kOpenbox, {640, 480}}}, 75},
                      FitCase{"InputWindowOn800x600", {{kInput, kOpenbox, {800, 600}}}, 100},
                      FitCase{"TheSmallestScreenDecides",
                              {{kTable, kOpenbox, {1920, 1080}}, {kInput, kOpenbox, {1024, 768}}},
                              125},
                      FitCase{"NoWindows", {}, 300}),
    CaseName<FitCase>);

// The two results answer different questions about the same start: stepDown is where one step down
// leads, largestFitting the highest step not above `from` that fits.
struct DownCase {
  const char* name;
  std::vector<ZoomNeed> needs;
  int from;
  int stepDown;        // StepDownFor
  int largestFitting;  // LargestFitting
};

class BelowTheDesignedSize : public ::testing::TestWithParam<DownCase> {};

// Below 100 % only where the screen needs it, and no further than to the step that fits.
TEST_P(BelowTheDesignedSize, OnlyWhereTheScreenNeedsIt) {
  // On a roomy screen from 125 the two part: StepDownFor goes to 100, while LargestFitting stays
  // at 125 because that already fits.
  const DownCase& c = GetParam();
  EXPECT_EQ(StepDownFor(c.from, c.needs), c.stepDown);
  EXPECT_EQ(LargestFitting(c.from, c.needs), c.largestFitting);
}

// At 640 by 480 the input window needs 511 + 21 = 532 pixels of height at 90 and 426 + 21 = 447 at
// 75. From 100, one step down is therefore 90, still too high, while the largest fitting step is
// 75. Where nothing fits, as with a window 900 wide on 640, LargestFitting ends at the smallest
// step, 75, instead of reporting a failure.
INSTANTIATE_TEST_SUITE_P(
    Table, BelowTheDesignedSize,
    ::testing::Values(
        DownCase{"RoomyScreenStopsAt100", {{kInput, kOpenbox, {1920, 1080}}}, 100, 100, 100},
        DownCase{"RoomyScreenStepsDownTo100", {{kInput, kOpenbox, {1920, 1080}}}, 125, 100, 125},
        DownCase{"TooHighAt125StepsTo100", {{kInput, kOpenbox, {1024, 768}}}, 150, 125, 125},
        DownCase{"SmallScreenGoesBelow100", {{kInput, kOpenbox, {640, 480}}}, 100, 90, 75},
        DownCase{"SmallScreenGoesOnTo75", {{kInput, kOpenbox, {640, 480}}}, 90, 75, 75},
        DownCase{"FittingAt75StaysThere", {{kInput, kOpenbox, {640, 480}}}, 75, 75, 75},
        DownCase{"NothingFitsTheSmallestStep", {{{900, 100}, {}, {640, 480}}}, 100, 90, 75},
        DownCase{"FitsAt90", {{kInput, kOpenbox, {800, 540}}}, 100, 90, 90}),
    CaseName<DownCase>);

}  // namespace

}  // namespace platform
