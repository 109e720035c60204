/*
 * Takes each case's couple without its sign, so that it adds to V / 2, then keeps the larger
 * results.
 */
#include "shared/connection_forces_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak::connection_forces {

BeamForces beamForces(const BeamForcesInput& in) {
  BeamForces out;
  out.e1 = std::fabs(model::checkedDiv(model::finite(in.d * in.H1), in.Lb));
  out.e2 = std::fabs(model::checkedDiv(model::finite(in.d * in.H2), in.Lb));
  const double first = model::finite(out.e1 + in.V1 / 2);
  const double second = model::finite(out.e2 + in.V2 / 2);
  out.Vd = first > second ? first : second;
  // With e1 3, e2 4, V1 10 and V2 6, 3 + 5 + 4 - 3 = 9 exceeds 2 * 4 = 8, so Vx is 9.
  const double unbalanced = model::finite(out.e1 + in.V1 / 2 + out.e2 - in.V2 / 2);
  const double twice = model::finite(2 * out.e2);
  out.Vx = unbalanced > twice ? unbalanced : twice;
  return out;
}

}  // namespace drenmak::connection_forces
