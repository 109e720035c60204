#include "foundations/rigidity_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

std::optional<RigidityResults> rigidity(const RigidityInputs& in) {
  for (double v : {in.B1, in.h, in.Ec, in.Ks, in.Mf})
    if (!(v > 0)) return std::nullopt;
  // Cracking only lowers the gross inertia: a factor above 1 is a typo (5 for 0.5) that would
  // call a longer strip rigid.
  if (in.Mf > 1) return std::nullopt;
  const double B1 = in.B1 / 100, h = in.h / 100;
  // Both moduli scaled alike, so that their ratio is that of kgf/m3 to kgf/m2 and beta is in 1/m.
  const double Ec = 100 * in.Ec, Ks = 10000 * in.Ks;
  RigidityResults r;
  r.If = in.Mf * (h * h * h * B1 / 12);
  r.beta = std::pow(Ks * B1 / (4 * Ec * r.If), 0.25);
  r.Lmax = 1.75 / r.beta;
  return r;
}

int resultDecimals(double x) {
  if (!(x > 0) || x >= 0.1) return 2;
  constexpr int kMost = 12;
  const int d = 1 - static_cast<int>(std::floor(std::log10(x)));
  return d > kMost ? kMost : d;
}

}  // namespace drenmak
