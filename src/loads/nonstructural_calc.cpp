#include "loads/nonstructural_calc.h"

#include <algorithm>
#include <initializer_list>

namespace drenmak {

const char* componentInputFault(const ComponentInputs& in) {
  if (in.Rpu == 0 || in.H == 0) return kComponentInputError;
  // A negative weight, acceleration or factor turns the force's bounds upside down.
  for (double x : {in.A, in.onePlusS, in.Wp, in.Ip, in.Rpu, in.ap})
    if (x < 0) return kComponentInputError;
  if (in.Z > in.H) return "Z shuld not exceed the H!";
  return nullptr;
}

namespace {

// Lower bound first, then the upper one, as the code orders them.
double bounded(double x, double lower, double upper) {
  if (x < lower) x = lower;
  if (x > upper) x = upper;
  return x;
}

}  // namespace

ComponentForces componentForces(const ComponentInputs& in) {
  // A component below the base level takes the base's factor.
  const double r = in.Z < 0 ? 0 : in.Z / in.H;
  const double height = 1 + 2 * r;
  const double base = in.A * in.onePlusS * in.Ip;
  ComponentForces f;
  f.Vpu = bounded(0.4 * in.ap * in.A * in.onePlusS * in.Wp * in.Ip * height / in.Rpu,
                  0.3 * base * in.Wp, 1.6 * base * in.Wp);
  f.Mu = f.Vpu * in.h / 4;
  // ton.m to kgf.cm over an allowable stress of 2160 kgf/cm2.
  f.Zx = 100000 * f.Mu / 2160;
  f.Sah = 0.4 * in.A * in.onePlusS * height;
  f.Cn = bounded(0.4 * in.ap * base * height / in.Rpu, 0.3 * base, 1.6 * base);
  f.Saz = 0.2 * base;
  return f;
}

}  // namespace drenmak
