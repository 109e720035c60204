/*
 * Sizes the plates that stiffen a column where beam flanges push on it, and rates the joint's
 * stiffness and panel zone. Each function works from its arguments alone, with forces in kg and
 * lengths in cm. Both stiffener methods thicken a trial plate until the stress T / A drops to what
 * stiffenerColumn's slenderness allows, then compare it with seismicPlate. They don't call
 * checkStiffenerInputs, while the panel zone functions run their own check first.
 */
#include "beam_connections/continuity_calc.h"

#include <cmath>

#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

using model::checkedDiv;
using model::checkedSqrt;
using model::finite;

namespace {

constexpr double kPi = 3.1416;
// The seismic stiffener of allowable mode keeps to the older code's modulus.
constexpr double kSeismicE = 2100000;
constexpr double kStiffnessE = 2040000;
constexpr double kShearModulus = 785000;

// The pair of stiffeners, Bc wide across the flange and t thick, acting as a column over the
// column depth with a 25 twc strip of web.
struct StiffenerColumn {
  double A = 0;
  double lambda = 0;
};

StiffenerColumn stiffenerColumn(const StiffenerInputs& in, double t) {
  const double be = (in.Bc - in.twc) / 2;
  const double strip = 25 * in.twc;
  const double n = in.boxed ? 1 : 2;
  StiffenerColumn c;
  // With Bc = 30, twc = 1 and t = 1, be is 14.5 and the strip 25, so A = 25 + 29 = 54.
  c.A = strip * in.twc + 2 * be * t;
  const double I1 = in.Bc * t * t * t / 12 + n * in.twc * strip * strip * strip / 12;
  const double I2 =
      t * in.Bc * in.Bc * in.Bc / 12 + 2 * (strip * in.twc) * (in.Bc / 2) * (in.Bc / 2);
  // The column buckles about its weaker axis, so the smaller inertia sets the radius.
  const double I = I1 < I2 ? I1 : I2;
  const double r = checkedSqrt(checkedDiv(I, c.A));
  c.lambda = checkedDiv(1.2 * 0.75 * (in.Hc - 2 * in.tbc), r);
  return c;
}

// Used for the column's local strengths only; the strip in stiffenerColumn keeps the plain twc.
double effectiveWeb(const StiffenerInputs& in) { return in.boxed ? 3 * in.twc : in.twc; }

// The seismic plate: be / (c sqrt(E / Fy)), never thinner than 0.75 of the connection plate.
double seismicPlate(const StiffenerInputs& in, double E) {
  const double be = (in.Bc - in.twc) / 2;
  const double c = in.boxed ? 1.4 : 0.55;
  // For Bc = 30, twc = 1, Fy = 2400 and E = 2100000, not boxed, this gives 14.5 / (0.55 * 29.58) =
  // 0.89; with p = 1.5 the floor of 1.125 governs.
  const double ss = checkedDiv(be, c * checkedSqrt(checkedDiv(E, in.Fy)));
  return ss < 0.75 * in.p ? 0.75 * in.p : ss;
}

}  // namespace

// Zero counts as not entered, and that test comes before the one on k. T, tb, p and bf are not
// looked at; k equal to tbc passes.
StiffenerInputError checkStiffenerInputs(const StiffenerInputs& in) {
  if (in.Bc == 0 || in.twc == 0 || in.tbc == 0 || in.k == 0 || in.Hc == 0 || in.Fy == 0 ||
      in.Hs == 0)
    return StiffenerInputError::Missing;
  if (in.k < in.tbc) return StiffenerInputError::KBelowFlange;
  return StiffenerInputError::None;
}

AllowableStiffeners allowableStiffeners(const StiffenerInputs& in) {
  AllowableStiffeners r;
  const double h = in.Hc - 2 * in.k;
  const double tw3 = effectiveWeb(in);
  // Negative when the web alone can take T; the larger-area choice below then ignores it.
  const double Areq = checkedDiv(in.T - in.Fy * tw3 * (in.tb + 5 * in.k), in.Fy);
  const double dlim = checkedDiv(35000 * tw3 * tw3 * tw3 * checkedSqrt(in.Fy), in.T);
  // Zero for a box column, so a flange of positive thickness never calls for stiffeners there.
  const double tfreq = in.boxed ? 0 : 0.4 * checkedSqrt(checkedDiv(in.T, in.Fy));
  // At a limit itself the stiffener counts as needed, so its warning shows there too.
  r.webWarning = dlim <= h;
  r.flangeWarning = in.tbc <= tfreq;
  r.needed = !(dlim > h && in.tbc > tfreq);

  const double Cc = checkedSqrt(checkedDiv(2 * kPi * kPi * kAllowableE, in.Fy));
  model::StepBound bound(kStiffenerSearchText, kMaxStiffenerPasses);
  double t = 0.5 * in.tb - 0.1;
  // These starting values only force a first pass, which tries 0.5 tb - 0.08: 0.92 for tb = 2.
  double fa = 2, Fa = 1;
  while (fa > Fa) {
    bound.step();
    t += 0.02;
    const StiffenerColumn c = stiffenerColumn(in, t);
    if (c.lambda < Cc) {
      const double x = c.lambda / Cc;
      // The safety factor grows from 1.67 for a stocky column to 1.92 at Cc, where the stress
      // before it has fallen to half of Fy.
      const double FS = 1.67 + 0.375 * x - 0.125 * x * x * x;
      Fa = checkedDiv((1 - 0.5 * x * x) * in.Fy, FS);
    } else if (c.lambda > Cc && c.lambda < 201) {
      Fa = 10500000 / (c.lambda * c.lambda);
    }  // else Fa keeps the value of the pass before
    fa = checkedDiv(in.T, c.A);
  }
  r.passes = static_cast<int>(bound.steps());

  const double be = (in.Bc - in.twc) / 2;
  // The larger of the area found and the area required is turned back into a thickness. With be =
  // 14.5 and t = 0.92 the area is 26.68; if that governs, the be / 15 minimum then lifts ts to
  // 0.967.
  const double area = 2 * be * t > Areq ? 2 * be * t : Areq;
  r.ts = checkedDiv(area, 2 * be);
  if (r.ts < be / 15) r.ts = be / 15;
  r.ss = seismicPlate(in, kSeismicE);
  // Must follow the minimum above, which would otherwise bring back a thickness. The seismic plate
  // can still govern.
  if (!r.needed) r.ts = 0;
  r.governing = r.ts > r.ss ? r.ts : r.ss;
  return r;
}

