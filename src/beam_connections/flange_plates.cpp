#include "beam_connections/flange_plates.h"

#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

using model::checkedDiv;
using model::finite;
using model::roundHalfEven;

std::optional<FlangePlates> flangePlates(const FlangePlateInputs& in) {
  FlangePlates r;
  r.b = in.b == 0 ? in.H / 2 : in.b;
  if (in.M == 0 || in.H == 0 || in.Fue == 0 || in.Q2 == 0 || in.Fypl == 0 || r.b == 0 || in.a == 0)
    return std::nullopt;
  // A top plate without width leaves the thickness undefined, a negative one keeps the lever
  // arm from settling, and Q1 0 leaves the widened end undefined: refused like a missing input.
  if (r.b - 2 * in.S1 <= 0 || in.Q1 == 0) return std::nullopt;

  const double s = in.seismic ? 1.2 : 1;
  const double k = in.seismic ? 1.11 : 1;
  // 0.45 Fue (ultimate) or 0.3 Fue (allowable) on the throat 0.707 a, a from mm to cm.
  const double c = in.ultimate ? 0.045 : 0.03;
  r.Fw = finite(c * s * 0.707 * in.Q2 * in.Fue * in.a);

  const double M = in.M * 100000;
  double ratio = 0.9;
  model::StepBound bound(kLeverNotSettledText, kMaxLeverPasses);
  while (ratio < 0.98 || ratio > 1.02) {
    bound.step();
    const double lever = in.H + (r.ttop + r.tbot) / 2;
    r.T = checkedDiv(M, lever);
    r.Lw = checkedDiv(r.T, r.Fw);
    r.bA = r.b - 2 * in.S1;
    r.bAQ = checkedDiv(r.bA, in.Q1);
    // A 2.5 cm straight part, then a taper whose half-width changes at tan 30 degrees.
    r.Lbr = in.publication264 ? roundHalfEven(1.5 * r.bA, 0) + 1
                              : roundHalfEven(2.5 + ((r.bAQ - r.bA) / 2) / 0.577, 0) + 1;
    r.Ltop = finite(r.Lbr + (r.Lw - r.bA) * 0.5);
    r.bbot = finite(r.b + 2 * in.S2);
    r.Lbot = finite(0.5 * r.Lw + 5);
    if (in.ultimate) {
      r.ttop = checkedDiv(r.T, r.bA * in.Fypl * 0.9 * k);
      r.tbot = checkedDiv(r.T, r.bbot * in.Fypl * 0.9 * k);
    } else {
      r.ttop = checkedDiv(r.T, r.bA * in.Fypl * 0.6);
      r.tbot = checkedDiv(r.T, r.bbot * in.Fypl * 0.6);
    }
    ratio = checkedDiv(in.H + (r.ttop + r.tbot) / 2, lever);
    r.ratios.push_back(ratio);
  }
  const double whole = model::intPart(r.bAQ);
  r.bAQ = whole == r.bAQ ? r.bAQ : whole + 1;
  return r;
}

std::optional<double> webThickness(double P, double H, double FyB, double CvQv) {
  if (P == 0 || H == 0 || FyB == 0 || CvQv == 0) return std::nullopt;
  // P is in ton: 1500 P is 1.5 times the shear in kgf.
  return checkedDiv(1500 * P, 0.6 * FyB * H * CvQv);
}

}  // namespace drenmak
