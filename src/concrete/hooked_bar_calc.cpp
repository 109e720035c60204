/*
 * Turns the dialog's inputs into a hook development length. The refusal check must pass first,
 * since the formulas divide by s and by the root of fc; the tie count is passed in separately, so
 * a typed one can replace the computed one.
 */
#include "concrete/hooked_bar_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

namespace {
constexpr double kPi = 3.1416;
}

const char* refuseHookedBar(const HookedBarInputs& in) {
  for (double x : {in.fy, in.fc, in.db, in.s, in.ndb, in.ndh, in.cover, in.dh})
    if (x <= 0) return kHookedBarInputError;
  if (in.db > 34) return kHookedBarTooLarge;
  return nullptr;
}

// With db 20 mm and s 15 cm: 300 / 150 = 2, plus 1 gives 3 ties.
double tiesOverHook(double db, double s) { return model::intPart(15 * db / (10 * s)) + 1; }

int barsInBundle(Bundle b) { return static_cast<int>(b) + 1; }

HookedBarResults hookedBar(const HookedBarInputs& in, double ties) {
  HookedBarResults r;
  const double fy = in.fy / 10, fc = in.fc / 10;  // MPa
  const double psiE = 1;
  r.psiO = in.cover < 65 ? 1.25 : 1;
  // Meets 1 without a jump at 420: 42 / 105 + 0.6 = 1.
  r.psiC = in.fc < 420 ? fc / 105 + 0.6 : 1;
  const double Ahs = in.ndb * kPi * in.db * in.db / 4;
  r.Ahs04 = 0.4 * Ahs;
  r.Ath = in.ndh * ties * kPi * in.dh * in.dh / 4;
  r.psiR = r.Ath < r.Ahs04 ? 1.6 : 1;
  r.dbm = in.bundle == Bundle::Single ? in.db
                                      : model::checkedSqrt(barsInBundle(in.bundle) * in.db * in.db);
  // Ties farther apart than 8 db confine nothing, whatever their area.
  if (in.s > 8 * in.db / 10) r.psiR = 1.6;
  r.ldh = fy * psiE * r.psiO * r.psiC * r.psiR * model::finite(std::pow(in.db, 1.5)) /
          (23 * model::checkedSqrt(fc));
  // Bundling lengthens the hook only here; dbm is just reported.
  if (in.bundle == Bundle::Three) r.ldh *= 1.2;
  if (in.bundle == Bundle::Four) r.ldh *= 1.33;
  // The minimums come after every factor, so none scales them; for db 16, 128 mm still rises to
  // 150.
  if (r.ldh < 8 * in.db) r.ldh = 8 * in.db;
  if (r.ldh < 150) r.ldh = 150;
  r.Smax = 8 * in.db / 10;
  return r;
}

}  // namespace drenmak
