#pragma once
// The design spectrum of Standard 2800 (4th edition): soil parameters, the reflection factor B
// with its factor N, the seismic coefficient C with its floor, the exponent K and the empirical
// period of a building from its height.

namespace drenmak {

enum class SoilType { I, II, III, IV };
enum class Hazard { Low, Moderate, High, VeryHigh };

// "Low" and "Moderate" form one group, "High" and "Very High" the other.
constexpr bool highHazard(Hazard h) { return h == Hazard::High || h == Hazard::VeryHigh; }

// The design acceleration ratio that comes with a hazard level.
double accelerationRatio(Hazard h);

struct SoilParameters {
  double S = 0, T0 = 0, Ts = 0, S0 = 0;
};
SoilParameters soilParameters(SoilType soil, Hazard hazard);

// B.A at the period T (s): A B1 N. A negative period lies in no range of B1 and gives 0.
double spectralValue(double A, double T, const SoilParameters& p, Hazard hazard);

struct SeismicCoefficient {
  double C = 0;
  bool minimumGoverns = false;  // C was raised to 0.12 A I
};
// C = I B.A / Ru, never below 0.12 A I. Ru is not 0.
SeismicCoefficient seismicCoefficient(double BA, double A, double I, double Ru);

// The exponent of the vertical distribution of the seismic force.
double exponentK(double T);

// The three period formulas, in the order of the dialog's options.
enum class PeriodFormula { SteelMomentFrame, ConcreteMomentFrame, OtherSystems };
// The period from the height H (m), raised by a quarter when `raised`. H is not negative.
double periodFromHeight(double H, PeriodFormula formula, bool raised);

// What the calculator hands back from its results as shown: the peak ground velocity (m/s)
// from B.A, and the impulsive spectral acceleration (1 + S) A I of a tank, both to 2 decimals.
double peakGroundVelocity(double BA);
double impulsiveAcceleration(double S, double A, double I);

}  // namespace drenmak
