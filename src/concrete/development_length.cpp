#include "concrete/development_length.h"

#include <algorithm>

#include "model/numbers.h"

namespace drenmak {

using model::checkedDiv;
using model::checkedSqrt;

TensionLengths tensionLengths(const BarInput& in) {
  const bool aci = in.method == ConcreteMethod::Aci2019;
  TensionLengths t;
  // The two codes draw the small-bar line on either side of 20 mm.
  t.psiS = aci ? (in.db < 20 ? 0.8 : 1.0) : (in.db > 20 ? 1.0 : 0.8);
  t.K = in.confinement != 0 ? std::min(in.confinement, kMaxConfinement) : kDefaultConfinement;
  const double fc = checkedDiv(in.fc, in.g);
  if (aci) {
    t.ld = checkedDiv(checkedDiv(t.psiS * in.db * checkedDiv(in.fy, 1.1 * in.g), checkedSqrt(fc)),
                      t.K);
    if (in.fy > 4900) t.ld *= 1.15;
  } else {
    t.ld = checkedDiv(checkedDiv(t.psiS * in.db * 0.86 * in.phis * checkedDiv(in.fy, in.g),
                                 checkedSqrt(in.phic * fc)),
                      t.K);
  }
  // Both codes set 300 mm as the least development and lap length; the splices are worked from
  // the development length before its least value.
  const double ld = t.ld;
  t.ld = std::max(ld, kLeastTensionLength);
  t.ldt = std::max(1.3 * ld, kLeastTensionLength);
  t.lob = std::max(1.3 * ld, kLeastTensionLength);
  t.lot = std::max(1.3 * (1.3 * ld), kLeastTensionLength);
  return t;
}

double compressionLength(const BarInput& in, double tieSpacing) {
  const double fy = checkedDiv(in.fy, in.g);
  const double fc = checkedDiv(in.fc, in.g);
  double ldc;
  if (in.method == ConcreteMethod::Aci2019) {
    const double psiR = tieSpacing > 10 || tieSpacing == 0 ? 1.0 : 0.75;
    ldc =
        std::max(0.043 * fy * psiR * in.db, checkedDiv(0.24 * fy * psiR * in.db, checkedSqrt(fc)));
  } else {
    ldc = std::max(0.05 * in.phis * fy * in.db,
                   checkedDiv(0.24 * in.phis * fy * in.db, checkedSqrt(in.phic * fc)));
  }
  return std::max(ldc, 200.0);
}

double tensionLengthCm(double mm) { return 5 * model::roundHalfEven(mm / 50, 0); }

double compressionLengthCm(double mm) { return model::roundHalfEven(mm / 10, 0); }

std::optional<double> confinementTerm(const ConfinementInput& in) {
  if (in.db == 0 || in.n == 0 || in.s == 0 || in.legs == 0) return std::nullopt;
  const double toCentre = in.cover + in.db / 2 + in.dt;
  double cb = toCentre;
  // A single bar has no neighbour: its cover alone bounds the splitting.
  if (in.n != 1) {
    const double halfSpacing = (10 * in.b - 2 * (in.dt + in.cover) - in.db) / (in.n - 1) / 2;
    // No width (or too little for the bars) leaves no spacing: not a term to hand on.
    if (!(halfSpacing > 0)) return std::nullopt;
    if (toCentre > halfSpacing) cb = halfSpacing;
  }
  const double Ktr = 40 * (in.dt / 2) * (in.dt / 2) * 3.1416 * in.legs / (in.n * in.s);
  return model::finite((Ktr + cb) / in.db);
}

}  // namespace drenmak
