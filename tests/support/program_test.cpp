// The base of the eulerpath window tests: the program made anew for each test function.
#include "tests/support/program_test.h"

#include "eulerpath/picture/picture_window.h"

namespace eulerpath::testing {

void ProgramTest::initTestCase() { PrepareTestApplication(); }

void ProgramTest::init() { program_ = std::make_unique<ProgramUnderTest>(); }

void ProgramTest::cleanup() { program_.reset(); }

PictureWindow& ProgramTest::picture() { return program_->forms.Picture(); }

QAction* ProgramTest::action(QWidget& window, const char* name) {
  return window.findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace eulerpath::testing
