/*
 * Sizes the web of an I-beam under a concentrated force and rates the beam's bending. checkWeb
 * solves local yielding directly, raises that thickness to the crippling one if larger, then
 * searches for the shear thickness under a force adjusted to the road. Off the section check's
 * road, each shear trial recomputes its coefficient from the trial's own slenderness. Forces
 * arrive in tons and are compared in kgf; flexureRatio stands apart from this sequence.
 */
#include "members/beam_check_calc.h"

#include <cmath>

#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

using model::checkedDiv;
using model::checkedSqrt;
using model::roundHalfEven;

constexpr double kStep = 0.1;  // cm

// x^1.5, refusing a negative base rather than producing NaN.
double pow15(double x) { return x * checkedSqrt(x); }

// Grows a trial thickness by 0.1 until the capacity reaches the demand; 0 when the demand is at
// most 1 kgf. A capacity that never reaches the demand (a zero factor, a falling formula) stops
// at the bound instead of running for ever.
template <class Capacity>
double thicknessSearch(double demand, Capacity capacity, const char* message) {
  model::StepBound bound(message);
  // t is raised before the first call, so a capacity that divides by t never receives zero.
  double t = 0, C = 1;
  while (std::abs(demand) > C) {
    bound.step();
    t += kStep;
    C = model::finite(capacity(t));
  }
  return t;
}

}  // namespace

// A zero F becomes 0.9 on the ultimate paths only; the other path hands F back untouched.
WebShearCoefficient webShearCoefficient(bool ultimate, bool edition1401, double lambda, double E,
                                        double Fy, double F) {
  WebShearCoefficient r{.Cv = 0, .F = F};
  if (!ultimate) {
    const double Cv = checkedDiv(5500000, 0.4 * Fy * lambda * lambda);
    r.Cv = Cv > 1 ? 1 : Cv;
    return r;
  }
  const double ratio = checkedDiv(E, Fy);
  if (edition1401) {
    const double limit = 1.1 * checkedSqrt(5.34 * ratio);
    r.Cv = lambda <= roundHalfEven(limit, 2) ? 1 : checkedDiv(limit, lambda);
    if (r.F == 0) r.F = 0.9;
    if (r.Cv > 1) r.Cv = 1;
    return r;
  }
  // With E = 2040000 and Fy = 2400 the limits are 65.31, 71.71 and 89.31: a slenderness of 80
  // gives 71.71 / 80 = 0.90, and 100 gives 0.64.
  const double a = roundHalfEven(2.24 * checkedSqrt(ratio), 2);
  const double b = roundHalfEven(1.1 * checkedSqrt(5 * ratio), 2);
  const double c = roundHalfEven(1.37 * checkedSqrt(5 * ratio), 2);
  if (lambda <= a || lambda <= b)
    r.Cv = 1;
  else if (lambda <= c)
    r.Cv = checkedDiv(b, lambda);
  else
    r.Cv = checkedDiv(7.55 * E, lambda * lambda * Fy);
  if (r.Cv > 1) r.Cv = 1;
  if (r.F == 0) r.F = 0.9;
  return r;
}

double localYieldingThickness(BeamRoad road, bool ultimate, double V, double Fy, double k,
                              double lb) {
  const double spread = (road == BeamRoad::Corner ? 2.5 : 5) * k + lb;
  const double stress = (road == BeamRoad::SectionCheck || ultimate) ? Fy : 0.66 * Fy;
  return checkedDiv(std::abs(V) * 1000, stress * spread);
}

double cripplingCapacity(BeamRoad road, bool ultimate, double t, double E, double Fy, double lb,
                         double d, double tf) {
  const double bearing = checkedDiv(lb, d);
  const double share = pow15(checkedDiv(t, tf));
  if (road != BeamRoad::SectionCheck && !ultimate) {
    const double factor = road == BeamRoad::Corner ? 285 : 566;
    return factor * t * t * (1 + 3 * bearing * share) * checkedSqrt(checkedDiv(Fy * tf, t));
  }
  const double root = checkedSqrt(checkedDiv(E * Fy * tf, 100 * t));
  const double square = (10 * t) * (10 * t);
  if (road == BeamRoad::Corner) {
    // Both forms give 0.6 * share at a ratio of 0.2, so the capacity does not jump there.
    const double grow = bearing > 0.2 ? (4 * bearing - 0.2) * share : 3 * bearing * share;
    return 0.03 * square * (1 + grow) * root;
  }
  return 0.06 * square * (1 + 3 * bearing * share) * root;
}

