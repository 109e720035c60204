#pragma once
// Slenderness and compressive stress of a member, or of a brace of two equal channels set toe
// to toe, in allowable-stress (Fa) or ultimate-strength (Fcre) design.

#include <optional>

namespace drenmak {

struct CompressiveInputs {
  bool builtUp = false;          // two channels; A, Ix and Iy are those of one channel
  bool ultimate = false;         // Fcre; otherwise Fa
  double A = 0, Ix = 0, Iy = 0;  // cm2, cm4
  double Kx = 0, Ky = 0, L = 0;  // L in cm
  double C = 0;                  // clear gap between the flange tips, cm
  double b = 0, ey = 0, ri = 0;  // flange width, centroid from the web back, own radius; cm
  double Fy = 0, E = 0, Ry = 0;  // kgf/cm2
};

struct CompressiveResults {
  enum class Status {
    Ok,
    InputError,   // a required input is 0
    Slenderness,  // allowable mode, KL/r above 200 in the elastic range: no stress
  };
  Status status = Status::InputError;
  double rx = 0, ry = 0;  // cm
  double slendernessX = 0, slendernessY = 0;
  std::optional<double> stress;  // kgf/cm2, capped at Fy
  double stitch = 0;             // largest stitch spacing, cm; 0 when ri is not given
};

// Throws model::NonFinite when an input without a real answer slips past the zero tests (a
// negative moment of inertia, yield stress or modulus).
CompressiveResults compressiveStress(const CompressiveInputs& in);

// Compression capacity (ton) of a brace of two channels, each of area A (cm2), at the stress F
// (kgf/cm2) the dialog last computed; unrounded.
double channelPairCapacity(double A, double F, bool ultimate);

}  // namespace drenmak
