#pragma once
// Gravity forces at a beam end from a floor load: the shear at the hinge (or splice) and the
// cantilever moment between the column face and the hinge, or the mid-span moment of a
// chevron-braced beam.

#include <optional>

namespace drenmak {

// Factored area load q = fD DEAD + fL LIVE (kg/m2).
double factoredAreaLoad(double fD, double dead, double fL, double live);

enum class GravitySpan {
  Beam,     // a beam between two columns
  Corner,   // the beam of a corner gusset: no moment is handed on
  Chevron,  // the beam of a chevron brace: the mid-span moment, no shear
};

struct GravityInputs {
  double q = 0;   // factored area load, kg/m2
  double S = 0;   // loaded width, m
  double Ln = 0;  // clear span, m
  double Sc = 0;  // hinge (or splice) distance from the column face, m
  bool splice = false;
  GravitySpan span = GravitySpan::Beam;
};

struct GravityResults {
  double Mw = 0;  // kg.m
  double Vw = 0;  // kg
};

// Empty when S, Ln or q is zero. Ln below 2 Sc gives a negative shear, which is handed on.
std::optional<GravityResults> gravityForces(const GravityInputs& in);

}  // namespace drenmak
