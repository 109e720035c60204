/*
 * Checks how a vertical line of bolts shares an eccentric shear, what plate thickness and
 * strengths follow, and how the dialog takes its input and shows the results. The first tests call
 * the calculation directly with one worked case and variations of it. The rest enter the same case
 * by simulated user steps, so the texts they expect are the rounded numbers of the first group. A
 * calculation fills the results, a later change of an input empties them, and refused input leaves
 * them empty and gives one message.
 */
#include "bolts/bolted_shear_tab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beam_connections/beam_connection.h"
#include "bolts/bearing_bolts.h"
#include "bolts/bolted_shear_tab_calc.h"
#include "model/application.h"
#include "shared/bolt_check_chooser.h"
#include "shared/web_plate_chooser.h"
#include "support/user_steps.h"
#include "support/web_plate.h"

using test_support::click;
using test_support::close;
using test_support::select;
using test_support::type;

namespace {

using drenmak::ShearTabInputs;
using drenmak::ShearTabRefusal;

// d = 20 mm, four bolts 7.5 cm apart, g = 3.5 cm, L = 6 cm, Fup = 3600, Vu = 15 ton.
const ShearTabInputs kWorked{.Vu = 15, .N = 4, .d = 20, .S = 7.5, .g = 3.5, .L = 6, .Fup = 3600};
// 20 mm is 2 cm, so the area is pi / 4 x 2^2 = pi, with pi taken as 3.1416.
constexpr double kAb = 3.1416;  // the area of a 20 mm bolt, unrounded

// ---- the calculation

TEST(ShearTabBoltForce, WorkedExample) {
  const auto r = drenmak::shearTabBoltForce(kWorked);
  // 3.1416 x 2 x (3.75^2 + 11.25^2) = 883.575 exactly; the double lies just below the half.
  EXPECT_NEAR(r.Ip, 883.575, 1e-9);
  EXPECT_LT(r.Ip, 883.575);
  // 15 ton x 1000 x 6 cm. The end bolt, 11.25 cm from the middle, gets 90000 x 11.25 / 883.575 =
  // 1145.91 from this moment and 15000 / (4 x 3.1416) = 1193.66 from the direct shear. The two act
  // at right angles, so the root of the sum of their squares gives fuv.
  EXPECT_DOUBLE_EQ(r.T, 90000);
  EXPECT_NEAR(r.fuv, 1654.67, 0.005);
  EXPECT_NEAR(r.F / 1000, 5.2, 0.005);
  EXPECT_NEAR(4 * r.F / 1000, 20.79, 0.005);
  // Bearing 2.4 x 2 x 3600 x 4; tear-out 1.2 x (3.5 - 1.1) x 3600 x 4, the smaller.
  EXPECT_NEAR(r.Rb, 69120, 1e-9);
  EXPECT_NEAR(r.Rmin, 41472, 1e-9);
  // The thickness makes 0.9 x Rmin carry the force of all four bolts: 20793 / (0.9 x 41472) =
  // 0.557. The strengths below use the rounded 0.56, as in 0.9 x 0.56 x 69120 / 1000 = 34.84.
  EXPECT_NEAR(r.tpl, 0.56, 0.005);
  EXPECT_NEAR(drenmak::shearTabStrength(0.56, r.Rb), 34.84, 0.005);
  EXPECT_NEAR(drenmak::shearTabStrength(0.56, r.Rmin), 20.9, 0.005);
}

TEST(ShearTabBoltForce, PolarMomentOfShortLines) {
  ShearTabInputs two = kWorked;
  two.N = 2;
  // Each of the two bolts lies S / 2 from the middle: 2 Ab (S / 2)^2 = Ab S^2 / 2.
  EXPECT_NEAR(drenmak::shearTabBoltForce(two).Ip, kAb * 7.5 * 7.5 / 2, 1e-9);
  ShearTabInputs three = kWorked;
  three.N = 3;
  // The middle bolt sits at the centre and adds nothing, which leaves two bolts at a distance of
  // S.
  EXPECT_NEAR(drenmak::shearTabBoltForce(three).Ip, 2 * kAb * 7.5 * 7.5, 1e-9);
  // Five bolts: 2 Ab (S^2 + (2 S)^2), the end bolt 2 S from the middle.
  ShearTabInputs five = kWorked;
  five.N = 5;
  EXPECT_NEAR(drenmak::shearTabBoltForce(five).Ip, 2 * kAb * 5 * 7.5 * 7.5, 1e-9);
}

TEST(ShearTabBoltForce, HoleAllowanceGrowsFrom24mm) {
  struct Case {
    // The allowance is 2 mm for d 22 and 3 mm for d 24, so half the hole is 24 / 20 = 1.2 cm and
    // 27 / 20 = 1.35 cm.
    double d, Rb, Rmin;
  };
  // 4 bolts, g = 3.5, Fup = 3600: tear-out 1.2 (3.5 - (d + hole) / 20) x 14400.
  for (const Case& c : {Case{22, 2.4 * 2.2 * 14400, 1.2 * (3.5 - 1.2) * 14400},
                        Case{24, 2.4 * 2.4 * 14400, 1.2 * (3.5 - 1.35) * 14400}}) {
    ShearTabInputs in = kWorked;
    in.d = c.d;
    const auto r = drenmak::shearTabBoltForce(in);
    EXPECT_NEAR(r.Rb, c.Rb, 1e-6) << c.d;
    EXPECT_NEAR(r.Rmin, c.Rmin, 1e-6) << c.d;
  }
  // A long edge: bearing is the smaller, and both strengths are the same.
  ShearTabInputs longEdge = kWorked;
  // Tear-out becomes 1.2 x (10 - 1.1) x 14400 = 153792, well above the bearing value of 69120.
  longEdge.g = 10;
  const auto r = drenmak::shearTabBoltForce(longEdge);
  EXPECT_DOUBLE_EQ(r.Rmin, r.Rb);
}

TEST(ShearTabRefusal, CountsAndSizes) {
  struct Case {
    double N, d, S;
    ShearTabRefusal refusal;
  };
  // Two bolts are the fewest accepted. A count of 0 or a fraction is an input error, while 1 and
  // the whole number -2 are reported as too few bolts.
  for (const Case& c :
       {Case{4, 20, 7.5, ShearTabRefusal::None}, Case{2, 20, 7.5, ShearTabRefusal::None},
        Case{0, 20, 7.5, ShearTabRefusal::InputError}, Case{4, 20, 0, ShearTabRefusal::InputError},
        Case{2.5, 20, 7.5, ShearTabRefusal::InputError},
        Case{4, 0, 7.5, ShearTabRefusal::InputError},
        Case{1, 20, 7.5, ShearTabRefusal::TooFewBolts},
        Case{-2, 20, 7.5, ShearTabRefusal::TooFewBolts}}) {
    ShearTabInputs in = kWorked;
    in.N = c.N;
    in.d = c.d;
    in.S = c.S;
    EXPECT_EQ(drenmak::shearTabRefusal(in), c.refusal) << c.N << " " << c.d << " " << c.S;
  }
}

TEST(ShearTabHeight, ThePlateAroundTheLine) {
  // Three spacings and two edges: 3 x 7.5 + 2 x 3.5 = 29.5. The limit is 0.75 x 30 = 22.5; a plate
  // of exactly that height still passes, and a depth of 0 means that there is no limit.
  EXPECT_DOUBLE_EQ(drenmak::shearTabHeight(4, 7.5, 3.5), 29.5);
  EXPECT_TRUE(drenmak::shearTabTooTall(29.5, 30));
  EXPECT_FALSE(drenmak::shearTabTooTall(22.5, 30));
  EXPECT_FALSE(drenmak::shearTabTooTall(29.5, 0));
}

// ---- the dialog

class BoltedShearTab : public ::testing::Test {
 protected:
  // A failed assertion here returns only from this helper; the calling test still carries on.
  void fromCalculator(const char* P, const char* H) {
    test_support::openWebPlate(program, P, H, test_support::WebPlate::Bolted);
    ASSERT_TRUE(f.isShown());
  }
  // The order of the fields is the order of the expected texts in the worked example, so the two
  // must change together.
  std::vector<std::string> results() {
    return {f.Text14.text(), f.Text8.text(), f.Text3.text(),  f.Text5.text(),
            f.Text11.text(), f.Text9.text(), f.Text10.text(), f.Text12.text()};
  }
  void enterWorkedExample() {
    // The bolt size goes first, so that the spacings typed next are the ones that stand, whatever
    // the choice fills in.
    select(f.Combo1, 4);
    type(f.Text4, "4");
    type(f.Text1, "7.5");
    type(f.Text13, "3.5");
    type(f.Text2, "6");
    type(f.Text7, "15");
  }
  // One empty string for each of the eight fields in results().
  const std::vector<std::string> kNone = std::vector<std::string>(8);

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  drenmak::Form49& f = program.form49();
  drenmak::Form1& calculator = program.form1();
};

TEST_F(BoltedShearTab, OpensWithTheSmallestBoltAndItsSpacings) {
  ASSERT_TRUE(program.act([&] { f.show(); }));
  EXPECT_EQ(f.caption(), "Bolt Design (LRFD) - Plate Control (Shear tab)");
  EXPECT_EQ(f.Combo1.text(), "6");
  // Three diameters of the 6 mm bolt, 3 x 0.6 cm; the edge in Text13 is 1.5 diameters, 0.9 cm.
  EXPECT_EQ(f.Text1.text(), "1.8");
  EXPECT_EQ(f.Text2.text(), "1.8");
  EXPECT_EQ(f.Text13.text(), "0.9");
  EXPECT_EQ(f.Text6.text(), "3600");
  EXPECT_EQ(f.Text4.text(), "");
  EXPECT_EQ(f.Text7.text(), "");
  EXPECT_EQ(results(), kNone);
}

TEST_F(BoltedShearTab, WorkedExampleFromTheBeamConnectionCalculator) {
  fromCalculator("10", "30");
  // 1.5 times the allowable-level shear.
  EXPECT_EQ(f.Text7.text(), "15");
  enterWorkedExample();
  click(f.Command1);
  // The height is only a warning: the results are still filled in after the message.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "29.5cm ارتفاع ورق از هفتاد و پنج درصد ارتفاع تير بيشتر شده است");
  // Ip 883.575 as a double lies below the half and rounds down, as 2.675 gives 2.67.
  EXPECT_EQ(results(), (std::vector<std::string>{"20.79", "0.56", "34.84", "20.9", "883.57", "0.9",
                                                 "1654.67", "5.2"}));
}

// Without a beam depth there is no limit for the plate height, so the plate that drew a warning
// above passes silently.
TEST_F(BoltedShearTab, NoDepthNoWarning) {
  fromCalculator("", "");
  enterWorkedExample();
  click(f.Command1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(f.Text12.text(), "5.2");
}

TEST_F(BoltedShearTab, EveryInputClearsEveryResult) {
  ASSERT_TRUE(program.act([&] { f.show(); }));
  enterWorkedExample();
  for (model::TextBox* t : {&f.Text1, &f.Text2, &f.Text4, &f.Text7, &f.Text13, &f.Text6}) {
    SCOPED_TRACE(t->name());
    click(f.Command1);
    ASSERT_EQ(f.Text12.text(), "5.2");
    const std::string was = t->text();
    // The added digit makes a real change of the text. The old text is put back afterwards so that
    // the next round computes the same case again.
    type(*t, was + "1");
    EXPECT_EQ(results(), kNone);
    type(*t, was);
  }
  click(f.Command1);
  type(f.Combo1, "24");
  EXPECT_EQ(results(), kNone);
  // This is the spacing entered earlier; three diameters of the new size would be 7.2.
  EXPECT_EQ(f.Text1.text(), "7.5");
}

TEST_F(BoltedShearTab, RefusedInputComputesNothing) {
  ASSERT_TRUE(program.act([&] { f.show(); }));
  enterWorkedExample();
  struct Case {
    const char* N;
    const char* message;
  };
  for (const Case& c :
       {Case{"", drenmak::Form49::kInputErrorText}, Case{"3.5", drenmak::Form49::kInputErrorText},
        Case{"1", drenmak::Form49::kTooFewBolts}}) {
    type(f.Text4, c.N);
    // Messages pile up on the platform, so they are cleared to count only those of this click.
    platform.messages.clear();
    click(f.Command1);
    ASSERT_EQ(platform.messages.size(), 1u) << c.N;
    EXPECT_EQ(platform.messages[0].text, c.message);
    EXPECT_EQ(results(), kNone);
  }
}

// Sizes and strengths must be above 0, and the edge must leave material beside the hole.
TEST_F(BoltedShearTab, SizesOfZeroOrLessAndAnEdgeInsideTheHoleAreRefused) {
  struct Case {
    // A pointer to the common base, because the cases cover both text boxes and the combo box.
    model::Control* field;
    const char* text;
    const char* message;
  };
  for (const Case& c : {Case{&f.Text1, "-7.5", drenmak::Form49::kInputErrorText},
                        Case{&f.Text2, "0", drenmak::Form49::kInputErrorText},
                        Case{&f.Text13, "-1", drenmak::Form49::kInputErrorText},
                        Case{&f.Text6, "0", drenmak::Form49::kInputErrorText},
                        Case{&f.Combo1, "-20", drenmak::Form49::kInputErrorText},
                        // 1 cm is less than half the hole.
                        Case{&f.Text13, "1", drenmak::Form49::kEdgeText}}) {
    SCOPED_TRACE(c.field->name() + " " + c.text);
    // Unloading discards what the last case left behind, so the refused value is the only
    // difference from a valid calculation.
    ASSERT_TRUE(program.act([&] {
      f.unload();
      f.show();
    }));
    enterWorkedExample();
    click(f.Command1);
    ASSERT_EQ(f.Text12.text(), "5.2");
    type(*c.field, c.text);
    platform.messages.clear();
    click(f.Command1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
    EXPECT_EQ(results(), kNone);
  }
}

TEST_F(BoltedShearTab, ClosingPutsTheCalculatorBackToTheTriangularStiffener) {
  fromCalculator("10", "30");
  ASSERT_EQ(calculator.Check8.value(), 1);
  // The tab's own close resets the calculator, just as closing the chooser does.
  close(f);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(calculator.Check8.value(), 0);
  EXPECT_EQ(calculator.Check1.value(), 1);
  EXPECT_TRUE(calculator.Picture5.visible());
  EXPECT_TRUE(calculator.isShown());
}

TEST_F(BoltedShearTab, BoltCtrlOpensTheBoltChecksWithoutTheEndPlateChoice) {
  fromCalculator("10", "30");
  // It hands on the tab's bolts: disabled until they are calculated.
  EXPECT_FALSE(f.Command2.enabled());
  enterWorkedExample();
  click(f.Command1);
  click(f.Command2);
  drenmak::Form18& chooser = program.form18();
  ASSERT_TRUE(chooser.isShown());
  // The end-plate choice is switched off when the dispatcher is opened from here; the default, the
  // bearing-type check, is taken below.
  EXPECT_FALSE(chooser.Option2.enabled());
  click(chooser.Command1);
  EXPECT_TRUE(program.form24().isShown());
  // The tab has to stay open, because the dispatcher copies forces only from sources that are
  // visible.
  EXPECT_TRUE(f.isShown());
}

}  // namespace
