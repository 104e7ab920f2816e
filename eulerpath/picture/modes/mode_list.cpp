/*
 * Ties each mode's menu text and action name to a function that builds its widget, so callers can
 * create any mode through one pointer type without knowing its class.
 */
#include "eulerpath/picture/modes/mode_list.h"

#include "eulerpath/picture/modes/playback_bar.h"
#include "eulerpath/picture/modes/postman_bar.h"
#include "eulerpath/picture/modes/riddle_panel.h"
#include "eulerpath/picture/modes/strokes_bar.h"
#include "eulerpath/picture/modes/trace_bar.h"

namespace eulerpath {

namespace {

// Converts the new Mode* to PictureMode* on return, so Mode must derive from PictureMode publicly
// and take these four arguments.
template <class Mode>
PictureMode* Make(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
                  QWidget* parent) {
  return new Mode(dispatcher, state, host, parent);
}

}  // namespace

const std::vector<ModeEntry>& PictureModes() {
  // Built once, on the first call; rows that name no menu get kExercises from ModeEntry's default.
  static const std::vector<ModeEntry> modes = {
      {nullptr, nullptr, &Make<PlaybackBar>},
      {"Пройти самому", "TraceAction", &Make<TraceBar>},
      {"Росчерки", "StrokesAction", &Make<StrokesBar>},
      {"Маршрут почтальона", "PostmanAction", &Make<PostmanBar>},
      {"Загадка", "RiddleAction", &Make<RiddlePanel>, ModeMenu::kRandomGraphs},
  };
  return modes;
}

}  // namespace eulerpath
