// Random keys for the runners: the draw, the name in the log and the press.
#include "tests/robustness/key_events.h"

#include <QString>
#include <QTest>
#include <QWindow>

namespace robustness {

KeyPress RandomKeyPress(Random& random, std::span<const Key> keys, HeldModifiers held) {
  const Key& key = keys[random.Below(static_cast<int>(keys.size()))];
  // `press` points into the table, so `keys` must outlive it.
  KeyPress press{&key, key.modifiers, key.name};
  // A key with its own modifiers draws nothing more, so "Ctrl+Home" never gains a Shift.
  if (key.modifiers != Qt::NoModifier) return press;
  // Ctrl is drawn only when Shift was not: 20 and 10 percent give Ctrl 8 times in 100. A
  // percentage of 0 uses up no random number.
  if (held.shiftPercent > 0 && random.Percent(held.shiftPercent)) {
    press.modifiers = Qt::ShiftModifier;
    press.name = "Shift+" + press.name;
  } else if (held.ctrlPercent > 0 && random.Percent(held.ctrlPercent)) {
    press.modifiers = Qt::ControlModifier;
    press.name = "Ctrl+" + press.name;
  }
  return press;
}

void SendKeyPress(QWindow& window, const KeyPress& press) {
  const QString text =
      press.modifiers & Qt::ControlModifier ? QString() : QString::fromUtf8(press.key->text);
  QTest::sendKeyEvent(QTest::Click, &window, press.key->code, text, press.modifiers);
}

}  // namespace robustness
