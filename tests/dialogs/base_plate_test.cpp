// The base plate dialog: the axial design, the plate under moment and with anchor uplift as
// plain functions, then the dialog's handlers and its hand-overs with the main menu, the section
// check, the bearing-type bolt check and the stiffened-plate dialog.

#include "column_base/base_plate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "bolts/bearing_bolts.h"
#include "column_base/base_plate_calc.h"
#include "column_base/stiffened_base_plate.h"
#include "members/section_check.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "shared/bolt_check_chooser.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::type;

namespace {

using drenmak::BasePlateInputs;
using drenmak::Form36;
using model::roundHalfEven;
using model::str;

std::string r2(double x) { return str(roundHalfEven(x, 2)); }
std::string r0(double x) { return str(roundHalfEven(x, 0)); }

// The column of the worked examples: an H column 30 x 30 cm, S2 = 10, S1 = 5, A2 = 1 m2,
// P = 100 ton, Fy 2400, f'c 250.
BasePlateInputs hColumn() {
  return {.b = 30, .d = 30, .S2 = 10, .S1 = 5, .A2 = 10000, .P = 100, .Fy = 2400, .fc = 250};
}

// ---- axial design

TEST(BasePlateAxial, WorkedExamples) {
  struct Case {
    const char* name;
    BasePlateInputs in;
    int growths;
    const char *B, *D, *fp, *Fp, *m, *n, *Mm, *Mn, *t;
  };
  BasePlateInputs grown{.b = 20, .d = 30, .S2 = 10, .A2 = 1000, .P = 200, .Fy = 2400, .fc = 160};
  BasePlateInputs box{.b = 60, .d = 60, .S2 = 5, .A2 = 10000, .P = 100, .Fy = 2400, .fc = 250};
  box.box = true;
  const Case cases[] = {
      {"first plate", hColumn(), 0, "50", "50", "40", "276.25", "10.75", "13", "2311", "3380",
       "2.5"},
      {"grown 27 times", grown, 27, "77", "67", "38.77", "38.92", "24.25", "25.5", "11399", "12604",
       "4.83"},
      // The cantilever moment 255 gives 0.69; the inner panel governs.
      {"box panel", box, 0, "70", "70", "20.41", "197.32", "5", "5", "3519", "3519", "2.55"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const drenmak::AxialPlate a = drenmak::axialPlate(c.in);
    EXPECT_EQ(a.growths, c.growths);
    EXPECT_EQ(r2(a.B), c.B);
    EXPECT_EQ(r2(a.D), c.D);
    EXPECT_EQ(r2(a.fp), c.fp);
    EXPECT_EQ(r2(a.Fp), c.Fp);
    const drenmak::PlateBending p = drenmak::plateBending(c.in, a.B, a.D, a.fp);
    EXPECT_EQ(r2(p.m), c.m);
    EXPECT_EQ(r2(p.n), c.n);
    EXPECT_EQ(r0(p.Mm), c.Mm);
    EXPECT_EQ(r0(p.Mn), c.Mn);
    EXPECT_EQ(r2(p.t), c.t);
  }
}

TEST(BasePlateAxial, PanelCoefficientAndBearingStrength) {
  EXPECT_EQ(str(roundHalfEven(drenmak::panelCoefficient(1), 4)), "0.0479");
  EXPECT_EQ(str(roundHalfEven(drenmak::panelCoefficient(2), 4)), "0.0999");
  EXPECT_EQ(drenmak::panelCoefficient(2.0001), 0.1);
  EXPECT_EQ(drenmak::panelCoefficient(2.5), 0.1);

  BasePlateInputs in = hColumn();
  // Capped at 1.7 f'c once A2 >= 4 A1: 0.65 x 1.7 = 1.105.
  EXPECT_DOUBLE_EQ(drenmak::bearingStrength(in, 2500), 1.105 * 250);
  EXPECT_DOUBLE_EQ(drenmak::bearingStrength(in, 2400), 1.105 * 250);
  EXPECT_LT(drenmak::bearingStrength(in, 2600), 1.105 * 250);
  in.areaRatioOne = true;
  EXPECT_DOUBLE_EQ(drenmak::bearingStrength(in, 2500), 0.5525 * 250);
  in.A2 = 1;
  EXPECT_DOUBLE_EQ(drenmak::bearingStrength(in, 2500), 0.5525 * 250);
}

TEST(BasePlateAxial, ABoxWithoutCantileversKeepsItsMomentsAtZero) {
  BasePlateInputs in{.b = 60, .d = 60, .S2 = 0, .A2 = 10000, .P = 100, .Fy = 2400, .fc = 250};
  in.box = true;
  const drenmak::AxialPlate a = drenmak::axialPlate(in);
  const drenmak::PlateBending p = drenmak::plateBending(in, a.B, a.D, a.fp);
  EXPECT_EQ(p.m, 0);
  EXPECT_EQ(p.Mm, 0);
  EXPECT_EQ(p.Mn, 0);
  EXPECT_GT(p.t, 0);  // the panel governs all the same
}

TEST(BasePlateAxial, ZeroAndNegativeInputsAreRefusedAndTheGrowthIsBounded) {
  for (double BasePlateInputs::*field :
       {&BasePlateInputs::b, &BasePlateInputs::d, &BasePlateInputs::A2, &BasePlateInputs::P,
        &BasePlateInputs::Fy, &BasePlateInputs::fc}) {
    for (double v : {0.0, -1.0}) {
      BasePlateInputs in = hColumn();
      in.*field = v;
      EXPECT_FALSE(drenmak::basePlateInputsValid(in));
    }
  }
  EXPECT_TRUE(drenmak::basePlateInputsValid(hColumn()));
  BasePlateInputs huge = hColumn();
  huge.P = 1e12;
  EXPECT_THROW(drenmak::axialPlate(huge), model::SearchBound);
}

// ---- moment and uplift

TEST(BasePlateMoment, KernGrowthIsWholeCentimetresAndBounded) {
  EXPECT_EQ(drenmak::sideForKern(50, 10), 60);
  EXPECT_EQ(drenmak::sideForKern(50, 50.0 / 6), 50);  // on the kern's edge: no growth
  EXPECT_EQ(drenmak::sideForKern(50, 8.4), 51);
  EXPECT_THROW(drenmak::sideForKern(50, 1e9), model::SearchBound);
}

TEST(BasePlateUplift, WorkedExamples) {
  struct Case {
    const char* name;
    BasePlateInputs in;
    double e;
    bool alongB;
    double B, D;
    int passes;
    const char *Yb, *Bout, *Dout, *fp, *Fp, *t, *Mm, *Mn, *T;
  };
  const BasePlateInputs deep{
      .b = 20, .d = 40, .S2 = 10, .S1 = 5, .A2 = 10000, .P = 80, .Fy = 2400, .fc = 250};
  BasePlateInputs box4040 = hColumn();
  box4040.box = true;
  box4040.b = box4040.d = 40;
  BasePlateInputs box3040 = box4040;
  box3040.b = 30;
  const Case cases[] = {
      // Both cantilevers carry 0.83 fp: n = 13 across the bending direction governs, Mn =
      // 0.83 x 215.53 x 13^2 / 2 = 15116 and t = sqrt(4 Mn / (0.9 x 2400)) = 5.29.
      {"e 30", hColumn(), 30, true, 50, 50, 1, "25.4", "50", "50", "215.53", "276.25", "5.29",
       "10336", "15116", "36.86"},
      // m = 14.25 of the grown plate governs; Mn = 0.83 x 256.11 x 13^2 / 2.
      {"e 60 grows", hColumn(), 60, true, 50, 50, 8, "", "57", "50", "256.11", "258.73", "6.32",
       "21582", "17962", "101.04"},
      // T0 and As negative, the cubic positive at the first step: Yb = 3 m; e within c / 2.
      // fp = 2e5 x 30 / (32.25 x 50 x 34.25) = 108.6401, Mn = 0.83 fp 84.5 = 7619.47.
      {"e 10", hColumn(), 10, true, 50, 50, 1, "32.25", "50", "50", "108.64", "", "3.76", "5210",
       "7619", "3.43"},
      // The cubic peaks below zero and falls: Yb = 3 m; T2 = 5.49 above T1 = 5.11.
      {"e 16", hColumn(), 16, true, 50, 50, 1, "32.25", "50", "50", "130.37", "", "4.11", "6252",
       "9143", "5.49"},
      // n = (40 - 0.8 x 20) / 2 = 12 over m = 11: Mn = 0.83 x 178.51 x 72 = 10668.
      {"deep Y", deep, 31.25, true, 60, 40, 1, "27.5", "60", "40", "178.51", "", "4.44", "8964",
       "10668", "18.18"},
      {"deep X", deep, 31.25, false, 60, 40, 1, "20.6", "60", "40", "212.81", "", "4.85", "10686",
       "12718", "51.52"},
      // Box 40 x 40 with 5 cm cantilevers: the panel 0.67 x 0.0479 x 0.83 fp x 40^2 governs
      // and both moments show it.
      {"box panel", box4040, 30, true, 50, 50, 1, "21.9", "50", "50", "242.24", "276.25", "4.37",
       "10324", "10324", "32.63"},
      // Box 30 wide, 40 deep: n = 15 across the bending direction over m = 5 and the panel.
      {"box wide cantilever", box3040, 30, true, 50, 60, 1, "20.8", "50", "60", "210.49", "",
       "6.03", "2184", "19655", "31.35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BasePlateInputs in = c.in;
    in.uplift = true;
    const drenmak::UpliftPlate u = drenmak::upliftPlate(in, c.e, c.alongB, c.B, c.D);
    EXPECT_EQ(u.passes, c.passes);
    if (*c.Yb) {
      EXPECT_EQ(r2(u.Yb), c.Yb);
    }
    EXPECT_EQ(r2(u.B), c.Bout);
    EXPECT_EQ(r2(u.D), c.Dout);
    EXPECT_EQ(r2(u.fp), c.fp);
    if (*c.Fp) {
      EXPECT_EQ(r2(u.Fp), c.Fp);
    }
    EXPECT_EQ(r2(u.t), c.t);
    if (*c.Mm) {
      EXPECT_EQ(r0(u.Mm), c.Mm);
    }
    EXPECT_EQ(r0(u.Mn), c.Mn);
    EXPECT_EQ(r2(u.T), c.T);
  }
}

TEST(BasePlateUplift, BearingLengthFallbacks) {
  // A root between steps: the first step at which the cubic is no longer negative.
  // Yb is summed in steps of 0.1, so 1.2 is a little above 1.2 and the root 1.1447 is passed
  // there.
  EXPECT_EQ(r2(drenmak::bearingLength(0, 0, -1.5, 99)), "1.2");
  // Positive at the first step: the fallback.
  EXPECT_EQ(drenmak::bearingLength(0, 0, 5, 99), 99);
  // Exactly zero at the first step: 0.1 itself.
  EXPECT_EQ(drenmak::bearingLength(0, 0, -(0.1 * 0.1 * 0.1), 99), 0.1);
  // Rising to a peak below zero and falling: the fallback.
  EXPECT_EQ(drenmak::bearingLength(-3, 2, -10, 99), 99);
}

// ---- the dialog

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

class BasePlate : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
  Form36& f = program.form36();

  // The messages since the last look.
  std::vector<std::string> messages() { return test_support::takeMessages(platform); }
  void fromMenu() {
    program.start();
    click(program.form4().Command14);
    ASSERT_TRUE(f.isShown());
  }
  // The H column of the worked examples; S2, S1, A2, Fy and f'c as designed.
  void typeHColumn(const char* b = "30", const char* d = "30", const char* P = "100") {
    click(f.Option1);
    type(f.Text8, b);
    type(f.Text9, d);
    type(f.Text7, P);
  }
  void typeBox() {
    type(f.Text8, "60");
    type(f.Text9, "60");
    type(f.Text43, "5");
    type(f.Text7, "100");
  }
  struct Shown {
    std::string B, D, fp, Fp, t, Mm, Mn, m, n, e, T;
  };
  static Shown shownBy(Form36& g) {
    return {g.Text10.text(), g.Text11.text(), g.Text24.text(), g.Text63.text(),
            g.Text12.text(), g.Text51.text(), g.Text52.text(), g.Text5.text(),
            g.Text6.text(),  g.Text1.text(),  g.Text3.text()};
  }
  Shown shown() { return shownBy(f); }
};

TEST_F(BasePlate, OpensFromTheMenuWithItsDesignAndReturnsToIt) {
  fromMenu();
  EXPECT_FALSE(program.form4().isShown());
  EXPECT_EQ(f.caption(), "BasePlate (LRFD)");
  EXPECT_EQ(f.Combo1.text(), "2400");
  EXPECT_EQ(f.Combo2.text(), "250");
  EXPECT_EQ(f.Text2.text(), "5");
  EXPECT_EQ(f.Text43.text(), "10");
  EXPECT_EQ(f.Text4.text(), "1");
  EXPECT_TRUE(f.Option2.value());
  EXPECT_TRUE(f.Option4.value());
  EXPECT_TRUE(f.Option5.value());
  for (model::Control* c :
       std::initializer_list<model::Control*>{&f.Text2, &f.Option3, &f.Option4, &f.Option5,
                                              &f.Option6, &f.Command4, &f.Command3, &f.Command2})
    EXPECT_FALSE(c->enabled()) << c->displayName();
  EXPECT_TRUE(f.Command1.enabled());
  EXPECT_FALSE(f.Text10.locked());
  EXPECT_FALSE(f.Text5.visible());
  EXPECT_FALSE(f.Text6.visible());
  EXPECT_EQ(f.Text10.backColor(), model::kLightGreen);
  EXPECT_EQ(f.Text24.backColor(), model::kGrey);
  EXPECT_EQ(f.Text12.backColor(), Form36::kLightRed);
  close(f);
  EXPECT_TRUE(program.form4().isShown());
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(BasePlate, AxialDesignOfAnHColumnAndASmallTypedPlate) {
  fromMenu();
  typeHColumn();
  click(f.Command1);
  EXPECT_TRUE(messages().empty());
  const Shown s = shown();
  EXPECT_EQ(s.B, "50");
  EXPECT_EQ(s.D, "50");
  EXPECT_EQ(s.fp, "40");
  EXPECT_EQ(s.Fp, "276.25");
  EXPECT_EQ(s.t, "2.5");
  EXPECT_EQ(s.Mm, "2311");
  EXPECT_EQ(s.Mn, "3380");
  EXPECT_EQ(s.m, "10.75");
  EXPECT_EQ(s.n, "13");
  EXPECT_TRUE(f.Command3.enabled());
  EXPECT_EQ(f.Text24.backColor(), model::kGrey);

  // A plate typed too small: all results written, the pressure on light yellow. 100000 / 350
  // above 276.25.
  type(f.Text10, "7");
  EXPECT_EQ(f.Text24.text(), "285.71");
  EXPECT_EQ(f.Text11.text(), "50");
  EXPECT_EQ(f.Text24.backColor(), model::kLightYellow);
  // Typed text is rewritten rounded.
  type(f.Text11, "40.0");
  EXPECT_EQ(f.Text11.text(), "40");
  EXPECT_EQ(f.Text24.text(), "357.14");
  type(f.Text10, "60");
  EXPECT_EQ(f.Text24.backColor(), model::kGrey);

  // The 50 x 50 plate under 800 ton is in warning; recalculated under 100 ton the same plate
  // comes back, and so does the normal colour.
  type(f.Text10, "50");
  type(f.Text11, "50");
  type(f.Text7, "800");
  type(f.Text10, "50.0");
  EXPECT_EQ(f.Text24.text(), "320");
  EXPECT_EQ(f.Text24.backColor(), model::kLightYellow);
  type(f.Text7, "100");
  click(f.Command1);
  EXPECT_EQ(f.Text24.text(), "40");
  EXPECT_EQ(f.Text24.backColor(), model::kGrey);
  EXPECT_TRUE(messages().empty());
}

// A side cleared leaves none of the plate's results beside it, and hands no plate to the
// stiffened one; typed again, it is checked at once as before.
TEST_F(BasePlate, AClearedSideEmptiesThePlateUntilTypedAgain) {
  fromMenu();
  typeHColumn();
  for (model::TextBox* side : {&f.Text10, &f.Text11}) {
    SCOPED_TRACE(side->name());
    click(f.Command1);
    type(*side, "7");
    ASSERT_EQ(f.Text24.backColor(), model::kLightYellow);
    type(*side, "");
    Shown s = shown();
    EXPECT_EQ((side == &f.Text10 ? s.D : s.B), "50");
    (side == &f.Text10 ? s.D : s.B) = "";
    EXPECT_EQ(s.fp + s.Fp + s.t + s.Mm + s.Mn + s.m + s.n + s.e + s.T, "");
    EXPECT_EQ(f.Text24.backColor(), model::kGrey);
    EXPECT_FALSE(f.Command3.enabled());
    EXPECT_FALSE(f.Command2.enabled()) << "no thickness to hand to the bolt check";
    // The 50 x 50 plate of the calculation: 100000 / 2500 = 40.
    type(*side, "50");
    EXPECT_EQ(f.Text24.text(), "40");
    EXPECT_EQ(f.Text12.text(), "2.5");
    EXPECT_TRUE(f.Command3.enabled());
    EXPECT_TRUE(f.Command2.enabled());
  }
  // A side that is refused leaves no results of the plate before either.
  type(f.Text10, "-50");
  EXPECT_EQ(messages(), std::vector<std::string>{Form36::kInputErrorText});
  EXPECT_EQ(f.Text24.text(), "");
  EXPECT_EQ(f.Text12.text(), "");
}

TEST_F(BasePlate, BadInputIsRefusedAndATypedPlateWaitsForItsOtherSide) {
  fromMenu();
  // Before any plate: one side typed alone checks nothing.
  type(f.Text10, "40");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f.Text24.text(), "");
  // Both sides but no column: the input error, no result.
  type(f.Text11, "40");
  EXPECT_EQ(messages(), std::vector<std::string>{Form36::kInputErrorText});
  EXPECT_EQ(f.Text24.text(), "");

  typeHColumn();
  for (const char* fc : {"-250", "0"}) {
    type(f.Combo2, fc);
    click(f.Command1);
  }
  type(f.Combo2, "250");
  for (const char* fy : {"-2400", "abc"}) {
    type(f.Combo1, fy);
    click(f.Command1);
  }
  EXPECT_EQ(messages(), std::vector<std::string>(4, Form36::kInputErrorText));
  EXPECT_EQ(f.Text24.text(), "");
  // The editable lists read typed text leniently.
  type(f.Combo1, "2400 kg");
  click(f.Command1);
  EXPECT_EQ(f.Text24.text(), "40");
  EXPECT_EQ(f.Text10.text(), "50");
}

TEST_F(BasePlate, SmallerS2ThanS1IsRefusedOnlyWithAMoment) {
  fromMenu();
  typeHColumn();
  type(f.Text43, "4");
  click(f.Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f.Text10.text(), "38");
  type(f.Text49, "5");
  click(f.Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{Form36::kS1ErrorText});
  EXPECT_EQ(f.Text10.text(), "");
  type(f.Text43, "5");  // S2 = S1 passes
  click(f.Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f.Text1.text(), "5");
}

TEST_F(BasePlate, MomentControlsFollowM) {
  fromMenu();
  type(f.Text49, "5");
  for (model::Control* c : std::initializer_list<model::Control*>{
           &f.Text2, &f.Option3, &f.Option4, &f.Option5, &f.Option6, &f.Command4})
    EXPECT_TRUE(c->enabled()) << c->displayName();
  EXPECT_TRUE(f.Text10.locked());
  EXPECT_TRUE(f.Text11.locked());
  click(f.Option3);
  EXPECT_FALSE(f.Command4.enabled());
  click(f.Option4);
  EXPECT_TRUE(f.Command4.enabled());
  EXPECT_TRUE(messages().empty());
  // Back to no moment: "without uplift" is chosen again, which recalculates; the inputs are
  // missing.
  type(f.Text49, "0");
  EXPECT_FALSE(f.Command4.enabled());
  EXPECT_FALSE(f.Option6.enabled());
  EXPECT_FALSE(f.Text10.locked());
  EXPECT_EQ(messages(), std::vector<std::string>{Form36::kInputErrorText});
}

TEST_F(BasePlate, MomentCases) {
  struct Case {
    const char* name;
    bool box;
    const char* M;
    bool axisX, uplift;
    Shown want;
  };
  const Case cases[] = {
      {"kern",
       false,
       "5",
       false,
       false,
       {"50", "50", "64", "276.25", "3.16", "3698", "5408", "10.75", "13", "5", ""}},
      // B grows to 60: the shown Fp is the enlarged plate's.
      {"enlarged Y",
       false,
       "10",
       false,
       false,
       {"60", "50", "66.67", "252.18", "3.91", "8269", "5633", "15.75", "13", "10", ""}},
      {"enlarged X",
       false,
       "10",
       true,
       false,
       {"50", "60", "66.67", "252.18", "4.47", "3852", "10800", "10.75", "18", "10", ""}},
      {"box kern, panel k 1",
       true,
       "10",
       false,
       false,
       {"70", "70", "37.9", "197.32", "3.48", "6536", "6536", "5", "5", "10", ""}},
      {"box kern, panel k 0.67",
       true,
       "10",
       false,
       true,
       {"70", "70", "37.9", "197.32", "2.85", "4379", "4379", "5", "5", "10", ""}},
      {"uplift",
       false,
       "30",
       false,
       true,
       {"50", "50", "215.53", "276.25", "5.29", "10336", "15116", "10.75", "13", "30", "36.86"}},
      {"uplift grows",
       false,
       "60",
       false,
       true,
       {"57", "50", "256.11", "258.73", "6.32", "21582", "17962", "14.25", "13", "60", "101.04"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::HeadlessPlatform pf;
    drenmak::Program run{pf, databaseDir()};
    Form36& g = run.form36();
    run.start();
    click(run.form4().Command14);
    if (c.box) {
      type(g.Text8, "60");
      type(g.Text9, "60");
      type(g.Text43, "5");
    } else {
      click(g.Option1);
      type(g.Text8, "30");
      type(g.Text9, "30");
    }
    type(g.Text7, "100");
    type(g.Text49, c.M);
    if (c.axisX) click(g.Option3);
    if (c.uplift)
      click(g.Option6);
    else
      click(g.Command1);
    const Shown s = shownBy(g);
    EXPECT_EQ(s.B, c.want.B);
    EXPECT_EQ(s.D, c.want.D);
    EXPECT_EQ(s.fp, c.want.fp);
    EXPECT_EQ(s.Fp, c.want.Fp);
    EXPECT_EQ(s.t, c.want.t);
    EXPECT_EQ(s.Mm, c.want.Mm);
    EXPECT_EQ(s.Mn, c.want.Mn);
    EXPECT_EQ(s.m, c.want.m);
    EXPECT_EQ(s.n, c.want.n);
    EXPECT_EQ(s.e, c.want.e);
    EXPECT_EQ(s.T, c.want.T);
    EXPECT_EQ(g.Text24.backColor(), model::kGrey);
    EXPECT_TRUE(pf.messages.empty());
  }
}

TEST_F(BasePlate, AKernCaseAfterAnUpliftShowsItsOwnPressureAndClearsT) {
  fromMenu();
  typeHColumn();
  type(f.Text49, "30");
  click(f.Option6);
  EXPECT_EQ(f.Text3.text(), "36.86");
  type(f.Text49, "5");
  click(f.Command1);
  EXPECT_EQ(f.Text24.text(), "64");
  EXPECT_EQ(f.Text3.text(), "");
}

TEST_F(BasePlate, ThePlateVariablesSurviveClosing) {
  fromMenu();
  typeHColumn();
  click(f.Command1);
  close(f);
  click(program.form4().Command14);
  EXPECT_EQ(f.Text10.text(), "");
  // Typing one side rechecks with the other side kept from the last plate (D = 50).
  type(f.Text8, "30");
  type(f.Text9, "30");
  type(f.Text7, "100");
  click(f.Option1);
  type(f.Text10, "40");
  EXPECT_EQ(f.Text11.text(), "50");
  EXPECT_EQ(f.Text24.text(), "50");
}

// ---- hand-overs

TEST_F(BasePlate, CalBringsTheHColumnMomentFromTheSectionCheck) {
  fromMenu();
  typeHColumn("20", "30");
  type(f.Text49, "1");
  click(f.Command4);
  drenmak::Form15& s = program.form15();
  ASSERT_TRUE(s.isShown());
  EXPECT_FALSE(s.Command4.enabled());
  EXPECT_EQ(s.Text3.text(), "20");
  EXPECT_EQ(s.Text14.text(), "1.15");
  EXPECT_TRUE(s.Text14.enabled());
  type(s.Text4, "30");
  click(s.Command1);
  const double Zx = s.Text20.number(), Fy = s.Text2.number(), bf = s.Text3.number();
  const double d = s.Text4.number() + 2 * s.Text5.number();
  ASSERT_GT(Zx, 0);
  close(s);
  EXPECT_TRUE(f.isShown());
  EXPECT_FALSE(program.form4().isShown());
  EXPECT_EQ(f.Text49.text(), r2(1.1 * 1.15 * Fy * Zx / 100000));
  EXPECT_EQ(f.Text8.text(), str(bf));
  EXPECT_EQ(f.Text9.text(), str(d));
}

TEST_F(BasePlate, TheBoxColumnComesBackAsItIs) {
  fromMenu();
  type(f.Text8, "30");
  type(f.Text9, "30");
  type(f.Text49, "1");
  click(f.Command4);
  drenmak::Form15& s = program.form15();
  EXPECT_EQ(s.Text11.text(), "30");
  EXPECT_EQ(s.Text15.text(), "1.15");
  EXPECT_TRUE(s.Text15.enabled());
  type(s.Text48, "25");
  // Walls thick enough for the seam weld: a red one hands nothing back.
  type(s.Text46, "1.5");
  const double Zx = s.Text24.number(), Fy = s.Text10.number(), tf = s.Text12.number();
  ASSERT_GT(Zx, 0);
  ASSERT_GT(tf, 0);
  close(s);
  EXPECT_EQ(f.Text49.text(), r2(1.1 * 1.15 * Fy * Zx / 100000));
  EXPECT_EQ(f.Text8.text(), "25");  // the box width, not its web height
  EXPECT_EQ(f.Text9.text(), str(30 + 2 * tf));
}

TEST_F(BasePlate, AnUncalculatedFrameHandsNothingBack) {
  fromMenu();
  typeHColumn("20", "30");
  type(f.Text49, "3");
  click(f.Command4);
  close(program.form15());
  EXPECT_EQ(f.Text49.text(), "3");
  EXPECT_EQ(f.Text8.text(), "20");
  EXPECT_EQ(f.Text9.text(), "30");
  EXPECT_TRUE(f.isShown());
}

TEST_F(BasePlate, BoltSendsTheAnchorTensionAndThicknessAndReturnsHere) {
  fromMenu();
  typeHColumn();
  type(f.Text49, "30");
  click(f.Option6);
  ASSERT_EQ(f.Text3.text(), "36.86");
  click(f.Command2);
  drenmak::Form24& b = program.form24();
  ASSERT_TRUE(b.isShown());
  EXPECT_EQ(b.Text10.text(), "36.86");
  EXPECT_EQ(b.Text13.text(), "5.29");
  EXPECT_FALSE(b.Command2.enabled());
  close(b);
  EXPECT_TRUE(f.isShown());
  EXPECT_FALSE(program.form18().isShown());
  EXPECT_FALSE(program.form4().isShown());
}

TEST_F(BasePlate, WithStiffenersOpensTheStiffenedPlate) {
  fromMenu();
  typeHColumn();
  click(f.Command1);
  click(f.Command3);
  EXPECT_TRUE(program.form38().isShown());
  EXPECT_TRUE(messages().empty());
}

}  // namespace
