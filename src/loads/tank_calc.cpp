#include "loads/tank_calc.h"

#include <cmath>
#include <initializer_list>

#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr const char* kInputError = "error in input data...!";

// The hyperbolic functions written through the exponential, as the model's formulas are.
double tanhE(double x) { return (std::exp(x) - std::exp(-x)) / (std::exp(-x) + std::exp(x)); }
double sinhE(double x) { return (std::exp(x) - std::exp(-x)) / 2; }
double coshE(double x) { return (std::exp(x) + std::exp(-x)) / 2; }

bool exponentFits(double x) { return std::isfinite(std::exp(x)); }

// The sloshing constant: 3.16 for a rectangular tank, 3.68 for a cylindrical one.
double sloshing(TankShape shape) { return shape == TankShape::Rectangular ? 3.16 : 3.68; }

// Shaking across a plan dimension d (L, B or D) of a tank holding WL kg of liquid HL deep.
TankDirection direction(TankShape shape, double d, double HL, double WL) {
  const double k = sloshing(shape);
  // The convective weight's factor: 0.263, not 0.264, for a rectangular tank.
  const double wc = shape == TankShape::Rectangular ? 0.263 : 0.23;
  const double a = k * HL / d;
  TankDirection r;
  const double lambda = std::pow(k * 9.81 * tanhE(a), 0.5);
  r.Tc = (6.2832 / lambda) * std::pow(d, 0.5);
  // The two thresholds differ on purpose: 4 / 3 for the weight, 1.333 for the height.
  if (d / HL < 4.0 / 3)
    r.Wi = WL * (1 - 0.218 * d / HL);
  else
    r.Wi = WL * tanhE(0.866 * d / HL) / (0.866 * d / HL);
  r.Wc = WL * tanhE(a) * wc * d / HL;
  // The two-mass model's height: from 0.5 HL for a very slender tank down to 0.375 HL at the
  // threshold, where the two rules meet.
  if (d / HL < 1.333)
    r.hi = HL * (0.5 - 0.09375 * d / HL);
  else
    r.hi = 0.375 * HL;
  r.hc = HL * (1 - (coshE(a) - 1) / (k * (HL / d) * sinhE(a)));
  for (double v : {r.Tc, r.Wi, r.Wc, r.hi, r.hc}) model::finite(v);
  return r;
}

}  // namespace

const char* tankInputFault(const TankInputs& in) {
  const bool rectangular = in.shape == TankShape::Rectangular;
  // Zero is a missing input; a negative size or density has no tank.
  const double first = rectangular ? in.L : in.D, second = rectangular ? in.B : in.D;
  for (double v : {first, second, in.HL, in.ML})
    if (!(v > 0)) return kInputError;
  const double k = sloshing(in.shape);
  for (double d : {first, second})
    if (!exponentFits(k * in.HL / d) || !exponentFits(0.866 * d / in.HL)) return kInputError;
  return nullptr;
}

TankMasses tankMasses(const TankInputs& in) {
  TankMasses m;
  if (in.shape == TankShape::Rectangular) {
    m.Wt = model::finite(in.L * in.B * in.HL * in.ML);
    m.x = direction(in.shape, in.L, in.HL, m.Wt);
    m.y = direction(in.shape, in.B, in.HL, m.Wt);
  } else {
    m.Wt = model::finite(in.ML * in.HL * 3.1416 * in.D * in.D / 4);
    m.x = direction(in.shape, in.D, in.HL, m.Wt);
    m.y = m.x;
  }
  return m;
}

const char* tankForceFault(const TankForceInputs& in) {
  if (!(in.Ri > 0) || !(in.Rc > 0)) return kInputError;
  return nullptr;
}

TankForces tankForces(const TankForceInputs& in) {
  TankForces f;
  f.Pix = in.Sai * in.Wix / in.Ri;
  f.Piy = in.Sai * in.Wiy / in.Ri;
  f.Pcx = in.Scx * in.Wcx / in.Rc;
  f.Pcy = in.Scy * in.Wcy / in.Rc;
  f.alfa = in.b * 0.4 * in.Sai / in.Ri;
  if (f.alfa < 0.2 * in.Sai) f.alfa = 0.2 * in.Sai;
  return f;
}

}  // namespace drenmak
