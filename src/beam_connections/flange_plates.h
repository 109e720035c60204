#pragma once
// The welded flange-plate moment connection: a top plate narrower than the beam flange and a
// bottom plate wider than it, both welded to the column and fillet-welded to the flange. The
// flange force depends on the lever arm, which depends on the plate thicknesses, so the sizes
// are found by repeating the calculation until the lever arm settles. Plain functions, so that
// the numbers can be checked without the dialog.

#include <optional>
#include <vector>

namespace drenmak {

struct FlangePlateInputs {
  double M = 0;     // moment at the column face, ton.m
  double H = 0;     // beam depth, cm
  double b = 0;     // beam flange width, cm; 0: H / 2
  double Fypl = 0;  // yield stress of the plates, kgf/cm2
  double Q1 = 0;    // factor by which the top plate is widened at the column
  double Q2 = 0;    // weld inspection factor
  double Fue = 0;   // electrode strength, kgf/cm2
  double a = 0;     // fillet weld size, mm
  double S1 = 0;    // set-back of the top plate from each flange edge, cm
  double S2 = 0;    // overhang of the bottom plate beyond each flange edge, cm
  bool ultimate = true;
  bool seismic = true;
  bool publication264 = false;  // length of the widened end by Publication 264
};

struct FlangePlates {
  double b = 0;                // the flange width used, cm
  double Fw = 0;               // weld strength per cm of weld, kgf/cm
  double T = 0;                // flange force, kgf
  double Lw = 0;               // total weld length, cm
  double bA = 0;               // top plate width, cm
  double bAQ = 0;              // top plate width at the column, rounded up to a whole cm
  double Lbr = 0;              // length of the widened end of the top plate, cm
  double bbot = 0;             // bottom plate width, cm
  double Ltop = 0;             // top plate length, cm (unrounded)
  double ttop = 0;             // top plate thickness, cm
  double Lbot = 0;             // bottom plate length, cm (unrounded)
  double tbot = 0;             // bottom plate thickness, cm
  std::vector<double> ratios;  // lever arm of each pass over the one it started from
};

// The straight part of the widened end at the column face, as the drawing labels it.
inline constexpr const char* kStraightEnd = "2.5 cm";
inline constexpr const char* kStraightEnd264 = "5 cm";

inline constexpr long kMaxLeverPasses = 100000;
inline constexpr const char* kLeverNotSettledText =
    "The flange plates were not sized: the lever arm did not settle in 100000 passes. Please "
    "check the input data.";

// nullopt when M, H, Fue, Q2, Fypl, b (after taking H / 2 for 0) or a is 0, and when the top
// plate has no width (b not above 2 S1) or Q1 is 0. Throws model::SearchBound when the lever arm
// has not settled after kMaxLeverPasses passes and model::NonFinite where a pass gives no finite
// number.
std::optional<FlangePlates> flangePlates(const FlangePlateInputs& in);

// Beam web thickness (cm) needed for the seat shear P (ton, allowable level) at 1.5 P. nullopt
// when P, H, FyB or Cv.Qv is 0.
std::optional<double> webThickness(double P, double H, double FyB, double CvQv);

}  // namespace drenmak
