#pragma once
// The dynamic modulus of subgrade reaction: the small-strain shear modulus from the soil density
// and the shear-wave velocity, reduced by G/G0, then turned into Ks with Poisson's ratio and the
// foundation width.

#include <optional>

namespace drenmak {

struct ShearModuli {
  double G0 = 0;  // MPa
  double G = 0;   // MPa
};

// gamma in t/m3, Vs in m/s. Empty when any of the three is zero.
std::optional<ShearModuli> shearModuli(double gamma, double Vs, double ratio);

// Ks in kgf/cm3 from G (MPa), B (m) and nu. Empty when any is zero, and for nu above 0.5, the
// bound of a soil's Poisson's ratio.
std::optional<double> dynamicKs(double G, double B, double nu);

}  // namespace drenmak
