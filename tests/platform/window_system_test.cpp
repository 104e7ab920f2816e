// The window system a program starts on: X first, also on a Wayland desktop, native Wayland only
// without X, the user's QT_QPA_PLATFORM obeyed as it is, and no display noticed before Qt starts.
#include "platform/core/window_system.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/case_name.h"

namespace platform {
namespace {

struct ChoiceCase {
  const char* name;
  const char* requested;  // QT_QPA_PLATFORM; null when unset
  bool xOpens;
  bool waylandOpens;
  const char* platform;  // what QT_QPA_PLATFORM is set to; "" leaves it
  bool canOpen;
  const char* asked;  // the probes asked, in order: "x", "w"
  friend void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }
};

using testing_support::CaseName;

class ChooseWindowSystemFor : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseWindowSystemFor, Environment) {
  const ChoiceCase& c = GetParam();
  std::string asked;
  const DisplayProbes probes{[&] {
                               asked += "x";
                               return c.xOpens;
                             },
                             [&] {
                               asked += "w";
                               return c.waylandOpens;
                             }};
  const WindowSystemChoice choice = ChooseWindowSystem(c.requested, probes);
  EXPECT_EQ(choice.platform, c.platform);
  EXPECT_EQ(choice.canOpen, c.canOpen);
  EXPECT_EQ(asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChooseWindowSystemFor,
    ::testing::Values(
        ChoiceCase{"UnsetTakesXAlsoOnWaylandDesktop", nullptr, true, true, "xcb", true, "x"},
        ChoiceCase{"UnsetTakesWaylandOnlyWithoutX", nullptr, false, true, "wayland", true, "xw"},
        ChoiceCase{"UnsetWithNeitherCannotOpen", nullptr, false, false, "", false, "xw"},
        ChoiceCase{"EmptyCountsAsUnset", "", true, false, "xcb", true, "x"},
        ChoiceCase{"OffscreenObeyedWithoutLooking", "offscreen", false, false, "", true, ""},
        ChoiceCase{"ArgumentsOfAPlatformIgnored", "offscreen:configfile=screen.json", false, false,
                   "", true, ""},
        ChoiceCase{"XcbAskedForWithoutX", "xcb", false, true, "", false, "x"},
        ChoiceCase{"XcbAskedForWithX", "xcb:nomitshm", true, false, "", true, "x"},
        ChoiceCase{"WaylandVariantNeedsWayland", "wayland-egl", true, false, "", false, "w"},
        ChoiceCase{"FallbackListTriedInOrder", "wayland;xcb", true, false, "", true, "wx"},
        ChoiceCase{"FallbackListOfNothingOpen", "wayland;xcb", false, false, "", false, "wx"},
        ChoiceCase{"EmptyEntriesOpenNothing", ";", true, true, "", false, ""}),
    CaseName<ChoiceCase>);

}  // namespace
}  // namespace platform
