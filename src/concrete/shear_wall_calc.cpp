#include "concrete/shear_wall_calc.h"

#include <cmath>

namespace drenmak {

namespace {

constexpr double kPi = 3.1416;

// Diameter (mm) of one bar of each of the two layers that together give the area `Av` (cm2).
double barDiameter(double Av) { return 10 * std::sqrt(4 * (0.5 * Av) / kPi); }

}  // namespace

double wallAlpha(double r) {
  if (r <= 1.5) return 0.8;
  if (r >= 2) return 0.53;
  return (0.8 * (2 - r) + 0.53 * (r - 1.5)) / 0.5;
}

std::optional<ShearWallResults> shearWall(const ShearWallInputs& in) {
  for (double v : {in.Fyt, in.fc, in.phi, in.bw, in.hw, in.Lw, in.s})
    if (!(v > 0)) return std::nullopt;
  if (in.Vu == 0 && in.db == 0) return std::nullopt;
  // A demand without a positive shear would write a zero bar and a negative steel share as if
  // they were results.
  if (!in.capacity && !(in.Vu > 0)) return std::nullopt;
  if (in.capacity && in.db < 0) return std::nullopt;

  const double hw = 100 * in.hw, Lw = 100 * in.Lw;
  const double area = in.bw * Lw;
  const double rootFc = std::sqrt(in.fc);
  const double Vmax = (in.highLimit ? 2.65 : 2.12) * rootFc * area;

  ShearWallResults r;
  r.alpha = wallAlpha(hw / Lw);
  double Vn = 0, rhoMin = 0;
  r.db = in.db;
  if (in.capacity) {
    const double Ab = kPi * (in.db / 10) * (in.db / 10) / 4;
    r.rho = 2 * Ab / (in.s * in.bw);
    Vn = (r.alpha * rootFc + in.Fyt * r.rho) * area;
    if (Vn > Vmax) {
      r.limited = true;
      r.phiVnUnlimited = in.phi * Vn;
      Vn = Vmax;
    }
    rhoMin = 0.0025;
  } else {
    // Beyond the upper limit no reinforcement helps: the demand is taken at the limit.
    const double Vu = in.Vu > Vmax / 1000 ? Vmax / 1000 : in.Vu;
    const double needed = 1000 * Vu / in.phi;
    r.rho = (needed / area - r.alpha * rootFc) / in.Fyt;
    // The lower least ratio needs bars of 4200 or more under a shear up to half the concrete's
    // design share, and, the wall being a special one, up to 0.265 sqrt(f'c) Acv as well.
    const double halfPhiVc = 0.5 * in.phi * r.alpha * rootFc * area;
    const double smallShear = 0.265 * rootFc * area;
    rhoMin = 1000 * Vu <= halfPhiVc && 1000 * Vu <= smallShear && in.Fyt >= 4200 ? 0.002 : 0.0025;
    if (r.rho < rhoMin) {
      r.rho = rhoMin;
      r.raisedToMinimum = true;
    }
    r.db = barDiameter(in.s * in.bw * r.rho);
    Vn = (r.alpha * rootFc + in.Fyt * r.rho) * area;
    if (Vn > Vmax) {
      r.limited = true;
      r.phiVnUnlimited = in.phi * Vn;
      Vn = Vmax;
    }
  }
  r.phiVc = in.phi * r.alpha * rootFc * area;
  r.dbmin = barDiameter(in.s * in.bw * rhoMin);
  r.phiVn = in.phi * Vn;
  r.phiVs = r.phiVn - r.phiVc;
  r.phiVmax = in.phi * Vmax;
  return r;
}

double wallOverstrength(double r) { return r <= 1.5 ? 1 : 1.5; }

double wallDynamicFactor(double r, double ns, bool dynamicAnalysis) {
  if (r < 2) return 1;
  double w = ns > 6 ? 1.3 + ns / 30 : 0.9 + ns / 10;
  if (dynamicAnalysis && w > 1.2 + ns / 50) w = 1.2 + ns / 50;
  return w > 1.8 ? 1.8 : w;
}

std::optional<double> leastStoreys(double ns, double hw) {
  // 0.00028 storeys per mm of height, hw in m: the product is kept as the double it gives
  // (just below 0.28), which decides whether 7 storeys pass for 25 m.
  constexpr double kPerMetre = 0.00028 * 1000;
  static_assert(kPerMetre < 0.28);
  if (hw == 0) return std::nullopt;
  const double t = kPerMetre * hw;
  if (!(ns < t)) return std::nullopt;
  return std::ceil(t);
}

double shearAmplification(double overstrength, double dynamicFactor) {
  const double f = overstrength != 0 && dynamicFactor != 0 ? overstrength * dynamicFactor : 1;
  return f > 3 ? 3 : f;
}

std::optional<double> effectiveFlangeWidth(double Lf, double Lw, double Hw) {
  for (double v : {Lf, Lw, Hw})
    if (!(v > 0)) return std::nullopt;
  const double r1 = Lf / Lw;
  const double r2 = 100 * Hw / Lw;  // the height in cm: the wall's aspect ratio
  const double k = r2 > 3 ? 0.421 : 0.326;
  const double x = 5 * r1 / r2;
  // For positive input this stays below Lf / 2, so no limit to Lf is needed.
  return Lf / 2 * (1 - k * (1 - r2 / (5 * r1) * (1 - std::exp(-x))));
}

}  // namespace drenmak
