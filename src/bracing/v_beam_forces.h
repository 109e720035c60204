#pragma once
// The forces a V or inverted-V brace pair puts on the beam at mid-span, in two cases: buckling
// (compression brace at its capacity) and post-buckling (compression brace at 30 % of it).

namespace drenmak {

struct VBeamForcesInput {
  double alpha = 0;  // brace angle to the horizontal, degrees
  double Ry = 0, Fy = 0;
  double A = 0;  // one channel, cm2
  double Fcre = 0;
  bool vBrace = false;  // false: inverted V (chevron)
};

// ton
struct VBeamForces {
  double Vc = 0, Vt = 0, Hc = 0, Ht = 0;
  double Vtop = 0, Htop = 0;        // post-buckling case
  double Hbottom = 0, Vbottom = 0;  // buckling case
};

VBeamForces vBeamForces(const VBeamForcesInput& in);

}  // namespace drenmak
