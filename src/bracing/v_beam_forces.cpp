#include "bracing/v_beam_forces.h"

#include <algorithm>
#include <cmath>

namespace drenmak {

// Two channels make each brace; the compression brace never carries more than the tension one.
VBeamForces vBeamForces(const VBeamForcesInput& in) {
  const double Pt = 2 * in.A * in.Fy * in.Ry;
  const double Pc = std::min(2 * in.A * in.Fcre * 1.14, Pt);
  const double a = in.alpha * 3.1416 / 180;
  VBeamForces f;
  f.Vc = 0.3 * Pc * std::sin(a) / 1000;
  f.Vt = Pt * std::sin(a) / 1000;
  f.Hc = -Pc * std::cos(a) / 1000;
  f.Ht = -Pt * std::cos(a) / 1000;
  if (in.vBrace)
    f.Vt = -f.Vt;
  else
    f.Vc = -f.Vc;
  f.Vtop = f.Vt + f.Vc;
  f.Htop = f.Ht + 0.3 * f.Hc;
  f.Hbottom = f.Ht + f.Hc;
  f.Vbottom = f.Vt + f.Vc / 0.3;
  return f;
}

}  // namespace drenmak
