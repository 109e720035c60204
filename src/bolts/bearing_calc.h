#pragma once
// A group of bearing-type bolts under a factored shear and tension: the design stresses reduced
// for their combined action, the number of bolts (sized, or checked when given), the bearing and
// tear-out strength of one hole, and the splice position a moment connection takes from the
// count.

#include <string>

namespace drenmak {

struct BearingInputs {
  double d = 0;      // bolt diameter, mm
  double Fub = 0;    // tensile strength of the bolt material, kgf/cm2
  double Q1 = 0;     // resistance factor of the bolt
  double Q2 = 0;     // Fnt / Fub
  double Q3 = 0;     // Fnv / Fub
  double Fup = 0;    // tensile strength of the connected plate, kgf/cm2
  double t = 0;      // plate thickness, cm
  double lc = 0;     // clear distance between holes, cm
  double ns = 0;     // shear planes, at most 2 (the dialog caps it first)
  double Vu = 0;     // shear on the group, ton
  double T = 0;      // tension on the group, ton (already doubled for anchor bolts)
  double N = 0;      // given count; 0 sizes the group
  bool bfp = false;  // the BFP wizard's bolts: 0.9 on bearing instead of 0.75
};

struct BearingResults {
  double Fnv = 0, Fnt = 0;  // reduced design stresses, kgf/cm2
  double N = 0;             // the count checked (sized or given)
  double Rv = 0;            // shear strength of the group over all planes, ton
  double Rt = 0;            // tensile strength of the group, ton
  double QRn = 0;           // design bearing and tear-out strength of one hole, ton
  double Vnu = 0;           // shear per bolt, ton
  bool tooFew = false;      // the group carries less than the shear or the tension
  bool holeFails = false;   // Vnu > QRn
};

// The upper bound on the rounds of the bolt-count search; past it the search stops with
// kCountSearchText.
inline constexpr long kCountSearchBound = 100000;
inline constexpr const char* kCountSearchText =
    "The search for the number of bolts passed 100000 trial counts without an answer. Please "
    "check the input data.";

// Throws model::NonFinite when the inputs give no finite result (no bolt area, a reduced stress
// of exactly 0, a count of 0 used as a divisor) and model::SearchBound past the bound above.
BearingResults bearingBolts(const BearingInputs& in);

// Minimum edge distance factor on d: 2 for a sheared edge, else 1.5 under the 1401 edition, else
// 1.75.
double edgeFactor(bool shearedEdge, bool edition1401);

// The flange bolt count handed to a moment connection: one more when the count is odd.
double evenCount(double N);

// Distance of the flange splice joint from the column face and the minimum length of the splice
// plate (cm, whole numbers), from the count N, the hole spacings d1 and d2 (mm) and the beam depth
// H (cm).
struct SplicePosition {
  double joint = 0;
  double plate = 0;
};
SplicePosition splicePosition(double N, double d1, double d2, double H);

// A bolt diameter as a moment connection receives it: the number, without the list's leading
// blank (" 8" -> "8").
std::string handedDiameter(const std::string& comboText);

}  // namespace drenmak
