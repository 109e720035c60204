/*
 * Sizes a shear tab from its most stressed bolt. Input is screened first, because the force
 * calculation divides by products of values the screening refuses at zero. That calculation works
 * in kgf and cm, converting from ton and mm as it goes.
 */
#include "bolts/bolted_shear_tab_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr double kPi = 3.1416;

}  // namespace

ShearTabRefusal shearTabRefusal(const ShearTabInputs& in) {
  if (in.S == 0 || in.L == 0 || in.N == 0 || in.Vu == 0) return ShearTabRefusal::InputError;
  // A fractional count is refused before the minimum is tested: 1.5 is InputError, 1 is
  // TooFewBolts.
  if (model::intPart(in.N) != in.N || in.d <= 0) return ShearTabRefusal::InputError;
  if (in.N < 2) return ShearTabRefusal::TooFewBolts;
  return ShearTabRefusal::None;
}

ShearTabResults shearTabBoltForce(const ShearTabInputs& in) {
  using model::checkedDiv;
  ShearTabResults r;
  const double Ab = kPi * std::pow(in.d / 10, 2) / 4;
  // Distances from the middle of the line, one half counted.
  const int half = static_cast<int>(in.N) / 2;
  double sum = 0;
  double ymax = 0;
  if (static_cast<int>(in.N) % 2 == 0) {
    // An even line has no bolt at its middle: N = 4, S = 7 give 3.5 and 10.5, so sum is 122.5.
    for (int i = 1; i <= half; ++i) sum += std::pow((i - 1) * in.S + in.S / 2, 2);
    ymax = (half - 1) * in.S + in.S / 2;
  } else {
    for (int i = 1; i <= half; ++i) sum += std::pow(i * in.S, 2);
    ymax = half * in.S;
  }
  r.Ip = Ab * 2 * sum;
  const double fv = checkedDiv(1000 * in.Vu, Ab * in.N);
  r.T = 1000 * in.Vu * in.L;
  // Every bolt lies on the line, so the torsion acts across it only.
  const double fh = checkedDiv(ymax * r.T, r.Ip);
  r.fuv = model::checkedSqrt(fv * fv + fh * fh);
  r.F = Ab * r.fuv;
  const double hole = in.d < 24 ? 2 : 3;  // mm over the bolt
  r.Rb = 2.4 * (in.d / 10) * in.Fup * in.N;
  // Half the hole comes off g: d = 20 takes (20 + 2) / 10 * 0.5 = 1.1 cm.
  const double Re = 1.2 * (in.g - (in.d + hole) / 10 * 0.5) * in.Fup * in.N;
  r.Rmin = r.Rb > Re ? Re : r.Rb;
  // Every bolt is charged with the end bolt's force, hence N * F.
  const double tb = checkedDiv(in.N * r.F, 0.9 * r.Rb);
  const double tm = checkedDiv(in.N * r.F, 0.9 * r.Rmin);
  r.tpl = tb > tm ? tb : tm;
  return r;
}

// R is per cm of plate in kgf, so 1000 gives ton.
double shearTabStrength(double t, double R) { return 0.9 * t * R / 1000; }

double shearTabHeight(double N, double S, double g) { return (N - 1) * S + 2 * g; }

bool shearTabTooTall(double height, double hb) { return hb > 0 && height > 0.75 * hb; }

}  // namespace drenmak
