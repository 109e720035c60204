#include "column_base/column_splice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "bolts/bearing_bolts.h"
#include "bolts/slip_critical.h"
#include "column_base/column_splice_calc.h"
#include "members/section_check.h"
#include "model/application.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/bolt_check_chooser.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::select;
using test_support::type;

namespace {

using drenmak::ColumnSpliceInputs;
using Strings = std::vector<std::string>;

// Fy = Fyp = 2400, Ry = 1.15, Zx = Zy = 3000, H = 3 m, hx = 44, hy = 40, Sx = Sy = 4, starting
// shares 0.2, least axial shares 0.25, Pu = 100 ton, aw = 1.5, Qw = 0.75, Fue = 4900.
const ColumnSpliceInputs kWorked{.Ry = 1.15,
                                 .Fy = 2400,
                                 .Fyp = 2400,
                                 .Zx = 3000,
                                 .Zy = 3000,
                                 .H = 3,
                                 .Qx = 0.2,
                                 .Qy = 0.2,
                                 .rx = 0.25,
                                 .ry = 0.25,
                                 .hx = 44,
                                 .hy = 40,
                                 .Sx = 4,
                                 .Sy = 4,
                                 .aw = 1.5,
                                 .Qw = 0.75,
                                 .Fue = 4900,
                                 .Pu = 100};

// The results as the dialog shows them: Bx, tx, By, ty, 2 Lx, 2 Ly, Qx, Qy, Mpxd, Mpyd, Vux,
// Vuy, Tx, Ty, Fw, fwx, fwy.
Strings shown(const drenmak::ColumnSpliceResults& r) {
  auto s = [](double x, int n) { return model::str(model::roundHalfEven(x, n)); };
  return {s(r.Bx, 0),         s(r.tx, 2),         s(r.By, 0),         s(r.ty, 2),
          s(2 * r.Lx, 0),     s(2 * r.Ly, 0),     s(r.Qx, 2),         s(r.Qy, 2),
          s(r.Mpxd / 1e5, 2), s(r.Mpyd / 1e5, 2), s(r.Vux / 1000, 2), s(r.Vuy / 1000, 2),
          s(r.Tx / 1000, 2),  s(r.Ty / 1000, 2),  s(r.Fw, 2),         s(r.fwx, 2),
          s(r.fwy, 2)};
}

const Strings kWorkedShown{"36",     "2.16",  "32",     "2.11",    "60",     "52",
                           "0.14",   "0.19",  "70.85",  "67.25",   "55.2",   "55.2",
                           "168.08", "145.8", "1753.8", "1750.88", "1735.71"};

// ---- the calculation

TEST(ColumnSpliceCalc, WorkedExampleSettlesInTwoPasses) {
  const auto r = drenmak::columnSplice(kWorked);
  EXPECT_EQ(shown(r), kWorkedShown);
  EXPECT_EQ(r.passes, 2);
}

TEST(ColumnSpliceCalc, ShareAndForceCasesByHand) {
  struct Case {
    const char* what;
    std::function<void(ColumnSpliceInputs&)> change;
    Strings expected;
  };
  const Case cases[] = {
      // 250 ton in each plate: tx = 250000 / (0.9 x 2400 x 36), ty = 250000 / (0.9 x 2400 x 32);
      // the welds 36 + 2 L and 32 + 2 L at least 250000 / 1753.8 = 142.55 cm.
      {"axial minimum governs",
       [](ColumnSpliceInputs& in) { in.Pu = 1000; },
       {"36", "3.22", "32", "3.62", "108", "112", "0.15", "0.16", "70.01", "69.55", "55.2", "55.2",
        "250", "250", "1753.8", "1736.11", "1736.11"}},
      // Seeded with no moment in the x plates and no axial force, the x plates never carry a
      // force: their thickness is the shear one, 55200 / (0.9 x 2400 x 1.2 x 36), and their weld
      // the shortest of 2 cm a side.
      {"zero x plate force",
       [](ColumnSpliceInputs& in) {
         in.Qx = 1;
         in.Pu = 0;
       },
       {"36", "0.59", "32", "2.57", "4", "70", "1", "0", "0", "82.8", "55.2", "55.2", "0", "177.79",
        "1753.8", "0", "1743.07"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnSpliceInputs in = kWorked;
    c.change(in);
    EXPECT_EQ(shown(drenmak::columnSplice(in)), c.expected);
  }
}

TEST(ColumnSpliceCalc, RefusesZeroRequiredInputsPlatesWithoutWidthAndWeldsWithoutStrength) {
  struct Case {
    const char* what;
    std::function<void(ColumnSpliceInputs&)> change;
    bool refused;
  };
  const Case cases[] = {
      {"worked", [](ColumnSpliceInputs&) {}, false},
      {"Ry 0", [](ColumnSpliceInputs& in) { in.Ry = 0; }, true},
      {"Fy 0", [](ColumnSpliceInputs& in) { in.Fy = 0; }, true},
      {"Fyp 0", [](ColumnSpliceInputs& in) { in.Fyp = 0; }, true},
      {"Zx 0", [](ColumnSpliceInputs& in) { in.Zx = 0; }, true},
      {"Zy 0", [](ColumnSpliceInputs& in) { in.Zy = 0; }, true},
      {"H 0", [](ColumnSpliceInputs& in) { in.H = 0; }, true},
      {"hx 0", [](ColumnSpliceInputs& in) { in.hx = 0; }, true},
      {"hy 0", [](ColumnSpliceInputs& in) { in.hy = 0; }, true},
      {"Fue 0", [](ColumnSpliceInputs& in) { in.Fue = 0; }, true},
      {"Qw 0", [](ColumnSpliceInputs& in) { in.Qw = 0; }, true},
      {"aw 0", [](ColumnSpliceInputs& in) { in.aw = 0; }, true},
      {"Bx 0", [](ColumnSpliceInputs& in) { in.Sx = 22; }, true},
      {"By below 0", [](ColumnSpliceInputs& in) { in.Sy = 25; }, true},
      {"aw below 0", [](ColumnSpliceInputs& in) { in.aw = -1.5; }, true},
      {"Fue and Qw below 0",
       [](ColumnSpliceInputs& in) {
         in.Fue = -4900;
         in.Qw = -0.75;
       },
       true},
      {"Ry below 0", [](ColumnSpliceInputs& in) { in.Ry = -1.15; }, true},
      {"Zx below 0", [](ColumnSpliceInputs& in) { in.Zx = -3000; }, true},
      {"no Pu, shares or set-backs",
       [](ColumnSpliceInputs& in) { in.Pu = in.rx = in.ry = in.Sx = in.Sy = in.Qx = in.Qy = 0; },
       false},
  };
  for (const Case& c : cases) {
    ColumnSpliceInputs in = kWorked;
    c.change(in);
    EXPECT_EQ(drenmak::columnSpliceRefused(in), c.refused) << c.what;
  }
}

TEST(ColumnSpliceCalc, AWeldTooWeakForAnyLengthStopsAtTheBound) {
  ColumnSpliceInputs in = kWorked;
  in.aw = 1e-6;
  ASSERT_FALSE(drenmak::columnSpliceRefused(in));
  try {
    drenmak::columnSplice(in);
    FAIL() << "no bound";
  } catch (const model::SearchBound& e) {
    EXPECT_EQ(std::string(e.what()), drenmak::kWeldSearchText);
  }
}

TEST(ColumnSpliceCalc, ThicknessesThatNeverSettleStopAtTheBound) {
  // Absurd signs and a negative column dimension: the thicknesses keep swinging.
  const ColumnSpliceInputs in{.Ry = 1.15,
                              .Fy = 2400,
                              .Fyp = 2400,
                              .Zx = 3000,
                              .Zy = 3000,
                              .H = 3,
                              .Qx = 1.26,
                              .Qy = -2.43,
                              .rx = -0.58,
                              .ry = 0.84,
                              .hx = -2.6,
                              .hy = 23.94,
                              .Sx = -4.5,
                              .Sy = -2.54,
                              .aw = 1.5,
                              .Qw = 0.75,
                              .Fue = 4900,
                              .Pu = 103.79};
  // The dialog refuses the negative column; the calculation itself still keeps its bound.
  ASSERT_TRUE(drenmak::columnSpliceRefused(in));
  try {
    drenmak::columnSplice(in);
    FAIL() << "no bound";
  } catch (const model::SearchBound& e) {
    EXPECT_EQ(std::string(e.what()), drenmak::kThicknessNotSettledText);
  }
}

// ---- the dialog

class ColumnSplice : public ::testing::Test {
 protected:
  void SetUp() override {
    program.start();
    click(program.form4().Command13);
  }
  void enterWorkedExample() {
    type(f.Text24, "3000");
    type(f.Text9, "3000");
    type(f.Text5, "44");
    type(f.Text6, "40");
    type(f.Text7, "4");
    type(f.Text23, "4");
    type(f.Text25, "100");
  }
  Strings results() {
    Strings out;
    for (model::TextBox* t : {&f.Text8, &f.Text12, &f.Text13, &f.Text14, &f.Text19, &f.Text20,
                              &f.Text21, &f.Text22, &f.Text26, &f.Text27, &f.Text28, &f.Text29,
                              &f.Text30, &f.Text31, &f.Text32, &f.Text33, &f.Text34})
      out.push_back(t->text());
    return out;
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  drenmak::Form35& f = program.form35();
};

TEST_F(ColumnSplice, OpensFromTheMainMenuWithE70) {
  EXPECT_TRUE(f.isShown());
  EXPECT_FALSE(program.form4().isShown());
  EXPECT_EQ(f.Frame1.caption(), "Inputs");
  EXPECT_EQ(f.Frame2.caption(), "Outputs");
  EXPECT_EQ(f.Combo1.text(), "E70");
  EXPECT_EQ(f.Text16.text(), "4900");
  EXPECT_EQ((Strings{f.Text10.text(), f.Text37.text(), f.Text11.text(), f.Text1.text(),
                     f.Text35.text(), f.Text2.text(), f.Text36.text(), f.Text15.text(),
                     f.Text7.text(), f.Text23.text(), f.Text17.text(), f.Text18.text()}),
            (Strings{"2400", "2400", "3", "0.2", "0.25", "0.2", "0.25", "1.15", "2", "2", "1.5",
                     "0.75"}));
  EXPECT_FALSE(f.Text3.enabled());
  EXPECT_FALSE(f.Text4.enabled());
  EXPECT_FALSE(f.Text38.visible());
  select(f.Combo1, 0);
  EXPECT_EQ(f.Text16.text(), "4200");
  select(f.Combo1, 1);
  EXPECT_EQ(f.Text16.text(), "4900");
  click(f.Check1);
  EXPECT_EQ(f.Text18.text(), "1.0");
  click(f.Check1);
  EXPECT_EQ(f.Text18.text(), "0.75");
}

TEST_F(ColumnSplice, WorkedExampleWhateverTheInertias) {
  enterWorkedExample();
  click(f.Command1);
  EXPECT_EQ(results(), kWorkedShown);
  EXPECT_TRUE(platform.messages.empty());
  // The column's inertias take no part, so the results stay.
  ASSERT_TRUE(program.act([&] {
    f.Text3.setText("99999");
    f.Text4.setText("1");
  }));
  EXPECT_EQ(results(), kWorkedShown);
  click(f.Command1);
  EXPECT_EQ(results(), kWorkedShown);
  // "401": Qw 1.0 raises Fw by 1 / 0.75.
  click(f.Check1);
  click(f.Command1);
  EXPECT_EQ(f.Text32.text(), "2338.4");
}

TEST_F(ColumnSplice, RefusedInputLeavesNoResults) {
  const Strings none(kWorkedShown.size(), "");
  enterWorkedExample();
  click(f.Command1);
  // A negative Zx once gave Tx 0 and Vuy -55.2 without a word.
  for (auto [t, typed] : {std::pair{&f.Text11, ""},
                          {&f.Text24, ""},
                          {&f.Text17, ""},
                          {&f.Text24, "-3000"},
                          {&f.Text5, "-44"},
                          {&f.Text15, "-1.15"}}) {
    SCOPED_TRACE(t->name() + " " + typed);
    const std::string was = t->text();
    type(*t, typed);
    EXPECT_EQ(results(), none);
    platform.messages.clear();
    click(f.Command1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "error in input data...!");
    EXPECT_EQ(results(), none);
    type(*t, was);
    click(f.Command1);
    ASSERT_EQ(results(), kWorkedShown);
  }
  // Set-backs that leave the x plates no width.
  type(f.Text7, "22");
  platform.messages.clear();
  click(f.Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "error in input data...!");
}

TEST_F(ColumnSplice, EachBoltButtonHandsItsPlateForceToTheChosenCheck) {
  enterWorkedExample();
  click(f.Command1);
  drenmak::Form18& chooser = program.form18();

  click(f.Command2);
  EXPECT_EQ(f.Text38.text(), "1");
  ASSERT_TRUE(chooser.isShown());
  EXPECT_FALSE(chooser.Option2.enabled());
  click(chooser.Command1);  // the bearing-type check
  drenmak::Form24& bearing = program.form24();
  ASSERT_TRUE(bearing.isShown());
  EXPECT_EQ(bearing.Text6.text(), "168.08");
  EXPECT_FALSE(bearing.Command2.enabled());
  // The splice's defaults: A490 bolts and the shear ratio 0.55.
  EXPECT_EQ(bearing.Text9.text(), "10000");
  EXPECT_EQ(bearing.Combo2.listIndex(), 1);
  // Closing the check goes back to the dispatcher, closing that to the splice.
  close(bearing);
  EXPECT_TRUE(chooser.isShown());
  close(chooser);
  EXPECT_TRUE(f.isShown());
  EXPECT_FALSE(program.form4().isShown());

  click(f.Command3);
  EXPECT_EQ(f.Text38.text(), "2");
  click(chooser.Option1);
  click(chooser.Command1);
  drenmak::Form17& slip = program.form17();
  ASSERT_TRUE(slip.isShown());
  EXPECT_EQ(slip.Text6.text(), "145.8");
  EXPECT_FALSE(slip.Command2.visible());
  EXPECT_FALSE(slip.Text10.enabled());
  EXPECT_EQ(slip.Label10[0].caption(), "برش نهايي");
  EXPECT_EQ(slip.Combo2.text(), "A490 (10.9)");
}

TEST_F(ColumnSplice, QuestionMarkLeadsToTheSectionCheckAndItsCloseBackHere) {
  type(f.Text25, "100");
  click(f.Command4);
  EXPECT_EQ(f.state(), model::Dialog::State::Hidden);
  drenmak::Form15& check = program.form15();
  ASSERT_TRUE(check.isShown());
  close(check);
  EXPECT_TRUE(f.isShown());
  EXPECT_EQ(f.Text25.text(), "100");
  EXPECT_FALSE(program.form4().isShown());
}

// The section check's box (h = b = 30 cm, the box frame's worked example: tf 1.53, tw 0.42,
// Zx 1636.23, Zy 1061.21, Ix 24723.44, Iy 12397.72, flange and web area shares 0.39 and 0.11)
// handed on with the axes crossed.
TEST_F(ColumnSplice, ColSpliceFillsItWithTheBoxAxesCrossed) {
  select(f.Combo1, 0);  // the box's 1.53 cm flange picks E70 again
  click(f.Command4);
  drenmak::Form15& check = program.form15();
  type(check.Text11, "30");
  type(check.Text48, "30");
  click(check.Command2);
  click(check.Command4);
  ASSERT_TRUE(f.isShown());
  EXPECT_EQ(check.state(), model::Dialog::State::Hidden);
  EXPECT_EQ((Strings{f.Text36.text(), f.Text35.text(), f.Text10.text(), f.Text37.text(),
                     f.Text24.text(), f.Text9.text(), f.Text4.text(), f.Text3.text(),
                     f.Text2.text(), f.Text1.text(), f.Text5.text(), f.Text6.text(), f.Text7.text(),
                     f.Text17.text(), f.Combo1.text(), f.Text16.text()}),
            (Strings{"0.39", "0.11", "2400", "2400", "1061.21", "1636.23", "24723.44", "12397.72",
                     "0.08", "0.56", "33.06", "30", "3.53", "1.33", "E70", "4900"}));
  // Untouched: H, Ry, Qw, Sy and Pu.
  EXPECT_EQ((Strings{f.Text11.text(), f.Text15.text(), f.Text18.text(), f.Text23.text(),
                     f.Text25.text()}),
            (Strings{"3", "1.15", "0.75", "2", ""}));
  // Closing the splice brings back the check that stepped aside for it.
  close(f);
  EXPECT_TRUE(check.isShown());
  EXPECT_EQ(check.Text12.text(), "1.53");
  EXPECT_FALSE(program.form4().isShown());
}

TEST_F(ColumnSplice, ColSpliceAfterTheCheckWasReloadedHandsNothingItNoLongerShows) {
  click(f.Command4);
  drenmak::Form15& check = program.form15();
  type(check.Text11, "30");
  type(check.Text48, "30");
  click(check.Command2);
  close(check);  // back to the splice
  ASSERT_TRUE(f.isShown());
  click(f.Command4);
  ASSERT_EQ(check.Text24.text(), "");
  ASSERT_NE(check.boxIx, 0);
  // Not the box of before, which the fields no longer show: the button waits for a box.
  EXPECT_FALSE(check.Command4.enabled());
}

}  // namespace
