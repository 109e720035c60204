/*
 * Gives gusset calculations their strip buckling stress and weld strength as stateless functions.
 */
#include "bracing/gusset_plate.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

using model::checkedDiv;
using model::checkedSqrt;

StripStress plateStripStress(double k, double L, double t, double E, double Fy) {
  constexpr double kPi = 3.1416;
  StripStress s;
  s.lambda = checkedDiv(k * L, 0.3 * t);
  const double Fe = checkedDiv(kPi * kPi * E, s.lambda * s.lambda);
  // Slender strips buckle elastically, stocky ones inelastically. 0.7893 is 0.9 x 0.877, so both
  // branches already contain the 0.9 factor.
  if (s.lambda > 4.71 * checkedSqrt(checkedDiv(E, Fy)) || checkedDiv(Fy, Fe) > 2.25)
    s.F = 0.7893 * Fe;
  else
    s.F = model::finite(0.9 * std::pow(0.658, checkedDiv(Fy, Fe)) * Fy);
  return s;
}

double plateWeldEditionFactor(double alphaDeg, bool edition1401) {
  if (!edition1401) return 1;
  const double s = std::sin(alphaDeg * 3.1416 / 180);
  // s times its root is s^1.5; 45 degrees gives about 1.297.
  return 1 + 0.5 * s * checkedSqrt(s);
}

double filletWeldPerCm(double Fue, double Q, double lines, double D) {
  return 0.45 * Fue * 0.0707 * Q * lines * D;
}

}  // namespace drenmak
