#pragma once
// The steel base plate of a column on concrete: the axial design, the plate under a column
// moment (kern, enlarged plate) and the plate with anchor uplift. Plain functions, so that the
// numbers can be checked without the dialog. Lengths in cm, forces in kgf unless named in ton,
// stresses in kgf/cm2, plate moments in kgf.cm per cm of width.

#include <optional>

namespace drenmak {

struct BasePlateInputs {
  double b = 0;               // flange width bf of an H column, width b of a box column
  double d = 0;               // column depth
  double S2 = 0;              // least distance from the column face to the plate edge
  double S1 = 0;              // anchor-bolt centre to the plate edge
  double A2 = 0;              // concrete support area, cm2
  double P = 0;               // column compression, ton
  double Fy = 0;              // plate (and anchor) yield stress
  double fc = 0;              // concrete strength f'c
  bool areaRatioOne = false;  // the area ratio term taken as 1
  bool box = false;           // box column (else H column)
  bool uplift = false;        // the moment design lets the plate lift off
};

// A zero or negative b, d, A2, P, Fy or f'c: none gives a plate (a negative one would make the
// plate growth endless or take roots of negatives).
bool basePlateInputsValid(const BasePlateInputs& in);

inline constexpr long kMaxPlateSteps = 100000;
inline constexpr const char* kPlateSearchText =
    "The base plate was not found within 100000 steps of 1 cm. Please check the input data.";
inline constexpr long kMaxBearingSteps = 10000000;
inline constexpr const char* kBearingSearchText =
    "The bearing length was not found within 1000000 cm. Please check the input data.";

// Design bearing strength of the concrete under a plate of area A1:
// 0.65 min(0.85 f'c sqrt(A2 / A1), 1.7 f'c), the root taken as 1 when areaRatioOne.
double bearingStrength(const BasePlateInputs& in, double A1);

// Four-edge panel moment coefficient for the side ratio r (r >= 1).
double panelCoefficient(double r);

// Plate thickness for a plate moment M per cm of width: sqrt(4 M / (0.9 Fy)).
double bendingThickness(double M, double Fy);

struct PlateBending {
  double m = 0, n = 0;    // cantilevers along B and along D
  double Mm = 0, Mn = 0;  // their moments (the panel moment where the box panel governs)
  double t = 0;
};

// Cantilevers of the plate B x D beyond the column: 0.95 d and 0.8 bf for an H column, the full
// column for a box.
void cantilevers(const BasePlateInputs& in, double B, double D, double& m, double& n);

// Inner panel of a box column under the pressure p: the moment k beta p a^2 with a the smaller
// side, k = 1 without uplift and 0.67 with it.
double panelMoment(const BasePlateInputs& in, double p);

// Bending of the plate B x D under the uniform pressure fp: the cantilevers, then the inner
// panel of a box column, which replaces the thickness and every non-zero moment when it governs.
PlateBending plateBending(const BasePlateInputs& in, double B, double D, double fp);

struct AxialPlate {
  double B = 0, D = 0;  // plate sides, along d and along b
  double fp = 0, Fp = 0;
  int growths = 0;  // 1 cm steps from d + 2 S2 by b + 2 S2
};

// The first plate, grown 1 cm on both sides per step from d + 2 S2 by b + 2 S2, whose bearing
// pressure does not exceed its design strength. Throws model::SearchBound past kMaxPlateSteps.
AxialPlate axialPlate(const BasePlateInputs& in);

// The side L grown 1 cm per step until the eccentricity e lies within its kern (L / 6 >= e).
// Throws model::SearchBound past kMaxPlateSteps.
double sideForKern(double L, double e);

// Largest bearing pressure of the trapezoidal distribution: P / (B D) + 6 M / (L^2 W), P in kgf
// and M in kgf.cm, L the side in the bending direction and W the other.
double kernPressure(double P, double M, double L, double W, double B, double D);

// Bearing length: the first 0.1 cm step of Yb at which Yb^3 + K1 Yb^2 + K2 Yb + K3 is no longer
// negative; the fallback Yf when the cubic is already positive at the first step or falls over a
// step after the second. Throws model::SearchBound past kMaxBearingSteps.
double bearingLength(double K1, double K2, double K3, double Yf);

struct UpliftPlate {
  double B = 0, D = 0;
  double m = 0, n = 0;
  double fp = 0, Fp = 0;  // bearing pressure of the last pass and the strength of its plate
  double t = 0, Mm = 0, Mn = 0;
  double Yb = 0;
  double T = 0;    // anchor tension, ton
  int passes = 0;  // passes of the growth loop (the first always runs)
};

// The plate B x D with its anchors in tension under P (ton) at the eccentricity e (cm), along B
// when alongB, else along D: the side in the bending direction grows 1 cm per pass until the
// bearing pressure does not exceed the strength. Throws model::SearchBound past kMaxPlateSteps
// passes and model::NonFinite where a pass gives no finite number.
UpliftPlate upliftPlate(const BasePlateInputs& in, double e, bool alongB, double B, double D);

}  // namespace drenmak
