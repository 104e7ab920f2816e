// Choosing the window system from QT_QPA_PLATFORM and the displays found, and the no-display line.
#include "platform/core/window_system.h"

namespace platform {

namespace {

// Asks `probe` once, on first use.
class Answer {
 public:
  explicit Answer(const std::function<bool()>& probe) : probe_(probe) {}
  bool operator()() {
    if (!asked_) {
      asked_ = true;
      // An empty probe counts as no display; calling an empty std::function would throw.
      answer_ = probe_ && probe_();
    }
    return answer_;
  }

 private:
  // Held by reference, so the probe must outlive this object; ChooseWindowSystem's `probes` does.
  const std::function<bool()>& probe_;
  bool asked_ = false;
  bool answer_ = false;
};

}  // namespace

WindowSystemChoice ChooseWindowSystem(const char* requested, const DisplayProbes& probes) {
  Answer x(probes.x);
  Answer wayland(probes.wayland);
  const std::string_view list = requested ? requested : "";
  if (list.empty()) {
    if (x()) return {"xcb", true};
    if (wayland()) return {"wayland", true};
    return {"", false};
  }
  std::string_view rest = list;
  while (true) {
    const size_t end = rest.find(';');
    // Without a further ";" `end` is npos, and substr then takes all that is left. The cut at ":"
    // works the same way for an entry without arguments.
    const std::string_view entry = rest.substr(0, end);
    const std::string_view name = entry.substr(0, entry.find(':'));
    bool canOpen;
    if (name == "xcb") {
      canOpen = x();
    } else if (name.substr(0, 7) == "wayland") {
      canOpen = wayland();
    } else {
      // An empty entry, as after the last ";" in "xcb;", opens nothing. Any other name is accepted
      // without a probe.
      canOpen = !name.empty();
    }
    // The first entry that can open settles it, so "xcb;wayland" never asks about Wayland when X
    // answers yes.
    if (canOpen) return {"", true};
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return {"", false};
}

std::string NoDisplayMessage(std::string_view program, const char* display) {
  std::string line(program);
  line += ": не удалось открыть дисплей";
  // A DISPLAY set to an empty string is reported like an unset one.
  if (display && *display) {
    line += " \"";
    line += display;
    line += "\" (cannot open display \"";
    line += display;
    line += "\")";
  } else {
    line += ": переменная DISPLAY не задана (cannot open display: DISPLAY is not set)";
  }
  return line;
}

}  // namespace platform
