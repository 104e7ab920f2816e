// Which window system a program opens its windows on, decided before the toolkit starts, so that
// a program without a display says so instead of failing inside the toolkit. X is preferred, also
// on a Wayland desktop (through XWayland), because only there do windows stand where they are
// placed; native Wayland is taken only where no X display can be opened.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct WindowSystemChoice {
  std::string platform;  // what QT_QPA_PLATFORM is to be set to; empty: leave it as it is
  bool canOpen = false;  // false: no display can be opened
  friend bool operator==(const WindowSystemChoice&, const WindowSystemChoice&) = default;
};

// Each answers whether a display of that kind can be opened now; called at most once, and only
// when the answer matters.
struct DisplayProbes {
  std::function<bool()> x;
  std::function<bool()> wayland;
};

// `requested` is QT_QPA_PLATFORM as the user set it (null or empty when unset): a list of platform
// names separated by ";", each with optional ":" arguments, obeyed as it is; it can open when one
// of its entries can ("xcb" needs X, "wayland…" needs Wayland, any other needs no display).
// Unset: "xcb" where X can be opened, else "wayland" where Wayland can.
WindowSystemChoice ChooseWindowSystem(const char* requested, const DisplayProbes& probes);

// The one line a program prints when no display can be opened, without its line end. `display` is
// the DISPLAY variable (null when unset).
std::string NoDisplayMessage(std::string_view program, const char* display);

}  // namespace platform
