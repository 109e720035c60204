/*
 * Stateless section arithmetic: the moduli build on the depth in cm, the channel's text on the
 * gyration radius.
 */
#include "shared/profile_values.h"

#include "model/numbers.h"

namespace drenmak {

double profileDepth(double h) { return h / 10; }

SectionModuli sectionModuli(double h, double Ix) {
  SectionModuli m;
  m.hc = profileDepth(h);
  // Half the depth is the extreme fibre distance: h 200, Ix 1940 give 1940 / 10 = 194.
  m.S = model::checkedDiv(Ix, m.hc / 2);
  m.Z = model::finite(1.13 * m.S);
  return m;
}

// 6 gives 4, but 6.5 gives 6.
double braceWeldSize(double t) { return t <= 6 ? model::intPart(t - 2) : model::intPart(t); }

double gyrationRadius(double Iy, double F) { return model::checkedSqrt(model::checkedDiv(Iy, F)); }

std::string channelGyrationRadius(double Iy, double F) {
  // Negated so that NaN also returns empty, before the division can throw.
  if (!(Iy > 0 && F > 0)) return "";
  return model::str(model::roundHalfEven(gyrationRadius(Iy, F), 2));
}

}  // namespace drenmak
