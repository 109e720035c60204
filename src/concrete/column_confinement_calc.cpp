#include "concrete/column_confinement_calc.h"

#include <algorithm>

#include "model/numbers.h"

namespace drenmak {

namespace {
constexpr double kPi = 3.1416;
}

double hoopBarSize(double d) {
  if (d == model::intPart(d)) return d;
  return 2 * (model::intPart(d / 2) + 1);
}

double hoopBarDiameter(double legArea) {
  return hoopBarSize(10 * model::checkedSqrt(4 * legArea / kPi));
}

ConfinementResults columnConfinement(const ConfinementInputs& in) {
  ConfinementResults r;
  if (!(in.B > 0) || !(in.H > 0) || !(in.cover > 0) || !(in.fc > 0) || !(in.fyt > 0) ||
      !(in.s > 0)) {
    r.refusal = kConfinementInputError;
    return r;
  }
  const bool axialGiven = in.Pu != 0 && in.nl != 0;
  if (in.fc > 700 && !axialGiven) {
    r.refusal = kConfinementNeedsPuNl;
    return r;
  }
  // Below this the core has no width, or its area is the product of two negative lengths.
  if (2 * in.cover >= in.B || 2 * in.cover >= in.H) {
    r.refusal = kConfinementInputError;
    return r;
  }
  const double longer = std::max(in.B, in.H);
  const double shorter = std::min(in.B, in.H);
  r.bc = (in.alongLongSide ? longer : shorter) - 2 * in.cover;
  r.Ag = in.H * in.B;
  r.Ach = (in.H - 2 * in.cover) * (in.B - 2 * in.cover);
  const double ashA = (in.fc / in.fyt) * (r.Ag / r.Ach - 1) * 0.3 * r.bc * in.s;
  const double ashB = 0.09 * in.fc * in.s * r.bc / in.fyt;
  r.Ash = std::max(ashA, ashB);
  // Without a leg count neither a bar nor expression (c) is worked out.
  if (in.N <= 0) return r;
  r.db = hoopBarDiameter(r.Ash / in.N);
  if (!axialGiven) return r;
  const double Pu = 1000 * in.Pu;  // kgf
  if (in.fc > 700 || Pu > 0.3 * in.fc * r.Ag) {
    if (in.nl < 3) {
      r.refusal = kConfinementTooFewBars;
      return r;
    }
    const double kf = std::max(1.0, (in.fc / 10) / 175 + 0.6);
    const double kn = in.nl / (in.nl - 2);
    const double ashC = 0.2 * kf * kn * Pu * in.s * r.bc / (in.fyt * r.Ach);
    r.Ash = std::max(r.Ash, ashC);
    // A tensile Pu asks for no hoop of its own.
    if (ashC > 0) r.db = std::max(r.db, hoopBarDiameter(ashC / in.N));
  }
  return r;
}

double axialStressReadout(double dbL, double Fy, double nl, double B, double H, double fc) {
  const double Ab = kPi * (dbL * dbL / 4) / 100;
  const double rho = model::checkedDiv(Ab * nl, H * B);
  return 0.2 * (0.44 * (1 - rho) + 0.52 * rho * model::checkedDiv(Fy, fc));
}

}  // namespace drenmak