UltimateStiffeners ultimateStiffeners(const StiffenerInputs& in) {
  constexpr double E = kUltimateE;
  UltimateStiffeners r;
  const double h = in.Hc - 2 * in.k;
  const double be = (in.Bc - in.twc) / 2;
  const double tw3 = effectiveWeb(in);
  // R1 to R4 are the bare column's strengths in flange bending, web yielding, web crippling and
  // web buckling, resistance factors included: 5.625 is 0.9 * 6.25.
  r.R1 = 5.625 * in.Fy * in.tbc * in.tbc;
  r.R2 = in.Fy * tw3 * (5 * in.k + in.tb);
  const double slender = finite(std::pow(checkedDiv(tw3, in.tbc), 1.5));
  r.R3 = 0.6 * tw3 * tw3 * (1 + 3 * checkedDiv(in.tb, in.Hc) * slender) *
         checkedSqrt(checkedDiv(E * in.Fy * in.tbc, tw3));
  r.R4 = checkedDiv(21.6 * tw3 * tw3 * tw3 * checkedSqrt(E * in.Fy), h);

  // One strength exceeded is enough to start the search. Otherwise ts keeps its initial value.
  if (in.T > r.R1 || in.T > r.R2 || in.T > r.R3 || in.T > r.R4) {
    const double lambdaLimit = 4.71 * checkedSqrt(checkedDiv(E, in.Fy));
    model::StepBound bound(kStiffenerSearchText, kMaxStiffenerPasses);
    double t = 0, fu = 2, Fcr = 1;
    while (fu > Fcr) {
      bound.step();
      t += 0.02;
      const StiffenerColumn c = stiffenerColumn(in, t);
      const double Fe = checkedDiv(kPi * kPi * E, c.lambda * c.lambda);
      // Both tests mark nearly the same border, as 4.71 squared over pi squared is about 2.25.
      // Beyond it buckling is elastic, and 0.7893 is 0.9 * 0.877.
      if (c.lambda > lambdaLimit || in.Fy / Fe > 2.25)
        Fcr = 0.7893 * Fe;
      else
        Fcr = 0.9 * finite(std::pow(0.658, in.Fy / Fe)) * in.Fy;
      fu = checkedDiv(in.T, c.A);
    }
    r.passes = static_cast<int>(bound.steps());
    r.ts = t;
    if (r.ts < be / 16) r.ts = be / 16;
  }

  r.ss = seismicPlate(in, E);
  r.treq = in.boxed ? in.bf / 12 : in.bf / 6;
  // Without a beam flange width nothing shows that the flange suffices: the plate stays.
  if (in.bf != 0 && r.treq < in.tbc)
    r.ss = 0;
  else
    r.tellFlange = in.bf != 0;
  r.governing = r.ts > r.ss ? r.ts : r.ss;
  return r;
}

RotationalStiffness rotationalStiffness(const StiffnessInputs& in) {
  constexpr double E = kStiffnessE;
  RotationalStiffness r;
  r.rectangular = in.bA == in.bAQ;
  double Kp = 0;
  // Equal widths would make both the numerator and shape zero. Kp then stays 0, which makes Ks 0
  // as well.
  if (!r.rectangular) {
    const double ratio = checkedDiv(in.bAQ, in.bA);
    const double shape = (1 - ratio) - finite(std::log(ratio));
    Kp = checkedDiv(E * in.ttop * (in.bA - in.bAQ), in.Lbr * shape);
  }
  const double Kb = 2 * E * in.tbot;
  const double Kpz = checkedDiv(kShearModulus * (in.Hc - 2 * in.tbc) * in.tw * in.db,
                                1 - checkedDiv(in.db, in.Hs - in.db));
  const double d2 = in.db * in.db;
  // Three springs in series: Kp and Kb, each turned into a rotation by d2, and Kpz, which is
  // rotational already.
  r.Ks = checkedDiv(Kp * Kb * Kpz * d2, (Kp + Kb) * Kpz + Kp * Kb * d2);
  const double web = in.Hc - 2 * in.tbc;
  // The full rectangle less the void beside the web.
  const double Ic = in.Bc * in.Hc * in.Hc * in.Hc / 12 - (in.Bc - in.tw) * web * web * web / 12;
  if (in.Lb > 0) r.Kf = checkedDiv(60, checkedDiv(in.Hs, E * Ic) + checkedDiv(in.Lb, E * in.Ib));
  return r;
}

