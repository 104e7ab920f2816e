// Random keys for the runners: each keeps a table of the keys its window may get, and draws one
// with the modifiers held, names it for the log and presses it the same way.
#pragma once

#include <Qt>
#include <span>
#include <string>

#include "tests/robustness/event_run.h"

class QWindow;

namespace robustness {

// A key of a runner's table: what it types, its name in the log ("Ctrl+Home"), and the modifiers
// that are part of it.
struct Key {
  Qt::Key code;
  const char* text;
  const char* name;
  Qt::KeyboardModifiers modifiers = {};
};

// How often a key of the table without modifiers of its own is held with Shift, and, when not,
// with Ctrl; 0 draws nothing for it.
struct HeldModifiers {
  int shiftPercent = 0;
  int ctrlPercent = 0;
};

struct KeyPress {
  const Key* key = nullptr;
  Qt::KeyboardModifiers modifiers;  // the key's own and those drawn for it
  std::string name;                 // "Shift+Left", "Ctrl+Home"
};

// One key of `keys`, then the modifiers drawn for it, in this order, so that a seed gives the same
// press everywhere.
KeyPress RandomKeyPress(Random& random, std::span<const Key> keys, HeldModifiers held);

// Presses and releases `press` in `window`; held with Ctrl, a key types no text.
void SendKeyPress(QWindow& window, const KeyPress& press);

}  // namespace robustness
