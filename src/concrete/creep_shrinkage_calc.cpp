#include "concrete/creep_shrinkage_calc.h"

#include <cmath>

namespace drenmak {

// Every threshold is a strict "greater than": the boundary value takes the constant branch.
CreepFactors creepFactors(const CreepInputs& in) {
  CreepFactors c;
  c.Kh = in.H > 40 ? 1.27 - 0.0067 * in.H : 1;
  c.Kac = in.A > 6 ? 0.46 + 0.09 * in.A : 1;
  c.Kf = 0.88 + 0.0024 * in.F;
  c.Kto = 1.25 * std::pow(in.L, -0.118);
  c.Ks = 0.82 + 0.026 * in.S;
  c.Kd = in.d > 15 ? 1.12 - 0.0079 * in.d : 1;
  c.gammaCr = c.Kh * c.Kac * c.Kf * c.Kto * c.Ks * c.Kd;
  c.Cu = 2.35 * c.gammaCr;
  return c;
}

bool physicalCreepInputs(const CreepInputs& in) {
  const auto percent = [](double x) { return x >= 0 && x <= 100; };
  return percent(in.H) && percent(in.A) && percent(in.F) && in.L > 0 && in.S >= 0 && in.d >= 0;
}

ShrinkageFactors shrinkageFactors(const CreepInputs& in, double B) {
  ShrinkageFactors s;
  s.Kh = in.H > 80 ? 3 - 0.03 * in.H : in.H > 40 ? 1.4 - 0.01 * in.H : 1;
  s.Kac = 0.95 + 0.008 * in.A;
  s.Kf = in.F < 50 ? 0.3 + 0.014 * in.F : 0.9 + 0.002 * in.F;
  // B in kg/m3: 0.00061 per kg/m3 is the 0.00036 per lb/yd3 of the imperial form.
  s.KB = 0.75 + 0.00061 * B;
  s.Ks = 0.89 + 0.016 * in.S;
  s.Kd = 1.193 - 0.0127 * in.d;
  s.lambdaSh = s.Kh * s.Kac * s.Kf * s.KB * s.Ks * s.Kd;
  s.epsSh = 0.00078 * s.lambdaSh;
  return s;
}

}  // namespace drenmak
