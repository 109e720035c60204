#include "bolts/welded_shear_tab_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

bool weldedTabInputsGiven(const WeldedTabInputs& in) {
  for (double x : {in.Pu, in.Fue, in.Fyp, in.bp, in.Lp, in.Qw, in.Qp})
    if (x <= 0) return false;
  return in.a >= 0;
}

bool weldedTabTooLong(const WeldedTabInputs& in, double H) {
  return H > 0 && in.Lp > 0 && in.Lp > H;
}

bool weldedTabTooNarrow(const WeldedTabInputs& in) { return in.a + 2 > in.bp; }

WeldedTabResults weldedTab(const WeldedTabInputs& in) {
  using model::checkedDiv;
  using model::checkedSqrt;
  WeldedTabResults r;
  const double np = in.doublePlate ? 2 : 1;
  const double P = 1000 * in.Pu;  // kgf
  r.Fw = 0.707 * in.Fue * in.Qw * 0.45;
  r.tp0 = checkedDiv(P, np * in.Lp * in.Fyp * in.Qp * 0.6);

  // The C-shaped weld to the beam web; the shear acts at the column face.
  const double b = in.bp - in.a;
  const double Lp = in.Lp;
  r.X = checkedDiv(b * b, 2 * b + Lp);
  const double e = in.bp - r.X;
  r.Ip = (8 * std::pow(b, 3) + 6 * b * Lp * Lp + std::pow(Lp, 3)) / 12 -
         checkedDiv(std::pow(b, 4), 2 * b + Lp);
  const double T = e * P / np;
  const double fd = checkedDiv(P, (Lp + 2 * b) * np);
  const double fx = checkedDiv(Lp / 2 * T, r.Ip);
  const double fy = checkedDiv((b - r.X) * T, r.Ip);
  r.fw1 = checkedSqrt(fx * fx + (fd + fy) * (fd + fy));
  r.a1 = checkedDiv(10 * r.fw1, r.Fw);

  // The straight weld to the column takes the whole moment of the connection.
  const double Sw = in.doublePlate ? Lp * Lp / 3 : Lp * Lp / 6;
  const double M = 1000 * e * in.Pu;
  const double fb = checkedDiv(M, Sw);
  const double fv = checkedDiv(P, Lp * np);
  r.fw2 = checkedSqrt(fb * fb + fv * fv);
  r.a2 = checkedDiv(10 * r.fw2, r.Fw);

  // The plate must be thick enough for the weld on it.
  r.tp = r.tp0;
  if (r.a2 > 6 && 10 * r.tp < r.a2 + 2) {
    r.tp = (r.a2 + 2) / 10;
    r.raised = true;
  } else if (r.a2 <= 6 && 10 * r.tp < r.a2) {
    r.tp = r.a2 / 10;
    r.raised = true;
  }
  return r;
}

}  // namespace drenmak
