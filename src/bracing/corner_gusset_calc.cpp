#include "bracing/corner_gusset_calc.h"

#include <algorithm>
#include <cmath>

#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

using model::checkedDiv;
using model::checkedSqrt;

constexpr double kPi = 3.1416;
constexpr double kPhiW = 0.45;  // weld, on Fue
constexpr double kPhiY = 0.9;   // plate yield
constexpr double kPhiS = 0.9;   // plate edge stresses
constexpr double kStep = 0.02;  // cm, thickness searches
constexpr const char* kThicknessBound = "no plate thickness up to the search limit is enough";
constexpr const char* kPlateBound = "no plate size up to the search limit carries the plate weld";

double rad(double deg) { return deg * kPi / 180; }

double weldPerCm(double Fue, double Q, double D2, double f) {
  return kPhiW * Fue * 0.0707 * Q * 2 * D2 * f;
}

// Sizes, strengths, capacities and factors that only make sense above zero.
bool anyNotPositive(std::initializer_list<double> xs) {
  return std::any_of(xs.begin(), xs.end(), [](double x) { return x <= 0; });
}

// Brace weld: four fillet lines of leg D mm.
double braceWeldPerCm(const CornerGussetInput& in, double D) {
  return 4 * 0.0707 * D * kPhiW * in.Fue * in.Q;
}

// The first thickness from `t0` upward in steps of 0.02 cm at which the strip stress carries fa.
struct Candidate {
  double t = 0, fa = 0;
  StripStress s;
};
template <class Length>
Candidate bucklingSearch(double t0, const CornerGussetInput& in, double W, Length length,
                         model::StepBound& bound) {
  Candidate c{.t = t0};
  for (;;) {
    c.s = plateStripStress(in.k, length(c.t), c.t, in.E, in.Fy);
    c.fa = checkedDiv(1000 * in.Pc, c.t * W);
    if (c.fa <= c.s.F) return c;
    bound.step();
    c.t += kStep;
  }
}

}  // namespace

GussetRefusal generalGussetRefusal(const CornerGussetInput& in) {
  // A brace at or past the vertical (or below the horizontal) has no corner plate; its cosine
  // would only be nearly 0 with this pi and the outline would run off to huge numbers.
  if (anyNotPositive({in.A1, in.Fy, in.Q, in.Fue, in.B, in.E, in.Pc, in.tf, in.k, in.alpha}) ||
      in.alpha >= 90 || model::intPart(in.D1) < 1 || in.Hb < 0 || in.Hc < 0)
    return GussetRefusal::Input;
  if (in.Hb == 0 && !in.columnBase) return GussetRefusal::BeamDepth;
  if (model::intPart(in.D1) > in.tf) return GussetRefusal::WeldOverFlange;
  if (in.Hc == 0) return GussetRefusal::ColumnDepth;
  return GussetRefusal::None;
}

