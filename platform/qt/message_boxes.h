// The boxes of a running program: modal Qt message boxes captioned with the application title.
#pragma once

#include <QString>

#include "platform/core/boxes.h"

namespace platform::qt {

class MessageBoxes : public Boxes {
 public:
  explicit MessageBoxes(QString title) : title_(std::move(title)) {}

  // No icon, one OK button, centred on the screen.
  void ShowMessage(const std::string& text) override;
  // The error icon and one OK button, centred on the screen.
  void ShowError(const std::string& text) override;

 private:
  QString title_;
};

}  // namespace platform::qt
