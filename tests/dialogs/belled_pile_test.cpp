/*
 * Checks a belled pile calculation and the dialog built on it. The calculation tests start from
 * one set of inputs, change a few fields and compare the returned numbers or outcome with figures
 * worked by hand. The dialog tests run a whole program on a headless platform, open the dialog
 * through its menu, type and click as a user would, then read text boxes, colours and queued
 * messages. Both halves share the same default pile, so the dialog's expected texts are the
 * calculation's figures rounded, with forces in ton instead of kgf.
 */
#include "foundations/belled_pile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/foundation_menu.h"
#include "app/program.h"
#include "foundations/belled_pile_calc.h"
#include "model/numbers.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::BelledPileInputs;
using drenmak::Form55;
using drenmak::PileOutcome;
using Strings = std::vector<std::string>;

// Gives L / Db = 4 / 1.2 = 3.33, under the critical ratio 3.9345 for phi 30, so the unchanged pile
// is accepted. Tests that alter Db, L or phi move one side of that comparison and can turn the
// outcome to Shallow.
const BelledPileInputs kDefaults{.Ds = 0.9,
                                 .L = 4,
                                 .Db = 1.2,
                                 .phi = 30,
                                 .C = 0,
                                 .gamma = 1800,
                                 .SF = 4,
                                 .deltaAll = 2.5,
                                 .eta = 90,
                                 .Esoil = 200,
                                 .Ec = 250000,
                                 .mu = 0.3,
                                 .Ks = 6};

// ---- the calculation

TEST(BelledPileCalc, WorkedExamples) {
  struct Case {
    const char* name;
    BelledPileInputs in;
    // Lcr, Bq, Bc, Tall (kgf), Nq, Nc, Qall (kgf), delta (cm), Kint (kgf/cm), Kver (ton/cm).
    double Lcr, Bq, Bc, Tall, Nq, Nc, Qall, delta, Kint, Kver;
  };
  // Das Sett swaps only the settlement factor, so its row below repeats the default row except for
  // delta.
  BelledPileInputs das = kDefaults;
  das.dasSett = true;
  BelledPileInputs clay = kDefaults;
  clay.C = 0.5;
  BelledPileInputs straight = kDefaults;
  // Straight mode needs Db set to the shaft diameter by the caller. Lcr is then 0.9 x 3.9345 =
  // 3.541, less than L = 4, yet the outcome is still Done: a belled pile past its Lcr would be
  // Shallow.
  straight.Db = 0.9;
  straight.belled = false;
  const Case cases[] = {
      // rcr = 0.7466 e^1.662 = 3.9345; W = 6451.74; m = 0.1573; Tug = 57589.
      {"defaults", kDefaults, 4.7214, 6.2838, 0, 57589.0 / 4, 18.401, 0, 35425.36, 0.7144, 66720,
       22.646},
      // f = 0.85 instead of 0.4125: sb 0.0145369 m.
      {"Das Sett", das, 4.7214, 6.2838, 0, 57589.0 / 4, 18.401, 0, 35425.36, 1.4628, 66720, 22.646},
      // rcr = 0.107 x 50.95 + 2.5 = 7.95, limited to 7; a = 0.4762; Nc* = (Nq* - 1) / t.
      {"C 0.5", clay, 8.4, 6.2838, 6.3222, 23330, 18.401, 30.138, 78040, 1.574, 66720, 22.646},
      // Db = Ds: r = 4.444 is not limited in sand; the smaller base gives Kbase = 38170.8.
      {"straight", straight, 3.541, 8.8469, 0, 0, 18.401, 0, 19926.8, 0.5341, 37807.5, 22.646},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = drenmak::belledPile(c.in);
    ASSERT_EQ(r.outcome, PileOutcome::Done);
    EXPECT_NEAR(r.Lcr, c.Lcr, 5e-3);
    EXPECT_NEAR(r.Bq, c.Bq, 5e-3);
    EXPECT_NEAR(r.Bc, c.Bc, 5e-3);
    // The 0 in the straight row is not compared here; the dialog test checks that a straight pile
    // shows "0" for it.
    if (c.in.belled) {
      EXPECT_NEAR(r.Tall, c.Tall, 3);
    }
    EXPECT_NEAR(r.Nq, c.Nq, 5e-3);
    EXPECT_NEAR(r.Nc, c.Nc, 5e-3);
    EXPECT_NEAR(r.Qall, c.Qall, 5);
    EXPECT_NEAR(r.delta, c.delta, 2e-3);
    EXPECT_NEAR(r.Kint, c.Kint, 10);
    EXPECT_NEAR(r.Kver, c.Kver, 5e-3);
    // Only the straight pile carries a fixity depth; for a belled one the optional must stay
    // empty.
    EXPECT_EQ(r.fixityDepth.has_value(), !c.in.belled);
  }
}

