#pragma once
// Tension strength of a bonded (post-installed, adhesive) reinforcing bar: bond strength and
// concrete breakout, for one anchor or for a group whose area ratios are given. Stresses come in
// kgf/cm2 and enter the formulas divided by 10 (as MPa); the bar diameter is in mm, lengths are
// in cm and become mm inside; strengths come out in N.

#include <optional>

namespace drenmak {

// The adhesive system's reliability category.
enum class AnchorReliability { High, Medium, Low };

// Strength reduction factor; splitting reinforcement raises it by one category.
double anchorPhi(AnchorReliability r, bool splittingReinforcement);

struct BondedAnchorInputs {
  double fy = 0, fc = 0;          // kgf/cm2
  double db = 0;                  // mm
  double tauCr = 0, tauUncr = 0;  // characteristic bond stresses, kgf/cm2
  double hef = 0;                 // cm
  double kcr = 1, kuncr = 1;      // factors on the cracked and uncracked bond stresses
  double kc = 1;                  // concrete-strength factor (product data only)
  bool sustained = false;         // sustained tension: 0.55 on the bond strength
  bool seismicShare = false;      // seismic share above 20 %: 0.75 on both strengths
  bool splitting = false;         // supplementary reinforcement against splitting
  bool uncracked = false;         // no cracking under service loads
  AnchorReliability reliability = AnchorReliability::Medium;
};

// Fy, db, the two bond stresses and hef are required (0 means missing).
bool anchorInputMissing(const BondedAnchorInputs& in);

// Twice the critical distance cNa, in mm, rounded to whole centimetres. 0 when the factors
// leave no bond at all (a zero kuncr or kc); a negative radicand has no result (NonFinite).
double twiceCriticalDistance(const BondedAnchorInputs& in);

// cNa in cm without kuncr, from the uncracked bond stress alone: the edge distance the
// splitting reinforcement asks for at least.
double criticalDistanceWithoutKuncr(const BondedAnchorInputs& in);
// The same with kuncr.
double criticalDistance(const BondedAnchorInputs& in);

// Where the anchor stands and, for a group, the ratios handed over by the group dialog.
struct AnchorLayout {
  double ca = 0;  // edge distance, cm
  // Distance to neighbouring anchors the user gave, cm; none: the anchor stands alone.
  std::optional<double> spacing;
  double bondRatio = 0;      // ANa/ANao of a group, taken as it is; 0: the anchor's own
  double breakoutRatio = 0;  // ANc/ANco of a group; 0: the anchor's own
  double anchors = 0;        // N; 0: one anchor
  bool steelLimit = false;   // limit the governing strength to the bars' yield
};

struct AnchorStrengths {
  double bond = 0;         // N
  double breakout = 0;     // N
  double governing = 0;    // the smaller, after the steel limit, N
  double stressRatio = 0;  // fs/fy of one bar at the governing strength
  double psiEdNa = 0, psiCpNa = 0, psiEdN = 0, psiCpN = 0;
};

// `A`: twice the critical distance (mm), not 0. Without a group, both area ratios are those of
// the anchor's own projected areas (ownProjectedArea), for bond with cNa and for breakout with
// 1.5 hef: 1 far from the edges and from other anchors.
AnchorStrengths anchorStrengths(const BondedAnchorInputs& in, double A, const AnchorLayout& at);

// The projected area of one anchor, cm2: its square of side 2 `reach` (cNa for bond, 1.5 hef for
// breakout), cut on one side where the edge distance ca is less than the reach, and to half the
// spacing `s` (cm) all round where neighbouring anchors stand closer than 2 `reach`. The group
// dialog offers the lone anchor's areas, so that a group of one gives the anchor's own ratios.
double ownProjectedArea(double ca, double reach, std::optional<double> s = std::nullopt);

// The group dialog: from cNa, the number of anchors, the group's projected bond area, 1.5 hef
// and the group's projected breakout area, the two area ratios, each at most N. Nothing when any
// input is 0.
struct AnchorGroupRatios {
  double bond = 0, breakout = 0;
};
std::optional<AnchorGroupRatios> anchorGroupRatios(double cNa, double anchors, double ANa,
                                                   double oneAndHalfHef, double ANc);

}  // namespace drenmak
