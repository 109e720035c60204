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
  const auto r = drenmak::anchorStrengths(kBar20, 310, {.ca = 80, .spacing = 310});
  EXPECT_NEAR(r.bond, 19352.26, 0.01);
  EXPECT_NEAR(r.breakout, 154000, 1e-6);
  EXPECT_NEAR(r.governing, r.bond, 1e-9);
  EXPECT_NEAR(r.stressRatio, 0.154, 1e-9);
  EXPECT_DOUBLE_EQ(r.psiEdNa, 1);
  EXPECT_DOUBLE_EQ(r.psiEdN, 1);
}

// One anchor's breakout area ratio: its square of 3 hef = 120 cm, cut where the edge is nearer
// than 1.5 hef = 60 cm, times psi ed,N = 0.7 + 0.3 ca / 60 on 154000 N.
TEST(BondedAnchorCalc, SingleAnchorBreakoutAreaFollowsTheEdge) {
  struct Case {
    double ca, area, breakout;
  };
  for (const Case& c : {
           Case{80, 14400, 154000},  // far from the edge: ratio 1
           Case{60, 14400, 154000},
           // (30 + 60) x 120 = 10800: 0.75 x 0.85 x 154000.
           Case{30, 10800, 98175},
           // (16 + 60) x 120 = 9120: 0.633333 x 0.78 x 154000.
           Case{16, 9120, 76076},
           // At the edge half the area is left: 0.5 x 0.7 x 154000.
           Case{0, 7200, 53900},
       }) {
    EXPECT_NEAR(drenmak::singleBreakoutArea(c.ca, 60), c.area, 1e-9) << c.ca;
    const auto r = drenmak::anchorStrengths(kBar20, 310, {.ca = c.ca, .spacing = 310});
    EXPECT_NEAR(r.breakout, c.breakout, 1e-6) << c.ca;
  }
}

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
      // Uncracked with splitting bars: cNa 15.5 over 2 hef 80; 10 / 80 raised to 0.75.
      {"splitting, uncracked", 40, 10, true, true, 0.893548, 0.19375, 0.75, 0.75},
      // ca 60 of 80 is the larger: 0.75 both.
      {"splitting, wide edge", 40, 60, true, true, 1, 0.75, 1, 0.75},
      // cNa 15.5 cm beyond 2 hef = 10 cm: the factor stays at 1, never above.
      {"short embedment", 5, 5, true, true, 0.796774, 1, 0.9, 0.75},
      // The same with either box cleared is 1 as well: one rule for every run.
      {"short embedment, cracked", 5, 5, true, false, 0.796774, 1, 0.9, 1},
  };
  for (const Case& c : cases) {
    BondedAnchorInputs in = kBar20;
    in.hef = c.hef;
    in.splitting = c.splitting;
    in.uncracked = c.uncracked;
    const auto r = drenmak::anchorStrengths(in, 310, {.ca = c.ca, .spacing = 310});
    EXPECT_NEAR(r.psiEdNa, c.edNa, 1e-6) << c.name;
    EXPECT_NEAR(r.psiCpNa, c.cpNa, 1e-6) << c.name;
    EXPECT_NEAR(r.psiEdN, c.edN, 1e-6) << c.name;
    EXPECT_NEAR(r.psiCpN, c.cpN, 1e-6) << c.name;
  }
}

TEST(BondedAnchorCalc, FactorsOnBothStrengths) {
  const auto base = drenmak::anchorStrengths(kBar20, 310, {.ca = 80, .spacing = 310});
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
    const auto r = drenmak::anchorStrengths(c.in, 310, {.ca = 80, .spacing = 310});
    EXPECT_NEAR(r.bond / base.bond, c.bond, 1e-9) << c.name;
    EXPECT_NEAR(r.breakout / base.breakout, c.breakout, 1e-9) << c.name;
  }
}

TEST(BondedAnchorCalc, GroupRatiosAndTheSteelLimit) {
  const auto one = drenmak::anchorStrengths(kBar20, 310, {.ca = 80, .spacing = 310});
  // The group's ratios replace those of one anchor and are taken as they are, above 1:
  // bond 2.5 x 19352.26 = 48380.6 N; breakout 2.4 x 400^1.5 x 5 x 7 x 0.55 = 369600 N.
  const auto group = drenmak::anchorStrengths(kBar20, 310,
                                              {.ca = 80,
                                               .spacing = 310,
                                               .bondRatio = 2.5,
                                               .breakoutRatio = 2.4,
                                               .anchors = 4,
                                               .steelLimit = true});
  EXPECT_NEAR(group.bond, 2.5 * one.bond, 1e-6);
  EXPECT_NEAR(group.breakout, 369600, 1e-6);
  // The bond governs; fs/fy of one of the four bars: 4838.06 / 3.1416 / (4 x 4000).
  EXPECT_NEAR(group.stressRatio, 0.0962500, 1e-6);
  // Neighbours 20 cm apart share the areas: bond 200^2 / 310^2; breakout
  // 200^2 / (9 x 400^2) x 154000 = 4277.78 N.
  const auto close = drenmak::anchorStrengths(kBar20, 310, {.ca = 80, .spacing = 200});
  EXPECT_NEAR(close.bond, one.bond * 40000.0 / 96100, 1e-6);
  EXPECT_NEAR(close.breakout, 154000 * 40000.0 / 1440000, 1e-6);

  // A 10 mm bar bonded 100 cm deep is stronger than its steel: 100 x 400 x 0.7854 = 31416 N
  // for one bar, 4 x that for four; either way the bars are at their yield stress.
  BondedAnchorInputs deep{.fy = 4000, .fc = 250, .db = 10, .tauCr = 100, .tauUncr = 45, .hef = 100};
  for (double anchors : {0.0, 1.0, 4.0}) {
    const auto r = drenmak::anchorStrengths(
        deep, 150, {.ca = 1000, .spacing = 3000, .anchors = anchors, .steelLimit = true});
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
