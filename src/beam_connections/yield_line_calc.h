#pragma once
// A concentrated force over a rectangular patch of a plate, carried by a yield-line pattern:
// the plate (or web) thickness it needs and how far the pattern reaches beyond the patch.

namespace drenmak {

struct YieldLineInput {
  double a = 0, b = 0;  // edge gaps either side of the patch, cm
  double c = 0;         // patch width, cm
  double L = 0;         // patch length, cm
  double Fy = 0;        // kgf/cm2
  double Rn = 0;        // required strength, ton
};

// False when any input is 0.
bool yieldLineInputsGiven(const YieldLineInput& in);

struct YieldLineResult {
  double tw = 0;  // required thickness, cm
  double u = 0;   // extent of the yield lines beyond each end of the patch, cm
};

// Unrounded. Throws model::NonFinite where a square root has no real value or a divisor is 0
// (inputs that are negative or cancel each other).
YieldLineResult yieldLinePlate(const YieldLineInput& in);

}  // namespace drenmak