// Lf = 1.8 (Ec I / Ks)^0.2 with I = pi D^4 / 64 of the shaft, D in cm.
TEST(BelledPileCalc, FixityDepthOfAStraightPileInSand) {
  // Lf goes with D^0.8, so the 0.6 m shaft gives 3.0256 x (0.6 / 0.9)^0.8 = 2.1875. In the last
  // row Ec / Ks grows 2.4 times: 3.0256 x 2.4^0.2 = 3.6046.
  struct Case {
    double Ds, Ec, Ks, Lf;
  };
  // 90^4 pi / 64 = 3220630.9 cm4: (250000 x 3220630.9 / 6)^0.2 = 168.09 cm.
  for (const Case& c :
       {Case{0.9, 250000, 6, 3.0256}, Case{0.6, 250000, 6, 2.1875}, Case{0.9, 300000, 3, 3.6046}}) {
    BelledPileInputs in = kDefaults;
    in.belled = false;
    in.Ds = c.Ds;
    in.Db = c.Ds;
    in.Ec = c.Ec;
    in.Ks = c.Ks;
    const auto r = drenmak::belledPile(in);
    ASSERT_EQ(r.outcome, PileOutcome::Done) << c.Ds;
    ASSERT_TRUE(r.fixityDepth.has_value()) << c.Ds;
    EXPECT_NEAR(*r.fixityDepth, c.Lf, 1e-4) << c.Ds << " " << c.Ec << " " << c.Ks;
  }
}

TEST(BelledPileCalc, JanbuFactorsAcrossEta) {
  struct Case {
    double eta, Nq, Nc;
  };
  // 60 and 105 are the ends of the accepted eta range; the next test has 59 and 106 refused.
  for (const Case& c : {Case{60, 10.05, 15.68}, Case{90, 18.4, 30.14}, Case{105, 24.9, 41.39}}) {
    BelledPileInputs in = kDefaults;
    in.eta = c.eta;
    // Without cohesion Nc comes out as 0, as in the default row above, and there would be nothing
    // to compare.
    in.C = 0.5;
    const auto r = drenmak::belledPile(in);
    ASSERT_EQ(r.outcome, PileOutcome::Done) << c.eta;
    // The comparison is exact, so the factor is first rounded to the two decimals of the table.
    EXPECT_EQ(model::roundHalfEven(r.Nq, 2), c.Nq) << c.eta;
    EXPECT_EQ(model::roundHalfEven(r.Nc, 2), c.Nc) << c.eta;
  }
}

