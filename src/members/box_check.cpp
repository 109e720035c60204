#include "members/box_check.h"

#include <algorithm>

#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

using model::checkedDiv;
using model::checkedSqrt;
using model::finite;

double r2(double x) { return model::roundHalfEven(x, 2); }

double flangeFactor(RuleSet rules, Ductility d) {
  const bool high = d == Ductility::High;
  switch (rules) {
    case RuleSet::Iran1401:
      return high ? 0.55 : 1.0;
    case RuleSet::Iran1392:
      return high ? 0.6 : 1.12;
    case RuleSet::Aisc341_16:
      break;
  }
  return high ? 0.65 : 1.18;
}

}  // namespace

SlendernessLimits boxLimits(const BoxInput& in) {
  const double k = in.rules == RuleSet::Iran1392 ? checkedSqrt(checkedDiv(in.E, in.Fy))
                                                 : checkedSqrt(checkedDiv(in.E, in.Ry * in.Fy));
  // A web plate of a box is held by its flanges as an I-shape's web is, so their limits agree.
  const SlendernessLimits web = iShapeLimits({.E = in.E,
                                              .Fy = in.Fy,
                                              .bf = in.b,
                                              .h = in.h,
                                              .Ca = in.Ca,
                                              .Ry = in.Ry,
                                              .rules = in.rules,
                                              .ductility = in.ductility});
  return {.flange = flangeFactor(in.rules, in.ductility) * k, .web = web.web};
}

double boxFlangeThickness(double b, double flangeLimit) {
  // t only grows and its target x only shrinks, so once t is past the lower edge of the band it
  // is either inside it or has stepped over it for good; both end here.
  model::StepBound bound(
      "No flange thickness up to 1000 cm meets the flange limit: check b, E "
      "and Fy.");
  double t = 0.1;
  double x = 0;
  do {
    bound.step();
    t += 0.01;
    x = r2(checkedDiv(b - 2 * t, flangeLimit));
  } while (t < 0.99 * x);
  return t;
}

double boxWebShearCoefficient(RuleSet rules, double E, double Fy, double h, double tw) {
  const double r = r2(checkedDiv(h, tw));
  double Cv = 1;
  if (rules == RuleSet::Aisc341_16) {
    const double L2 = r2(1.1 * checkedSqrt(checkedDiv(5.34 * E, Fy)));
    if (r > L2) Cv = checkedDiv(L2, r);
  } else {
    const double root = checkedSqrt(checkedDiv(5 * E, Fy));
    const double L2 = r2(1.1 * root);
    const double L3 = r2(1.37 * root);
    if (r <= L2)
      Cv = 1;
    else if (r <= L3)
      Cv = checkedDiv(L2, r);
    else
      Cv = checkedDiv(7.55 * E, Fy * r * r);
  }
  return std::min(Cv, 1.0);
}

BoxProperties boxProperties(const BoxInput& in, double tf, double tw) {
  const double h = in.h, b = in.b;
  const double d = h + 2 * tf;
  BoxProperties p;
  p.Zx = finite(b * d * d / 4 - (b - 2 * tw) * h * h / 4);
  p.Zy = finite(d * b * b / 4 - h * (b - 2 * tw) * (b - 2 * tw) / 4);
  p.Ix = finite(b * d * d * d / 12 - (b - 2 * tw) * h * h * h / 12);
  p.Iy = finite(d * b * b * b / 12 - h * (b - 2 * tw) * (b - 2 * tw) * (b - 2 * tw) / 12);
  p.webShare = checkedDiv(2 * tw * h * h * h / 12, p.Ix);
  p.flangeShare = checkedDiv(2 * tf * b * b * b / 12, p.Iy);

  p.Cv = boxWebShearCoefficient(in.rules, in.E, in.Fy, h, tw);
  const bool edition1401 = in.rules == RuleSet::Iran1401;
  const double Qv = edition1401 ? 0.9 : 1;
  const double cA = edition1401 ? 1 : 0.93;
  p.Vn = finite(Qv * p.Cv * 0.6 * in.Fy * (cA * 2 * h * tw));

  // The first moment of one flange plate about x gives the shear flow the two seams carry.
  const double Qf = b * tf * (h + tf) / 2;
  const double q = checkedDiv(Qf * p.Vn, 2 * p.Ix * tw);
  p.aw = checkedDiv(q, 0.707 * 0.45 * in.Fue * in.Q);
  p.largestLeg = tw > 0.6 ? tw - 0.2 : tw;
  p.weldTooLarge = p.aw > p.largestLeg;

  p.A = finite(2 * h * tw + 2 * b * tf);
  p.flangeRatio = checkedDiv(b * tf, p.A);
  p.webRatio = checkedDiv(h * tw, p.A);
  return p;
}

BoxSizing sizeBox(const BoxInput& in) {
  BoxSizing s;
  s.limits = boxLimits(in);
  s.tf = boxFlangeThickness(in.b, s.limits.flange);
  s.tw = r2(checkedDiv(in.h, s.limits.web));
  s.properties = boxProperties(in, s.tf, s.tw);
  return s;
}

}  // namespace drenmak
