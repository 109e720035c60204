#include "floors/deck_formwork_calc.h"

#include <initializer_list>

#include "model/numbers.h"

namespace drenmak {

namespace {

// Moment coefficients: C1 and C3 of the dead weight, C2 and C4 of the live load.
struct Coefficients {
  double C1, C2, C3, C4;
};

Coefficients coefficients(int spans) {
  if (spans == 2) return {0.188, 0.125, 0.156, 0.07};
  if (spans == 3) return {0.15, 0.1, 0.175, 0.08};
  return {0, 0, 0.125, 0.25};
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
  const double S = model::checkedDiv(r.Isec, arm);
  r.PhiMn = model::finite(0.9 * S * in.Fy);
  // The ribs count as half full over the whole pitch.
  const double Ac = in.tc * in.Sr + 0.5 * in.Sr * in.hr;
  r.te = model::finite(model::checkedDiv(Ac, in.Sr));
  const double Wc = 2500e-4 * Ac * in.Ln / in.Sr;
  const double Ws = 7850e-4 * (in.Sr + 2 * in.hr) * (t / 0.9) * in.Ln / in.Sr;
  const double D = 1.2 * (Wc + Ws);
  const double live = 0.016 * in.LL * in.Ln * in.Ln;
  const double M1 = c.C1 * D * in.Ln + c.C2 * live;
  const double M2 = c.C3 * D * in.Ln + c.C4 * live;
  r.Mu = model::finite(M1 > M2 ? M1 : M2);
  r.DCR = model::finite(model::checkedDiv(r.Mu, r.PhiMn));
  return r;
}

}  // namespace drenmak
