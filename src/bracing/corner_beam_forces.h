#pragma once
// The forces that a corner brace delivers to the beam at its gusset, for the buckling case (I)
// and the post-buckling case (II). All forces in ton; lengths in cm.

namespace drenmak {

enum class BraceCorner { Plain, Tension, Compression };

struct CornerBeamForcesInput {
  double Pc = 0;    // brace compression capacity
  double r = 0;     // lever radius of the gusset, nonzero but in the tension corner
  double Hb = 0;    // beam depth
  double Hc = 0;    // column depth
  double Vb = 0;    // beam interface vertical force
  double Hcol = 0;  // column interface horizontal force
  BraceCorner corner = BraceCorner::Plain;
};

struct CornerBeamForces {
  double Vbc = 0, Vbt = 0, Hbc = 0, Hbt = 0;
  double V1 = 0, H1 = 0;  // case I
  double V2 = 0, H2 = 0;  // case II
};

CornerBeamForces cornerBeamForces(const CornerBeamForcesInput& in);

}  // namespace drenmak
