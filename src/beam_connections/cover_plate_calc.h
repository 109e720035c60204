#pragma once
// The bolted plate that carries a beam flange force: its thickness from gross yielding and net
// rupture, with the force reduced for the lever arm H + t of a plate on the outside of the
// flange; then the bolt holes in the beam flange. Lengths in cm, bolt and hole sizes in mm,
// stresses in kgf/cm2, forces in ton unless named.

namespace drenmak {

enum class PlateCaller { Bfp, Wufw };

struct PlateSizing {
  double Fy = 0, Fu = 0;  // of the plate
  double b = 0;           // plate width
  double n = 0;           // bolt lines across the flange
  double db = 0, dd = 0;  // bolt diameter and hole oversize, mm
  double Tu = 0;          // force on the plate
  double H = 0;           // beam depth
  PlateCaller caller = PlateCaller::Bfp;
  bool onePass = false;  // double WUF-W plates: no lever-arm reduction
};

// Capacity per cm of plate thickness, kgf/cm: the smaller of yielding of b and rupture of the
// net width b - n (db + dd) / 10. Zero or less when the holes take the whole width.
double plateCapacity(const PlateSizing& in);

inline constexpr long kLeverArmBound = 1000;
inline constexpr const char* kLeverArmBoundText =
    "The plate thickness does not settle: check Tu and H.";

// The thickness (cm, unrounded) of the last pass of the lever-arm iteration: each pass sizes the
// plate for T and reduces T to Tu H / (H + t), until two thicknesses agree within 2 %. Needs
// H > 0 and a positive capacity; throws model::SearchBound past kLeverArmBound passes.
double plateThickness(const PlateSizing& in);

struct FlangeHoles {
  double Fy = 0, Fu = 0;  // of the beam
  double Tu = 0;          // flange force
  double tf = 0;          // flange thickness
  double s = 0, g = 0;    // pitch, and hole to edge (also the end distance)
  double N = 0;           // flange bolts
  double n = 0;           // bolt lines
  double db = 0, dd = 0;  // mm
  PlateCaller caller = PlateCaller::Bfp;
};

// Strengths in kgf. blockShear already carries phi; bearing and the tear-outs carry it too.
struct FlangeHoleResults {
  double phi = 0;
  double Lgv = 0;  // length of the bolt group along the flange, cm
  double blockShear = 0;
  double bearing = 0;
  double edgeTearOut = 0;
  double innerTearOut = 0;
  bool blockShearShort = false, bearingShort = false, edgeShort = false, innerShort = false;
  bool tearOutShort = false;  // the smaller tear-out below the demand
};
FlangeHoleResults flangeHoles(const FlangeHoles& in);

// Whether s (n - 1) + 2 g exceeds the flange width bf (never without a width).
bool holesTooWide(double s, double g, double n, double bf);

// Net fracture of the flange against 1.2 Yt Fy Afg, in ton: when net < gross the holes must be
// allowed for in the flexural strength of the beam.
struct FlangeFracture {
  double net = 0, gross = 0;
  bool reduce = false;
};
FlangeFracture flangeFracture(double Fy, double Fu, double bf, double tf, double n, double dh);

}  // namespace drenmak
