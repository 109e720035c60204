#include "loads/wind_calc.h"

#include <algorithm>
#include <cmath>

namespace drenmak {

namespace {

// kN/m2 to kgf/m2.
constexpr double kKgfPerKN = 101.94;

double openFactor(double Z) { return std::max(std::pow(Z / 10, 0.2), 0.9); }
double denseFactor(double Z) { return std::max(0.7 * std::pow(Z / 12, 0.3), 0.7); }

}  // namespace

double exposureFactor(Exposure e, double Z) {
  switch (e) {
    case Exposure::Open:
      return openFactor(Z);
    case Exposure::Dense:
      return denseFactor(Z);
    case Exposure::Between:
      break;
  }
  return (openFactor(Z) + denseFactor(Z)) / 2;
}

const char* windInputFault(const WindInputs& in) {
  for (double x : {in.Z, in.q, in.Ct, in.Cg, in.Cp, in.Cd, in.Iw})
    if (x == 0) return kWindInputError;
  // The exposure powers have no value below the ground.
  if (in.Z < 0) return kWindInputError;
  if (in.q < 0.3) return kMinimumPressure;
  return nullptr;
}

WindPressures windPressures(const WindInputs& in) {
  WindPressures r;
  r.Ce = exposureFactor(in.exposure, in.Z);
  // Multiplied in the order of the rule, so that the last digit is the same.
  r.P = kKgfPerKN * in.Iw * in.q * r.Ce * in.Ct * in.Cg * in.Cp * in.Cd;
  r.Pi = in.openings ? kKgfPerKN * in.Iw * in.q * r.Ce * in.Ct * in.Cgi * in.Cpi * in.Cd : 0;
  r.Pt = r.P - r.Pi;
  return r;
}

double internalPressureCoefficient(OpeningKind kind, bool facingWind) {
  switch (kind) {
    case OpeningKind::Small:
      return facingWind ? 0 : -0.15;
    case OpeningKind::Windows:
      return facingWind ? 0.3 : -0.45;
    case OpeningKind::Large:
      break;
  }
  return facingWind ? 0.7 : -0.7;
}

WallPost wallPost(double Pt, double S, double h) {
  const double w = Pt * 1.6 * S;   // factored line load, kgf/m
  const double M = w * h * h / 8;  // kgf.m
  // kgf.cm over a design bending stress of 2160 kgf/cm2.
  return {.Mu = M / 1000, .Zx = 100 * M / 2160};
}

}  // namespace drenmak
