/*
 * Works out plate thickness and forces, testing each divisor first and returning an empty optional
 * where it is 0; continuityMoment divides by no input and returns a plain number.
 */
#include "beam_connections/wufw_calc.h"

namespace drenmak::wufw {

std::optional<double> requiredWebThickness(double Vu, double k, double H, double Fy, double cvQv) {
  if (Vu == 0 || H == 0 || Fy == 0 || cvQv == 0) return std::nullopt;
  if (Vu < 0 || k < 0 || H < 0 || Fy < 0 || cvQv < 0) return std::nullopt;
  return 1000 * (Vu * k) / (0.6 * Fy * H * cvQv);
}

std::optional<FlangeForce> flangeForce(double Mu, double Z, double Fy, double H, double Q) {
  if (Fy == 0 || H == 0 || Q == 0) return std::nullopt;
  if (Mu < 0 || Z < 0 || Fy < 0 || H < 0 || Q < 0) return std::nullopt;
  // With Mu = 0, Fy = 2400 and Z = 1000, M is 24; H = 40 and Q = 1 then give Tu = 60.
  const double M = Mu != 0 ? Mu : Fy * Z / 100000;
  if (M == 0) return std::nullopt;
  return FlangeForce{.M = M, .Tu = Q * M / (H / 100)};
}

std::optional<PlateForces> continuityForces(double k, double Mpr, double H) {
  if (H == 0) return std::nullopt;
  const double M = continuityMoment(k, Mpr);
  return PlateForces{.M = M, .T = M / H};
}

double continuityMoment(double k, double Mpr) { return k * Mpr * 100000; }

std::optional<double> coverPlateForce(double Tu, double planes) {
  if (planes == 0) return std::nullopt;
  return Tu / planes;
}

}  // namespace drenmak::wufw
