#include "bolts/block_shear_calc.h"

#include "model/numbers.h"

namespace drenmak {

HoleSpacings spacingsForHole(double dh) {
  const double d = dh - (dh >= 24 ? 3 : 2);
  return {d * 0.3, d * 0.3, d * 0.15, d * 0.15};
}

double holeForBolt(double d) { return d < 24 ? d + 2 : d + 3; }

BlockShearResults blockShear(const BlockShearInputs& in) {
  const double hole = in.dh / 10;
  BlockShearResults r;
  // Two rows tear out either the two edge strips or the strip between the rows, whichever is
  // shorter; one row tears its edge strip.
  if (in.Nr > 1)
    r.Ant = in.g > 2 * in.e2 ? 2 * in.tp * (in.e2 - 0.5 * hole) : in.tp * (in.g - hole);
  else
    r.Ant = in.tp * (in.e2 - 0.5 * hole);
  const double Lv = in.p * (model::checkedDiv(in.Nb, in.Nr) - 1) + in.e1;
  r.Agv = Lv * (in.tp * in.Nr);
  // Each shear line loses its holes less half a hole.
  if (in.Nr == 2)
    r.Anv = (Lv - hole * (in.Nb - 1) / in.Nr) * (in.tp * in.Nr);
  else
    r.Anv = (Lv - hole * (in.Nb - 0.5)) * (in.tp * in.Nr);
  r.Rn1 = 0.6 * in.Fu * r.Anv + in.U * in.Fu * r.Ant;
  r.Rn2 = 0.6 * in.Fy * r.Agv + in.U * in.Fu * r.Ant;
  r.Rn = r.Rn1 > r.Rn2 ? r.Rn2 : r.Rn1;
  for (double x : {r.Agv, r.Anv, r.Ant, r.Rn1, r.Rn2}) model::finite(x);
  return r;
}

}  // namespace drenmak
