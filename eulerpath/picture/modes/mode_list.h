// The modes of the picture, in the order their panels stand below the drawing and their entries in
// the menus. A new mode is its file pair in this folder and one line in mode_list.cpp; the window
// and the menus take it from here.
#pragma once

#include <vector>

class QWidget;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class InputState;
class ModeHost;
class PictureMode;

// Where a mode's entry stands in the context menus: among the exercises, or at the end of the
// submenu «Случайный граф», after a line, for a mode that enters random graphs itself.
enum class ModeMenu { kExercises, kRandomGraphs };

struct ModeEntry {
  // Its entry in the grid's and the picture's context menus and its action's object name; none
  // (nullptr) for a mode that only offers itself below the drawing.
  const char* menuText;
  const char* actionName;
  // Makes the mode for `host`: a widget, the panel, made a child of `parent`, which owns it.
  PictureMode* (*make)(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
                       QWidget* parent);
  ModeMenu menu = ModeMenu::kExercises;
};

const std::vector<ModeEntry>& PictureModes();

}  // namespace eulerpath
