#include "foundations/footing_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FootingCalc, LargerAndSmaller) {
  struct Case {
    double a, b, larger, smaller;
  };
  for (const Case& c : {Case{2, 5, 5, 2}, Case{5, 2, 5, 2}, Case{0, -1, 0, -1}, Case{3, 3, 3, 3}}) {
    EXPECT_EQ(drenmak::maxi(c.a, c.b), c.larger) << c.a << " " << c.b;
    EXPECT_EQ(drenmak::min(c.a, c.b), c.smaller) << c.a << " " << c.b;
  }
  // On a tie the second argument is taken: visible with signed zeros.
  EXPECT_TRUE(std::signbit(drenmak::maxi(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(drenmak::min(-0.0, 0.0)));
}

}  // namespace
