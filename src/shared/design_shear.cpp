/*
 * Multiplies out two beam-end force estimates, holding no state between calls.
 */
#include "shared/design_shear.h"

namespace drenmak {

double webShearCapacity(const WebShearInputs& in) {
  const double k = in.ultimate ? 0.6 : 0.4;
  const double e = in.splice1401 ? 0.75 : 1;
  // Ultimate with the splice rule gives 0.6 * 0.75 = 0.45 of Fy * area, before Ry and CvQ.
  return k * e * in.Fy * in.area * in.Ry * in.CvQ;
}

double flangeTension(double Z, double Fy, double h, double Qb) {
  if (h == 0) return 0;
  return Qb * Fy * Z / h;
}

}  // namespace drenmak
