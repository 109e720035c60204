/*
 * Works out the slenderness of a member about both axes and turns the larger value into a
 * compressive stress by one of two design formulas. Zero inputs are turned back first, because
 * they would become divisors; radii, slenderness, stress and stitch spacing are then filled in
 * that order. The pair capacity is a separate step that takes a stress already computed.
 */
#include "members/compressive_stress_calc.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr double kPi = 3.1416;

double allowableStress(double klr, double Fy, double E, bool& tooSlender) {
  using model::checkedDiv;
  using model::checkedSqrt;
  // Slenderness where the inelastic curve gives way to the elastic one; with E = 2100000 and Fy =
  // 2400 it is about 131.4.
  const double Cc = checkedDiv(checkedSqrt(2 * kPi * kPi * E), checkedSqrt(Fy));
  if (klr < Cc) {
    const double lambda = klr / Cc;
    // 1.67 and the square of lambda are the rule as the dialog has always applied it.
    const double FS = 1.67 + 0.375 * lambda - 0.125 * lambda * lambda;
    return checkedDiv(Fy * (1 - 0.5 * lambda * lambda), FS);
  }
  if (klr <= 200) return checkedDiv(10500000, klr * klr);
  tooSlender = true;
  return 0;
}

double criticalStress(double klr, double Fy, double E, double Ry) {
  using model::checkedDiv;
  const double RyFy = Ry * Fy;
  const double limit = 4.71 * model::checkedSqrt(checkedDiv(E, RyFy));
  const double Fe = checkedDiv(kPi * kPi * E, klr * klr);
  const double ratio = checkedDiv(RyFy, Fe);
  // The two tests nearly coincide, as 4.71 squared over pi squared is about 2.25.
  if (klr > limit || ratio > 2.25) return 0.877 * Fe;
  return model::finite(RyFy * std::pow(0.658, ratio));
}

}  // namespace

CompressiveResults compressiveStress(const CompressiveInputs& in) {
  using model::checkedDiv;
  using model::checkedSqrt;
  CompressiveResults r;
  if (in.A == 0 || in.Ix == 0 || in.Iy == 0 || in.Kx == 0 || in.Ky == 0 || in.L == 0) return r;
  if (in.builtUp && (in.Ry == 0 || in.ri == 0 || in.ey == 0 || in.b == 0)) return r;
  // Not among the dialog's own tests, but each is a divisor below.
  if (in.Fy == 0 || in.E == 0 || (in.ultimate && in.Ry == 0)) return r;

  if (in.builtUp) {
    // Distance from the pair's centre to one channel's centroid: C = 2, b = 5 and ey = 1.5 give 1
    // + 5 - 1.5 = 4.5 cm.
    const double d = in.C / 2 + in.b - in.ey;
    const double IxPair = 2 * in.Ix;
    const double IyPair = 2 * (in.Iy + in.A * d * d);
    r.rx = checkedSqrt(checkedDiv(IxPair, 2 * in.A));
    r.ry = checkedSqrt(checkedDiv(IyPair, 2 * in.A));
  } else {
    r.rx = checkedSqrt(checkedDiv(in.Ix, in.A));
    r.ry = checkedSqrt(checkedDiv(in.Iy, in.A));
  }
  r.slendernessX = checkedDiv(in.Kx * in.L, r.rx);
  r.slendernessY = checkedDiv(in.Ky * in.L, r.ry);
  const double klr = std::max(r.slendernessX, r.slendernessY);

  bool tooSlender = false;
  const double F = in.ultimate ? criticalStress(klr, in.Fy, in.E, in.Ry)
                               : allowableStress(klr, in.Fy, in.E, tooSlender);
  // Left empty when too slender, so the 0 returned there is not taken for a stress.
  if (!tooSlender) r.stress = std::min(F, in.Fy);

  if (in.ri != 0) r.stitch = std::min(model::finite(0.75 * in.ri * klr), in.L / 3);
  r.status = tooSlender ? CompressiveResults::Status::Slenderness : CompressiveResults::Status::Ok;
  return r;
}

double channelPairCapacity(double A, double F, bool ultimate) {
  const double k = ultimate ? 1.14 : 1.25;
  return model::finite(2 * A * F * k / 1000);
}

}  // namespace drenmak
