#include "concrete/bonded_anchor_calc.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr double kPi = 3.1416;

// Area of one bar, cm2.
double barArea(double db) { return kPi * (db / 10) * (db / 10) / 4; }

}  // namespace

double anchorPhi(AnchorReliability r, bool splittingReinforcement) {
  switch (r) {
    case AnchorReliability::High:
      return splittingReinforcement ? 0.75 : 0.65;
    case AnchorReliability::Medium:
      return splittingReinforcement ? 0.65 : 0.55;
    case AnchorReliability::Low:
      break;
  }
  return splittingReinforcement ? 0.55 : 0.45;
}

bool anchorInputMissing(const BondedAnchorInputs& in) {
  // Strengths, the bar and the embedment: zero is missing, and none of them is negative.
  for (double x : {in.fy, in.fc, in.db, in.tauCr, in.tauUncr, in.hef})
    if (!(x > 0)) return true;
  return false;
}

double twiceCriticalDistance(const BondedAnchorInputs& in) {
  const double A = 20 * in.db * model::checkedSqrt(in.kc * (in.tauUncr / 10) * in.kuncr / 7.6);
  return 10 * model::roundHalfEven(A / 10, 0);
}

double criticalDistanceWithoutKuncr(const BondedAnchorInputs& in) {
  return in.db * model::checkedSqrt(in.kc * (in.tauUncr / 10) / 7.6);
}

double criticalDistance(const BondedAnchorInputs& in) {
  return in.db * model::checkedSqrt(in.kc * (in.tauUncr / 10) * in.kuncr / 7.6);
}

AnchorStrengths anchorStrengths(const BondedAnchorInputs& in, double A, const AnchorLayout& at) {
  AnchorStrengths r;
  const double phi = anchorPhi(in.reliability, in.splitting);
  const double ks = in.sustained ? 0.55 : 1;
  const double ke = in.seismicShare ? 0.75 : 1;
  const double hef = 10 * in.hef;  // mm
  const double ca = at.ca;
  const double cNa = A / 20;  // cm
  const bool splitControl = in.splitting && in.uncracked;

  double bond = ks * in.db * kPi * in.kc * (in.tauCr / 10) * in.kcr * phi * ke * hef;
  r.psiEdNa = std::min(1.0, 0.7 + 0.3 * model::checkedDiv(10 * ca, A / 2));
  // One rule for the check and both rechecks: 1 unless the concrete stays uncracked with
  // splitting reinforcement; then the larger of ca and cNa over cac = 2 hef, never above 1.
  r.psiCpNa = splitControl ? std::min(1.0, model::checkedDiv(std::max(ca, cNa), 2 * in.hef)) : 1.0;
  const double bondRatio = at.bondRatio != 0
                               ? at.bondRatio
                               : std::min(1.0, model::checkedDiv(at.spacing * at.spacing, A * A));
  r.bond = bond * bondRatio * r.psiCpNa * r.psiEdNa;

  // The anchor's own free spacing 2 cNa, as the check writes it, means no neighbour: the
  // anchor's own breakout area, cut by the edge. Any other spacing is the distance to its
  // neighbours, which share the concrete in a square of that side.
  const double oneAndHalfHef = 1.5 * in.hef;
  double breakoutRatio = at.breakoutRatio;
  if (breakoutRatio == 0)
    breakoutRatio =
        at.spacing == A
            ? singleBreakoutArea(ca, oneAndHalfHef) / ((2 * oneAndHalfHef) * (2 * oneAndHalfHef))
            : std::min(1.0, model::checkedDiv(at.spacing * at.spacing, 9 * hef * hef));
  r.psiEdN = std::min(1.0, 0.7 + 0.3 * model::checkedDiv(ca, 1.5 * in.hef));
  r.psiCpN = splitControl ? model::checkedDiv(ca, 2 * in.hef) : 1.0;
  r.psiCpN = std::clamp(r.psiCpN, 0.75, 1.0);
  const double psiCN = in.uncracked ? 1.4 : 1;
  r.breakout = breakoutRatio * r.psiEdN * r.psiCpN * model::finite(std::pow(hef, 1.5)) *
               model::checkedSqrt(in.fc / 10) * psiCN * 7 * phi * ke;

  double G = std::min(r.bond, r.breakout);
  const double N = at.anchors == 0 ? 1 : at.anchors;
  if (at.steelLimit) G = std::min(G, N * 100 * (in.fy / 10) * barArea(in.db));
  r.governing = G;
  const double bars = at.steelLimit ? N : 1;
  r.stressRatio = model::checkedDiv(model::checkedDiv(G / 10, barArea(in.db)), bars * in.fy);
  return r;
}

double singleBreakoutArea(double ca, double oneAndHalfHef) {
  const double toEdge = std::clamp(ca, 0.0, oneAndHalfHef);
  return (toEdge + oneAndHalfHef) * (2 * oneAndHalfHef);
}

std::optional<AnchorGroupRatios> anchorGroupRatios(double cNa, double anchors, double ANa,
                                                   double oneAndHalfHef, double ANc) {
  // Distances, a count and projected areas: none of them is zero or negative.
  if (!(cNa > 0) || !(anchors > 0) || !(ANa > 0) || !(oneAndHalfHef > 0) || !(ANc > 0))
    return std::nullopt;
  const double ANao = (2 * cNa) * (2 * cNa);
  const double ANco = (2 * oneAndHalfHef) * (2 * oneAndHalfHef);
  return AnchorGroupRatios{.bond = std::min(ANa, anchors * ANao) / ANao,
                           .breakout = std::min(ANc, anchors * ANco) / ANco};
}

}  // namespace drenmak
