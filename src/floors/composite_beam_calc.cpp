/*
 * Designs a composite floor beam from one set of inputs and keeps no state. inputsGiven() has to
 * pass first and connectorLimit() next, since the later steps divide by values that the first one
 * proves positive. designComposite() then works in a chain: one connector's strength and the
 * horizontal shear give the number, the number gives the spacing, and the flexure follows, ending
 * early when the steel force does not fit into the slab.
 */
#include "floors/composite_beam_calc.h"

#include <algorithm>
#include <initializer_list>

#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr const char* kRibHeightText = " ارتفاع کنگره نبايد از 75 ميليمتر بيشتر شود";
constexpr const char* kToppingText = " ارتفاع دال رويه نبايد از 50 ميليمتر کمتر شود";
constexpr const char* kStudDiameterText = " قطر گلميخ نبايد از 20 ميليمتر بيشتر شود";
constexpr const char* kStudSlabText =
    " ارتفاع دال از 4 برابر قطر گلميخ بعلاوه 1.5 سانتيمتر کمتر است";
constexpr const char* kChannelLengthText = "طول ناوداني از عرض بال پروفيل بيشتر شده است";
constexpr const char* kChannelRatioText = "نسبت طول به ضخامت بال ناوداني از 6 کمتر شده است";
constexpr const char* kChannelHeightText = "ارتفاع ناوداني از حداکثر مجاز بيشتر شده است";
constexpr const char* kChannelSlabText = "ارتفاع دال بتني از حداقل مجاز کمتر شده است";

bool studs(const CompositeInputs& in) { return in.mode != ConnectorMode::Channel; }

// Rg by the studs in one rib: one, two, or more.
double ribFactor(double n) {
  if (n == 1) return 1;
  if (n == 2) return 0.85;
  return 0.7;
}

// A channel's strength grows with its flange, half its web and its length. A stud takes the
// smaller of the concrete's limit Q1 and its own material's limit Q2, so d4 is a length in one
// mode and a strength in the other.
double connectorStrength(const CompositeInputs& in) {
  const double concrete = model::checkedSqrt(in.fc * in.Ec);
  if (!studs(in)) return 0.3 * (in.d2 + 0.5 * in.d3) * in.d4 * concrete;
  const double A = 3.1416 * in.d2 * in.d2 / 4;
  const bool deck = in.mode == ConnectorMode::Deck;
  const double Rg = deck ? ribFactor(in.d3) : 1;
  const double Rp = deck ? in.Rp : 0.75;
  const double Q1 = 0.5 * A * concrete;
  const double Q2 = A * in.d4 * (Rp * Rg);
  return Q1 > Q2 ? Q2 : Q1;
}

double maxSpacing(const CompositeInputs& in) {
  if (!studs(in)) return std::min(8 * in.h, 80.0);
  const double Smax = std::min(8 * (in.h + in.d1), 90.0);
  // A deck with h = 5, d1 = 7.5 and studs of 1.9 gives 8 * 12.5 = 100, cut to 90, and then 30 *
  // 1.9 = 57 governs.
  return 30 * in.d2 < Smax ? 30 * in.d2 : Smax;
}

}  // namespace

double connectorCount(double Vh, double Qn) {
  const double r = model::checkedDiv(Vh, Qn);
  // A ratio of 10 gives 20 connectors, 10.2 gives 2 * 11 = 22.
  return r == model::intPart(r) ? 2 * r : 2 * (model::intPart(r) + 1);
}

double totalDeadLoad(double h, double hr, double SD, bool deck) {
  return deck ? 25 * (h + hr / 2) + SD : 25 * h + SD;
}

double effectiveWidth(double L, double S1) {
  return model::roundHalfEven(L / 4 < S1 ? L / 4 : S1, 0);
}

bool inputsGiven(const CompositeInputs& in) {
  // The negated test below also refuses NaN, which x <= 0 would let through.
  for (double x : {in.Fy, in.As, in.beff, in.h, in.fc, in.d1, in.d2, in.d3, in.d4, in.Ec, in.SD,
                   in.LL, in.S1, in.DL, in.L})
    if (!(x > 0)) return false;
  if (in.hb < 0) return false;
  return in.mode != ConnectorMode::Deck || in.Rp >= 0;
}

std::optional<std::string> connectorLimit(const CompositeInputs& in) {
  switch (in.mode) {
    case ConnectorMode::Deck:
      if (in.d1 > 7.5) return kRibHeightText;
      if (in.h < 5) return kToppingText;
      if (in.d2 > 2) return kStudDiameterText;
      return std::nullopt;
    case ConnectorMode::Stud:
      // A flat slab has no ribs: the stud height is held by the slab over it.
      if (in.h < 5) return kToppingText;
      if (in.d2 > 2) return kStudDiameterText;
      // Studs of 1.9 need 4 * 1.9 + 1.5 = 9.1, so a slab of 9 is refused.
      if (4 * in.d2 + 1.5 > in.h) return kStudSlabText;
      return std::nullopt;
    case ConnectorMode::Channel:
      if (in.d4 > in.bf) return kChannelLengthText;
      if (in.d4 / in.d2 < 6) return kChannelRatioText;
      if (in.d1 > in.h - 2) return kChannelHeightText;
      if (in.h < 5) return kChannelSlabText;
      return std::nullopt;
  }
  return std::nullopt;
}

CompositeDesign designComposite(const CompositeInputs& in) {
  CompositeDesign d;
  d.Qn = model::finite(connectorStrength(in));
  const double slab = 0.85 * in.fc * (in.h * in.beff);
  d.Vh = model::finite(slab > in.As * in.Fy ? in.As * in.Fy : 0.85 * in.fc * in.h * in.beff);
  d.N = model::finite(connectorCount(d.Vh, d.Qn));
  d.Smax = maxSpacing(in);
  // N / d3 is the number of rows and the gaps are one more: 22 studs in pairs over 600 make 11
  // rows, 12 gaps and a spacing of 50.
  d.s = model::finite(studs(in) ? model::checkedDiv(in.L, d.N / in.d3 + 1)
                                : model::checkedDiv(in.L, d.N + 1));

  // A width typed over the shown one may narrow the slab, never widen it past the rule.
  d.b = std::min(effectiveWidth(in.L, in.S1), in.beff);
  const double steel = in.As * in.Fy;
  const double fitting = model::finite(model::checkedDiv(0.85 * in.fc * d.b * in.h, in.Fy));
  // Equality counts as not fitting. The early return then leaves a, Mr and Mu at 0.
  d.fits = fitting > in.As;
  if (!d.fits) {
    d.v = model::roundHalfEven(fitting, 2);
    return d;
  }
  const double C = 0.85 * in.fc * d.b * in.h;
  d.neutralAxisInSlab = steel < C;
  d.a = model::checkedDiv(steel, 0.85 * in.fc * d.b);
  const double t = in.mode == ConnectorMode::Deck ? in.h + in.d1 : in.h;
  // Moments about the underside of the compression block: the concrete acts a / 2 above it, the
  // steel at mid-depth of the beam below it.
  d.Mr = model::finite(0.9 * (0.85 * in.fc * d.b * d.a * d.a / 2 + (t + in.hb / 2 - d.a) * steel));
  const double span = in.L / 100, width = in.S1 / 100;
  d.Mu = model::finite(span * span * (1.2 * in.DL * width + 1.6 * in.LL * width) / 8);
  return d;
}

}  // namespace drenmak
