// A Boxes stand-in that answers every box at once and keeps what it showed, in order.
#pragma once

#include <string>
#include <vector>

#include "platform/core/boxes.h"

namespace testing_support {

struct ShownBox {
  enum Kind { kMessage, kError } kind;
  std::string text;
  friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

class RecordingBoxes : public platform::Boxes {
 public:
  void ShowMessage(const std::string& text) override {
    shown.push_back({ShownBox::kMessage, text});
  }
  void ShowError(const std::string& text) override { shown.push_back({ShownBox::kError, text}); }

  std::vector<ShownBox> shown;
};

}  // namespace testing_support
