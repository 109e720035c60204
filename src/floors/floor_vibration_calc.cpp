#include "floors/floor_vibration_calc.h"

#include <cmath>
#include <initializer_list>

namespace drenmak {

const char* floorRefusal(const FloorInputs& in) {
  const CreepInputs& m = in.mix;
  for (double x : {m.H, m.A, m.F, m.L, m.S, m.d, in.L1, in.L, in.Es, in.As, in.Is, in.h, in.fc,
                   in.beta, in.Po, in.Cj, in.rho, in.q, in.B})
    if (x <= 0) return kFloorInputErrorText;
  if (!physicalCreepInputs(m)) return kFloorInputErrorText;
  // A rib height left in the hidden field has no part in a flat slab, so it stops nothing then.
  if (in.deck && in.hr < 0) return kFloorInputErrorText;
  if (in.deck && in.hr > 7.5) return kRibHeightText;
  if (creepFactors(m).Kd <= 0) return kThicknessOutOfRangeText;
  return nullptr;
}

FloorResults floorVibration(const FloorInputs& in) {
  FloorResults r;
  const double d = in.mix.d;
  const double hr = in.deck ? in.hr : 0;
  r.creep = creepFactors(in.mix);
  r.Ec = 15100 * std::sqrt(in.fc);
  r.Ecr = r.Ec / (1 + r.creep.Cu);
  // Walking is no sustained load: the dynamic modulus stiffens the short-term one, not Ecr.
  r.Ecd = 1.35 * r.Ec;
  const double spanCm = 100 * in.L;
  r.be = in.L1 > 0.4 * spanCm ? 0.4 * spanCm : in.L1;
  const double n = in.Es / r.Ecd;
  r.bePrime = r.be / n;
  // The rib height is a gap between the joist's top and the slab.
  const double slabArm = in.h + hr + d / 2;
  r.Y = (in.As * in.h / 2 + r.bePrime * d * slabArm) / (in.As + r.bePrime * d);
  r.I = in.Is + in.As * std::pow(r.Y - in.h / 2, 2) + r.bePrime * std::pow(d, 3) / 12 +
        r.bePrime * d * std::pow(slabArm - r.Y, 2);
  const double ws = 1e-4 * in.rho * in.As;  // kgf/m
  const double wj = in.q * in.L1 / 100 + ws;
  r.Delta = 100 * 5 * wj * std::pow(in.L, 4) / (384 * 1e-4 * in.Es * r.I);
  r.fn = 0.18 * std::sqrt(9.81 / (0.01 * r.Delta));
  const double qe = in.q + ws / (in.L1 / 100);
  const double Ds = std::pow(d + hr / 2, 3) / (12 * n);
  const double Dj = r.I / in.L1;
  const double x = in.Cj * std::pow(Ds / Dj, 0.25) * in.L;
  r.Bj = x < 0.67 * in.B ? x : 0.67 * in.B;
  const double k = in.continuous ? 1.5 : 1;
  r.Wj = k * qe * r.Bj * in.L;
  r.apg = 100 * in.Po * std::exp(-0.35 * r.fn) / (in.beta * r.Wj);
  r.DeltaAllow = 100 * in.L / 240;
  return r;
}

}  // namespace drenmak