std::optional<double> columnShear(double Hs, double Lb, double M, double Hc) {
  if (Hs == 0 || Lb == 0 || M == 0 || Hc == 0) return std::nullopt;
  // Hs = 300, Lb = 600, M = 5000000 and Hc = 30 give 20000000 / 570 / 1000 = 35.1.
  return checkedDiv(2 * (Lb / Hs) * M, Lb - Hc) / 1000;
}

namespace {

PanelZoneError checkPanelZone(const PanelZoneInputs& in, bool needDepth, double lowLimit) {
  if (in.Bc == 0 || in.twc == 0 || in.tbc == 0 || in.k == 0 || in.Hc == 0 || in.Fy == 0 ||
      (needDepth && in.db == 0))
    return PanelZoneError::Missing;
  if (in.k < in.tbc) return PanelZoneError::KBelowFlange;
  // The ratio matters only with highAxial set; each caller passes the lowest value its reduction
  // formula accepts.
  if (in.highAxial && in.PuPc < lowLimit) return PanelZoneError::AxialRatio;
  return PanelZoneError::None;
}

}  // namespace

PanelZone panelZoneNotIncluded(const PanelZoneInputs& in) {
  PanelZone r;
  r.error = checkPanelZone(in, false, 0.401);
  if (r.error != PanelZoneError::None) return r;
  // Flange forces from both sides less the column shear, which comes in tons: T = 50000 and Vu =
  // 20 leave 80000.
  const double V = 2 * in.T - 1000 * in.Vu;
  // Strength per cm of web, so dividing V by it gives the thickness. Fy = 2400 and Hc = 30 give
  // 38880, and V = 80000 needs 2.06.
  double Rt = 0.54 * in.Fy * in.Hc;
  if (in.highAxial) Rt *= 1.4 - in.PuPc;
  if (Rt <= 0) {
    r.error = PanelZoneError::NoStrength;
    return r;
  }
  r.tw = V > 0 ? V / Rt : 0;
  return r;
}

PanelZone panelZoneIncluded(const PanelZoneInputs& in) {
  PanelZone r;
  r.error = checkPanelZone(in, true, 0.751);
  if (r.error != PanelZoneError::None) return r;
  const double share = in.highAxial ? 1.9 - 1.2 * in.PuPc : 1;
  // Tested before the search, since C could never climb to a positive V with such a share.
  if (share <= 0) {
    r.error = PanelZoneError::NoStrength;
    return r;
  }
  const double V = 2 * in.T - 1000 * in.Vu;
  model::StepBound bound(kPanelZoneSearchText, kMaxPanelZonePasses);
  double tw = 0, C = 0;
  // A V of zero or less skips the loop and leaves tw at 0.
  while (V > C) {
    bound.step();
    tw += 0.1;
    // The flange term does not grow with tw, so each pass adds web strength only. With the figures
    // above, Bc = 30, tbc = 1.5, db = 50 and no high axial load, the search stops at tw = 2.0,
    // where the exact need is 1.92.
    C = 0.54 * in.Fy * in.Hc * tw *
        (1 + checkedDiv(3 * in.Bc * in.tbc * in.tbc, in.db * in.Hc * tw));
    if (in.highAxial) C *= share;
  }
  r.passes = static_cast<int>(bound.steps());
  r.tw = tw;
  return r;
}

std::optional<BoxColumnPlates> boxColumnPlates(double tb, double Fy, double T, double Bc,
                                               double twc, double Hc, double tbc) {
  if (Fy == 0 || T == 0 || twc == 0 || Bc == 0 || Hc == 0 || tbc == 0) return std::nullopt;
  BoxColumnPlates r;
  r.tcf = 0.4 * checkedSqrt(2.34 * T / Fy);
  const double t1 = checkedDiv(T, Fy * (Bc - 2 * twc));
  const double t2 = checkedDiv(T, 0.6 * Fy * (Hc - 2 * tbc));
  // The plate must carry T both in tension between the webs and in shear between the flanges. T =
  // 60000, Fy = 2400, Bc = Hc = 40 and twc = tbc = 2 give 0.69 and 1.16; tb = 2 then raises t to
  // 1.5.
  r.t = t1 > t2 ? t1 : t2;
  if (r.t < 0.75 * tb) r.t = 0.75 * tb;
  return r;
}

}  // namespace drenmak
