/*
 * Turns a site's soil and hazard into design values through stateless functions, so only their
 * arguments set the order. soilParameters comes first; its result and the same hazard go to
 * spectralValue, whose B.A feeds seismicCoefficient or peakGroundVelocity. The period may come
 * from periodFromHeight.
 */
#include "loads/seismic_spectrum.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

double accelerationRatio(Hazard h) {
  switch (h) {
    case Hazard::Low:
      return 0.2;
    case Hazard::Moderate:
      return 0.25;
    case Hazard::High:
      return 0.3;
    case Hazard::VeryHigh:
      break;
  }
  return 0.35;
}

SoilParameters soilParameters(SoilType soil, Hazard hazard) {
  switch (soil) {
    case SoilType::I:
      return {1.5, 0.1, 0.4, 1};
    case SoilType::II:
      return {1.5, 0.1, 0.5, 1};
    case SoilType::III:
      return {1.75, 0.15, 0.7, 1.1};
    case SoilType::IV:
      break;
  }
  // Only the softest soil depends on the hazard.
  return highHazard(hazard) ? SoilParameters{1.75, 0.15, 1.0, 1.1}
                            : SoilParameters{2.25, 0.15, 1.0, 1.3};
}

namespace {

// The branches meet: the ramp climbs from S0 at 0 to S + 1 at T0, and the decay starts from S + 1
// at Ts. Soil II at 1 s gives 2.5 * 0.5 / 1 = 1.25.
double reflectionFactor(double T, const SoilParameters& p) {
  if (T >= 0 && T < p.T0) return p.S0 + (p.S - p.S0 + 1) * T / p.T0;
  if (T >= p.T0 && T <= p.Ts) return p.S + 1;
  if (T > p.Ts) return (p.S + 1) * p.Ts / T;
  return 0;
}

// Ts is at most 1.0 in the soil table, so 4 - Ts stays positive.
double spectrumFactorN(double T, double Ts, Hazard hazard) {
  const double top = highHazard(hazard) ? 0.7 : 0.4;
  if (T <= Ts) return 1;
  if (T < 4) return 1 + top * (T - Ts) / (4 - Ts);
  return 1 + top;
}

}  // namespace

double spectralValue(double A, double T, const SoilParameters& p, Hazard hazard) {
  return A * reflectionFactor(T, p) * spectrumFactorN(T, p.Ts, hazard);
}

// With A = 0.35, I = 1, Ru = 7 and B.A = 0.28, C = 0.04 is raised to 0.042; equality does not set
// the flag.
SeismicCoefficient seismicCoefficient(double BA, double A, double I, double Ru) {
  const double C = model::checkedDiv(I * BA, Ru);
  const double minimum = 0.12 * A * I;
  if (C < minimum) return {minimum, true};
  return {C, false};
}

// The line meets both limits: 1 at 0.5 s, 2 at 2.5 s.
double exponentK(double T) {
  if (T > 2.5) return 2;
  if (T < 0.5) return 1;
  return 0.5 * T + 0.75;
}

double periodFromHeight(double H, PeriodFormula formula, bool raised) {
  double T = 0;
  switch (formula) {
    case PeriodFormula::SteelMomentFrame:
      T = 0.08 * std::pow(H, 0.75);
      break;
    case PeriodFormula::ConcreteMomentFrame:
      T = 0.05 * std::pow(H, 0.9);
      break;
    case PeriodFormula::OtherSystems:
      T = 0.05 * std::pow(H, 0.75);
      break;
  }
  if (raised) T *= 1.25;
  return model::finite(T);
}

double peakGroundVelocity(double BA) { return model::roundHalfEven(0.946 * BA, 2); }

double impulsiveAcceleration(double S, double A, double I) {
  return model::roundHalfEven((1 + S) * A * I, 2);
}

}  // namespace drenmak
