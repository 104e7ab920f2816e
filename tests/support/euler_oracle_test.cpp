// The oracle the tests and the random event runs judge the input window by: it must refuse what is
// wrong, or they would pass over faults.
#include "tests/support/euler_oracle.h"

#include <gtest/gtest.h>

#include "tests/support/eulerpath_texts.h"

namespace eulerpath::testing {
namespace {

// Feeds the oracle small graphs worked out by hand, both sound and faulty, and compares what it
// answers. Faults are matched as whole texts, so rewording a message in the oracle means changing
// these tables too. A failing case prints its matrix and the loop goes on to the next.
TEST(MatrixFaultTest, AcceptsAdjacencyMatricesAndNamesTheFirstFault) {
  struct Case {
    const char* matrix;
    const char* fault;
  };
  const Case cases[] = {
      {"0", ""},
      {"011/101/110", ""},
      {"01/00", "cell (2, 1) differs from its mirror"},
      {"01/1", "row 2 does not have 2 cells"},
      {"10/00", "cell (1, 1) on the diagonal is not 0"},
      {"02/20", "cell (2, 1) is neither 0 nor 1"},
      {"0 /  ", "cell (2, 1) is neither 0 nor 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(MatrixFault(c.matrix), c.fault) << c.matrix;
}

// Compares messages, not Verdict values: an isolated vertex, wrong degrees and separate pieces all
// give kNotEulerian, so this table does not tell them apart.
TEST(ExpectedVerdictTest, FollowsTheDegreesAndConnectivity) {
  struct Case {
    const char* matrix;
    std::string verdict;
  };
  const Case cases[] = {
      {"0", kNotEulerian},                                          // one vertex of degree 0
      {"01/10", kTheorem2},                                         // one edge
      {"011/101/110", kTheorem1},                                   // triangle
      {"010/101/010", kTheorem2},                                   // path 1-2-3
      {"0111/1000/1000/1000", kNotEulerian},                        // star: four odd degrees
      {"010/100/000", kNotEulerian},                                // vertex 3 isolated
      {"011000/101000/110000/000011/000101/000110", kNotEulerian},  // two triangles apart
  };
  for (const Case& c : cases)
    EXPECT_EQ(Judge(GraphOfMatrix(c.matrix)).Message(), c.verdict) << c.matrix;
}

TEST(TrailFaultTest, AcceptsOnlyEulerTrailsWithTheRightEnds) {
  struct Case {
    const char* matrix;
    std::vector<std::string> lines;
    const char* fault;
  };
  const char* const kTriangle = "011/101/110";
  const char* const kPath = "010/101/010";
  const Case cases[] = {
      {kTriangle, {"1-3", "3-2", "2-1"}, ""},
      {kTriangle, {"1-2", "2-3", "3-1"}, ""},
      {kPath, {"1-2", "2-3"}, ""},
      {kPath, {"3-2", "2-1"}, "line 1 \"3-2\" does not begin at 1"},
      {kTriangle, {"1-3", "3-2"}, "2 lines for 3 edges"},
      {kTriangle, {"1-3", "2-1", "3-2"}, "line 2 \"2-1\" does not begin where the last ended, 3"},
      {kTriangle, {"1-3", "3-1", "1-2"}, "line 2 \"3-1\" walks an edge a second time"},
      {"0110/1010/1100/0000", {"1-3", "3-4", "4-1"}, "line 2 \"3-4\" is not an edge of the matrix"},
      {"0110/1011/1101/0110",
       {"2-1", "1-3", "3-4", "4-2", "2-1"},
       "line 5 \"2-1\" walks an edge a second time"},
      {kTriangle, {"1-3", "3-2", "2-4"}, "line 3 \"2-4\" is not two vertices joined by \"-\""},
      {kTriangle, {"1-3", "3-2", "2 1"}, "line 3 \"2 1\" is not two vertices joined by \"-\""},
      {"0101/1010/0100/1000", {"3-2", "2-1", "1-4"}, ""},
      {"0101/1010/0100/1000", {"4-1", "1-2", "2-3"}, "line 1 \"4-1\" does not begin at 3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TrailFault(GraphOfMatrix(c.matrix), c.lines), c.fault) << c.matrix;
}

}  // namespace
}  // namespace eulerpath::testing