TEST(BelledPileCalc, RefusalsAndTheShallowLimit) {
  struct Case {
    const char* name;
    // Each row edits a fresh copy of the defaults, so one changed field alone accounts for the
    // outcome.
    std::function<void(BelledPileInputs&)> change;
    PileOutcome outcome;
  };
  const Case cases[] = {
      {"no shaft", [](auto& in) { in.Ds = 0; }, PileOutcome::BadInput},
      {"negative length", [](auto& in) { in.L = -4; }, PileOutcome::BadInput},
      {"negative Ks", [](auto& in) { in.Ks = -6; }, PileOutcome::BadInput},
      {"negative cohesion", [](auto& in) { in.C = -0.5; }, PileOutcome::BadInput},
      {"phi 90", [](auto& in) { in.phi = 90; }, PileOutcome::BadInput},
      {"eta 59", [](auto& in) { in.eta = 59; }, PileOutcome::EtaOutOfRange},
      {"eta 106", [](auto& in) { in.eta = 106; }, PileOutcome::EtaOutOfRange},
      {"bell 1.1", [](auto& in) { in.Db = 1.1; }, PileOutcome::BellTooSmall},
      // r = 5 > 3.9345.
      {"L 6", [](auto& in) { in.L = 6; }, PileOutcome::Shallow},
      {"phi 89 stays finite", [](auto& in) { in.phi = 89; }, PileOutcome::Done},
  };
  for (const Case& c : cases) {
    BelledPileInputs in = kDefaults;
    c.change(in);
    EXPECT_EQ(drenmak::belledPile(in).outcome, c.outcome) << c.name;
  }
  // A Shallow result still has to carry Lcr, because the dialog shows it while leaving the other
  // results empty.
  BelledPileInputs in = kDefaults;
  in.L = 6;
  EXPECT_NEAR(drenmak::belledPile(in).Lcr, 4.7214, 5e-4);
}

TEST(BelledPileCalc, BaseSettlementFactorTurnsAboveFive) {
  // A 0.6 m shaft under a 1 m bell, so that L / Db = L; sb = f (1 - mu^2) (Qall / Ab) Db /
  // (10000 Esoil) is what the shaft shortening sp leaves of the settlement.
  auto factor = [](double L) {
    BelledPileInputs in = kDefaults;
    // The cohesion lifts the critical ratio to 7. In sand it would be 3.9345, and both 5 and 5.01
    // would be refused as Shallow.
    in.Ds = 0.6, in.Db = 1, in.L = L, in.C = 0.5;
    const auto r = drenmak::belledPile(in);
    EXPECT_EQ(r.outcome, PileOutcome::Done) << L;
    // Works in metres: 1e4 turns kgf/cm2 into kgf/m2, and 0.7854 x 0.36 is the shaft area. The
    // 1e-9 tolerance below holds only while the calculation uses the same rounded 0.7854; a full
    // pi / 4 would move the factor by about 1e-6.
    const double sp = L * r.Qall / (1e4 * 250000 * 0.7854 * 0.36);
    return (r.delta / 100 - sp) / (0.91 * (r.Qall / 0.7854) / 2e6);
  };
  // Exactly 5 still belongs to the lower branch.
  EXPECT_NEAR(factor(5), 0.4125, 1e-9);
  EXPECT_NEAR(factor(5.01), 0.375, 1e-9);
}

// ---- the dialog

class BelledPile : public ::testing::Test {
 public:
  Form55& f() { return program.form55(); }
  // A failed ASSERT here leaves only this helper; the calling test runs on.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  // The order is fixed: tests address entries by index, 0 being Lcr and 11 the settlement.
  Strings outputs() {
    return {f().Text10.text(), f().Text7.text(),  f().Text13.text(), f().Text8.text(),
            f().Text12.text(), f().Text14.text(), f().Text15.text(), f().Text16.text(),
            f().Text17.text(), f().Text21.text(), f().Text24.text(), f().Text23.text()};
  }
  void open() {
    code([&] { program.form54().show(); });
    click(program.form54().Option2);
    click(program.form54().Command1);
  }

