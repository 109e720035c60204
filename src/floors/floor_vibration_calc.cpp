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

namespace {

struct JoistSection {
  double bePrime, Y, I;
};

// The joist with the slab width be transformed by the modular ratio n.
JoistSection joistSection(const FloorInputs& in, double hr, double be, double n) {
  const double d = in.mix.d;
  JoistSection s;
  s.bePrime = be / n;
  // The rib height is a gap between the joist's top and the slab.
  const double slabArm = in.h + hr + d / 2;
  s.Y = (in.As * in.h / 2 + s.bePrime * d * slabArm) / (in.As + s.bePrime * d);
  s.I = in.Is + in.As * std::pow(s.Y - in.h / 2, 2) + s.bePrime * std::pow(d, 3) / 12 +
        s.bePrime * d * std::pow(slabArm - s.Y, 2);
  return s;
}

}  // namespace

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
  // The final deflection is under the sustained floor load: the section with Ecr, the one shown;
  // the frequency and the panel take the walking one, with Ecd.
  const JoistSection longTerm = joistSection(in, hr, r.be, in.Es / r.Ecr);
  r.bePrime = longTerm.bePrime;
  r.Y = longTerm.Y;
  r.I = longTerm.I;
  const double nd = in.Es / r.Ecd;
  r.Id = joistSection(in, hr, r.be, nd).I;
  const double ws = 1e-4 * in.rho * in.As;  // kgf/m
  const double wj = in.q * in.L1 / 100 + ws;
  const auto deflection = [&](double I) {
    return 100 * 5 * wj * std::pow(in.L, 4) / (384 * 1e-4 * in.Es * I);
  };
  r.Delta = deflection(r.I);
  r.DeltaD = deflection(r.Id);
  r.fn = 0.18 * std::sqrt(9.81 / (0.01 * r.DeltaD));
  const double qe = in.q + ws / (in.L1 / 100);
  const double Ds = std::pow(d + hr / 2, 3) / (12 * nd);
  const double Dj = r.Id / in.L1;
  const double x = in.Cj * std::pow(Ds / Dj, 0.25) * in.L;
  r.Bj = x < 0.67 * in.B ? x : 0.67 * in.B;
  const double k = in.continuous ? 1.5 : 1;
  r.Wj = k * qe * r.Bj * in.L;
  r.apg = 100 * in.Po * std::exp(-0.35 * r.fn) / (in.beta * r.Wj);
  r.DeltaAllow = 100 * in.L / 240;
  return r;
}

}  // namespace drenmak
