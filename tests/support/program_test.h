// The base of the eulerpath window tests: the program made anew for each test function and gone
// after it, with its windows at hand.
#pragma once

#include <QAction>
#include <QObject>
#include <memory>

#include "tests/support/program_under_test.h"

namespace eulerpath {
class PictureWindow;
}

namespace eulerpath::testing {

class ProgramTest : public QObject {
  Q_OBJECT

 protected slots:
  // Qt Test calls these by name; a test that needs more calls them from its own.
  void initTestCase();
  void init();
  void cleanup();

 protected:
  TForm2& input() { return program_->form2; }
  TForm4& answer() { return program_->form4; }
  // The picture of the graph, made at the first call as F2 makes it.
  PictureWindow& picture();
  // The action of `window` named `name`, or null.
  static QAction* action(QWidget& window, const char* name);

  std::unique_ptr<ProgramUnderTest> program_;
};

}  // namespace eulerpath::testing
