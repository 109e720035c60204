#include "loads/floor_acceleration_calc.h"

#include <initializer_list>

namespace drenmak {

double periodAmplification(double Tc, double T) {
  const double r = Tc / T;
  if (r <= 0.5 || r >= 2) return 1;
  if (r < 0.7) return 1 + 7.5 * (r - 0.5);
  if (r <= 1.4) return 2.5;
  return 2.5 - 2.5 * (r - 1.4);
}

const char* floorInputFault(const FloorInputs& in) {
  if (in.H == 0 || in.A == 0 || in.onePlusS == 0 || in.apx == 0 || in.apy == 0)
    return "error in input data...!";
  // Negative factors would turn the bounds of the sloshing accelerations upside down.
  for (double x : {in.H, in.A, in.onePlusS, in.apx, in.apy, in.Ip})
    if (x < 0) return "error in input data...!";
  if (in.Z > in.H) return "Z Must be Less Than H!";
  return nullptr;
}

FloorAccelerations floorAccelerations(const FloorInputs& in) {
  // A tank below the base level takes the base's factor.
  const double Z = in.Z < 0 ? 0 : in.Z;
  const double f = 1 + 2 * Z / in.H;
  // 0.4 times the sloshing mass's 1.5, as a double: 0.6000000000000001.
  const double sloshing = 0.4 * 1.5;
  FloorAccelerations a;
  a.Sczx = f * sloshing * in.A * in.onePlusS * in.apx * in.Ip;
  a.Sczy = f * sloshing * in.A * in.onePlusS * in.apy * in.Ip;
  a.Siz = f * 0.4 * in.A * in.onePlusS * in.Ip;
  // The sloshing accelerations only are bounded: both upper bounds first, then both lower.
  const double upper = 1.6 * in.A * in.onePlusS * in.Ip;
  const double lower = 0.3 * in.A * in.onePlusS * in.Ip;
  if (a.Sczx > upper) a.Sczx = upper;
  if (a.Sczy > upper) a.Sczy = upper;
  if (a.Sczx < lower) a.Sczx = lower;
  if (a.Sczy < lower) a.Sczy = lower;
  return a;
}

}  // namespace drenmak
