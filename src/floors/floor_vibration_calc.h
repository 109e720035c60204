#pragma once
// Walking vibration of a floor of steel joists under a concrete topping (flat, or cast on a
// ribbed steel deck): the creep-reduced and dynamic concrete moduli, the transformed composite
// section of a joist with each, its final deflection under the floor load (creep-reduced) and its
// natural frequency (dynamic), and the peak acceleration ratio caused by walking over the
// effective panel.

#include "concrete/creep_shrinkage_calc.h"

namespace drenmak {

struct FloorInputs {
  CreepInputs mix;    // humidity, air, fines, age at loading, slump; d the topping, cm
  double L1 = 0;      // joist spacing, cm
  double L = 0;       // joist span, m
  double Es = 0;      // steel modulus, kgf/cm2
  double As = 0;      // joist area, cm2
  double Is = 0;      // joist moment of inertia, cm4
  double h = 0;       // joist depth, cm
  double fc = 0;      // concrete strength, kgf/cm2
  double beta = 0;    // damping ratio
  double Po = 0;      // constant walking force, kg
  double Cj = 0;      // panel width coefficient
  double rho = 0;     // steel density, kg/m3
  double q = 0;       // dead plus live floor load, kgf/m2
  double B = 0;       // floor width across the joists, m
  double hr = 0;      // deck rib height, cm; used only on a deck
  bool deck = false;  // the topping is cast on a ribbed deck
  bool continuous = true;
};

struct FloorResults {
  CreepFactors creep;
  double Ec = 0, Ecr = 0, Ecd = 0;  // kgf/cm2
  // The section under the sustained load, with Ecr: its slab width, neutral axis above the joist
  // bottom and moment of inertia, and the final deflection it gives.
  double be = 0, bePrime = 0;        // effective and transformed slab width, cm
  double Y = 0;                      // cm
  double I = 0;                      // cm4
  double Delta = 0, DeltaAllow = 0;  // deflection and span / 240, cm
  // The section under walking, with Ecd, and its deflection, which give the frequency.
  double Id = 0;      // cm4
  double DeltaD = 0;  // cm
  double fn = 0;      // natural frequency, Hz
  double Bj = 0;      // effective panel width, m
  double Wj = 0;      // effective panel weight, kgf
  double apg = 0;     // peak acceleration ratio, %
};

inline constexpr const char* kFloorInputErrorText = "error in input data...!";
inline constexpr const char* kRibHeightText = " ارتفاع کنگره نبايد از 75 ميليمتر بيشتر شود";

// The message that refuses the inputs, or null when they can be calculated: a zero input (the
// rib height may be 0), one that no floor has (negative, a percentage above 100), a rib above
// 7.5 cm on a deck, a topping so thick that the creep factor falls to 0.
const char* floorRefusal(const FloorInputs& in);

// Inputs that floorRefusal lets through.
FloorResults floorVibration(const FloorInputs& in);

}  // namespace drenmak
