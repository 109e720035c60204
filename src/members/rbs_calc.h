#pragma once
// The circular cut of a reduced beam section: the allowed ranges of its three dimensions and
// the figures that follow from a chosen cut.

#include <optional>

namespace drenmak {

// The cut: a from the column face to the start of the cut, b its length, c its depth at each
// flange edge; cm.
struct RbsLimits {
  double aLow = 0, aHigh = 0, bLow = 0, bHigh = 0, cLow = 0, cHigh = 0;
};

// Limits for a flange width bf and a depth d (cm), each rounded to 2 decimals as shown.
RbsLimits rbsLimits(double bf, double d);

struct RbsCut {
  double a = 0, b = 0, c = 0;
};

// Both ends inclusive.
bool rbsInRange(const RbsLimits& limits, const RbsCut& cut);

struct RbsResults {
  double ratio = 0;   // reduced over full plastic modulus
  double centre = 0;  // centre of the cut from the column face, cm
  double drift = 0;   // drift increase factor
  double radius = 0;  // radius of the cut, cm
};

// Unrounded. Nothing when the full modulus, the upper limit of c or c itself is 0: the ratio,
// the drift factor and the radius have no value then.
std::optional<RbsResults> rbsResults(const RbsCut& cut, double cHigh, double fullZx,
                                     double reducedZx);

}  // namespace drenmak
