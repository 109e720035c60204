/*
 * Computes brace spacing, force, length and area from the arguments alone, with no shared state.
 * The dialogs run the matching zero test first; the checked divisions and roots stop other inputs
 * that have no finite result.
 */
#include "members/lateral_support_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

namespace {

// The angles go to radians with this pi, as the brace tables were drawn up with it.
constexpr double kPi = 3.1416;

}  // namespace

bool unbracedInputsGiven(const UnbracedLengthInput& in) {
  // Ry is left out because Iran1392 never reads it; under the other rule sets a zero Ry fails in
  // checkedDiv instead.
  for (double x : {in.ht, in.tf, in.Sx, in.Zx, in.Fy, in.E, in.ry, in.Iy})
    if (x == 0) return false;
  return true;
}

UnbracedLength unbracedLength(const UnbracedLengthInput& in) {
  using model::checkedDiv;
  using model::checkedSqrt;
  UnbracedLength r;
  r.Lp = 1.76 * in.ry * checkedSqrt(checkedDiv(in.E, in.Fy));
  const double ho = in.ht - in.tf;
  const bool high = in.ductility == Ductility::High;
  switch (in.rules) {
    case RuleSet::Iran1401:
      r.Lb = (high ? 0.086 : 0.17) * in.ry * checkedDiv(in.E, in.Ry * in.Fy);
      r.Pbu = checkedDiv(0.06 * in.Ry * in.Fy * in.Zx, ho);
      break;
    case RuleSet::Iran1392:
      r.Lb = (high ? 0.086 : 0.17) * in.ry * checkedDiv(in.E, in.Fy);
      r.Pbu = checkedDiv(0.06 * 1.15 * in.Fy * in.Zx, ho);
      break;
    case RuleSet::Aisc341_16:
      r.Lb = (high ? 0.095 : 0.19) * in.ry * checkedDiv(in.E, in.Ry * in.Fy);
      r.Pbu = checkedDiv(0.06 * in.Ry * in.Fy * in.Zx, ho);
      break;
  }
  const double rts = checkedSqrt(checkedDiv(in.Iy * ho, 2 * in.Sx));
  // The limiting-length formula with its torsion term 0.
  const double ratio = checkedDiv(0.7 * in.Fy, in.E);
  // The double root equals sqrt(2.6 ratio), and the square keeps its argument from going negative.
  // With Fy 2400 and E 2040000 the ratio is 0.000824 and Lr is about 109.6 rts.
  r.Lr = 1.95 * rts * checkedDiv(in.E, 0.7 * in.Fy) * std::sqrt(std::sqrt(6.76 * ratio * ratio));
  return r;
}

bool braceInputsGiven(const BraceAreaInput& in) {
  for (double x : {in.ho, in.Mr, in.Lb, in.L, in.theta, in.E})
    if (x == 0) return false;
  return true;
}

double requiredBraceArea(const BraceAreaInput& in) {
  const double c = std::pow(std::cos(kPi * in.theta / 180), 2);
  // The powers of ten reduce to 10^6 Mr L / (0.75 c ho Lb E). For Mr 10, L 40, ho 30, Lb 150, 45
  // degrees and E 2040000 this gives about 0.116 cm2.
  const double area =
      model::checkedDiv(10000000 * in.Mr * 10 * 10 * in.L, c * 10 * in.ho * in.Lb * 0.75 * in.E) /
      100;
  return model::finite(area);
}

double braceLength(double depth, double theta) {
  // Written as a negation so that a NaN angle also returns 0.
  if (!(theta > 0 && theta < 90)) return 0;
  return model::checkedDiv(depth, std::sin(theta * kPi / 180));
}

// 141.372 is 45 x 3.1416, so this agrees with braceLength at 45 degrees.
double braceLengthAt45(double depth) { return model::checkedDiv(depth, std::sin(141.372 / 180)); }

double beamMoment(double Zx, double Ry, double Fy) {
  return model::roundHalfEven(Zx * Ry * Fy / 100000, 2);
}

}  // namespace drenmak
