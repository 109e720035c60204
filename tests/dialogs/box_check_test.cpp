// The box check of the section check dialog: the sizing as a plain calculation under every rule
// set and ductility level, the seam weld and its colour, the bounded flange search, and the box
// frame's fields, links and messages.

#include "members/box_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/program.h"
#include "members/section_check.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "model/user.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::keys;
using test_support::type;

namespace {

using drenmak::BoxInput;
using drenmak::Ductility;
using drenmak::Form15;
using drenmak::RuleSet;

constexpr double kE = 2040000, kFy = 2400;

double r2(double x) { return model::roundHalfEven(x, 2); }
double r0(double x) { return model::roundHalfEven(x, 0); }

// The rule set's own Ry and inspection factor, as its option writes them.
BoxInput box(RuleSet rules, Ductility d, double h = 30, double b = 30, double Ca = 0,
             double Fy = kFy, double Fue = 4200) {
  const double Ry = rules == RuleSet::Aisc341_16 ? 1.3 : 1.15;
  const double Q = rules == RuleSet::Iran1392 ? 0.75 : 1.0;
  return {.E = kE,
          .Fy = Fy,
          .h = h,
          .b = b,
          .Ca = Ca,
          .Ry = Ry,
          .Fue = Fue,
          .Q = Q,
          .rules = rules,
          .ductility = d};
}

// ---- the plain calculation

// As the frame shows them: limits, thicknesses, Zx, Zy, A and the ratios to two decimals, Ix and
// Iy whole, aw in whole mm.
struct SizingCase {
  const char* name;
  BoxInput in;
  double lf, tf, lw, tw, Zx, Zy, Ix, Iy, A, flangeRatio, webRatio, awMm;
  bool weldTooLarge;
};

// The first row is the worked example of the box check; the thicknesses and limits of the
// next two are its worked examples under the newer rule sets. The rest are worked by hand from
// the same formulas.
const SizingCase kSizing[] = {
    {"1392 high", box(RuleSet::Iran1392, Ductility::High), 17.49, 1.53, 71.43, 0.42, 1636.23,
     1061.21, 24723, 12398, 117, 0.39, 0.11, 12, true},
    {"1401 high", box(RuleSet::Iran1401, Ductility::High), 14.95, 1.76, 66.61, 0.45, 1879.43,
     1190.93, 28682, 13815, 132.6, 0.4, 0.1, 9, true},
    {"AISC high", box(RuleSet::Aisc341_16, Ductility::High), 16.62, 1.6, 65.72, 0.46, 1723.8,
     1127.65, 26056, 13222, 123.6, 0.39, 0.11, 9, true},
    {"1392 moderate", box(RuleSet::Iran1392, Ductility::Moderate), 32.65, 0.87, 109.62, 0.27,
     927.21, 632.31, 13654, 7495, 68.4, 0.38, 0.12, 6, true},
    {"1401 moderate", box(RuleSet::Iran1401, Ductility::Moderate), 27.19, 1.02, 102.22, 0.29,
     1079.71, 717.48, 16033, 8430, 78.6, 0.39, 0.11, 5, true},
    {"AISC moderate", box(RuleSet::Aisc341_16, Ductility::Moderate), 30.17, 0.93, 101.26, 0.3,
     997.95, 685.8, 14699, 8155, 73.8, 0.38, 0.12, 7, true},
    // Formula B above the threshold: 0.77 k (2.93 - 0.3) = 2.0251 k, above the bound 1.49 k.
    {"1392 high, Ca 0.3", box(RuleSet::Iran1392, Ductility::High, 40, 25, 0.3), 17.49, 1.27, 59.04,
     0.68, 1854.32, 1058.38, 34300, 11353, 117.9, 0.27, 0.23, 10, true},
    // Formula B gives 2.61 k 0.559 = 1.459 k, raised to the bound 1.56 k; a thick web takes the
    // seam weld (0.70 cm against 0.98 cm).
    {"1401 moderate, Ca 0.9", box(RuleSet::Iran1401, Ductility::Moderate, 50, 40, 0.9), 27.19, 1.36,
     42.41, 1.18, 4268.98, 3378.38, 96350, 58977, 226.8, 0.24, 0.26, 7, false},
    {"AISC high, Ca 0.2, Fy 3600", box(RuleSet::Aisc341_16, Ductility::High, 60, 45, 0.2, 3600),
     13.57, 2.87, 45.56, 1.32, 10495.66, 6365.33, 302939, 119166, 416.7, 0.31, 0.19, 12, true},
};

TEST(BoxCheck, SizesTheBoxUnderEveryRuleSetAndDuctilityLevel) {
  for (const auto& c : kSizing) {
    SCOPED_TRACE(c.name);
    const auto s = drenmak::sizeBox(c.in);
    const auto& p = s.properties;
    EXPECT_EQ(r2(s.limits.flange), c.lf);
    EXPECT_EQ(r2(s.tf), c.tf);
    EXPECT_EQ(r2(s.limits.web), c.lw);
    EXPECT_EQ(s.tw, c.tw);
    EXPECT_EQ(r2(p.Zx), c.Zx);
    EXPECT_EQ(r2(p.Zy), c.Zy);
    EXPECT_EQ(r0(p.Ix), c.Ix);
    EXPECT_EQ(r0(p.Iy), c.Iy);
    EXPECT_EQ(r2(p.A), c.A);
    EXPECT_EQ(r2(p.flangeRatio), c.flangeRatio);
    EXPECT_EQ(r2(p.webRatio), c.webRatio);
    EXPECT_EQ(r0(10 * p.aw), c.awMm);
    EXPECT_EQ(p.weldTooLarge, c.weldTooLarge);
  }
}

TEST(BoxCheck, SeamWeldOfTheWorkedExample) {
  const BoxInput in = box(RuleSet::Iran1392, Ductility::High);
  const auto p = drenmak::boxProperties(in, 1.53, 0.42);
  // Vn = 1 x 1 x 0.6 x 2400 x 0.93 x 2 x 30 x 0.42; Qf = 30 x 1.53 x 31.53 / 2;
  // aw = Qf Vn / (2 Ix tw) / (0.707 x 0.45 x 4200 x 0.75).
  EXPECT_NEAR(p.Vn, 33747.84, 1e-6);
  EXPECT_NEAR(p.aw, 1.1733, 5e-5);
  EXPECT_EQ(p.largestLeg, 0.42);
  EXPECT_TRUE(p.weldTooLarge);
  // The shares "Col Splice" hands on: 2 tw h^3/12 over Ix, 2 tf b^3/12 over Iy.
  EXPECT_NEAR(p.webShare, 2 * 0.42 * 27000 / 12 / 24723.44154, 1e-9);
  EXPECT_NEAR(p.flangeShare, 2 * 1.53 * 27000 / 12 / 12397.72176, 1e-9);

  // A 2 cm web allows a 1.8 cm leg and needs 0.91 cm: 9 mm, within the leg.
  const auto thick = drenmak::boxProperties(in, 1.53, 2);
  EXPECT_EQ(thick.largestLeg, 1.8);
  EXPECT_EQ(r0(10 * thick.aw), 9);
  EXPECT_FALSE(thick.weldTooLarge);
  // E70 (Fue 4900) on the worked example: 1.0057 cm, 10 mm.
  BoxInput e70 = in;
  e70.Fue = 4900;
  EXPECT_EQ(r0(10 * drenmak::boxProperties(e70, 1.53, 0.42).aw), 10);
  // Up to 0.6 cm the whole web thickness is the largest leg.
  EXPECT_EQ(drenmak::boxProperties(in, 1.53, 0.6).largestLeg, 0.6);
  EXPECT_NEAR(drenmak::boxProperties(in, 1.53, 0.61).largestLeg, 0.41, 1e-12);
}

TEST(BoxCheck, WebShearCoefficientBranches) {
  const double E = kE, Fy = kFy;
  struct Case {
    const char* name;
    RuleSet rules;
    double h, tw, Cv;
  };
  // 1392 and 1401 rules: L2 = R2(1.1 sqrt(5 E/Fy)) = 71.71, L3 = R2(1.37 sqrt(5 E/Fy)) = 89.31;
  // AISC 341-16: L2 = R2(1.1 sqrt(5.34 E/Fy)) = 74.11, and no elastic branch.
  const Case cases[] = {
      {"1392 at L2", RuleSet::Iran1392, 71.71, 1, 1},
      {"1392 inelastic", RuleSet::Iran1392, 80, 1, 71.71 / 80},
      {"1392 at L3", RuleSet::Iran1392, 89.31, 1, 71.71 / 89.31},
      {"1392 elastic", RuleSet::Iran1392, 30, 0.27, 7.55 * E / (Fy * 111.11 * 111.11)},
      {"1401 elastic", RuleSet::Iran1401, 120, 1, 7.55 * E / (Fy * 120 * 120)},
      {"AISC at L2", RuleSet::Aisc341_16, 74.11, 1, 1},
      {"AISC beyond", RuleSet::Aisc341_16, 120, 1, 74.11 / 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(drenmak::boxWebShearCoefficient(c.rules, E, Fy, c.h, c.tw), c.Cv);
  }
  // The moderate example of the box check: Cv about 0.52.
  EXPECT_EQ(r2(drenmak::boxWebShearCoefficient(RuleSet::Iran1392, E, Fy, 30, 0.27)), 0.52);
}

TEST(BoxCheck, WebLimitTakesFormulaAAtTheThreshold) {
  for (auto [rules, threshold] :
       {std::pair{RuleSet::Iran1401, 0.113}, std::pair{RuleSet::Iran1392, 0.125},
        std::pair{RuleSet::Aisc341_16, 0.114}}) {
    BoxInput in = box(rules, Ductility::High);
    in.Ca = threshold;
    const double k =
        rules == RuleSet::Iran1392 ? std::sqrt(kE / kFy) : std::sqrt(kE / (in.Ry * kFy));
    const double a = rules == RuleSet::Aisc341_16 ? 2.57 : 2.45;
    const double c = rules == RuleSet::Iran1392 ? 0.93 : 1.04;
    EXPECT_DOUBLE_EQ(drenmak::boxLimits(in).web, a * k * (1 - c * threshold));
  }
}

TEST(BoxCheck, FlangeSearchEndsWhereItsStepsMissTheBand) {
  const double k = std::sqrt(kE / kFy);
  // b 19.21 under 1392, high: t 0.98 meets x 0.99 just below its band and t 0.99 meets x 0.98
  // just above it; the search takes the first t past the band.
  EXPECT_EQ(r2(drenmak::boxFlangeThickness(19.21, 0.6 * k)), 0.99);
  // A target below the first candidate (Fy 3: limit about 495): the first candidate.
  EXPECT_EQ(r2(drenmak::boxFlangeThickness(30, 0.6 * std::sqrt(kE / 3))), 0.11);
  // Where the band is met the search is the grid's first t within 1 % of its target.
  EXPECT_EQ(r2(drenmak::boxFlangeThickness(30, 0.6 * k)), 1.53);
  // A width no plate of 10 m reaches: the search stops with its message instead of running on.
  try {
    drenmak::boxFlangeThickness(1e6, 0.6 * k);
    FAIL() << "no stop";
  } catch (const model::SearchBound& e) {
    EXPECT_EQ(std::string(e.what()),
              "No flange thickness up to 1000 cm meets the flange limit: check b, E and Fy.");
  }
}

TEST(BoxCheck, InputsWithoutAFiniteResultThrow) {
  struct Case {
    const char* name;
    BoxInput in;
  };
  BoxInput noRy = box(RuleSet::Iran1401, Ductility::High);
  noRy.Ry = 0;
  BoxInput negativeE = box(RuleSet::Iran1392, Ductility::High);
  negativeE.E = -kE;
  BoxInput noFue = box(RuleSet::Iran1392, Ductility::High);
  noFue.Fue = 0;
  BoxInput noQ = box(RuleSet::Aisc341_16, Ductility::High);
  noQ.Q = 0;
  // Fy 1e-6: the web limit is so large that tw rounds to 0.
  BoxInput noWeb = box(RuleSet::Iran1392, Ductility::High, 30, 30, 0, 1e-6);
  for (const Case& c : {Case{"Ry 0", noRy}, Case{"E < 0", negativeE}, Case{"Fue 0", noFue},
                        Case{"Q 0", noQ}, Case{"tw 0", noWeb}}) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(drenmak::sizeBox(c.in), model::NonFinite);
  }
}

// ---- the frame

class BoxFrame : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};

  void SetUp() override {
    ASSERT_TRUE(program.act([&] { f().show(); }));
  }
  Form15& f() { return program.form15(); }
  void workedExample() {
    type(f().Text11, "30");
    type(f().Text48, "30");
    click(f().Command2);
  }
  // Thicknesses and limits, then every property in the order of the frame.
  std::vector<std::string> results() {
    Form15& s = f();
    std::vector<std::string> out;
    for (auto* t : {&s.Text12, &s.Text13, &s.Text46, &s.Text45, &s.Text24, &s.Text25, &s.Text29,
                    &s.Text30, &s.Text49, &s.Text28, &s.Text50, &s.Text51})
      out.push_back(t->text());
    return out;
  }
};

