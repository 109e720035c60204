#include "bolts/slip_critical_calc.h"

#include <cmath>

#include "model/errors.h"
#include "model/numbers.h"

namespace drenmak {

double holeFactor(HoleType hole) {
  switch (hole) {
    case HoleType::Oversized:
      return 0.85;
    case HoleType::LongSlot:
      return 0.7;
    case HoleType::Standard:
      break;
  }
  return 1;
}

namespace {

constexpr double kMostBolts = 10000;
constexpr const char* kTooManyBolts =
    "No count up to 10000 bolts carries the shear: check the input.";

// Bolts needed for a resistance R per bolt: an exact multiple still adds one bolt.
double needed(double Vu, double R) {
  if (Vu > 0 && R > 0) return model::intPart(model::checkedDiv(Vu, R)) + 1;
  return 1;
}

// A resistance factor that is not positive gives no resistance to count bolts against.
bool resisting(const SlipInputs& in) {
  return in.mu > 0 && in.Du > 0 && in.hf > 0 && in.Tb > 0 && in.ns > 0 && in.Vu != 0;
}

double resistance(const SlipInputs& in, double Ksc) {
  return model::finite(holeFactor(in.hole) * ((((in.mu * in.Du) * in.hf) * (in.Tb / 10)) * in.ns) *
                       Ksc);
}

// The tension reduction at c bolts and the resistance of one bolt with it.
SlipCheck at(const SlipInputs& in, double c) {
  const double Tu = in.Tu > 0 ? in.Tu : 0;
  double Ksc = 1;
  if (Tu != 0) Ksc = 1 - model::checkedDiv(Tu, (in.Du * (in.Tb / 10)) * c);
  if (Ksc < 0) Ksc = 0;
  const double Rnv = resistance(in, Ksc);
  return {.Rnv = Rnv, .Ksc = Ksc, .enough = Rnv != 0 && !(needed(std::abs(in.Vu), Rnv) > c)};
}

}  // namespace

std::optional<SlipResult> slipCriticalBolts(const SlipInputs& in) {
  if (!resisting(in)) return std::nullopt;
  double c = needed(std::abs(in.Vu), resistance(in, 1));
  for (;;) {
    if (c > kMostBolts) throw model::SearchBound(kTooManyBolts);
    const SlipCheck k = at(in, c);
    if (k.Rnv == 0) return SlipResult{.Rnv = 0, .Ksc = k.Ksc, .N = 0};
    // The count reported is the one whose reduced resistance was checked.
    if (k.enough) return SlipResult{.Rnv = k.Rnv, .Ksc = k.Ksc, .N = model::roundWhole(c)};
    c += 1;
  }
}

std::optional<SlipCheck> slipCriticalCheck(const SlipInputs& in, double n) {
  if (!resisting(in) || !(n > 0)) return std::nullopt;
  return at(in, n);
}

double edgeDistance(double d, bool shearedEdge, bool edition1401, bool oversized) {
  const double factor = shearedEdge ? 2 : edition1401 ? 1.5 : 1.75;
  return d * factor + (oversized ? 3 : 0);
}

// The bolts stand in two lines; k is the number of spaces in one line of the even count.
FlangeSplice flangeSplice(double N, double d1, double d2, double hb) {
  using model::intPart;
  using model::roundHalfEven;
  const bool even = 2 * intPart(N / 2) == N;
  const double k = N / 2 == intPart(N / 2) ? N / 2 - 1 : intPart(N / 2);
  const double m = model::finite(((k * d1) + (d2 + d2)) + (hb * 10));
  return {.count = even ? N : N + 1,
          .distance = roundHalfEven(m / 10, 0),
          .plateLength = roundHalfEven(((m - 5 * hb) * 2) / 10, 0)};
}

}  // namespace drenmak
