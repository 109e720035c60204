#include "shared/gravity_calc.h"

namespace drenmak {

double factoredAreaLoad(double fD, double dead, double fL, double live) {
  return dead * fD + live * fL;
}

std::optional<GravityResults> gravityForces(const GravityInputs& in) {
  if (in.S == 0 || in.Ln == 0 || in.q == 0) return std::nullopt;
  GravityResults r;
  // The shear uses the hinge (or splice) distance; past a splice there is no cantilever moment.
  r.Vw = in.q * (in.Ln - 2 * in.Sc) * in.S / 2;
  const double Sc = in.splice ? 0.0 : in.Sc;
  r.Mw = in.q * in.S * Sc * Sc / 2;
  if (in.span == GravitySpan::Chevron) {
    r.Mw = in.q * in.S * in.Ln * in.Ln / 8;
    r.Vw = 0;
  } else if (in.span == GravitySpan::Corner) {
    r.Mw = 0;
  }
  return r;
}

}  // namespace drenmak
