#include "foundations/subgrade_calc.h"

namespace drenmak {

std::optional<ShearModuli> shearModuli(double gamma, double Vs, double ratio) {
  if (gamma == 0 || Vs == 0 || ratio == 0) return std::nullopt;
  ShearModuli m;
  // 1000 gamma is the density in kg/m3; times Vs^2 it gives Pa.
  m.G0 = Vs * Vs * (1e-6 * (1000 * gamma));
  m.G = m.G0 * ratio;
  return m;
}

std::optional<double> dynamicKs(double G, double B, double nu) {
  // A soil's Poisson's ratio lies up to 0.5 (saturated clay); above it 1 - nu shrinks towards no
  // divisor and Ks grows without a physical reason.
  if (G == 0 || B == 0 || nu <= 0 || nu > 0.5) return std::nullopt;
  return 0.1325 * G / ((1 - nu) * B);
}

}  // namespace drenmak
