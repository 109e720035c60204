/*
 * Turns beam strength and geometry into hinge moments and shears, keeping no state between calls.
 * The three functions do not call one another: capacityDesign takes Cpr and G as inputs, which
 * Form3 can fill beforehand from peakStrengthFactor and hingeShearMoment. Geometry without a
 * usable hinge length gives nullopt.
 */
#include "shared/capacity_design.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

using model::checkedDiv;
using model::finite;

double peakStrengthFactor(double Fy, double Fu) {
  double c = checkedDiv(Fy + Fu, 2 * Fy);
  // Fy 2400 and Fu 3700 give 6100 / 4800 = 1.27, held to 1.2.
  if (c < 1.1) c = 1.1;
  if (c > 1.2) c = 1.2;
  return c;
}

std::optional<double> hingeShearMoment(double a, double Cpr, double S, double Ry, double Fy,
                                       double L1, double Ln) {
  const double length = Ln - 2 * L1;
  // Written as a negation so that a NaN length is refused too.
  if (!(length > 0)) return std::nullopt;
  return checkedDiv(2 * a * Cpr * S * Ry * Fy * L1, length);
}

std::optional<CapacityResults> capacityDesign(const CapacityInputs& in) {
  if (in.S == 0 || in.hb == 0) return std::nullopt;
  const double Lh = in.Ln - 2 * in.L1;
  // A blank span passes with Lh = -2 L1, so every division by Lh stays behind the Ln test below.
  if (in.Ln != 0 && Lh <= 0) return std::nullopt;

  const double alpha = in.ultimate ? 1 : in.alpha;
  const double S = in.S, Fy = in.Fy, Ry = in.Ry, Cpr = in.Cpr, L1 = in.L1, Vw = in.Vw;
  CapacityResults r;
  r.Lh = Lh;
  // The products keep the order of the design formulas: the last digit decides the ties of the
  // rounding to two decimals.
  r.Mf = finite(alpha * Cpr * Ry * Fy * S + in.Mw + in.G + Vw * L1);
  r.Mpr = finite(Cpr * Ry * Fy * S);
  if (in.Ln != 0) {
    r.Vh = finite(checkedDiv(2 * alpha * Cpr * Ry * Fy * S, Lh) + checkedDiv(2 * Vw * L1, Lh));
    auto vu = [&](double x) {
      return finite(x + checkedDiv(2 * r.Mpr, Lh) + checkedDiv(2 * Vw * L1, Lh));
    };
    r.VuG = vu(in.G);
    r.VuVw = vu(Vw);
  }
  // With a blank span Vh is still 0, leaving Vw alone.
  r.V1 = finite((Vw + r.Vh) / 1000);
  r.Mp = finite(S * Fy);
  r.Iweb = finite(in.tw * std::pow(in.hb - 2 * in.tf, 3) / 12);
  if (in.Ix != 0) r.Mweb = finite(checkedDiv(r.Mpr * r.Iweb, in.Ix));
  r.Vmin = finite(0.6 * 0.75 * Fy * in.hb * in.tw);
  if (in.frame1401)
    r.wufwFactor = 1;
  else if (Cpr != 0)
    r.wufwFactor = finite(1.4 / Cpr);
  return r;
}

}  // namespace drenmak
