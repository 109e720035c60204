#include <gtest/gtest.h>

#include <optional>

#include "concrete/adhesive_product_data.h"
#include "concrete/bonded_anchor_calc.h"
#include "model/errors.h"

namespace {

using drenmak::Adhesive;
using drenmak::AdhesiveData;
using drenmak::AnchorLayout;
using drenmak::AnchorReliability;
using drenmak::BondedAnchorInputs;

// A 20 mm bar 40 cm deep, bond stresses 14 and 45 kgf/cm2 (outside the structure), medium
// reliability: phi 0.55.
const BondedAnchorInputs kBar20{
    .fy = 4000, .fc = 250, .db = 20, .tauCr = 14, .tauUncr = 45, .hef = 40};

TEST(BondedAnchorCalc, TwiceTheCriticalDistanceInWholeCentimetres) {
  // 20 x 20 x (4.5 / 7.6)^0.5 = 307.8 mm, to 310.
  EXPECT_DOUBLE_EQ(drenmak::twiceCriticalDistance(kBar20), 310);
  // The splitting minimum leaves kuncr out: 20 x 0.76948 = 15.39 cm.
  BondedAnchorInputs seismic = kBar20;
  seismic.kuncr = 0.4;
  EXPECT_NEAR(drenmak::criticalDistanceWithoutKuncr(seismic), 15.3897, 1e-4);
  // 40 x (4.5 x 0.4 / 7.6)^0.5 / 2 = 9.73 cm -> 190 mm.
  EXPECT_DOUBLE_EQ(drenmak::twiceCriticalDistance(seismic), 190);
  // No bond left: a zero factor gives no critical distance at all.
  seismic.kuncr = 0;
  EXPECT_DOUBLE_EQ(drenmak::twiceCriticalDistance(seismic), 0);
  seismic.kuncr = -1;
  EXPECT_THROW(drenmak::twiceCriticalDistance(seismic), model::NonFinite);
}

// The worked single anchor, far from the edge (ca = 2 hef = 80 cm):
// bond 20 x 3.1416 x 1.4 x 0.55 x 400 = 19352.26 N; breakout, its own area whole,
// 400^1.5 x 25^0.5 x 7 x 0.55 = 154000 N; the bond governs: fs/fy = 1935.226 / 3.1416 / 4000.
TEST(BondedAnchorCalc, WorkedSingleAnchor) {
  const auto r = drenmak::anchorStrengths(kBar20, 310, {.ca = 80});
  EXPECT_NEAR(r.bond, 19352.26, 0.01);
  EXPECT_NEAR(r.breakout, 154000, 1e-6);
  EXPECT_NEAR(r.governing, r.bond, 1e-9);
  EXPECT_NEAR(r.stressRatio, 0.154, 1e-9);
  EXPECT_DOUBLE_EQ(r.psiEdNa, 1);
  EXPECT_DOUBLE_EQ(r.psiEdN, 1);
}

// One anchor's projected area: its square of side 2 x reach, cut where the edge is nearer than
// the reach and, with neighbours, to half their spacing all round.
TEST(BondedAnchorCalc, OwnProjectedArea) {
  struct Case {
    const char* name;
    double ca, reach;
    std::optional<double> spacing;
    double area;
  };
  const auto alone = std::nullopt;
  const Case cases[] = {
      {"far from the edge", 80, 60, alone, 14400},
      {"at 1.5 hef", 60, 60, alone, 14400},
      {"near the edge", 16, 60, alone, (16 + 60) * 120},
      {"at the edge", 0, 60, alone, 7200},
      {"beyond the edge", -5, 60, alone, 7200},
      // Neighbours 3 hef apart or more leave the lone anchor's area.
      {"spacing 3 hef", 16, 60, 120, (16 + 60) * 120},
      {"spacing above 3 hef", 16, 60, 200, (16 + 60) * 120},
      // Far from the edge a grid of spacing S leaves S x S.
      {"close neighbours", 80, 60, 40, 40 * 40},
      // Both: S x (S/2 + the edge distance) until the edge lies beyond S/2.
      {"neighbours near the edge", 16, 60, 100, 100 * (50 + 16)},
      {"spacing 30", 16, 60, 30, 30 * 30},
      {"spacing 31", 16, 60, 31, 31 * 31},
      {"spacing 32", 16, 60, 32, 32 * 32},
      {"no spacing", 16, 60, 0, 0},
      // The bond area of a 16 mm bar, cNa 12.5 cm, 6 cm from the edge: 25 x 18.5.
      {"bond near the edge", 6, 12.5, alone, 25 * 18.5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(drenmak::ownProjectedArea(c.ca, c.reach, c.spacing), c.area, 1e-9) << c.name;
}

// The worked anchor's strengths as the edge and neighbouring anchors cut its areas: bond
// 19352.26 N x ANa/ANao x psi ed,Na (0.7 + 0.3 ca / 15.5); breakout 154000 N x ANc/ANco x
// psi ed,N (0.7 + 0.3 ca / 60).
TEST(BondedAnchorCalc, AreasFollowTheEdgeAndTheNeighbours) {
  struct Case {
    double ca;
    std::optional<double> spacing;
    double bond, breakout;
  };
  const auto alone = std::nullopt;
  for (const Case& c : {
           Case{80, alone, 19352.256, 154000},
           // (16 + 60) x 120 / 120^2 = 0.633333 x 0.78: 76076 N; the bond area is whole.
           Case{16, alone, 19352.256, 76076},
           // 0.5 x 0.7 of the breakout; (0 + 15.5) / 31 x 0.7 of the bond.
           Case{0, alone, 19352.256 * 0.5 * 0.7, 53900},
           // (10 + 15.5) / 31 x 0.893548; 70 / 120 x 0.75.
           Case{10, alone, 14224.2102, 67375},
           // Neighbours 120 cm apart, 16 cm from the edge: the lone anchor's 0.633333.
           Case{16, 120, 19352.256, 76076},
           // 30 x 30 of 31^2 and of 120^2: 0.936524 and 0.0625 x 0.78.
           Case{16, 30, 19352.256 * 900 / 961, 7507.5},
           Case{16, 31, 19352.256, 154000.0 * 961 / 14400 * 0.78},
       }) {
    const auto r = drenmak::anchorStrengths(kBar20, 310, {.ca = c.ca, .spacing = c.spacing});
    EXPECT_NEAR(r.bond, c.bond, 1e-4) << c.ca << " " << c.spacing.value_or(-1);
    EXPECT_NEAR(r.breakout, c.breakout, 1e-6) << c.ca << " " << c.spacing.value_or(-1);
  }
}

// The splitting factors act in uncracked concrete without splitting reinforcement only.
TEST(BondedAnchorCalc, EdgeAndSplittingFactors) {
  struct Case {
    const char* name;
    double hef, ca;
    bool splitting, uncracked;
    double edNa, cpNa, edN, cpN;
  };
  const Case cases[] = {
      // 0.7 + 0.3 x 100 / 155; 0.7 + 0.3 x 10 / 60; cracked concrete: both cp factors 1.
      {"near the edge", 40, 10, false, false, 0.893548, 1, 0.75, 1},
      {"cracked, splitting bars", 40, 10, true, false, 0.893548, 1, 0.75, 1},
      // cNa 15.5 over cac = 2 hef = 80; 10 / 80 raised to 1.5 hef / cac = 0.75.
      {"uncracked", 40, 10, false, true, 0.893548, 0.19375, 0.75, 0.75},
      // The reinforcement takes splitting out of it.
      {"uncracked, splitting bars", 40, 10, true, true, 0.893548, 1, 0.75, 1},
      // ca 60 of 80 is the larger: 0.75 both.
      {"uncracked, wide edge", 40, 60, false, true, 1, 0.75, 1, 0.75},
      // cNa 15.5 cm beyond 2 hef = 10 cm: the factor stays at 1, never above.
      {"uncracked, short embedment", 5, 5, false, true, 0.796774, 1, 0.9, 0.75},
  };
  for (const Case& c : cases) {
    BondedAnchorInputs in = kBar20;
    in.hef = c.hef;
    in.splitting = c.splitting;
    in.uncracked = c.uncracked;
    const auto r = drenmak::anchorStrengths(in, 310, {.ca = c.ca});
    EXPECT_NEAR(r.psiEdNa, c.edNa, 1e-6) << c.name;
    EXPECT_NEAR(r.psiCpNa, c.cpNa, 1e-6) << c.name;
    EXPECT_NEAR(r.psiEdN, c.edN, 1e-6) << c.name;
    EXPECT_NEAR(r.psiCpN, c.cpN, 1e-6) << c.name;
  }
}

TEST(BondedAnchorCalc, FactorsOnBothStrengths) {
  const auto base = drenmak::anchorStrengths(kBar20, 310, {.ca = 80});
  struct Case {
    const char* name;
    BondedAnchorInputs in;
    double bond, breakout;  // ratios to the worked anchor
  };
  BondedAnchorInputs sustained = kBar20;
  sustained.sustained = true;
  BondedAnchorInputs share = kBar20;
  share.seismicShare = true;
  BondedAnchorInputs high = kBar20;
  high.reliability = AnchorReliability::High;
  high.splitting = true;  // 0.75 instead of 0.55
  BondedAnchorInputs uncracked = kBar20;
  uncracked.uncracked = true;  // psi c,N 1.4; the bond stress itself is the caller's
  for (const Case& c :
       {Case{"sustained", sustained, 0.55, 1}, Case{"seismic share", share, 0.75, 0.75},
        Case{"high, splitting", high, 0.75 / 0.55, 0.75 / 0.55},
        Case{"uncracked", uncracked, 1, 1.4}}) {
    const auto r = drenmak::anchorStrengths(c.in, 310, {.ca = 80});
    EXPECT_NEAR(r.bond / base.bond, c.bond, 1e-9) << c.name;
    EXPECT_NEAR(r.breakout / base.breakout, c.breakout, 1e-9) << c.name;
  }
}

TEST(BondedAnchorCalc, GroupRatiosAndTheSteelLimit) {
  const auto one = drenmak::anchorStrengths(kBar20, 310, {.ca = 80});
  // The group's ratios replace those of one anchor and are taken as they are, above 1:
  // bond 2.5 x 19352.26 = 48380.6 N; breakout 2.4 x 400^1.5 x 5 x 7 x 0.55 = 369600 N.
  const auto group = drenmak::anchorStrengths(
      kBar20, 310,
      {.ca = 80, .bondRatio = 2.5, .breakoutRatio = 2.4, .anchors = 4, .steelLimit = true});
  EXPECT_NEAR(group.bond, 2.5 * one.bond, 1e-6);
  EXPECT_NEAR(group.breakout, 369600, 1e-6);
  // The bond governs; fs/fy of one of the four bars: 4838.06 / 3.1416 / (4 x 4000).
  EXPECT_NEAR(group.stressRatio, 0.0962500, 1e-6);
  // Neighbours 20 cm apart share the areas: bond 20^2 / 31^2; breakout
  // 20^2 / 120^2 x 154000 = 4277.78 N.
  const auto close = drenmak::anchorStrengths(kBar20, 310, {.ca = 80, .spacing = 20});
  EXPECT_NEAR(close.bond, one.bond * 40000.0 / 96100, 1e-6);
  EXPECT_NEAR(close.breakout, 154000 * 40000.0 / 1440000, 1e-6);

  // A 10 mm bar bonded 100 cm deep is stronger than its steel: 100 x 400 x 0.7854 = 31416 N
  // for one bar, 4 x that for four; either way the bars are at their yield stress.
  BondedAnchorInputs deep{.fy = 4000, .fc = 250, .db = 10, .tauCr = 100, .tauUncr = 45, .hef = 100};
  for (double anchors : {0.0, 1.0, 4.0}) {
    const auto r =
        drenmak::anchorStrengths(deep, 150, {.ca = 1000, .anchors = anchors, .steelLimit = true});
    EXPECT_NEAR(r.governing, (anchors == 0 ? 1 : anchors) * 31416, 1e-6) << anchors;
    EXPECT_NEAR(r.stressRatio, 1, 1e-12) << anchors;
  }
}

TEST(AnchorGroupRatios, CappedAtTheNumberOfAnchors) {
  struct Case {
    double cNa, N, ANa, h, ANc;
    double bond, breakout;
  };
  for (const Case& c : {
           // 2500 / 31^2; 14400 / 120^2.
           Case{15.5, 4, 2500, 60, 14400, 2500.0 / 961, 1},
           // Areas beyond N single anchors are cut to N of them.
           Case{15.5, 4, 5000, 60, 90000, 4, 4},
           Case{15.5, 2, 961, 60, 20000, 1, 20000.0 / 14400},
       }) {
    const auto r = drenmak::anchorGroupRatios(c.cNa, c.N, c.ANa, c.h, c.ANc);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->bond, c.bond, 1e-12) << c.ANa;
    EXPECT_NEAR(r->breakout, c.breakout, 1e-12) << c.ANc;
  }
  EXPECT_FALSE(drenmak::anchorGroupRatios(15.5, 0, 2500, 60, 14400));
  EXPECT_FALSE(drenmak::anchorGroupRatios(15.5, 4, 0, 60, 14400));
  EXPECT_FALSE(drenmak::anchorGroupRatios(0, 4, 2500, 60, 14400));
}

// ---- the adhesive product data

TEST(AdhesiveProductData, LookUps) {
  struct Case {
    const char* name;
    Adhesive product;
    bool dry, hammer;
    double d;
    std::optional<double> tauCr, tauUncr, seismic;
    bool seismicMissing;
  };
  const auto none = std::nullopt;
  const Case cases[] = {
      {"HY 200 blank", Adhesive::Hy200, true, true, 0, none, none, 0.8, false},
      {"HY 200 9 mm", Adhesive::Hy200, true, true, 9, none, none, 0.8, false},
      {"HY 200 10 mm", Adhesive::Hy200, true, true, 10, 74, 108, 0.8, false},
      {"HY 200 12 mm core", Adhesive::Hy200, true, false, 12, 75, 108, none, true},
      {"HY 200 16 mm core", Adhesive::Hy200, false, false, 16, 75, 108, 0.71, false},
      {"HY 200 18 mm", Adhesive::Hy200, true, true, 18, 74, 108, 0.8, false},
      {"HY 200 18 mm core", Adhesive::Hy200, true, false, 18, 74, 108, none, false},
      {"HY 200 20 mm core", Adhesive::Hy200, true, false, 20, 75, 108, 0.77, false},
      {"HY 200 22 mm", Adhesive::Hy200, true, true, 22, 58, 108, none, false},
      {"HY 200 25 mm", Adhesive::Hy200, true, true, 25, 58, 108, 0.85, false},
      {"HY 200 25 mm core", Adhesive::Hy200, true, false, 25, 58, 108, 0.86, false},
      {"HY 200 28 mm core", Adhesive::Hy200, false, false, 28, 58, 108, 0.78, false},
      {"HY 200 32 mm", Adhesive::Hy200, true, true, 32, 59, 108, 1, false},
      {"RE 100 20 mm dry", Adhesive::Re100, true, true, 20, 33, 79, 0.9, false},
      {"RE 100 20 mm wet", Adhesive::Re100, false, true, 20, 28, 72, 0.9, false},
      {"RE 100 28 mm wet", Adhesive::Re100, false, false, 28, 23, 57, 0.9, false},
      {"RE 100 18 mm", Adhesive::Re100, true, true, 18, none, none, 0.9, false},
  };
  for (const Case& c : cases) {
    const AdhesiveData r = drenmak::adhesiveData(c.product, c.dry, c.hammer, c.d);
    EXPECT_EQ(r.tauCr, c.tauCr) << c.name;
    EXPECT_EQ(r.tauUncr, c.tauUncr) << c.name;
    EXPECT_EQ(r.seismic, c.seismic) << c.name;
    EXPECT_EQ(r.seismicMissing, c.seismicMissing) << c.name;
    EXPECT_FALSE(r.notAvailable) << c.name;
  }
  EXPECT_TRUE(drenmak::adhesiveData(Adhesive::Hy200, true, true, 36).notAvailable);
  EXPECT_TRUE(drenmak::adhesiveData(Adhesive::Hy200, true, false, 33).notAvailable);
}

}  // namespace
