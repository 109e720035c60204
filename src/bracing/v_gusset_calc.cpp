#include "bracing/v_gusset_calc.h"

#include <algorithm>
#include <cmath>

#include "bracing/gusset_plate.h"
#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

using model::checkedDiv;
using model::checkedSqrt;

constexpr double kPi = 3.1416;

// The half plate between the beam flange and the stiffener: its outline is fitted so that the
// brace axis passes through the crossing of the beam axis and the stiffener.
struct Outline {
  double L1 = 0, h = 0, m = 0;
  double ev = 0, eh = 0;
};

Outline outline(const VGussetInput& in, double Lw) {
  const double a = in.alpha * kPi / 180;
  const double sa = std::sin(a), ca = std::cos(a), half = in.B / 2, Hb2 = in.Hb / 2;
  double s1 = 0, s2 = 0, P = 0, Y = 0;
  if (in.alpha < 45) {
    s1 = half * std::tan(a);
    P = Lw + s1 + 4 + checkedDiv(half, std::tan(2 * a)) + checkedDiv(half, ca);
    Y = P * ca - half;
  } else {
    s2 = checkedDiv(half, std::tan(a));
    // At 45 degrees exactly the term would need tan 90.
    const double u = in.alpha == 45 ? 0 : checkedDiv(half, std::tan(2 * a));
    P = Lw + 4 + u + half * std::tan(a);
    Y = P * ca + s2;
  }
  const double Z = P * sa, X = P * ca;
  const double q = checkedDiv(Hb2 * X + checkedSqrt(Hb2 * X * Hb2 * X + 4 * X * Y * Z * Z), 2 * X);
  const double g = checkedDiv(Z * Y, q - Hb2);
  Outline o;
  o.h = Z + q - Hb2;
  o.m = Y + g;
  o.L1 = 2 * o.m;
  const double n = Lw + s1 + s2;
  o.ev = o.h - n * sa - s1;
  o.eh = o.m - n * ca - s2;
  return o;
}

}  // namespace

VGussetRefusal vGussetRefusal(const VGussetInput& in) {
  const double required[] = {in.A, in.Fy,   in.Q,     in.Fue, in.B,  in.Ry,
                             in.E, in.Fcre, in.alpha, in.D,   in.tf, in.k};
  if (std::any_of(std::begin(required), std::end(required), [](double x) { return x <= 0; }) ||
      in.Hb < 0 || in.alpha >= 90)
    return VGussetRefusal::Input;
  if (in.D > in.tf) return VGussetRefusal::WeldOverFlange;
  return VGussetRefusal::None;
}

VGusset vGusset(const VGussetInput& in) {
  VGusset r;
  const double a = in.alpha * kPi / 180;
  const double sa = std::sin(a), ca = std::cos(a), Hb2 = in.Hb / 2;
  const double f = plateWeldEditionFactor(in.alpha, in.edition1401);

  r.c1 = filletWeldPerCm(in.Fue, in.Q, 4, in.D);
  r.Pt = 2 * in.A * in.Fy * in.Ry;
  r.Lw = checkedDiv(r.Pt, r.c1);
  const Outline o = outline(in, r.Lw);
  r.L1 = o.L1;
  r.h = o.h;

  r.W = in.B + 1.15 * r.Lw;
  r.Pc = 2 * in.A * in.Fcre * 1.14;
  const double Hc = r.Pc * ca, Vc = r.Pc * sa, Ht = r.Pt * ca, Vt = r.Pt * sa;
  r.M = (Vc + Vt) * o.eh - (Hc + Ht) * o.ev;
  const double off = o.eh - Hb2 * std::tan((90 - in.alpha) * kPi / 180);
  r.Lb = checkedSqrt(o.ev * o.ev + off * off);

  // Buckling of the Whitmore section.
  model::StepBound buckling(kBucklingSearchText, kMaxBucklingSteps);
  double t = 0, ratio = 2;
  while (ratio > 1) {
    buckling.step();
    t += 0.02;
    const StripStress s = plateStripStress(in.k, r.Lb, t, in.E, in.Fy);
    ratio = checkedDiv(r.Pc, s.F * t * r.W);
  }
  r.tb = t;

  // The plate-to-beam joint as a weld line of length L1 under its shear and moment.
  const double cap2 = 0.45 * in.Fue * 0.707 * in.Q * f;
  const double fh = checkedDiv(Hc + Ht, 2 * r.L1);
  const double fm = checkedDiv(r.M, r.L1 * r.L1 / 3);
  r.aF = model::intPart(checkedDiv(10 * std::sqrt(fh * fh + fm * fm), cap2)) + 1;

  // Uniform force method with the stiffener as a column of no depth; only the stiffener edge
  // bounds this size, the beam edge is taken by the final weld below.
  const double lever = checkedSqrt(o.eh * o.eh + (o.ev + Hb2) * (o.ev + Hb2));
  const double Hbf = checkedDiv(o.eh, lever) * r.Pt, Vbf = checkedDiv(Hb2, lever) * r.Pt;
  const double Vcf = checkedDiv(o.ev, lever) * r.Pt;
  const double stiffenerEdge = checkedDiv(Vcf, o.h);
  const double beamEdge = checkedDiv(std::sqrt(Hbf * Hbf + Vbf * Vbf), o.m);
  r.fw = std::max(stiffenerEdge, beamEdge);
  model::StepBound welds(kStiffenerWeldSearchText, kMaxWeldSteps);
  int D2 = 0;
  do {
    welds.step();
    ++D2;
  } while (stiffenerEdge > filletWeldPerCm(in.Fue, in.Q, 2, D2) * f);
  r.D2 = D2;

  r.ev = model::roundHalfEven(o.ev, 0);
  r.eh = model::roundHalfEven(o.eh, 0);

  // Shear and bending of the plate section at the beam, in the buckling and the post-buckling
  // case; never thinner than the buckling thickness.
  const double H = Ht + Hc, Mb = H * Hb2;
  model::StepBound stresses(kStressSearchText, kMaxStressSteps);
  t = r.tb - 0.1;
  double s = 0;
  do {
    stresses.step();
    t += 0.1;
    const double area = t * r.L1;
    const double tau1 = checkedDiv(H, area), tau2 = checkedDiv(Ht + 0.3 * Hc, area);
    const double sn = checkedDiv(std::fabs(0.3 * Vc - Vt), area);
    const double sb = checkedDiv(4 * Mb, area * r.L1);
    s = std::max(std::sqrt(3 * tau1 * tau1 + sb * sb),
                 std::sqrt((sn + sb) * (sn + sb) + 3 * tau2 * tau2));
  } while (s > 0.9 * in.Fy);
  r.t = t;

  // The two plate welds along the beam under its shear and moment, from the larger size found,
  // and under the unbalanced vertical force of the buckling case that the beam takes (Pc is at
  // most Pt there, as on the beam forces sheet).
  r.V = std::max(r.Pt - r.Pc, 0.0) * sa;
  model::StepBound beamWelds(kBeamWeldSearchText, kMaxWeldSteps);
  double a2 = std::max<double>(r.D2, r.aF) - 1;
  do {
    beamWelds.step();
    ++a2;
    const double w = a2 / 10.0;
    const double shear = checkedDiv(H, 2 * w * r.L1), bending = checkedDiv(3 * Mb, w * r.L1 * r.L1);
    const double normal = bending + checkedDiv(r.V, 2 * w * r.L1);
    s = std::sqrt(shear * shear + normal * normal);
  } while (s > cap2);
  r.a2 = a2;
  return r;
}

}  // namespace drenmak