  // Must stay above the program, which is constructed with it and destroyed before it.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

// The fifth and ninth entries are loads divided by the allowable settlement of 2.5: 14.397 / 2.5 =
// 5.76 and 35.425 / 2.5 = 14.17.
const Strings kDefaultResults{"4.72", "6.28",  "0",     "14.4",  "5.76",  "18.4",
                              "0",    "35.43", "14.17", "22.65", "66.72", "0.71"};
// The length has to match outputs(), or every comparison with it fails.
const Strings kCleared(12, "");

TEST_F(BelledPile, DefaultsFromTheMenu) {
  open();
  EXPECT_TRUE(f().visible());
  EXPECT_FALSE(program.form54().visible());
  EXPECT_EQ(f().Check2.value(), 1);
  EXPECT_FALSE(f().Picture2.visible());
  EXPECT_FALSE(f().Text21.enabled());
  EXPECT_FALSE(f().Label16.enabled());
  // Opening fills in the inputs but calculates nothing.
  EXPECT_EQ(outputs(), kCleared);
  click(f().Command1);
  EXPECT_EQ(outputs(), kDefaultResults);
  EXPECT_TRUE(messages().empty());
  // "Das Sett" recalculates at once: only the settlement changes.
  click(f().Check1);
  Strings das = kDefaultResults;
  das[11] = "1.46";
  EXPECT_EQ(outputs(), das);
}

TEST_F(BelledPile, ShallowPathAndBack) {
  open();
  type(f().Text2, "6");
  EXPECT_EQ(f().Label15.caption(), Form55::kShallowText);
  EXPECT_EQ(f().Label15.foreColor(), model::kRed);
  EXPECT_EQ(f().Text2.backColor(), model::kRed);
  // Only Lcr = 1.2 x 3.9345 is worked out deeper than it: nothing else reads "0".
  Strings lcrOnly = kCleared;
  lcrOnly[0] = "4.72";
  EXPECT_EQ(outputs(), lcrOnly);
  // "Calculate" on a pile that is too deep adds no result and no message; the label and the red
  // field already tell.
  click(f().Command1);
  EXPECT_EQ(outputs(), lcrOnly);
  type(f().Text2, "4");
  EXPECT_EQ(f().Label15.caption(), Form55::kEtaHint);
  EXPECT_EQ(f().Text2.backColor(), model::kWindowBackground);
  EXPECT_EQ(outputs(), kDefaultResults);
  EXPECT_TRUE(messages().empty());
}

TEST_F(BelledPile, StraightModeKeepsDbOnTheShaft) {
  open();
  click(f().Command1);
  click(f().Check2);
  EXPECT_TRUE(f().Picture2.visible());
  EXPECT_EQ(f().Text6.text(), "0.9");
  EXPECT_FALSE(f().Text6.enabled());
  EXPECT_TRUE(f().Text21.enabled());
  // Switching to straight empties the old results, but the two uplift boxes read "0" at once.
  EXPECT_EQ(outputs(), (Strings{"", "", "", "0", "0", "", "", "", "", "", "", ""}));
  click(f().Command1);
  // 3.0256 m from the fixity test, rounded to two decimals and with a leading space.
  EXPECT_EQ(messages(), Strings{std::string(" 3.03") + Form55::kFixityText + Form55::kFixityNote});
  EXPECT_EQ(f().Text10.text(), "3.54");
  EXPECT_EQ(f().Text7.text(), "8.85");
  EXPECT_EQ(f().Text8.text(), "0");
  EXPECT_EQ(f().Text16.text(), "19.93");
  EXPECT_EQ(f().Text17.text(), "7.97");
  // Typing the shaft recalculates with the new Db = Ds at once, and keeps the results; the
  // fixity depth is not announced per keystroke.
  test_support::keys(f().Text1, "5");
  // keys() adds to the text where type() replaces it: "0.9" becomes "0.95".
  EXPECT_EQ(f().Text6.text(), "0.95");
  EXPECT_NE(f().Text16.text(), "");
  EXPECT_NE(f().Text16.text(), "19.93");
  EXPECT_TRUE(messages().empty());
  type(f().Text1, "0.9");
  click(f().Check2);
  EXPECT_EQ(f().Text6.text(), "1.2");
  EXPECT_FALSE(f().Picture2.visible());
  // Going back to the bell recalculates without "Calculate", unlike the switch to straight.
  EXPECT_EQ(outputs(), kDefaultResults);
}

TEST_F(BelledPile, GatesColourAndHoldTheRecalculation) {
  open();
  struct Case {
    model::TextBox drenmak::Form55::*field;
    const char* text;
    bool recalculates;
  };
  // Rows run on one open dialog, so order matters: each field ends on an accepted value, or its
  // gate would also hold the rows after it. The bounds 60 and 105 are accepted, while 100000
  // itself is held.
  const Case cases[] = {{&Form55::Text3, "20", false},      {&Form55::Text3, "30", true},
                        {&Form55::Text18, "59", false},     {&Form55::Text18, "106", false},
                        {&Form55::Text18, "60", true},      {&Form55::Text18, "105", true},
                        {&Form55::Text20, "100000", false}, {&Form55::Text20, "100001", true}};
  for (const Case& c : cases) {
    // A marker no calculation can produce, so an untouched box is told apart from a rewritten one.
    code([&] { f().Text16.setText("x"); });
    type(f().*c.field, c.text);
    // Held: the results of the value before are emptied, not left beside the new one.
    if (c.recalculates) {
      EXPECT_TRUE(f().Text16.text() != "x" && !f().Text16.text().empty()) << c.text;
    } else {
      EXPECT_EQ(f().Text16.text(), "") << c.text;
    }
    EXPECT_EQ((f().*c.field).backColor(),
              c.recalculates ? model::kWindowBackground : model::kLightYellow)
        << c.text;
  }
  EXPECT_TRUE(messages().empty());
  // "Calculate" takes the gated phi, but refuses eta out of range and says so.
  type(f().Text18, "90");
  type(f().Text3, "20");
  click(f().Command1);
  // rcr = 0.7466 e^1.108 = 2.261 under r = 3.33: deeper than Lcr = 1.2 x 2.261.
  EXPECT_EQ(f().Text10.text(), "2.71");
  EXPECT_EQ(f().Text3.backColor(), model::kLightYellow);
  EXPECT_TRUE(messages().empty());
  type(f().Text18, "106");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form55::kEtaText});
  EXPECT_EQ(outputs(), kCleared);
}

