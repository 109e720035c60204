#pragma once
// Special transverse reinforcement of a rectangular column with rectilinear hoops (ACI 318-19
// Table 18.7.5.4, expressions (a), (b) and (c)): the core dimension, the gross and core areas,
// the hoop area Ash needed over one spacing and the hoop bar for a number of legs.

namespace drenmak {

inline constexpr const char* kConfinementInputError = "error in input data..!";
inline constexpr const char* kConfinementNeedsPuNl = " Pu و nl را وارد نماييد";
// Expression (c) has kn = nl / (nl - 2): with fewer than three bars round the core it has no
// finite positive value, and leaving the expression out would understate Ash just where the
// column needs it most.
inline constexpr const char* kConfinementTooFewBars = "nl must be 3 or more..!";

struct ConfinementInputs {
  double B = 0, H = 0;        // column sides, cm
  double cover = 0;           // column face to the outer edge of the hoops, cm
  double fc = 0;              // concrete strength, kgf/cm2
  double fyt = 0;             // hoop yield stress, kgf/cm2
  double s = 0;               // hoop spacing, cm
  double N = 0;               // hoop legs across the core; 0: no bar is chosen
  double Pu = 0;              // factored axial force, ton; 0: not given
  double nl = 0;              // longitudinal bars round the core perimeter; 0: not given
  bool alongLongSide = true;  // bc measured along the longer side, else the shorter
};

struct ConfinementResults {
  const char* refusal = nullptr;  // the message that refuses the inputs; then nothing else holds
  double bc = 0, Ag = 0, Ach = 0;
  double Ash = 0;  // cm2 over the spacing s
  double db = 0;   // hoop bar, mm; 0 when no leg count was given
};

// A zero side, cover, strength or spacing, a strength above 700 without Pu and nl, hoops that
// leave no core (twice the cover not below both sides) and too few bars for expression (c) are
// refused.
ConfinementResults columnConfinement(const ConfinementInputs& in);

// The bar for a diameter d worked out in mm: d itself when it is whole, otherwise the smallest
// even whole number of millimetres above d. A whole odd d stays as it is: a bar of exactly the
// area needed, safe, though not one of the usual even sizes.
double hoopBarSize(double d);
// The bar of one leg carrying an area in cm2.
double hoopBarDiameter(double legArea);

// The axial stress at which 0.2 of the concrete stress is reached, as a fraction: from the
// longitudinal bar (mm), its yield stress, the bar count, the sides and f'c of the column.
double axialStressReadout(double dbL, double Fy, double nl, double B, double H, double fc);

}  // namespace drenmak