GeneralGusset generalGusset(const CornerGussetInput& in, double a) {
  GeneralGusset g;
  const double Hb = in.columnBase ? 0 : in.Hb, Hc = in.Hc;
  const double al = rad(in.alpha);
  const double sa = std::sin(al), ca = std::cos(al), ta = std::tan(al);
  const double P = 1000 * in.Pt;

  g.Lw = checkedDiv(P, braceWeldPerCm(in, model::intPart(in.D1)));
  const double W = in.B + 1.15 * g.Lw;
  const double th = std::atan(checkedDiv(W / 2 - in.B / 2 - a, g.Lw + 2));
  const double ty = checkedDiv(P, kPhiY * in.Fy * W);

  // Passes: the clearance depends on the thickness, so the outline is redrawn until the
  // thickness stops growing.
  model::StepBound passes(kThicknessBound, 10000);
  model::StepBound steps(kThicknessBound);
  double t = 1.0, tprev = 0.9;
  while (t > tprev) {
    passes.step();
    tprev = t;
    const double c = 2 * tprev;
    const double h = W / 2 + c * std::tan(th);
    const double sC = checkedDiv(h, ca) + checkedDiv(Hc / 2, sa * ca);
    const double sB = checkedDiv(h, sa * ta) + checkedDiv(Hb / 2, sa * sa);
    const double K = checkedDiv(c + g.Lw + 2, std::cos(th));
    double L = 0;
    if (sC - sB > 0) {
      g.L6 = K * std::sin(al - th);
      g.L5 = K * std::cos(al - th);
      g.L4 = (in.B + 2 * a) * sa;
      g.Ag = (Hc / 2) * ta + checkedDiv(h, ca) - Hb / 2;
      g.L1 = (in.B + 2 * a) * ca;
      g.L2 = g.Ag + g.L6 - g.L1;
      g.L3 = std::tan(kPi / 2 - al - th) * g.L2;
      g.Bg = g.L4 + g.L5 - g.L3;
      L = sC * sa - checkedDiv(Hc / 2, ca) + c;
    } else {
      g.L1 = (in.B + 2 * a) * ca;
      g.L2 = K * std::sin(al + th);
      g.L3 = checkedDiv(g.L2, std::tan(al + th));
      g.Bg = checkedDiv(Hb / 2, ta) + checkedDiv(h, sa) - Hc / 2;
      g.L4 = (in.B + 2 * a) * sa;
      g.L5 = g.Bg + g.L3 - g.L4;
      g.L6 = g.L5 * std::tan(al - th);
      g.Ag = g.L1 + g.L2 - g.L6;
      L = sB * sa - checkedDiv(Hb / 2, sa) + c;
    }
    t = bucklingSearch(
            ty, in, W, [L](double) { return L; }, steps)
            .t;
  }
  g.t = t;

  // Uniform force method: each edge connection acts at the middle of its edge. The brace axis
  // allows only one of them there; the other's ideal centroid, beyond its middle, gives the
  // moment on that edge.
  const double Bh = g.Bg / 2, Ah = g.Ag / 2;
  const double cot = std::tan(rad(90 - in.alpha));
  const double ai = (Ah + Hb / 2) * cot - Hc / 2;
  const double bi = checkedDiv(Bh - (Hb / 2) * cot + Hc / 2, cot);
  g.ea = ai >= Bh ? ai : Bh;
  g.eb = ai >= Bh ? Ah : bi;
  g.r = checkedSqrt((g.ea + Hc / 2) * (g.ea + Hc / 2) + (g.eb + Hb / 2) * (g.eb + Hb / 2));
  g.Hbf = checkedDiv(P * g.ea, g.r);
  g.Vbf = checkedDiv(P * (Hb / 2), g.r);
  g.Hcf = checkedDiv(P * (Hc / 2), g.r);
  g.Vcf = checkedDiv(P * g.eb, g.r);

  g.Mb = ai > Bh ? g.Vbf * (ai - Bh) : 0;
  g.Mc = bi > Ah ? g.Hcf * (bi - Ah) : 0;
  // Per cm of weld any edge moment adds 4M/L² to the uniform normal force at the edge's loaded
  // end, however small the moment.
  const double beamNormal = checkedDiv(g.Vbf, g.Bg) + checkedDiv(4 * g.Mb, g.Bg * g.Bg);
  const double columnNormal = checkedDiv(g.Hcf, g.Ag) + checkedDiv(4 * g.Mc, g.Ag * g.Ag);
  // The forces handed on: the moment raises the normal force on the half edge that carries it
  // where that exceeds the whole edge's force.
  const double Vb = g.Vbf / 2 + checkedDiv(g.Mb, Bh);
  if (Vb > g.Vbf) g.Vbf = Vb;
  const double Hcm = g.Hcf / 2 + checkedDiv(g.Mc, Ah);
  if (Hcm > g.Hcf) g.Hcf = Hcm;

  const double f = plateWeldEditionFactor(in.alpha, in.edition1401);
  const double demand = std::max(std::hypot(checkedDiv(g.Vcf, g.Ag), columnNormal),
                                 std::hypot(beamNormal, checkedDiv(g.Hbf, g.Bg)));
  for (int D2 = 4; D2 <= in.D2max; ++D2) {
    if (demand <= weldPerCm(in.Fue, in.Q, D2, f)) {
      g.D2 = D2;
      break;
    }
  }
  return g;
}

GussetRefusal squareGussetRefusal(const CornerGussetInput& in) {
  if (anyNotPositive({in.A1, in.Fy, in.Q, in.Fue, in.B, in.E, in.Pc, in.tf, in.Hb, in.k}) ||
      in.Hc < 0)
    return GussetRefusal::Input;
  if (model::intPart(in.D1) > in.tf) return GussetRefusal::WeldOverFlange;
  // No weld leg, no weld to grow the plate weld into, or a flat or vertical brace (whose plate
  // has no height or width): nothing to design.
  if (model::intPart(in.D1) < 1 || in.D2max <= 0 || in.alpha <= 0 || in.alpha >= 90)
    return GussetRefusal::Input;
  return GussetRefusal::None;
}

