#pragma once
// The extended end-plate moment connection: the bolt pitch from the plate height and the row
// layout, the moment capacity of the bolt group (a compression block at the bottom edge of the
// plate against the bolt rows above the neutral axis, or in slip-critical connections the
// pretension pressing the whole plate against the column), and the plate thickness for that
// moment by a T-stub prying model.

#include <optional>

namespace drenmak {

// Rows at h, h + p, ... and the top row d above the row below it (one flange between the
// rows), or at h, h + d, h + d + p, ... and the top row d above (two flanges).
enum class EndPlateRows { OneFlangeGap, TwoFlangeGaps };

struct EndPlatePitchInput {
  double H = 0;  // plate height, cm
  double n = 0;  // bolt rows
  double h = 0;  // lowest row above the bottom edge, cm
  double S = 0;  // top row below the top edge, cm
  double d = 0;  // row distance across a flange, cm
  EndPlateRows rows = EndPlateRows::OneFlangeGap;
};

// The pitch p (cm, unrounded); 0 for a single row and for the two or three rows that leave no
// pitch between flange gaps; nullopt while H, n, h or S is 0.
std::optional<double> endPlatePitch(const EndPlatePitchInput& in);

struct EndPlateInput {
  double H = 0;   // plate height, cm
  double m = 0;   // bolt columns
  double n = 0;   // bolt rows
  double M = 0;   // bolt diameter, mm
  double Q = 0;   // factor on the bolt tensile strength
  double b = 0;   // plate width, cm
  double h = 0;   // lowest row above the bottom edge, cm
  double S = 0;   // top row below the top edge, cm
  double Fu = 0;  // bolt tensile strength, kgf/cm2
  double Tb = 0;  // bolt pretension, kN
  double p = 0;   // pitch, cm
  double d = 0;   // row distance across a flange, cm
  double Vu = 0;  // total factored shear, ton
  EndPlateRows rows = EndPlateRows::OneFlangeGap;
  bool slipCritical = false;
  bool seismic = false;         // resistance factor 0.9 instead of 0.75
  bool threadsInShear = false;  // shear strength factor 0.45 instead of 0.55
};

enum class EndPlateRefusal { MissingInput, Heights };

// Why the design cannot start: a zero among H, m, n, M, Q, b, h, S, p, d, or no height left
// between the top and bottom rows (H - S - h <= 0).
std::optional<EndPlateRefusal> endPlateRefusal(const EndPlateInput& in);

struct EndPlateResult {
  double t = 1;               // reduction of the bolt tensile strength for shear, 0.01..1
  double Y = 0;               // neutral axis above the bottom edge, cm
  double Ksc = 0;             // reduction of the bolt shear capacity for tension
  double Mur = 0;             // moment capacity, ton.m
  double I = 0;               // moment of inertia of the connection, cm4
  double shearRatio = 0;      // fv / Fv
  double boltsInTension = 0;  // a half for an odd bolt count in the slip-critical model
};

// The most bolt rows the neutral-axis search steps through.
inline constexpr int kEndPlateMaxRows = 1000;

// The connection design for inputs that passed endPlateRefusal. Throws model::NonFinite where a
// divisor is 0 or a root negative (Fu = 0, Y + S = H, no row in tension, Tb = 0...), and
// model::SearchBound when no neutral axis is found within the bolt rows (negative h, p or d)
// or there are more than kEndPlateMaxRows rows.
EndPlateResult endPlateConnection(const EndPlateInput& in);

struct EndPlateThicknessInput {
  double b = 0;    // plate width, cm
  double m = 0;    // bolt columns
  double M = 0;    // bolt diameter, mm
  double NTB = 0;  // bolts in tension
  double Fu = 0;   // bolt tensile strength, kgf/cm2
  double Mur = 0;  // moment, ton.m
  double S = 0;    // top row below the top edge, cm
  double Q = 0;    // factor on the bolt tensile strength
  double H = 0;    // plate height, cm
  double b1 = 0;   // flange face to the nearest row, cm
  double Hb = 0;   // beam depth, cm
  double Fyp = 0;  // plate yield stress, kgf/cm2
};

// Why the thickness cannot be worked out: a zero among Mur, b, M, NTB, Fu, Hb, S, Fyp, or a beam
// deeper than H - 2 b1 (Heights).
std::optional<EndPlateRefusal> endPlateThicknessRefusal(const EndPlateThicknessInput& in);

// Prying quantities, for the record of a calculation.
struct EndPlateThickness {
  double dh = 0;     // hole diameter, mm
  double delta = 0;  // net to gross width across a row
  double T = 0;      // force on one bolt, kgf
  double B = 0;      // design tension of one bolt, kgf
  double beta = 0;
  double alpha = 0;       // alpha'
  double q = 0;           // prying force, kgf
  double M1 = 0, M2 = 0;  // plate moments, kgf.cm
  double tpl = 0;         // thickness, cm, unrounded
  // The force on a bolt exceeds its design tension: no prying and no thickness are worked out.
  bool overloaded = false;
};

// Throws model::NonFinite for b1 = M / 20, a hole-weakened width of 0 or a negative thickness
// square.
EndPlateThickness endPlateThickness(const EndPlateThicknessInput& in);

}  // namespace drenmak
