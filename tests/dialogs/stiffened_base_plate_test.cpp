// The stiffened base plate: the panel moments and the stiffener section as plain functions, then
// the road from the base plate dialog through the stiffened plate to the stiffener design.

#include "column_base/stiffened_base_plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "column_base/base_plate.h"
#include "column_base/base_plate_calc.h"
#include "column_base/base_plate_stiffener.h"
#include "column_base/stiffened_base_plate_calc.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::type;

namespace {

using drenmak::PanelInputs;
using drenmak::StiffenerInputs;
using drenmak::StiffenerState;
using model::roundHalfEven;
using model::str;

std::string r2(double x) { return str(roundHalfEven(x, 2)); }
std::string r0(double x) { return str(roundHalfEven(x, 0)); }

PanelInputs panel(double c, double f) {
  return {.a = 30, .b = 15, .c = c, .f = f, .d1 = 30, .d2 = 30, .q = 40, .Fy = 2400};
}

// ---- panels

TEST(StiffenedPlatePanels, WorkedExamples) {
  struct Case {
    const char* name;
    PanelInputs in;
    const char *M1, *M2, *M3, *t;
  };
  PanelInputs wide = panel(20, 25);
  PanelInputs x = wide;
  x.moment = x.uplift = x.axisX = true;
  PanelInputs y = x;
  y.axisX = false;
  const Case cases[] = {
      {"short sides work as cantilevers", panel(10, 10), "899", "2000", "340", "1.92"},
      {"the f side governs", wide, "899", "3618", "1578", "2.59"},
      {"moment about x with uplift", x, "500", "3003", "1310", "2.36"},
      {"moment about y: the c side", y, "500", "2491", "1310", "2.15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const drenmak::PanelMoments r = drenmak::panelMoments(c.in);
    EXPECT_EQ(r0(r.M1), c.M1);
    EXPECT_EQ(r0(r.M2), c.M2);
    EXPECT_EQ(r0(r.M3), c.M3);
    EXPECT_EQ(r2(r.t), c.t);
  }
}

TEST(StiffenedPlatePanels, Coefficients) {
  struct Case {
    double r;
    const char *four, *three;
  };
  const Case cases[] = {{1, "0.0479", "0.1123"}, {2, "0.0999", "0.1319"}, {2.5, "0.1", "0.133"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(str(roundHalfEven(drenmak::panelCoefficient(c.r), 4)), c.four);
    EXPECT_EQ(str(roundHalfEven(drenmak::threeEdgeCoefficient(c.r), 4)), c.three);
  }
}

// With a moment and no "Box Plate" only the side across the axis enters M2; a corner whose
// centroid lies beyond the diagonal carries nothing; bad input is refused.
TEST(StiffenedPlatePanels, AxisSideCornerAndRefusedInput) {
  PanelInputs in = panel(10, 25);  // c / d1 < 0.5: cantilever 0.5 q c^2 = 2000
  in.moment = true;
  in.axisX = true;
  const double fSide = drenmak::panelMoments(in).M2;
  in.axisX = false;
  EXPECT_EQ(r0(drenmak::panelMoments(in).M2), "2000");
  EXPECT_NE(r0(fSide), "2000");

  PanelInputs narrow = panel(5, 40);  // e = (200 - 0.33 (25 + 1600)) / s < 0
  EXPECT_EQ(drenmak::panelMoments(narrow).M3, 0);

  EXPECT_TRUE(drenmak::panelInputsValid(panel(10, 10)));
  for (double PanelInputs::*field : {&PanelInputs::c, &PanelInputs::d2, &PanelInputs::Fy}) {
    PanelInputs bad = panel(10, 10);
    bad.*field = 0;
    EXPECT_FALSE(drenmak::panelInputsValid(bad));
    bad.*field = -1;
    EXPECT_FALSE(drenmak::panelInputsValid(bad));
  }
}

// ---- stiffeners

TEST(StiffenerSection, WorkedExamples) {
  const StiffenerInputs inPlate{.B = 40, .tp = 2, .N = 2, .h = 25, .t = 1};
  const drenmak::StiffenerSection a = drenmak::stiffenerSection(inPlate);
  EXPECT_EQ(r2(a.y), "6.19");
  EXPECT_EQ(r2(a.I), "8238.53");
  EXPECT_EQ(r2(a.yp), "1.63");
  EXPECT_EQ(r2(a.Z), "699.38");
  EXPECT_EQ(r0(drenmak::stiffenerWeld(inPlate, a, 20000, 4900, 0.75)), "2");

  const StiffenerInputs inStiffeners{.B = 20, .tp = 1, .N = 2, .h = 30, .t = 1.5};
  const drenmak::StiffenerSection b = drenmak::stiffenerSection(inStiffeners);
  EXPECT_EQ(r2(b.yp), "12.67");
  EXPECT_EQ(r2(b.Z), "951.67");
}

// The stiffener tips are in compression: 0.9 Fcr Sx with Sx = I / (tp + h - y) to the tips, and
// Fcr = Fy up to h / t = 0.84 sqrt(E / Fy) = 24.49 (E 2040000, Fy 2400), then
// (1.43 - 0.515 (h / t) / 29.155) Fy up to 1.52 x 29.155 = 44.32, then 1.52 E / (h / t)^2.
TEST(StiffenerSection, DesignMomentYieldsOrBucklesAtTheStiffenerTips) {
  struct Case {
    const char* name;
    StiffenerInputs in;
    double mu;
    const char *Sx, *ratio;
  };
  const Case cases[] = {
      // y 3.103, I 3640.26: Sx = 3640.26 / 14.387; 763733 / (0.9 x 2400 x 253.02)
      {"the base plate's worked strip",
       {.B = 67, .tp = 2.49, .N = 2, .h = 15, .t = 1.5},
       763733,
       "253.02",
       "1.4"},
      // y = 580 / 140 = 4.1429, I = 33.33 + 987.76 + 2 x (1234.69 + 666.67) = 4823.81,
      // Sx = 4823.81 / 17.857; 500000 / (0.9 x 2400 x 270.13)
      {"h / t 20", {.B = 50, .tp = 2, .N = 2, .h = 20, .t = 1}, 500000, "270.13", "0.86"},
      // y = 805 / 130, Sx = 8238.53 / 20.808; Fcr = (1.43 - 0.4416) 2400 = 2372.14;
      // 800000 / (0.9 x 2372.14 x 395.94) (0.94 on Fy)
      {"h / t 25", {.B = 40, .tp = 2, .N = 2, .h = 25, .t = 1}, 800000, "395.94", "0.95"},
      // y 4.128, I 10600.39, Sx = 10600.39 / 28.362; Fcr = 1.52 x 2040000 / 2500 = 1240.32
      {"h / t 50", {.B = 67, .tp = 2.49, .N = 2, .h = 30, .t = 0.6}, 763733, "373.76", "1.83"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const drenmak::StiffenerSection s = drenmak::stiffenerSection(c.in);
    EXPECT_EQ(r2(s.Sx), c.Sx);
    EXPECT_EQ(r2(c.mu / drenmak::stiffenerDesignMoment(c.in, s, 2400)), c.ratio);
  }
}

TEST(StiffenerSection, StatesAndBadInput) {
  // Limit 1.03 sqrt(2040000 / 2400) = 30.03: h / t = 30 is sound, 31 slender.
  const double limit = 1.03 * std::sqrt(2040000.0 / 2400);
  StiffenerInputs in{.B = 40, .tp = 2, .N = 2, .h = 30, .t = 1};
  EXPECT_EQ(drenmak::stiffenerState(in, 2400, 0), StiffenerState::Sound);
  in.h = limit;
  EXPECT_EQ(drenmak::stiffenerState(in, 2400, 0), StiffenerState::Sound);
  in.h = 31;
  EXPECT_EQ(drenmak::stiffenerState(in, 2400, 0), StiffenerState::Slender);
  // 0.6 Fy N t h = 89280 < V: shear wins over slenderness.
  EXPECT_EQ(drenmak::stiffenerState(in, 2400, 89281), StiffenerState::Shear);
  EXPECT_EQ(drenmak::stiffenerState(in, 2400, 89280), StiffenerState::Slender);

  EXPECT_FALSE(drenmak::stiffenerInputsValid({.B = -40, .tp = 2, .N = -2, .h = 25, .t = 1}));
  EXPECT_FALSE(drenmak::stiffenerInputsValid({.B = 40, .tp = 2, .N = 2, .h = 25, .t = 0}));
}

// ---- the dialogs

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

class StiffenedPlate : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
  drenmak::Form36& base = program.form36();
  drenmak::Form38& f = program.form38();
  drenmak::Form42& s = program.form42();

  std::vector<std::string> messages() { return test_support::takeMessages(platform); }
  // The H column 30 x 30 of the base plate's worked example: B = D = 50, fp = 40, Mm = 2311,
  // its cantilevers m = 10.75 and n = 13. Grown: its axial example, bf 20, 200 ton on 0.1 m2 of
  // f'c 160, B = 77, D = 67, fp = 38.77, m = 24.25, Mm = 11399.
  void hColumnPlate(bool grown = false) {
    program.start();
    click(program.form4().Command14);
    click(base.Option1);
    type(base.Text8, grown ? "20" : "30");
    type(base.Text9, "30");
    type(base.Text7, grown ? "200" : "100");
    if (grown) {
      type(base.Text4, "0.1");
      test_support::select(base.Combo2, 0);
    }
    click(base.Command1);
    click(base.Command3);
    ASSERT_TRUE(f.isShown());
  }
};

TEST_F(StiffenedPlate, WithStiffenersFillsThePanelsOfAnHColumn) {
  hColumnPlate();
  EXPECT_EQ(f.Text1.text(), "30");
  EXPECT_EQ(f.Text2.text(), "15");
  EXPECT_EQ(f.Text3.text(), "10");
  EXPECT_EQ(f.Text8.text(), "10");
  EXPECT_EQ(f.Text9.text(), "30");
  EXPECT_EQ(f.Text12.text(), "30");
  EXPECT_EQ(f.Text10.text(), "40");
  EXPECT_EQ(f.Text11.text(), "2400");
  EXPECT_FALSE(f.Command2.enabled());
  click(f.Command1);
  EXPECT_EQ(f.Text4.text(), "899");
  EXPECT_EQ(f.Text5.text(), "2000");
  EXPECT_EQ(f.Text6.text(), "340");
  EXPECT_EQ(f.Text7.text(), "1.92");
  EXPECT_TRUE(f.Command2.enabled());
  EXPECT_TRUE(messages().empty());
}

// The panels follow the base plate: its choices empty their results, and its pressure goes with
// its results until it is calculated again. The hidden q is then put back at the worked
// example's 40, as the base plate's hand-over would write it.
TEST_F(StiffenedPlate, TheBasePlateMomentAxisAndUpliftChooseTheCase) {
  hColumnPlate();
  type(f.Text3, "20");
  type(f.Text8, "25");
  click(f.Command1);
  EXPECT_EQ(f.Text5.text(), "3618");
  type(base.Text49, "10");
  click(base.Option6);
  click(base.Option3);
  EXPECT_EQ(f.Text5.text(), "");
  EXPECT_EQ(f.Text10.text(), "");
  click(f.Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data...!"});
  click(base.Command1);
  f.Text10.setText("40");
  click(f.Command1);
  EXPECT_EQ(f.Text4.text(), "500");
  EXPECT_EQ(f.Text5.text(), "3003");
  EXPECT_EQ(f.Text7.text(), "2.36");
  click(base.Option4);
  EXPECT_EQ(f.Text5.text(), "");
  click(base.Command1);
  f.Text10.setText("40");
  click(f.Command1);
  EXPECT_EQ(f.Text5.text(), "2491");
  EXPECT_EQ(f.Text7.text(), "2.15");
  // The c and f typed over stay the user's through both new plates.
  EXPECT_EQ(f.Text3.text(), "20");
  EXPECT_EQ(f.Text8.text(), "25");
}

// A later input takes the results and "Stiff Design" away, so that no stale thickness is
// handed on.
TEST_F(StiffenedPlate, AnInputErrorStopsAndDisablesStiffDesign) {
  hColumnPlate();
  click(f.Command1);
  type(f.Text9, "0");
  EXPECT_EQ(f.Text4.text(), "");
  EXPECT_FALSE(f.Command2.enabled());
  click(f.Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data...!"});
  EXPECT_EQ(f.Text4.text(), "");
  EXPECT_FALSE(f.Command2.enabled());
  type(f.Text9, "30");
  f.Text11.setText("0");  // hidden: handed by the base plate dialog
  click(f.Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data...!"});
  EXPECT_FALSE(f.Command2.enabled());
}

// The strip along D for the Y axis: W = 50, mu = Mm W = 2311 x 50, V = m W fp = 10.75 x 50 x 40.
TEST_F(StiffenedPlate, StiffDesignHandsTheStripToTheStiffeners) {
  hColumnPlate();
  click(f.Command1);
  click(f.Command2);
  ASSERT_TRUE(s.isShown());
  EXPECT_EQ(s.Combo2.listIndex(), 1);
  EXPECT_EQ(s.Text3[1].text(), "4900");
  EXPECT_EQ(s.Text5.text(), "1.92");
  EXPECT_EQ(s.Text6.text(), "50");
  EXPECT_EQ(s.Text12.text(), "115550");
  EXPECT_EQ(s.Text4.text(), "2");
  EXPECT_EQ(s.Text14.text(), "21500");
  click(f.Check1);
  EXPECT_FALSE(f.Command2.enabled());
  click(f.Command1);
  click(f.Command2);
  EXPECT_EQ(s.Text4.text(), "4");
  EXPECT_TRUE(f.isShown());
}

// The base plate's worked axial example: its stiffened panels give tp 2.49 and hand the strip
// along D: mu = 11399 x 67, V = 24.25 x 67 x 38.77. Stiffeners 15 x 1.5: the ratio is against
// 0.9 Fy Sx to their tips, Sx = 3640.26 / (15 + 2.49 - 3.1) = 253.02; Z stays shown.
TEST_F(StiffenedPlate, StiffenerRatioOfTheBasePlateWorkedExample) {
  hColumnPlate(true);
  ASSERT_EQ(base.Text11.text(), "67");
  click(f.Command1);
  click(f.Command2);
  EXPECT_EQ(s.Text5.text(), "2.49");
  EXPECT_EQ(s.Text6.text(), "67");
  EXPECT_EQ(s.Text12.text(), "763733");
  EXPECT_EQ(s.Text14.text(), "62991.56");
  type(s.Text1, "15");
  type(s.Text2, "1.5");
  click(s.Command1);
  EXPECT_EQ(s.Text7.text(), "3.1");
  EXPECT_EQ(s.Text8.text(), "3640.26");
  EXPECT_EQ(s.Text10.text(), "489.83");
  EXPECT_EQ(s.Text11.text(), "1.4");
  EXPECT_EQ(s.Text11.backColor(), model::kRed);
  EXPECT_TRUE(messages().empty());
}

TEST_F(StiffenedPlate, StiffenerDesignColoursItsResults) {
  hColumnPlate();
  click(f.Command1);
  click(f.Command2);
  type(s.Text1, "25");
  type(s.Text2, "1");
  type(s.Text5, "2");
  type(s.Text6, "40");
  s.Text14.setText("20000");  // hidden: handed by the stiffened plate
  type(s.Text12, "800000");
  click(s.Command1);
  EXPECT_EQ(s.Text7.text(), "6.19");
  EXPECT_EQ(s.Text8.text(), "8238.53");
  EXPECT_EQ(s.Text9.text(), "1.63");
  EXPECT_EQ(s.Text10.text(), "699.38");
  // 800000 / (0.9 x 2372.14 x 395.94): h / t 25 buckles a little below Fy at the tips.
  EXPECT_EQ(s.Text11.text(), "0.95");
  EXPECT_EQ(s.Text11.backColor(), model::kLightGreen);
  EXPECT_EQ(s.Text13.text(), "2");
  EXPECT_EQ(s.Text13.backColor(), model::kGrey);
  EXPECT_EQ(s.Text2.backColor(), model::kWindowBackground);
  s.Text14.setText("100000");  // over 0.6 x 2400 x 2 x 1 x 25 = 60000; weld 11 mm
  type(s.Text12, "4000000");
  click(s.Command1);
  EXPECT_EQ(s.Text2.backColor(), model::kMagenta);
  EXPECT_EQ(s.Text11.backColor(), model::kRed);
  EXPECT_EQ(s.Text13.backColor(), model::kYellow);
  click(s.Check1);
  EXPECT_EQ(s.Text15.text(), "1.0");
  test_support::select(s.Combo2, 0);
  EXPECT_EQ(s.Text3[1].text(), "4200");
  // The verdicts go with the inputs they were found for, the one on the thickness too.
  EXPECT_EQ(s.Text7.text(), "");
  EXPECT_EQ(s.Text11.backColor(), model::kGrey);
  EXPECT_EQ(s.Text2.backColor(), s.Text2.design().back);
  type(s.Text2, "0");
  click(s.Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data...!"});
  EXPECT_EQ(s.Text7.text(), "");
  close(s);
  EXPECT_TRUE(f.isShown());
}

}  // namespace
