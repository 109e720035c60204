/*
 * Finds the stress the shear and moment put on a unit throat, then divides it by the weld's design
 * stress to get the size.
 */
#include "beam_connections/weld_group_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

WeldLines weldLines(WeldArrangement type, double b, double d) {
  switch (type) {
    case WeldArrangement::TwoDepthLines:
      return {.Lw = 2 * d, .S = d * d / 3};
    case WeldArrangement::TwoWidthLines:
      return {.Lw = 2 * b, .S = b * d};
    case WeldArrangement::IShape:
    case WeldArrangement::Rectangle:
      break;
  }
  return {.Lw = 2 * (b + d), .S = b * d + d * d / 3};
}

double filletWeldStress(double Fue, double Q, bool ultimate) {
  return 0.707 * Fue * Q * (ultimate ? 0.45 : 0.3);
}

bool weldGroupInputsGiven(const WeldGroupInput& in) { return in.b != 0 || in.d != 0; }

double filletWeldSize(const WeldGroupInput& in) {
  const double Fw = filletWeldStress(in.Fue, in.Q, in.ultimate);
  const WeldLines lines = weldLines(in.type, in.b, in.d);
  const double fv = model::checkedDiv(in.V * 1000, lines.Lw);
  const double fb = model::checkedDiv(in.M * 100000, lines.S);
  const double fr = model::checkedSqrt(fv * fv + fb * fb);
  // For two depth lines with d = 10, V = 8 and M = 0.1, fv is 400 and fb 300, so fr is 500; an Fw
  // of 1002 gives 5.0 mm.
  return model::checkedDiv(10 * fr, Fw);
}

}  // namespace drenmak
