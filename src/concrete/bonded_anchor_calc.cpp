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
  // Splitting governs uncracked concrete without reinforcement against it; with that
  // reinforcement, or in cracked concrete, both splitting factors are 1.
  const bool splitControl = in.uncracked && !in.splitting;

  double bond = ks * in.db * kPi * in.kc * (in.tauCr / 10) * in.kcr * phi * ke * hef;
  r.psiEdNa = std::min(1.0, 0.7 + 0.3 * model::checkedDiv(10 * ca, A / 2));
  // One rule for the check and both rechecks: the larger of ca and cNa over cac = 2 hef, never
  // above 1.
  r.psiCpNa = splitControl ? std::min(1.0, model::checkedDiv(std::max(ca, cNa), 2 * in.hef)) : 1.0;
  // A group's ratios are taken as they are; else the anchor's own areas, cut by the edge and by
  // neighbours the user placed.
  const auto ownRatio = [&](double reach) {
    return model::checkedDiv(ownProjectedArea(ca, reach, at.spacing), (2 * reach) * (2 * reach));
  };
  const double bondRatio = at.bondRatio != 0 ? at.bondRatio : ownRatio(cNa);
  r.bond = bond * bondRatio * r.psiCpNa * r.psiEdNa;

  const double breakoutRatio = at.breakoutRatio != 0 ? at.breakoutRatio : ownRatio(1.5 * in.hef);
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

double ownProjectedArea(double ca, double reach, std::optional<double> s) {
  const double r = s ? std::clamp(*s / 2, 0.0, reach) : reach;
  return (2 * r) * (r + std::clamp(ca, 0.0, r));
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
