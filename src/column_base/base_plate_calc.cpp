/*
 * Sizes the plate by stepping rather than by solving: a side or a bearing length grows by a fixed
 * step until its condition holds, and a step limit turns an endless search into an exception. The
 * axial and uplift designs share bearingStrength and bendCantilevers, so a change there moves
 * both. The functions keep no state, and the inputs are expected to have passed
 * basePlateInputsValid first.
 */
#include "column_base/base_plate_calc.h"

#include <algorithm>

#include "model/errors.h"
#include "model/numbers.h"

namespace drenmak {

using model::checkedDiv;
using model::checkedSqrt;

bool basePlateInputsValid(const BasePlateInputs& in) {
  return in.A2 > 0 && in.b > 0 && in.d > 0 && in.P > 0 && in.Fy > 0 && in.fc > 0;
}

double bearingStrength(const BasePlateInputs& in, double A1) {
  double Fp = in.areaRatioOne ? 0.85 * in.fc : 0.85 * in.fc * checkedSqrt(checkedDiv(in.A2, A1));
  // The cap takes over once A2 exceeds 4 A1. With f'c = 210, A2 = 10000 and A1 = 2500 the root is
  // 2 and both terms are 357, giving 232.05 after the factor 0.65.
  Fp = std::min(Fp, 1.7 * in.fc);
  return 0.65 * Fp;
}

double panelCoefficient(double r) {
  // The cubic gives 0.0479 at r = 1 and 0.0999 at r = 2, so it meets the constant 0.1 almost
  // without a jump.
  if (r > 2) return 0.1;
  return -0.0112 * r * r * r + 0.0231 * r * r + 0.0611 * r - 0.0251;
}

double bendingThickness(double M, double Fy) { return checkedSqrt(checkedDiv(4 * M, 0.9 * Fy)); }

void cantilevers(const BasePlateInputs& in, double B, double D, double& m, double& n) {
  if (in.box) {
    m = (B - in.d) / 2;
    n = (D - in.b) / 2;
  } else {
    m = (B - 0.95 * in.d) / 2;
    n = (D - 0.8 * in.b) / 2;
  }
}

double panelMoment(const BasePlateInputs& in, double p) {
  const double r = checkedDiv(std::max(in.b, in.d), std::min(in.b, in.d));
  const double a = std::min(in.b, in.d);
  const double k = in.uplift ? 0.67 : 1;
  return k * panelCoefficient(r) * p * a * a;
}

namespace {

// The inner panel of a box column governs when it needs the thicker plate; a cantilever without
// a moment keeps it at 0.
void boxPanel(const BasePlateInputs& in, double p, double& t, double& Mm, double& Mn) {
  const double Mp = panelMoment(in, p);
  const double tp = bendingThickness(Mp, in.Fy);
  if (tp <= t) return;
  t = tp;
  if (Mm != 0) Mm = Mp;
  if (Mn != 0) Mn = Mp;
}

// Both cantilevers carry the edge pressure p; the thicker plate governs.
void bendCantilevers(const BasePlateInputs& in, double p, double m, double n, double& t, double& Mm,
                     double& Mn) {
  Mm = p * m * m / 2;
  Mn = p * n * n / 2;
  t = std::max(bendingThickness(Mm, in.Fy), bendingThickness(Mn, in.Fy));
  if (in.box) boxPanel(in, p, t, Mm, Mn);
}

}  // namespace

PlateBending plateBending(const BasePlateInputs& in, double B, double D, double fp) {
  PlateBending r;
  cantilevers(in, B, D, r.m, r.n);
  bendCantilevers(in, fp, r.m, r.n, r.t, r.Mm, r.Mn);
  return r;
}

AxialPlate axialPlate(const BasePlateInputs& in) {
  AxialPlate r{.B = in.d + 2 * in.S2, .D = in.b + 2 * in.S2};
  for (;;) {
    const double A1 = r.B * r.D;
    r.fp = checkedDiv(1000 * in.P, A1);
    r.Fp = bearingStrength(in, A1);
    if (r.fp <= r.Fp) return r;
    // Tested after the strength check, so the plate of the last permitted step is still judged
    // before the search gives up.
    if (r.growths == kMaxPlateSteps) throw model::SearchBound(kPlateSearchText);
    ++r.growths;
    r.B += 1;
    r.D += 1;
  }
}

double sideForKern(double L, double e) {
  // With L = 50 and e = 10 the side stops at 60, where L / 6 equals e.
  for (long steps = 0; L / 6 < e; ++steps) {
    if (steps == kMaxPlateSteps) throw model::SearchBound(kPlateSearchText);
    L += 1;
  }
  return L;
}

double kernPressure(double P, double M, double L, double W, double B, double D) {
  return checkedDiv(P, B * D) + checkedDiv(6 * M, L * L * W);
}

double bearingLength(double K1, double K2, double K3, double Yf) {
  const auto F = [&](double y) { return model::finite(y * y * y + K1 * y * y + K2 * y + K3); };
  double f = -1, Yb = 0;
  for (long steps = 0; f < 0; ++steps) {
    if (steps == kMaxBearingSteps) throw model::SearchBound(kBearingSearchText);
    const double previous = f;
    Yb += 0.1;
    f = F(Yb);
    // The cubic fell over the last step, or is positive from the start: no root worth taking.
    if (Yb > 0.2 && previous > f) return Yf;
    // The first sum is exactly the literal 0.1, so this comparison holds on the first step only. A
    // cubic of exactly 0 there ends the loop and returns 0.1.
    if (Yb == 0.1 && f > 0) return Yf;
  }
  return Yb;
}

UpliftPlate upliftPlate(const BasePlateInputs& in, double e, bool alongB, double B, double D) {
  // The starting fp and Fp are placeholders that let the first pass run.
  UpliftPlate r{.B = B, .D = D, .fp = 2, .Fp = 1};
  const double P = 1000 * in.P;
  while (r.fp > r.Fp) {
    if (r.passes == kMaxPlateSteps) throw model::SearchBound(kPlateSearchText);
    ++r.passes;
    cantilevers(in, r.B, r.D, r.m, r.n);
    // A reference into the result: growing L changes r.B or r.D for the next pass.
    double& L = alongB ? r.B : r.D;
    const double W = alongB ? r.D : r.B;
    const double c0 = alongB ? in.d : in.b;
    const double c = alongB ? in.b : in.d;
    const double cb = alongB ? r.m : r.n;
    const double f = L / 2 - in.S1;

    const double T0 = checkedDiv(P * e - P * c0 / 2, f + c0 / 2);
    const double As = checkedDiv(1.1 * T0, 0.9 * in.Fy);
    const double K1 = 3 * (e - L / 2);
    const double K2 = checkedDiv(60 * As * (f + e), W);
    const double K3 = -K2 * (L / 2 + f);
    r.Yb = bearingLength(K1, K2, K3, 3 * cb);

    // Moments about the anchors: a triangle of length Yb and width W, acting Yb / 3 from the edge,
    // balances P at e + f.
    r.fp = checkedDiv(2 * P * (e + f), r.Yb * W * (L / 2 + f - r.Yb / 3));
    r.Fp = bearingStrength(in, r.B * r.D);
    // Only a pass that fails grows the side, and another pass then follows. The returned bending
    // and tension thus belong to the returned sides.
    if (r.fp > r.Fp) L += 1;

    // The pressure over the cantilevers is taken at 0.83 of its peak.
    bendCantilevers(in, 0.83 * r.fp, r.m, r.n, r.t, r.Mm, r.Mn);

    const double kern = checkedDiv(in.P * checkedDiv(e, L / 6), f + c / 2);
    if (e > c / 2) {
      // Moments about the bearing resultant, with in.P in ton so that T comes out in ton.
      const double T1 = checkedDiv(in.P * (e + r.Yb / 3 - L / 2), L / 2 + f - r.Yb / 3);
      r.T = std::max(T1, kern);
    } else {
      r.T = kern;
    }
  }
  return r;
}

}  // namespace drenmak
