// The modal boxes a program shows. Program operations and the dispatcher reach them only through
// this interface, so the Qt layer can show real boxes and tests can answer them at once.
#pragma once

#include <string>

namespace platform {

class Boxes {
 public:
  virtual ~Boxes() = default;

  // A box with `text` and a single OK button, captioned with the application title. Returns when
  // the user has closed it.
  virtual void ShowMessage(const std::string& text) = 0;

  // A box with the error icon and `text` exactly as given (the caller has applied ErrorBoxText),
  // captioned with the application title. Returns when the user has closed it.
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace platform