using Strings = std::vector<std::string>;

TEST_F(BoxFrame, CalSizesTheWorkedExample) {
  EXPECT_FALSE(f().Check5.enabled());
  EXPECT_FALSE(f().Command10.enabled());
  workedExample();
  EXPECT_EQ(results(), (Strings{"1.53", "17.49", "0.42", "71.43", "1636.23", "1061.21", "24723",
                                "12398", "117", "12", "0.39", "0.11"}));
  EXPECT_EQ(f().Text28.backColor(), model::kRed);
  EXPECT_TRUE(f().Check5.enabled());
  EXPECT_TRUE(f().Command10.enabled());
  EXPECT_TRUE(platform.messages.empty());
  // The dialog variables outlive the fields.
  ASSERT_FALSE(model::user::close(f()));
  EXPECT_NEAR(f().boxIx, 24723.44154, 1e-4);
  EXPECT_NEAR(f().boxIy, 12397.72176, 1e-4);
  EXPECT_NEAR(f().webShare, 2 * 0.42 * 27000 / 12 / 24723.44154, 1e-9);
  EXPECT_NEAR(f().flangeShare, 2 * 1.53 * 27000 / 12 / 12397.72176, 1e-9);
}

TEST_F(BoxFrame, RuleSetsAndDuctilityLevelsSizeTheBoxAgain) {
  workedExample();
  Form15& s = f();
  struct Step {
    model::Control* click;
    const char *tf, *lf, *tw, *lw;
  };
  for (const Step& st : {Step{&s.Option3, "1.76", "14.95", "0.45", "66.61"},
                         Step{&s.Check4, "1.02", "27.19", "0.29", "102.22"},
                         Step{&s.Option8, "0.93", "30.17", "0.3", "101.26"},
                         Step{&s.Check3, "1.6", "16.62", "0.46", "65.72"},
                         Step{&s.Check4, "0.93", "30.17", "0.3", "101.26"},
                         Step{&s.Option4, "0.87", "32.65", "0.27", "109.62"},
                         Step{&s.Check3, "1.53", "17.49", "0.42", "71.43"}}) {
    SCOPED_TRACE(st.click->name());
    click(*st.click);
    EXPECT_EQ(s.Text12.text(), st.tf);
    EXPECT_EQ(s.Text13.text(), st.lf);
    EXPECT_EQ(s.Text46.text(), st.tw);
    EXPECT_EQ(s.Text45.text(), st.lw);
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BoxFrame, TypedThicknessesAndTheElectrodeRecomputeButKeepTheLimits) {
  workedExample();
  Form15& s = f();
  type(s.Text46, "2");
  EXPECT_EQ(s.Text28.text(), "9");
  EXPECT_EQ(s.Text28.backColor(), model::kGrey);
  EXPECT_EQ(s.Text24.text(), "2347.23");
  EXPECT_EQ(s.Text49.text(), "211.8");
  EXPECT_EQ(s.Text13.text(), "17.49");
  EXPECT_EQ(s.Text45.text(), "71.43");

  type(s.Text46, "0.42");
  EXPECT_EQ(s.Text28.backColor(), model::kRed);
  ASSERT_FALSE(model::user::select(s.Combo1, 1));
  EXPECT_EQ(s.Text31.text(), "4900");
  EXPECT_EQ(s.Text28.text(), "10");
  ASSERT_FALSE(model::user::select(s.Combo1, 0));
  EXPECT_EQ(s.Text28.text(), "12");

  // A cleared thickness leaves no properties until a number is there again; the limits stay.
  const Strings before = results();
  type(s.Text12, "");
  Strings none = before;
  none[0] = "";
  for (size_t i = 4; i < none.size(); ++i) none[i] = "";
  EXPECT_EQ(results(), none);
  EXPECT_TRUE(platform.messages.empty());
  // Fue typed: the seam weld waits for "Cal".
  type(s.Text12, "1.53");
  ASSERT_EQ(s.Text28.text(), "12");
  type(s.Text31, "4500");
  EXPECT_EQ(s.Text28.text(), "");
  EXPECT_EQ(s.Text24.text(), before[4]);
}

TEST_F(BoxFrame, ThicknessLinkMakesTheWebFollowTheFlange) {
  workedExample();
  Form15& s = f();
  click(s.Check5);
  EXPECT_EQ(s.Text46.text(), "1.53");
  EXPECT_FALSE(s.Text46.enabled());
  type(s.Text12, "2");
  EXPECT_EQ(s.Text46.text(), "2");
  // Both plates 2 cm: A = 2 x 30 x 2 + 2 x 30 x 2 = 240.
  EXPECT_EQ(s.Text49.text(), "240");
  click(s.Command2);
  EXPECT_EQ(s.Check5.value(), 0);
  EXPECT_TRUE(s.Text46.enabled());
  EXPECT_EQ(s.Text46.text(), "0.42");
}

TEST_F(BoxFrame, WidthLinkMakesBFollowH) {
  Form15& s = f();
  click(s.Check6);
  type(s.Text11, "30");
  EXPECT_EQ(s.Text48.text(), "30");
  EXPECT_EQ(s.Text12.text(), "1.53");
  type(s.Text48, "40");
  EXPECT_EQ(s.Text11.text(), "40");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BoxFrame, SizeCheckStopsBelowTenWithItsMessage) {
  Form15& s = f();
  type(s.Text48, "30");
  type(s.Text11, "9.98");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "b & h Must be greater than 10 !");
  EXPECT_EQ(platform.messages[0].title, "Drenmak");
  EXPECT_EQ(s.Text12.text(), "");
  EXPECT_FALSE(s.Command10.enabled());
  type(s.Text11, "9.99");
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(s.Text12.text(), "");

  // Retyping h digit by digit meets the message at its first digit; b does not.
  type(s.Text11, "");
  keys(s.Text11, "30");
  EXPECT_EQ(platform.messages.size(), 2u);
  type(s.Text48, "");
  keys(s.Text48, "19.21");
  EXPECT_EQ(platform.messages.size(), 2u);
  // The flange search at b 19.21 steps over its band and still ends.
  EXPECT_EQ(s.Text12.text(), "0.99");
}