std::optional<WebCheckResult> checkWeb(const WebCheckInput& in) {
  // Form34::calculate dereferences the result after this same test, so the two lists must stay
  // alike.
  if (in.E == 0 || in.Fy == 0 || in.lb == 0 || in.k == 0 || in.V == 0 || in.d == 0 || in.tf == 0)
    return std::nullopt;
  const bool ultimate = in.road == BeamRoad::SectionCheck || in.ultimate;
  WebCheckResult r;
  r.F = in.F;
  r.tw1 = localYieldingThickness(in.road, ultimate, in.V, in.Fy, in.k, in.lb);

  double V = in.V;
  // Only crippling and shear see the larger force; yielding above has already used in.V.
  if (in.Vf / 2 > V) V = in.Vf / 2;
  const double twc = thicknessSearch(
      V * 1000,
      [&](double t) {
        return cripplingCapacity(in.road, ultimate, t, in.E, in.Fy, in.lb, in.d, in.tf);
      },
      "No web thickness up to 10000 cm carries the concentrated force: check the input.");
  if (!(r.tw1 > twc)) r.tw1 = twc;

  // For V = 20 and Vg = 3 the shear is 23 on the corner road, 13 on the section check's and 20 on
  // the chevron's.
  if (in.road == BeamRoad::Corner)
    V += in.Vg;
  else if (in.road == BeamRoad::SectionCheck)
    V = V / 2 + in.Vg;
  r.shear = V;

  const double h = in.d - 2 * in.k;
  if (in.road == BeamRoad::SectionCheck) {
    // The section check writes 0 for Cv and Qv under rule sets that do not give them: the shear
    // check then has no factor to work with, and searching on a zero capacity never ends.
    if (in.sectionCv * in.sectionQv == 0) {
      r.shearChecked = false;
      return r;
    }
    double Cv = 0;
    r.tw2 = thicknessSearch(
        V * 1000,
        [&](double t) {
          Cv = in.sectionCv;
          r.F = in.sectionQv;
          return 0.6 * in.Fy * in.d * t * Cv * r.F;
        },
        "No web thickness up to 10000 cm carries the shear: check Cv and Qv.");
    r.Cv = Cv;
    return r;
  }
  double Cv = 0;
  // Cv depends on t through the slenderness, hence a search. If no trial runs, Cv stays 0 and r.F
  // keeps its input value.
  r.tw2 = thicknessSearch(
      V * 1000,
      [&](double t) {
        const double lambda = roundHalfEven(checkedDiv(h, t), 2);
        const WebShearCoefficient c =
            webShearCoefficient(ultimate, in.edition1401, lambda, in.E, in.Fy, r.F);
        Cv = c.Cv;
        if (!ultimate) return 0.4 * in.Fy * in.d * t * Cv;
        r.F = c.F;
        return 0.6 * in.Fy * in.d * t * Cv * r.F;
      },
      "No web thickness up to 10000 cm carries the shear: check the input.");
  r.Cv = Cv;
  return r;
}

// Mg is in kgf.m, P in tons and L in metres; P * L / 4 is the mid-span moment of a central load.
// The sum is signed before abs, so opposite moments offset each other.
double flexureRatio(bool ultimate, double Z, double Fy, double Mg, double P, double L) {
  const double Mn = (ultimate ? 0.9 : 0.66) * Z * Fy;
  const double Mu = std::abs(Mg * 100 + P * 1000 * L * 100 / 4);
  return checkedDiv(Mu, Mn);
}

}  // namespace drenmak
