#pragma once
// What the profile picker derives from a chosen rolled profile before it hands the profile to a
// calculator. Plain functions, so that the numbers can be checked without any dialog.

#include <string>

namespace drenmak {

// Depth of a profile in cm from its depth h in mm.
double profileDepth(double h);

// Depth and section moduli of an I-section from its depth h (mm) and moment of inertia Ix (cm4).
struct SectionModuli {
  double hc = 0;  // depth, cm
  double S = 0;   // elastic section modulus, cm3
  double Z = 0;   // plastic section modulus, cm3: the calculators take 1.13 S
};
// Throws model::NonFinite when the depth is 0 or the moduli overflow.
SectionModuli sectionModuli(double h, double Ix);

// Default brace weld size D1 (whole mm) from the flange thickness t (mm): thin flanges (6 mm or
// less) get 2 mm less; the fraction is dropped downwards.
double braceWeldSize(double t);

// Radius of gyration (cm) of a section of area F (cm2) and moment of inertia Iy (cm4). Throws
// model::NonFinite when Iy / F has no real root (a negative or zero area).
double gyrationRadius(double Iy, double F);

// Radius of gyration of one channel about its own weak axis (cm), as the text the compressive
// stress dialog shows (2 decimals), from the channel's Iy (cm4) and area F (cm2); empty without
// a positive Iy (no row picked) or area.
std::string channelGyrationRadius(double Iy, double F);

}  // namespace drenmak
