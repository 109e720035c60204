/*
 * Resolves moments and membrane forces into one layer's tension, sizes its steel at 0.9 Fy and
 * relates that to the gross section.
 */
#include "concrete/slab_reinforcement_calc.h"

#include <cmath>

namespace drenmak {

std::optional<SlabResults> slabReinforcement(const SlabInputs& in) {
  const double h = in.D + in.cover;
  const double z = h - 2 * in.cover;
  // e is half of z, so each layer takes half the membrane force: D 20 and cover 5 give h 25, z 15,
  // e 7.5.
  const double e = h / 2 - in.cover;
  if (in.B == 0 || z <= 0 || h == 0 || in.Fy == 0 || in.cover < 0) return std::nullopt;
  const double M11 = 100000 * in.m11, M12 = 100000 * in.m12;        // kgf.cm
  const double F11 = 10 * in.f11 * in.B, F12 = 10 * in.f12 * in.B;  // kgf over B
  const double T11 = (M11 + e * F11) / z;
  const double T12 = (M12 + e * F12) / z;
  SlabResults r;
  // A layer held in compression needs no steel.
  if (T11 >= -std::abs(T12)) r.As = std::abs((T11 + std::abs(T12)) / (0.9 * in.Fy));
  r.ratio = r.As / (h * in.B);
  return r;
}

// Exactly 0.0018 or 0.02 still passes.
bool ratioOutOfLimits(double ratio) { return ratio < 0.0018 || ratio > 0.02; }

}  // namespace drenmak
