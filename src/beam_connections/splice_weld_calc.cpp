/*
 * Works out the least plate thickness and the weld's demand over capacity for one plate's share of
 * the force. spliceWeld does not call the refusal test, so a caller runs that first; divisors that
 * still come out as zero go through the checked helpers.
 */
#include "beam_connections/splice_weld_calc.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"

namespace drenmak {

bool spliceWeldRefused(const SpliceWeldInputs& in) {
  for (double x : {in.Fy, in.Q, in.Pu, in.b, in.d, in.aw, in.phi, in.np, in.Fue})
    if (x == 0) return true;
  return false;
}

SpliceWeldResults spliceWeld(const SpliceWeldInputs& in) {
  SpliceWeldResults r;
  const double P = in.Pu / in.np;
  const double b = in.b, d = in.d;
  r.t = model::checkedDiv(1000 * P, in.Fy * in.phi * d);
  if (!in.web) {
    const double unit = 0.75 * in.Fue * 0.06 * in.aw * 0.707 * in.Q;
    r.R1 = unit * (2 * b + d);
    r.R2 = unit * (1.7 * b + 1.5 * d);
    r.DC = model::checkedDiv(1000 * P, std::max(r.R1, r.R2));
  } else {
    const double L = 2 * b + d;
    r.Ip = (8 * b * b * b + 6 * b * d * d + d * d * d) / 12 - model::checkedDiv(b * b * b * b, L);
    r.x = model::checkedDiv(b * b, L);
    r.T = P * (b - r.x) + 100 * in.Mw;
    const double A = std::max(0.0707 * in.aw * L, 0.0707 * in.aw * (3 * b + 0.85 * d));
    const double fv = model::checkedDiv(1000 * P, A);
    const double ring = in.aw * 0.0707 * r.Ip;
    const double ftv = model::checkedDiv((b - r.x) * 1000 * r.T, ring);
    const double fth = model::checkedDiv((d / 2) * 1000 * r.T, ring);
    // ftv acts along the shear and adds to fv directly; fth is at right angles to both, so it
    // joins as a vector.
    const double f = model::checkedSqrt(fth * fth + (ftv + fv) * (ftv + fv));
    r.DC = model::checkedDiv(f, in.Q * 0.45 * in.Fue);
  }
  // With aw = 8 and t = 0.9 the limit is 1.0 cm, so the flag is set.
  const double limit = r.t < 0.6 ? in.aw / 10 : in.aw / 10 + 0.2;
  r.weldTooBig = r.t < limit;
  return r;
}

}  // namespace drenmak
