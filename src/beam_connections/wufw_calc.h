#pragma once
// The WUF-W wizard's own arithmetic: the web thickness the design shear needs and the flange
// force of the design moment. Plain functions, so the worked numbers can be checked without the
// dialog; every refusal is an input the wizard answers with its input error message.

#include <optional>

namespace drenmak::wufw {

// tw = 1000 k Vu / (0.6 Fy H Cv.Qv), in cm, from Vu in ton, Fy in kgf/cm2 and H in cm. Refused
// when Vu, H, Fy or Cv.Qv is 0 or any input is negative: a negative thickness is no answer.
std::optional<double> requiredWebThickness(double Vu, double k, double H, double Fy, double cvQv);

// The flange step: the moment M (ton.m) and the flange force Tu = Q M / (H / 100) (ton). M is
// Mu, or the plastic moment Fy Z / 100000 when Mu is 0, so that Q acts once either way. Refused
// when Fy, H or Q is 0, when an input is negative and when there is no moment at all.
struct FlangeForce {
  double M = 0;
  double Tu = 0;
};
std::optional<FlangeForce> flangeForce(double Mu, double Z, double Fy, double H, double Q);

// What the continuity plate receives: M = k Mpr x 100000 (kgf.cm) and T = M / H (kgf). Refused
// when H is 0.
struct PlateForces {
  double M = 0;
  double T = 0;
};
std::optional<PlateForces> continuityForces(double k, double Mpr, double H);
// The moment alone, which needs no depth.
double continuityMoment(double k, double Mpr);

// The force on one cover plate: Tu shared by the shear planes of the flange bolts. Refused when
// there is no plane.
std::optional<double> coverPlateForce(double Tu, double planes);

// The bolt step flag: "2" is the flange step; anything else, the design "1" included, the web
// step. Every dialog that reads the flag reads it through this.
inline bool flangeStep(double flag) { return flag == 2; }

}  // namespace drenmak::wufw
