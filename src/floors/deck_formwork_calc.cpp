#include "floors/deck_formwork_calc.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/numbers.h"

namespace drenmak {

namespace {

// Modulus of the sheet, kgf/cm2.
constexpr double kSheetModulus = 2.03e6;

// Moment coefficients of the wet concrete and sheet (D) and of the live load: C1 and C2 at the
// inner support, C3 and C4 in the span. Both loads are uniform over every span.
struct Coefficients {
  double C1, C2, C3, C4;
};

Coefficients coefficients(int spans) {
  if (spans == 2) return {0.125, 0.125, 0.07, 0.07};
  if (spans == 3) return {0.1, 0.117, 0.08, 0.08};
  return {0, 0, 0.125, 0.25};
}

// Section modulus of one pitch at first yield, with the flange `compression` wide in compression
// and `tension` wide in tension, at design thickness t. The flat part of the compression flange
// (its width less the two corners, t each) counts by its effective width at Fy: plate buckling
// with k = 4, rho = (1 - 0.22 / lambda) / lambda above lambda = 0.673.
double effectiveModulus(double compression, double tension, double hr, double t, double Fy) {
  const double w = std::max(0.0, compression - 2 * t);
  const double lambda = 1.052 / std::sqrt(4.0) * (w / t) * std::sqrt(Fy / kSheetModulus);
  const double rho = lambda > 0.673 ? (1 - 0.22 / lambda) / lambda : 1;
  const double top = rho * w + (compression - w);
  // Flanges at mid-thickness, two webs over the whole height; y from the tension face.
  const double A[] = {tension * t, top * t, 2 * t * hr};
  const double y[] = {t / 2, hr - t / 2, hr / 2};
  const double own[] = {tension * t * t * t / 12, top * t * t * t / 12, 2 * t * hr * hr * hr / 12};
  double area = 0, moment = 0;
  for (int i = 0; i < 3; ++i) {
    area += A[i];
    moment += A[i] * y[i];
  }
  const double yc = moment / area;
  double I = 0;
  for (int i = 0; i < 3; ++i) I += own[i] + A[i] * (y[i] - yc) * (y[i] - yc);
  // The effective width is taken at Fy, so the fibre farther from the axis yields first.
  return I / std::max(hr - yc, yc);
}

}  // namespace

bool deckInputsGiven(const DeckInputs& in) {
  for (double x : {in.Wb, in.Wt, in.hr, in.tc, in.Sr, in.t, in.Fy, in.Ln})
    if (!(x > 0)) return false;
  // Thinner than the sheet, the rib has no lever arm.
  return in.hr > 0.9 * in.t && in.LL >= 0;
}

DeckCheck deckCheck(const DeckInputs& in) {
  DeckCheck r;
  const double t = 0.9 * in.t;  // design thickness
  const Coefficients c = coefficients(in.spans);
  const double arm = in.hr / 2 - t / 2;
  const double t3 = t * t * t;
  const double I1 = in.Wb * t3 / 12 + in.Wt * t3 / 12 + in.Wb * t * arm * arm +
                    in.Wt * t * arm * arm + 2 * (t * in.hr * in.hr * in.hr / 12);
  r.Isec = model::finite(model::checkedDiv(I1, in.Sr) * 100);
  // The ribs count as half full over the whole pitch.
  const double Ac = in.tc * in.Sr + 0.5 * in.Sr * in.hr;
  r.te = model::finite(model::checkedDiv(Ac, in.Sr));
  const double Wc = 2500e-4 * Ac * in.Ln / in.Sr;
  const double Ws = 7850e-4 * (in.Sr + 2 * in.hr) * (t / 0.9) * in.Ln / in.Sr;
  const double D = 1.2 * (Wc + Ws);
  const double live = 0.016 * in.LL * in.Ln * in.Ln;
  // In the span the top flange is in compression, over an inner support the bottom one.
  const auto strength = [&](double compression, double tension) {
    const double Se = effectiveModulus(compression, tension, in.hr, t, in.Fy) / in.Sr * 100;
    return model::finite(0.9 * Se * in.Fy);
  };
  const double spanMu = c.C3 * D * in.Ln + c.C4 * live;
  const double spanPhiMn = strength(in.Wt, in.Wb);
  r.Mu = model::finite(spanMu);
  r.PhiMn = spanPhiMn;
  r.DCR = model::finite(model::checkedDiv(spanMu, spanPhiMn));
  if (in.spans > 1) {
    const double supportMu = c.C1 * D * in.Ln + c.C2 * live;
    const double supportPhiMn = strength(in.Wb, in.Wt);
    const double ratio = model::finite(model::checkedDiv(supportMu, supportPhiMn));
    if (ratio > r.DCR) {
      r.Mu = model::finite(supportMu);
      r.PhiMn = supportPhiMn;
      r.DCR = ratio;
    }
  }
  return r;
}

}  // namespace drenmak
