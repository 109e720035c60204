/*
 * Sizes a doubly symmetric I-shape and works out its section properties under one of three rule
 * sets. sizeIShape takes the slenderness limits first, derives the flange and web thickness from
 * them, and passes both to iShapeProperties, which also calls iShapeWebShear. The rule set changes
 * the limits, the shear coefficients and the bracing formulas, so a new one has to be handled in
 * each of those places.
 */
#include "members/i_shape_check.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"

namespace drenmak {

namespace {

using model::checkedDiv;
using model::checkedSqrt;

double r2(double x) { return model::roundHalfEven(x, 2); }

bool iranian(RuleSet r) { return r != RuleSet::Aisc341_16; }

// sqrt(E/Fy) under edition 1392, sqrt(E/(Ry Fy)) under the two newer rule sets.
double slendernessBase(const IShapeInput& in) {
  if (in.rules == RuleSet::Iran1392) return checkedSqrt(checkedDiv(in.E, in.Fy));
  return checkedSqrt(checkedDiv(in.E, in.Ry * in.Fy));
}

// One row of the limits: flange factor, Ca threshold, and the web formulas
// A = a k (1 - c Ca) below the threshold, B = p k (q - r Ca) above it, raised to lower k.
struct LimitRow {
  double flange, threshold, a, c, p, q, r, lower;
};

LimitRow limitRow(RuleSet rules, Ductility d) {
  const bool high = d == Ductility::High;
  switch (rules) {
    case RuleSet::Iran1392:
      return high ? LimitRow{0.3, 0.125, 2.45, 0.93, 0.77, 2.93, 1, 1.49}
                  : LimitRow{0.38, 0.125, 3.76, 2.75, 1.12, 2.33, 1, 1.49};
    case RuleSet::Iran1401:
      return high ? LimitRow{0.3, 0.113, 2.45, 1.04, 2.26, 1, 0.38, 1.56}
                  : LimitRow{0.38, 0.113, 3.76, 3.05, 2.61, 1, 0.49, 1.56};
    case RuleSet::Aisc341_16:
      break;
  }
  return high ? LimitRow{0.32, 0.114, 2.57, 1.04, 0.88, 2.68, 1, 1.57}
              : LimitRow{0.4, 0.114, 3.96, 3.04, 1.29, 2.12, 1, 1.57};
}

}  // namespace

SlendernessLimits iShapeLimits(const IShapeInput& in) {
  const double k = slendernessBase(in);
  const LimitRow row = limitRow(in.rules, in.ductility);
  SlendernessLimits out;
  out.flange = row.flange * k;
  if (in.Ca <= row.threshold) {
    // With k = 25, the high ductility row of Aisc341_16 and Ca = 0.1, this gives 2.57 * 25 * (1 -
    // 0.104) = 57.57. At Ca = 0.2 the other branch gives 0.88 * 25 * 2.48 = 54.56, above its floor
    // of 39.25.
    out.web = row.a * k * (1 - row.c * in.Ca);
  } else {
    out.web = std::max(row.p * k * (row.q - row.r * in.Ca), row.lower * k);
  }
  return out;
}

WebShear iShapeWebShear(RuleSet rules, double E, double Fy, double h, double tw) {
  if (rules == RuleSet::Aisc341_16) return {};
  // Rounded before it is compared with limits that are rounded too. For Iran1392 with E/Fy = 800
  // the limits are 69.57 and 86.65, so h/tw = 80 gives Cv = 69.57 / 80 = 0.87. A ratio of 0 meets
  // the first limit and never reaches a division.
  const double lambda = r2(checkedDiv(h, tw));
  WebShear out{1, 0.9};
  if (rules == RuleSet::Iran1392) {
    const double kv = 5;
    const double root = checkedSqrt(checkedDiv(kv * E, Fy));
    if (lambda <= r2(2.24 * checkedSqrt(checkedDiv(E, Fy))) || lambda <= r2(1.1 * root))
      out.Cv = 1;
    else if (lambda <= r2(1.37 * root))
      out.Cv = r2(1.1 * root) / lambda;
    else
      out.Cv = checkedDiv(7.55 * E, lambda * lambda * Fy);
  } else {
    const double kv = 5.34;
    const double root = checkedSqrt(checkedDiv(kv * E, Fy));
    out.Cv = lambda <= r2(1.1 * root) ? 1 : 1.1 * root / lambda;
  }
  out.Cv = std::min(out.Cv, 1.0);
  return out;
}

double iShapePlasticModulus(double bf, double h, double t, double tw) {
  // h is the web height between the flanges, so the flange centres lie h + t apart. bf 20, h 40, t
  // 2 and tw 1 give 1680 + 400 = 2080.
  return bf * t * (h + t) + tw * std::pow(h, 2) / 4;
}

IShapeProperties iShapeProperties(const IShapeInput& in, double t, double tw,
                                  bool zeroFlangeAllowed) {
  const double bf = in.bf, h = in.h, E = in.E, Fy = in.Fy;
  const bool high = in.ductility == Ductility::High;
  IShapeProperties p;
  p.Zx = iShapePlasticModulus(bf, h, t, tw);
  p.Ix = (bf * std::pow(h + 2 * t, 3) - (bf - tw) * std::pow(h, 3)) / 12;
  p.Sx = checkedDiv(p.Ix, (h + 2 * t) / 2);
  p.A = 2 * bf * t + h * tw;

  const WebShear shear = iShapeWebShear(in.rules, E, Fy, h, tw);
  p.Cv = shear.Cv;
  p.Qv = shear.Qv;

  p.ho = h + t;
  if (t != 0 || !zeroFlangeAllowed) {
    p.Iy = t * std::pow(bf, 3) / 6 + h * std::pow(tw, 3) / 12;
    p.ry = checkedSqrt(checkedDiv(p.Iy, p.A));
    p.Lp = 1.76 * p.ry * checkedSqrt(checkedDiv(E, Fy));
  }

  const double cb = iranian(in.rules) ? (high ? 0.086 : 0.17) : (high ? 0.095 : 0.19);
  if (in.rules == RuleSet::Iran1392)
    p.Lb = checkedDiv(cb * p.ry * E, Fy);
  else
    p.Lb = checkedDiv(cb * p.ry * E, in.Ry * Fy);
  // Iran1392 uses a fixed 1.15 here and leaves Ry out of Lb above; the other rule sets use in.Ry
  // in both.
  const double RyPbu = in.rules == RuleSet::Iran1392 ? 1.15 : in.Ry;
  p.Pbu = checkedDiv(0.06 * RyPbu * Fy * p.Zx, p.ho);

  // With t = 0 the rts formula would divide by 6 * bf * t = 0, so a permitted zero flange leaves
  // these fields at their defaults.
  if (t != 0 || !zeroFlangeAllowed) {
    p.J = (2 * bf * std::pow(t, 3) + h * std::pow(tw, 3)) / 3;
    p.rts = checkedDiv(bf, checkedSqrt(12 * (1 + checkedDiv(h * tw, 6 * bf * t))));
    const double torsion = checkedDiv(p.J, p.Sx * p.ho);
    const double yieldRatio = checkedDiv(0.7 * Fy, E);
    p.Lr =
        1.95 * p.rts * checkedDiv(E, 0.7 * Fy) *
        checkedSqrt(torsion + checkedSqrt(std::pow(torsion, 2) + 6.76 * std::pow(yieldRatio, 2)));
  }
  // Plain products and powers can overflow without passing a checked division, so the results are
  // tested together here.
  for (double x : {p.Zx, p.Sx, p.Ix, p.A, p.Iy, p.Lp, p.Lb, p.Pbu, p.J, p.Lr}) model::finite(x);
  return p;
}

IShapeSizing sizeIShape(const IShapeInput& in) {
  IShapeSizing s;
  s.limits = iShapeLimits(in);
  // Half the flange width is the outstand: bf = 20 against a limit of 8 gives t = 1.25. The
  // properties below use the rounded thicknesses.
  s.t = r2(checkedDiv(in.bf / 2, s.limits.flange));
  s.tw = r2(checkedDiv(in.h, s.limits.web));
  s.properties = iShapeProperties(in, s.t, s.tw);
  return s;
}

}  // namespace drenmak
