/*
 * Checks the footing calculation by calling its free functions directly, without a dialog: bearing
 * capacity under earthquake load, seismic settlement, and the stresses which that settlement
 * allows. Each of the three answers with an optional, so input that would leave a formula without
 * a value gives an empty result instead of a number. The settlement in turn is an input of the
 * stresses, and the last test passes it on in that way. Expected values are mostly given to two
 * decimals and compared after rounding.
 */
#include "foundations/footing_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/numbers.h"

namespace {

// Rounds the result to the two decimals of the expected value, so that EXPECT_EQ can compare the
// two exactly.
double r2(double x) { return model::roundHalfEven(x, 2); }

// ---- the free functions

TEST(FootingCalc, LargerAndSmaller) {
  struct Case {
    double a, b, larger, smaller;
  };
  for (const Case& c : {Case{2, 5, 5, 2}, Case{5, 2, 5, 2}, Case{0, -1, 0, -1}, Case{3, 3, 3, 3}}) {
    EXPECT_EQ(drenmak::maxi(c.a, c.b), c.larger) << c.a << " " << c.b;
    EXPECT_EQ(drenmak::min(c.a, c.b), c.smaller) << c.a << " " << c.b;
  }
  // On a tie the second argument is taken: visible with signed zeros.
  EXPECT_TRUE(std::signbit(drenmak::maxi(0.0, -0.0)));
  // 0.0 and -0.0 compare equal, so just the sign bit tells which argument came back.
  EXPECT_FALSE(std::signbit(drenmak::min(-0.0, 0.0)));
}

TEST(FootingCalc, BearingCapacityWorkedExamples) {
  // NAN in a row marks a value that the case does not check.
  struct Case {
    const char* what;
    drenmak::FootingInput in;
    double D, H, ec, eq, eg, Nc, Nq, Ng, sc, sq, dc, dq, Qae, qa;
  };
  // The soil is cohesive by default; the cases without cohesion switch that off as well as setting
  // c to 0.
  const drenmak::FootingInput base{.phi = 35,
                                   .c = 0.2,
                                   .Kh = 0.35,
                                   .Kv = 0,
                                   .gamma = 1800,
                                   .B = 2,
                                   .L = 3,
                                   .Df = 1,
                                   .P = 60,
                                   .Mx = 3,
                                   .My = 2};
  // Without cohesion D falls to 0 and ec becomes equal to eq, 0.22; the other factors stay as they
  // were.
  drenmak::FootingInput cohesionless = base;
  cohesionless.c = 0;
  cohesionless.cohesive = false;
  // P is the divisor of the eccentricities, yet P = 0 still gives a result, without reduction. The
  // loaded case has ex = 3 / 60 = 0.05 and ey = 2 / 60 = 0.033, hence 6.88 x (1 - 2 x 0.05 / 2) x
  // (1 - 2 x 0.033 / 3) = 6.39.
  drenmak::FootingInput unloaded = base;
  unloaded.P = 0;
  // A centred load gives an even pressure: 100000 kgf over 10000 cm2 is 10 kgf/cm2.
  drenmak::FootingInput square = base;
  square.B = square.L = 1;
  square.P = 100;
  square.Mx = square.My = 0;
  // Without an earthquake the three reduction factors are 1 and the bearing factors keep their
  // static values. P is left at its default, so the pressure is 0.
  const drenmak::FootingInput still{.phi = 30,
                                    .c = 0,
                                    .Kh = 0,
                                    .Kv = 0,
                                    .gamma = 1800,
                                    .B = 2,
                                    .L = 2,
                                    .Df = 1,
                                    .cohesive = false};
  // Edge pressure 60000/6 kgf/m2 x (1 + 6 x 0.05/2 + 6 x 0.0333/3) = 1.2167 kgf/cm2: ex is
  // taken against B as in the reductions (against L it would read 1.2).
  for (const Case& c : {
           Case{"defaults", base, 0.15, 7.51, 0.28, 0.22, 0.06, 46.12, 33.3, 37.15, 1.49, 1.25,
                1.19, 1.1, 6.39, 1.22},
           Case{"c = 0", cohesionless, 0, 7.51, 0.22, 0.22, 0.06, 46.12, 33.3, 37.15, 1.49, 1.25,
                1.19, 1.1, 1.77, 1.22},
           Case{"P = 0", unloaded, 0.15, 7.51, 0.28, 0.22, 0.06, 46.12, 33.3, 37.15, 1.49, 1.25,
                1.19, 1.1, 6.88, 0},
           Case{"B = L = 1", square, NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN,
                9.56, 10},
           Case{"Kh = 0", still, 0, NAN, 1, 1, 1, 30.14, 18.4, 15.67, NAN, NAN, NAN, NAN, NAN, 0},
       }) {
    SCOPED_TRACE(c.what);
    const auto f = drenmak::footing(c.in);
    ASSERT_TRUE(f.has_value());
    const std::pair<double, double> pairs[] = {
        {f->D, c.D},   {f->H, c.H},   {f->ec, c.ec},   {f->eq, c.eq}, {f->eg, c.eg},
        {f->Nc, c.Nc}, {f->Nq, c.Nq}, {f->Ng, c.Ng},   {f->sc, c.sc}, {f->sq, c.sq},
        {f->dc, c.dc}, {f->dq, c.dq}, {f->Qae, c.Qae}, {f->qa, c.qa}};
    // NAN is unequal to everything, itself included, so unchecked values have to be skipped here.
    for (const auto& [got, want] : pairs)
      if (!std::isnan(want)) {
        EXPECT_EQ(r2(got), want);
      }
  }
}

// The moments count by their size: the results are those of the "c = 0" case above, whose moments
// are positive.
TEST(FootingCalc, NegativeMomentsActLikePositiveOnes) {
  drenmak::FootingInput in{.phi = 35,
                           .c = 0,
                           .Kh = 0.35,
                           .gamma = 1800,
                           .B = 2,
                           .L = 3,
                           .Df = 1,
                           .P = 60,
                           .Mx = -3,
                           .My = -2,
                           .cohesive = false};
  const auto f = drenmak::footing(in);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(r2(f->Qae), 1.77);
  EXPECT_EQ(r2(f->qa), 1.22);
  // Beyond half the width in cohesive soil the reduction turns negative.
  in.cohesive = true;
  in.c = 0.2;
  // 70 / 60 puts the load 1.17 m from the centre, past the half width of 1 m, and 1 - 2 x 1.17 / 2
  // = -0.17. footing still gives a result then; it is outsideFooting that reports the case.
  in.Mx = 70;
  EXPECT_TRUE(drenmak::outsideFooting(*drenmak::footing(in)));
}

TEST(FootingCalc, InputsWithoutAValue) {
  const drenmak::FootingInput base{
      .phi = 35, .c = 0.2, .Kh = 0.35, .gamma = 1800, .B = 2, .L = 3, .Df = 1};
  // Changes a copy of the base, so each input below differs from it in a single field and the
  // missing result can be put down to that field.
  const auto with = [&](auto change) {
    drenmak::FootingInput in = base;
    change(in);
    return in;
  };
  for (const drenmak::FootingInput& in :
       {with([](auto& i) { i.phi = 0; }), with([](auto& i) { i.gamma = 0; }),
        with([](auto& i) { i.B = 0; }), with([](auto& i) { i.L = 0; }),
        with([](auto& i) { i.Df = 0; }), with([](auto& i) { i.Kv = 1; }),
        with([](auto& i) { i.Kh = -0.1; }), with([](auto& i) { i.phi = 90; })})
    EXPECT_FALSE(drenmak::footing(in).has_value());
}

TEST(FootingCalc, Settlement) {
  // psi = 19.29, alpha = 39.50: 17.4 x 0.09/(0.35 x 9.81) x tan 39.5 = 0.377 cm.
  EXPECT_EQ(r2(*drenmak::seismicSettlement(35, 0.35, 0, 0.3, 0.35, 17.5)), 0.38);
  // No horizontal shaking is a valid case with a settlement of 0, not one without a value.
  EXPECT_EQ(*drenmak::seismicSettlement(35, 0, 0, 0.3, 0.35, 17.5), 0);
  // Kv = 1 leaves no divisor; phi equal to psi (arctan 1 = 45) no cotangent.
  EXPECT_FALSE(drenmak::seismicSettlement(35, 0.35, 1, 0.3, 0.35, 17.5).has_value());
  // The degrees are made with 3.1416, so phi is about 44.9999 rather than 45. The case needs phi
  // and psi to be equal, so do not shorten it to 45.
  EXPECT_FALSE(
      drenmak::seismicSettlement(std::atan(1.0) * 180 / 3.1416, 1, 0, 0.3, 0.35, 17.5).has_value());
  // phi far below psi puts a negative number under the root.
  EXPECT_FALSE(drenmak::seismicSettlement(5, 1, 0, 0.3, 0.35, 17.5).has_value());
}

TEST(FootingCalc, SettlementStresses) {
  const double Se = *drenmak::seismicSettlement(35, 0.35, 0, 0.3, 0.35, 17.5);
  struct Case {
    double B, Df, de, Se, Fd, QaSt, QaSg;
  };
  // Fd is 1 + 0.33 Df / B: 1.165 for 1 / 2 and 1.275 for 1 / 1.2. For 2 / 1.5 it would be 1.44 and
  // is held at 1.33.
  for (const Case& c : {
           Case{2, 1, 25.4, Se, 1.165, 3.89, 3.34},
           Case{1.2, 1, 25.4, Se, 1.275, 5.07, 4.34},
           // Df >= B caps Fd; Se = 0 leaves both equal.
           Case{1.5, 2, 25.4, 0, 1.33, NAN, NAN},
           Case{2, 1, 25.4, 0, 1.165, 3.89, 3.89},
       }) {
    const auto s = drenmak::settlementStresses(c.B, c.Df, 1800, 20, c.de, c.Se);
    ASSERT_TRUE(s.has_value());
    EXPECT_NEAR(s->Fd, c.Fd, 1e-12) << c.B;
    if (!std::isnan(c.QaSt)) {
      EXPECT_EQ(r2(s->QaSt), c.QaSt) << c.B;
    }
    // The settlement, 0.377 cm or 3.77 mm, uses up part of the 25.4 mm: (3.89 - 0.18) x (25.4 -
    // 3.77) / 25.4 + 0.18 = 3.34.
    if (!std::isnan(c.QaSg)) {
      EXPECT_EQ(r2(s->QaSg), c.QaSg) << c.B;
    }
  }
  // de 50 scales only the first term of QaSg.
  const auto a = drenmak::settlementStresses(2, 1, 1800, 20, 25.4, Se);
  const auto b = drenmak::settlementStresses(2, 1, 1800, 20, 50, Se);
  EXPECT_EQ(a->QaSt, b->QaSt);
  // 0.18 kgf/cm2 is the soil beside the footing, 1800 x 1 / 10000. It is the second term and does
  // not depend on de, so it is taken off before the ratio is compared.
  EXPECT_NEAR(b->QaSg - 0.18, (a->QaSg - 0.18) * 25.4 / 50, 1e-12);
  // de is a divisor, so 0 gives no result.
  EXPECT_FALSE(drenmak::settlementStresses(2, 1, 1800, 20, 0, Se).has_value());
}

}  // namespace
