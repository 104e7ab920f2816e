// The boxes of a running program: modal Qt message boxes captioned with the application title,
// each in the middle of the screen of the window the user works in, or over the modal dialog open
// when it comes (the dialog it reports on). A text too long for a box on that screen is shown
// shortened in its middle, so that the message's start and its end (the reason) stay in view: in
// its quoted part (the text of a bad count) where it has one. The box's text stays the whole
// message.
#pragma once

#include <QString>

#include "platform/core/boxes.h"

namespace platform::qt {

class MessageBoxes : public Boxes {
 public:
  explicit MessageBoxes(QString title) : title_(std::move(title)) {}

  // No icon, one OK button, centred on the working screen (over an open modal dialog).
  void ShowMessage(const std::string& text) override;
  // The error icon and one OK button, centred on the working screen (over an open modal dialog).
  void ShowError(const std::string& text) override;

 private:
  QString title_;
};

}  // namespace platform::qt
