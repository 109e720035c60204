#pragma once
// How long a footing strip on an elastic subgrade may be and still be designed as rigid (ACI
// 336.2, beam on elastic foundation): its moment of inertia, the relative stiffness factor and
// the greatest length 1.75 / beta.

#include <optional>

namespace drenmak {

struct RigidityInputs {
  double B1 = 0;  // strip width, cm
  double h = 0;   // strip thickness, cm
  double Ec = 0;  // concrete modulus, kgf/cm2
  double Ks = 0;  // modulus of subgrade reaction, kgf/cm3
  double Mf = 0;  // cracking factor on the gross moment of inertia
};

struct RigidityResults {
  double If = 0;    // m4
  double beta = 0;  // 1/m
  double Lmax = 0;  // m
};

// Empty when an input is zero or negative: a negative one leaves no real fourth root, or gives
// a negative width or inertia that means nothing. Empty too for a cracking factor above 1.
std::optional<RigidityResults> rigidity(const RigidityInputs& in);

// Decimals that show a result truly: two, or for a value below 0.1 as many as keep two
// significant digits (If 0.018 m4 is "0.018", not "0.02").
int resultDecimals(double x);

}  // namespace drenmak