TEST_F(BelledPile, BadInputAndSmallBellSpeakOnlyWhenAsked) {
  open();
  click(f().Command1);
  // 1.19 / 0.9 = 1.32, just under the 1.33 of the default bell, is already held.
  type(f().Text6, "1.19");
  EXPECT_EQ(outputs(), kCleared);
  EXPECT_EQ(f().Text6.backColor(), model::kLightYellow);
  EXPECT_TRUE(messages().empty());
  type(f().Text6, "1.1");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form55::kBellText});
  type(f().Text6, "1.3");
  EXPECT_EQ(f().Text6.backColor(), model::kWindowBackground);
  EXPECT_NE(f().Text16.text(), "");
  // Reading the messages empties them, so each round must bring exactly one, and only after the
  // click.
  for (const char* ks : {"", "0", "-6"}) {
    type(f().Text25, ks);
    EXPECT_EQ(outputs(), kCleared) << ks;
    EXPECT_TRUE(messages().empty()) << ks;
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{Form55::kInputErrorText}) << ks;
  }
}

TEST_F(BelledPile, ClosingShowsTheMenuAndReopensWithTheDefaults) {
  open();
  click(f().Check2);
  type(f().Text5, "1900");
  test_support::close(f());
  EXPECT_TRUE(program.form54().visible());
  // The menu still has this dialog's option selected, so its button alone reopens it.
  click(program.form54().Command1);
  EXPECT_EQ(f().Check2.value(), 1);
  EXPECT_EQ(f().Text5.text(), "1800");
  EXPECT_EQ(f().Text6.text(), "1.2");
}

}  // namespace
