#include <gtest/gtest.h>

#include "engine/base/Assert.h"

// The builds that test check the code's invariants: a broken one stops the program where it
// is broken, naming itself.
TEST(AssertTest, ABrokenInvariantStopsTheTestBuildNamingItself) {
  const int strands = 294;
  GGP_ASSERT(strands == 294);
  EXPECT_DEATH(GGP_ASSERT(strands == 295), "AssertTest.cpp:[0-9]+: invariant broken: strands == 295");
}
