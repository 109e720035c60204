#include "bracing/corner_beam_forces.h"

namespace drenmak {

// Only 0.3 of the brace's horizontal share reaches the column face in buckling; the compression
// corner of a V brace carries all of it, the tension corner none.
CornerBeamForces cornerBeamForces(const CornerBeamForcesInput& in) {
  CornerBeamForces f;
  // The tension corner takes no share of the brace: it needs no lever radius.
  if (in.corner != BraceCorner::Tension) f.Vbc = in.Pc * in.Hb / (2 * in.r);
  f.Vbt = in.Vb;
  if (f.Vbc > f.Vbt) f.Vbc = f.Vbt;
  if (in.corner != BraceCorner::Tension) f.Hbc = 0.3 * in.Pc * in.Hc / (2 * in.r);
  f.Hbt = -in.Hcol;
  switch (in.corner) {
    case BraceCorner::Tension:
      f.Vbc = 0;
      f.Vbt = -f.Vbt;
      f.Hbc = 0;
      break;
    case BraceCorner::Compression:
      f.Vbt = 0;
      f.Hbt = 0;
      f.Hbc = f.Hbc / 0.3;
      break;
    case BraceCorner::Plain:
      break;
  }
  const bool compression = in.corner == BraceCorner::Compression;
  f.V1 = f.Vbc + f.Vbt;
  f.H1 = compression ? f.Hbt + f.Hbc : f.Hbt + f.Hbc / 0.3;
  f.V2 = compression ? f.Vbt + f.Vbc : f.Vbt + 0.3 * f.Vbc;
  f.H2 = f.Hbt + f.Hbc;
  return f;
}

}  // namespace drenmak
