// The base of the eulerpath window tests: the program made anew for each test function.
#include "tests/support/program_test.h"

#include "eulerpath/Unit5.h"

namespace eulerpath::testing {

void ProgramTest::initTestCase() { PrepareTestApplication(); }

void ProgramTest::init() { program_ = std::make_unique<ProgramUnderTest>(); }

void ProgramTest::cleanup() { program_.reset(); }

TForm5& ProgramTest::picture() { return program_->forms.Form5(); }

}  // namespace eulerpath::testing