SquareGusset squareGusset(const CornerGussetInput& in) {
  SquareGusset s;
  const double alpha = in.alpha, Hb = in.Hb, Hc = in.Hc;
  const double al = rad(alpha);
  const double sa = std::sin(al), ca = std::cos(al), ta = std::tan(al);
  const bool steep = alpha > 45;
  const double a = 2;
  const double P = 2 * in.A1 * in.Fy * in.Ry;

  s.D = static_cast<int>(model::intPart(in.D1));
  const double e0 =
      steep ? checkedDiv(in.B / 2, ta) * (alpha / 45) : (in.B / 2) * ta * (90 - alpha) / 45;
  s.Lw = checkedDiv(P, braceWeldPerCm(in, s.D));
  s.Fw = kPhiW * in.Fue * 0.707 * in.Q;
  const double t90 = std::tan(rad(std::abs(90 - alpha)));
  const double g = steep ? in.B * (1 - t90) : in.B * std::abs(1 - checkedDiv(1, t90));
  const double half = model::roundHalfEven(s.Lw + e0 + 2 * a + g, 0) + 1;
  s.L1 = 2 * half * ca;
  s.L2 = 2 * half * sa;

  // Fit to the corner: the brace axis passes through the crossing of the member axes.
  const double d = (Hc / 2) * ta;
  if (Hb / 2 < d)
    s.L2 += d - Hb / 2;
  else
    s.L1 += checkedDiv(std::abs(d - Hb / 2), ta);
  if (steep)
    s.L2 -= g;
  else
    s.L1 -= g;

  const double Lb = steep ? (checkedDiv(s.L2 + Hb / 2, sa) - checkedDiv(Hc / 2, ca)) / 2
                          : (checkedDiv(s.L2 + Hb / 2, sa) - checkedDiv(Hb / 2, sa)) / 2;
  s.W = in.B + 1.15 * s.Lw;

  model::StepBound steps(kThicknessBound);
  const double ty = checkedDiv(P, kPhiY * in.Fy * s.W);
  Candidate c = bucklingSearch(
      ty, in, s.W, [Lb](double) { return Lb; }, steps);
  s.L = Lb;

  // Plate weld: past D2max the plate grows instead, which lengthens the edges and the strip.
  model::StepBound rounds(kPlateBound);
  const double f = plateWeldEditionFactor(alpha, in.edition1401);
  double D2 = 3;
  double demand = 1, capacity = 0.3;
  while (demand > capacity) {
    rounds.step();
    ++D2;
    if (D2 > in.D2max) {
      D2 = in.D2max;
      s.L1 += 1;
      s.L2 += 1;
      const double Dg = std::hypot(s.L1, s.L2);
      c.s.F = 1;
      while (c.fa > c.s.F) {
        steps.step();
        c.t += kStep;
        s.L = Dg / 2 + g + 2 * c.t;
        c.s = plateStripStress(in.k, s.L, c.t, in.E, in.Fy);
        c.fa = checkedDiv(1000 * in.Pc, c.t * s.W);
      }
    }
    s.L1 = model::roundHalfEven(s.L1, 0);
    s.L2 = model::roundHalfEven(s.L2, 0);
    const double psi = std::atan(checkedDiv(s.L2, s.L1));
    s.ea = s.L * std::cos(psi);
    s.eb = s.L * std::sin(psi);
    s.r = checkedSqrt((s.ea + Hc / 2) * (s.ea + Hc / 2) + (s.eb + Hb / 2) * (s.eb + Hb / 2));
    s.Hbf = checkedDiv(P * s.ea, s.r);
    s.Vbf = checkedDiv(P * (Hb / 2), s.r);
    s.Hcf = checkedDiv(P * (Hc / 2), s.r);
    s.Vcf = checkedDiv(P * s.eb, s.r);
    capacity = weldPerCm(in.Fue, in.Q, D2, f);
    demand = std::max(checkedDiv(std::hypot(s.Vcf, s.Hcf), s.L2),
                      checkedDiv(std::hypot(s.Vbf, s.Hbf), s.L1));
  }
  s.D2 = D2;
  s.lambda = c.s.lambda;
  s.F = c.s.F;
  s.fa = c.fa;

  // Edge stresses: normal and shear on each edge, combined.
  double t = c.t;
  for (;;) {
    const double col = kPhiS * in.Fy * t * s.L2, beam = kPhiS * in.Fy * t * s.L1;
    const double rc =
        std::sqrt(std::pow(checkedDiv(s.Hcf, col), 2) + 3 * std::pow(checkedDiv(s.Vcf, col), 2));
    const double rb =
        std::sqrt(std::pow(checkedDiv(s.Vbf, beam), 2) + 3 * std::pow(checkedDiv(s.Hbf, beam), 2));
    if (std::max(rc, rb) <= 1) break;
    steps.step();
    t += kStep;
  }
  s.t = t;
  return s;
}

}  // namespace drenmak
