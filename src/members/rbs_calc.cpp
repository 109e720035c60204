/*
 * Bounds a flange cut by the beam's width and depth, tests a chosen cut against those bounds, and
 * derives its figures.
 */
#include "members/rbs_calc.h"

#include "model/numbers.h"

namespace drenmak {

RbsLimits rbsLimits(double bf, double d) {
  const auto r2 = [](double x) { return model::roundHalfEven(x, 2); };
  return {.aLow = r2(0.5 * bf),
          .aHigh = r2(0.75 * bf),
          .bLow = r2(0.65 * d),
          .bHigh = r2(0.85 * d),
          .cLow = r2(0.1 * bf),
          .cHigh = r2(0.25 * bf)};
}

// Compares with the rounded limits: for bf 15.37 the upper c is 3.84, so a c of 3.8425 is refused.
bool rbsInRange(const RbsLimits& l, const RbsCut& cut) {
  return l.aLow <= cut.a && cut.a <= l.aHigh && l.bLow <= cut.b && cut.b <= l.bHigh &&
         l.cLow <= cut.c && cut.c <= l.cHigh;
}

std::optional<RbsResults> rbsResults(const RbsCut& cut, double cHigh, double fullZx,
                                     double reducedZx) {
  if (fullZx == 0 || cHigh == 0 || cut.c == 0) return std::nullopt;
  // The drift factor reaches 1.1 at c = cHigh. The radius is that of an arc with chord b and rise
  // c: b 40 and c 4 give 1664 / 32 = 52.
  return RbsResults{.ratio = model::finite(reducedZx / fullZx),
                    .centre = model::finite(cut.a + cut.b / 2),
                    .drift = model::finite(1 + 0.1 * cut.c / cHigh),
                    .radius = model::finite((cut.b * cut.b + 4 * cut.c * cut.c) / (8 * cut.c))};
}

}  // namespace drenmak