// Inputs without a result show the input error and leave no result of the old inputs; tf and tw,
// which the user may type, keep what they hold.
TEST_F(BoxFrame, InputsWithoutAResultShowTheInputErrorAndLeaveNoResult) {
  workedExample();
  Form15& s = f();
  click(s.Option3);
  const Strings before = results();
  const Strings none{before[0], "", before[2], "", "", "", "", "", "", "", "", ""};
  type(s.Text15, "");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "error in input data...!");
  EXPECT_EQ(results(), none);
  type(s.Text15, "1.15");
  ASSERT_EQ(results(), before);
  type(s.Text10, "-2400");
  EXPECT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(results(), none);
  type(s.Text10, "2400");
  type(s.Text31, "0");
  click(s.Command2);
  EXPECT_EQ(platform.messages.size(), 3u);
  EXPECT_EQ(results(), none);
  for (const auto& m : platform.messages) EXPECT_EQ(m.text, "error in input data...!");
  // A missing input ends silently, and shows nothing.
  type(s.Text31, "4200");
  click(s.Command2);
  ASSERT_EQ(results(), before);
  type(s.Text9, "");
  EXPECT_EQ(platform.messages.size(), 3u);
  EXPECT_EQ(results(), none);
}

TEST_F(BoxFrame, AFlangeSearchPastItsBoundStopsWithItsMessage) {
  workedExample();
  const Strings before = results();
  type(f().Text48, "1000000");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "No flange thickness up to 1000 cm meets the flange limit: check b, E and Fy.");
  EXPECT_EQ(results(), (Strings{before[0], "", before[2], "", "", "", "", "", "", "", "", ""}));
}

TEST_F(BoxFrame, AxialLoadRatioSizesTheBoxAgainAtOnce) {
  Form15& s = f();
  type(s.Text11, "40");
  type(s.Text48, "25");
  EXPECT_EQ(s.Text46.text(), "0.56");
  type(s.Text47, "0.3");
  EXPECT_EQ(s.Text45.text(), "59.04");
  EXPECT_EQ(s.Text46.text(), "0.68");
}

}  // namespace
