#pragma once
// The forces the beam check takes from the beam connection forces sheet on the chevron road:
// each case's horizontal force, acting at one flange, makes a vertical couple over Lb.

namespace drenmak::connection_forces {

struct BeamForcesInput {
  double V1 = 0, H1 = 0;  // first case, ton
  double V2 = 0, H2 = 0;  // second case, ton
  double d = 0;           // beam depth, cm
  double Lb = 0;          // cm
};

struct BeamForces {
  double e1 = 0, e2 = 0;  // |d * H / Lb| of each case, ton
  double Vd = 0;          // the greater half-shear of the two cases
  double Vx = 0;          // the unbalanced vertical force
};

// Throws model::NonFinite when Lb is 0 (no couple can be formed) or a product overflows.
BeamForces beamForces(const BeamForcesInput& in);

}  // namespace drenmak::connection_forces
