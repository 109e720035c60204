/*
 * Works out a brace-end plate in kgf and cm through functions that share no state. The caller
 * passes the weld length on to the thickness search, which asks for a strip stress at each trial
 * thickness. The calculations do not run the input checks themselves, so those come first.
 */
#include "bracing/brace_plate_calc.h"

#include <cmath>

#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

namespace {
constexpr double kPi = 3.1416;
constexpr double kE = 2040000;
}  // namespace

double braceTension(double A, double Fy, double Ry) { return Ry * Fy * A * 2 / 1000; }

BracePlateCheck checkBracePlate(const BracePlateInput& in) {
  for (double x : {in.A, in.Fy, in.Q, in.Fue, in.wb, in.Pt, in.tf, in.D1})
    if (x <= 0) return BracePlateCheck::InputError;
  if (in.S < 0) return BracePlateCheck::InputError;
  if (in.D1 > in.tf) return BracePlateCheck::WeldTooLarge;
  return BracePlateCheck::Ok;
}

double braceWeldLength(const BracePlateInput& in) {
  // D1 is in mm, so 0.0707 is the throat factor 0.707 with the change to cm in it.
  const double R = 4 * in.D1 * 0.0707 * 0.45 * in.Fue * in.Q;  // kgf per cm of weld
  return model::checkedDiv(1000 * in.Pt, R);
}

double plateStripStress(double k, double L, double t, double Fy) {
  const double lambda = model::checkedDiv(k * L, 0.3 * t);
  // Zero slenderness would make the Fe division below divide by zero.
  if (lambda == 0) return 0.9 * Fy;
  const double Fe = kPi * kPi * kE / (lambda * lambda);
  if (lambda > 4.71 * model::checkedSqrt(model::checkedDiv(kE, Fy)) || Fy / Fe > 2.25)
    return 0.7893 * Fe;
  return 0.9 * std::pow(0.658, Fy / Fe) * Fy;
}

double plateThickness(const BracePlateInput& in, double Lw, double B) {
  const double P = 1000 * in.Pt;
  const double t0 = model::checkedDiv(P, 0.9 * in.Fy * B);
  // 1.15 is about 2 tan 30°: the load spreads 30 degrees to each side along the weld.
  const double Bw = in.wb + 1.15 * Lw;
  model::StepBound bound(
      "No plate thickness within 10000 steps of 0.1 cm passes the buckling check: check the input.",
      10000);
  for (int i = 0;; ++i) {
    // Each candidate from t0, so that the steps do not gather rounding.
    const double t = t0 + 0.1 * i;
    const double Fa = std::min(plateStripStress(1.2, in.S, t, in.Fy), in.Fy);
    const double fa = model::checkedDiv(0.9 * P, t * Bw);
    if (fa <= Fa) return t;
    bound.step();
  }
}

bool lowerPlateInputsGiven(const LowerPlateInput& in) {
  return in.B > 0 && in.Q > 0 && in.Fue > 0 && in.alpha > 0 && in.alpha < 180;
}

LowerPlate lowerPlate(const LowerPlateInput& in) {
  const double a = in.alpha * kPi / 180;
  // Uses the same kPi as a, so that at 90 degrees the difference is exactly 0.
  const double right = 90 * kPi / 180;
  LowerPlate r;
  // cos(90° - alpha) is sin(alpha): at 30 degrees the weld line is 2B.
  const double Lb = model::checkedDiv(in.B, std::cos(right - a));
  r.kds = in.edition1401 ? 1 + 0.5 * std::pow(std::sin(a), 1.5) : 1;
  r.D2 = model::checkedDiv(1000 * in.Pt, Lb * 2 * r.kds * in.Q * 0.707 * 0.45 * in.Fue);
  // Horizontal extent of a tilted rectangle, wb by Lw + S; Hp is its vertical extent.
  r.Lp = in.wb * std::cos(right - a) + (in.Lw + in.S) * std::cos(a);
  r.Hp = in.wb * std::sin(right - a) + (in.Lw + in.S) * std::sin(a);
  return r;
}

}  // namespace drenmak
