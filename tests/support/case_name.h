// A table-driven test's case named in the test's own name, for INSTANTIATE_TEST_SUITE_P.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// The case's `name`: "Table/Suite.Test/ThatName".
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

}  // namespace testing_support
