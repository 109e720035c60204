// The section check: the I-shape sizing as a plain calculation, the dialog's design, rule sets,
// ductility levels and buttons, and the hand-back of the section when it closes.

#include "members/section_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/program.h"
#include "beam_connections/beam_connection.h"
#include "members/i_shape_check.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/capacity_moment.h"
#include "shared/shear_capacity.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::type;

namespace {

using drenmak::Ductility;
using drenmak::Form15;
using drenmak::IShapeInput;
using drenmak::RuleSet;
using model::Dialog;

constexpr double kE = 2040000, kFy = 2400;

double r2(double x) { return model::roundHalfEven(x, 2); }

IShapeInput section(RuleSet rules, Ductility d, double Ry, double Ca = 0, double bf = 20,
                    double h = 30) {
  return {.E = kE, .Fy = kFy, .bf = bf, .h = h, .Ca = Ca, .Ry = Ry, .rules = rules, .ductility = d};
}

// ---- the plain calculation

// Results as the dialog shows them, two decimals; Pbu in ton.
struct SizingCase {
  const char* name;
  IShapeInput in;
  double lf, lw, t, tw, Zx, Sx, Ix, A, Cv, Qv, Lp, Lr, rts, Lb, Pbu;
};

// The first row is the worked example of the I-shape check; the others are worked by hand from
// the same formulas with the limits of each rule set and ductility level.
const SizingCase kSizing[] = {
    {"1392 high", section(RuleSet::Iran1392, Ductility::High, 1.15), 8.75, 71.43, 1.14, 0.42,
     804.49, 743.77, 12004.51, 58.2, 1, 0.9, 262.25, 740.21, 5.52, 373.6, 4.28},
    {"1392 moderate", section(RuleSet::Iran1392, Ductility::Moderate, 1.15), 11.08, 109.62, 0.9,
     0.27, 616.95, 578.82, 9203.22, 44.1, 0.52, 0.9, 267.67, 693.49, 5.57, 753.79, 3.31},
    {"1401 high", section(RuleSet::Iran1401, Ductility::High, 1.15), 8.16, 66.61, 1.23, 0.45,
     869.51, 801.91, 13015.05, 62.7, 1, 0.9, 262.45, 763.22, 5.53, 325.12, 4.61},
    {"1401 moderate", section(RuleSet::Iran1401, Ductility::Moderate, 1.15), 10.33, 102.22, 0.97,
     0.29, 666.07, 623.62, 9959.21, 47.5, 0.72, 0.9, 267.76, 707.47, 5.57, 655.68, 3.56},
    {"AISC high", section(RuleSet::Aisc341_16, Ductility::High, 1.3), 8.18, 65.72, 1.22, 0.46,
     865.27, 797.3, 12932.25, 62.6, 0, 0, 261.59, 759.78, 5.52, 316.66, 5.19},
    {"AISC moderate", section(RuleSet::Aisc341_16, Ductility::Moderate, 1.3), 10.23, 101.26, 0.98,
     0.3, 674.71, 631.03, 10083.79, 48.2, 0, 0, 267.17, 708.94, 5.56, 646.84, 4.08},
    {"1392 high, Ca 0.3", section(RuleSet::Iran1392, Ductility::High, 1.15, 0.3, 30, 60), 8.75,
     59.04, 1.71, 1.02, 4083.72, 3660.15, 116063.38, 163.8, 1, 0.9, 351.82, 981.09, 7.91, 501.2,
     10.96},
    {"AISC high, Ca 0.2", section(RuleSet::Aisc341_16, Ductility::High, 1.3, 0.2, 40, 80), 8.18,
     55.8, 2.44, 1.43, 10334.14, 9254.77, 392772.23, 309.6, 0, 0, 470.65, 1331.84, 10.56, 569.73,
     23.47},
};

TEST(IShapeCheck, SizesTheSectionUnderEveryRuleSetAndDuctilityLevel) {
  for (const auto& c : kSizing) {
    SCOPED_TRACE(c.name);
    const auto s = drenmak::sizeIShape(c.in);
    const auto& p = s.properties;
    EXPECT_EQ(r2(s.limits.flange), c.lf);
    EXPECT_EQ(r2(s.limits.web), c.lw);
    EXPECT_EQ(s.t, c.t);
    EXPECT_EQ(s.tw, c.tw);
    EXPECT_EQ(r2(p.Zx), c.Zx);
    EXPECT_EQ(r2(p.Sx), c.Sx);
    EXPECT_EQ(r2(p.Ix), c.Ix);
    EXPECT_EQ(r2(p.A), c.A);
    EXPECT_EQ(r2(p.Cv), c.Cv);
    EXPECT_EQ(r2(p.Qv), c.Qv);
    EXPECT_EQ(r2(p.Lp), c.Lp);
    EXPECT_EQ(r2(p.Lr), c.Lr);
    EXPECT_EQ(r2(p.rts), c.rts);
    EXPECT_EQ(r2(p.Lb), c.Lb);
    EXPECT_EQ(r2(p.Pbu / 1000), c.Pbu);
  }
}

struct LimitCase {
  const char* name;
  IShapeInput in;
  double web;  // two decimals
};

// k is sqrt(E/Fy) = 29.1548 under 1392, sqrt(E/(1.15 Fy)) = 27.1870 under 1401 and
// sqrt(E/(1.3 Fy)) = 25.5704 under AISC 341-16.
const LimitCase kWebLimits[] = {
    // At the threshold formula A holds: 2.45 k (1 - 0.93 x 0.125); formula B would give 62.97.
    {"1392 at 0.125", section(RuleSet::Iran1392, Ductility::High, 1.15, 0.125), 63.13},
    // 2.45 k (1 - 1.04 x 0.113); formula B would give 58.80.
    {"1401 at 0.113", section(RuleSet::Iran1401, Ductility::High, 1.15, 0.113), 58.78},
    // 2.57 k (1 - 1.04 x 0.114); formula B would give 57.74.
    {"AISC at 0.114", section(RuleSet::Aisc341_16, Ductility::High, 1.3, 0.114), 57.92},
    // Just above: 0.88 k (2.68 - 0.115).
    {"AISC above 0.114", section(RuleSet::Aisc341_16, Ductility::High, 1.3, 0.115), 57.72},
    // 0.77 k 2.63 = 2.0251 k, above the lower bound.
    {"1392 high, Ca 0.3", section(RuleSet::Iran1392, Ductility::High, 1.15, 0.3), 59.04},
    // 0.77 k 1.93 = 1.4861 k is below 1.49 k, so the lower bound.
    {"1392 high, Ca 1", section(RuleSet::Iran1392, Ductility::High, 1.15, 1), 43.44},
    // 2.61 k 0.559 = 1.459 k is below 1.56 k.
    {"1401 moderate, Ca 0.9", section(RuleSet::Iran1401, Ductility::Moderate, 1.15, 0.9), 42.41},
    {"1392 moderate, Ca 0.126", section(RuleSet::Iran1392, Ductility::Moderate, 1.15, 0.126),
     71.97},
    {"1401 high, Ca 0.2", section(RuleSet::Iran1401, Ductility::High, 1.15, 0.2), 56.77},
    {"AISC moderate, Ca 0.5", section(RuleSet::Aisc341_16, Ductility::Moderate, 1.3, 0.5), 53.44},
};

TEST(IShapeCheck, WebLimitTakesFormulaAUpToTheThresholdAndNeverFallsBelowTheBound) {
  for (const auto& c : kWebLimits) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r2(drenmak::iShapeLimits(c.in).web), c.web);
  }
}

struct ShearCase {
  RuleSet rules;
  double h, tw;
  double Cv, Qv;  // unrounded
};

// With E/Fy = 850: under 1392 Cv is 1 up to R2(1.1 sqrt(5 x 850)) = 71.71, then 71.71 / lambda up
// to R2(1.37 sqrt(5 x 850)) = 89.31, then 7.55 E / (lambda^2 Fy); under 1401 it is 1 up to
// R2(1.1 sqrt(5.34 x 850)) = 74.11, then 1.1 sqrt(5.34 x 850) / lambda, the numerator unrounded.
const ShearCase kShear[] = {
    {RuleSet::Iran1392, 71.71, 1, 1, 0.9},
    {RuleSet::Iran1392, 71.72, 1, 71.71 / 71.72, 0.9},
    {RuleSet::Iran1392, 30, 0.4, 71.71 / 75, 0.9},
    {RuleSet::Iran1392, 89.31, 1, 71.71 / 89.31, 0.9},
    {RuleSet::Iran1392, 90, 1, 7.55 * 2040000 / (8100 * 2400.0), 0.9},
    {RuleSet::Iran1392, 10, 1, 1, 0.9},
    {RuleSet::Iran1401, 74.11, 1, 1, 0.9},
    {RuleSet::Iran1401, 74.12, 1, 0.99985579, 0.9},
    {RuleSet::Iran1401, 300, 1, 0.247031, 0.9},
    // AISC 341-16 gives no coefficient here: both are 0, which nothing may divide by.
    {RuleSet::Aisc341_16, 30, 0.42, 0, 0},
    {RuleSet::Aisc341_16, 300, 1, 0, 0},
};

TEST(IShapeCheck, WebShearCoefficientTakesTheBranchOfTheSmallerSlendernessAtEachBound) {
  for (const auto& c : kShear) {
    SCOPED_TRACE(std::to_string(c.h) + "/" + std::to_string(c.tw));
    const auto s = drenmak::iShapeWebShear(c.rules, kE, kFy, c.h, c.tw);
    EXPECT_NEAR(s.Cv, c.Cv, 1e-6);
    EXPECT_LE(s.Cv, 1);
    EXPECT_EQ(s.Qv, c.Qv);
  }
}

TEST(IShapeCheck, InputsWithoutAFiniteResultThrowInsteadOfGivingInfinity) {
  auto ry0 = section(RuleSet::Iran1401, Ductility::High, 0);
  EXPECT_THROW(drenmak::sizeIShape(ry0), model::NonFinite);
  ry0.rules = RuleSet::Aisc341_16;
  EXPECT_THROW(drenmak::sizeIShape(ry0), model::NonFinite);
  // Edition 1392 does not read Ry.
  ry0.rules = RuleSet::Iran1392;
  EXPECT_EQ(drenmak::sizeIShape(ry0).t, 1.14);

  auto negative = section(RuleSet::Iran1392, Ductility::High, 1.15);
  negative.E = -2040000;
  EXPECT_THROW(drenmak::sizeIShape(negative), model::NonFinite);
  negative = section(RuleSet::Iran1401, Ductility::High, -1.15);
  EXPECT_THROW(drenmak::sizeIShape(negative), model::NonFinite);
  // A flange so narrow that its thickness rounds to 0 has no rts.
  EXPECT_THROW(drenmak::sizeIShape(section(RuleSet::Iran1392, Ductility::High, 1.15, 0, 0.05)),
               model::NonFinite);
  // A zero web has no slenderness.
  EXPECT_THROW(drenmak::iShapeProperties(section(RuleSet::Iran1392, Ductility::High, 1.15), 1, 0),
               model::NonFinite);
}

TEST(IShapeCheck, AZeroFlangeCountsAsNoFlangeOnlyWhereAllowed) {
  const auto in = section(RuleSet::Iran1392, Ductility::High, 1.15);
  const auto p = drenmak::iShapeProperties(in, 0, 0.42, true);
  for (double x : {p.Iy, p.ry, p.Lp, p.J, p.rts, p.Lr, p.Lb}) EXPECT_EQ(x, 0);
  EXPECT_EQ(p.Zx, 0.42 * 900 / 4);
  EXPECT_EQ(p.A, 30 * 0.42);
  EXPECT_EQ(p.ho, 30);
  EXPECT_EQ(r2(p.Pbu), r2(0.06 * 1.15 * 2400 * 94.5 / 30));
  EXPECT_THROW(drenmak::iShapeProperties(in, 0, 0.42), model::NonFinite);
}

// ---- the dialog

class SectionCheck : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};

  Form15& f() { return program.form15(); }
  Dialog& dialog(const std::string& name) { return *program.find(name); }

  void show(Dialog& d) {
    ASSERT_TRUE(program.act([&] { d.show(); }));
  }
  // The I-shape inputs of the worked example, then "Cal".
  void workedExample() {
    type(f().Text3, "20");
    type(f().Text4, "30");
    click(f().Command1);
  }
  std::vector<std::string> texts(std::initializer_list<model::TextBox*> fields) {
    std::vector<std::string> out;
    for (auto* t : fields) out.push_back(t->text());
    return out;
  }
  // Thicknesses, limits and the eleven properties, in the order of the frame.
  std::vector<std::string> iShapeResults() {
    Form15& s = f();
    return texts({&s.Text5, &s.Text6, &s.Text7, &s.Text8, &s.Text20, &s.Text21, &s.Text23,
                  &s.Text33, &s.Text34, &s.Text26, &s.Text16, &s.Text22, &s.Text17, &s.Text18,
                  &s.Text19});
  }
  std::vector<std::string> onScreen() {
    std::vector<std::string> out;
    for (Dialog* d : program.dialogs())
      if (d->isShown()) out.push_back(d->name());
    return out;
  }
};

using Strings = std::vector<std::string>;

TEST_F(SectionCheck, OpensWithTheDesignAndTheLoadHandlersChoices) {
  show(f());
  Form15& s = f();
  EXPECT_EQ(s.caption(), "Check Section");
  EXPECT_EQ(s.Frame1.caption(), "I Shape");
  EXPECT_EQ(s.Frame2.caption(), "Box Shape ");
  EXPECT_EQ(s.Frame4.caption(), "IPE-unbraced length");
  EXPECT_EQ(texts({&s.Text1, &s.Text2, &s.Text3, &s.Text4, &s.Text32, &s.Text14}),
            (Strings{"2040000", "2400", "", "", "0", "1.15"}));
  EXPECT_EQ(texts({&s.Text9, &s.Text10, &s.Text11, &s.Text48, &s.Text47, &s.Text15, &s.Text31,
                   &s.Text27, &s.Text52}),
            (Strings{"2040000", "2400", "", "", "0", "1.15", "4200", "0.75", "1.2"}));

  // Edition 1392 and high ductility in both frames; the first field took the focus, so no
  // rule-set option was chosen by it.
  EXPECT_EQ(s.focused(), &s.Text1);
  EXPECT_FALSE(s.Option1.value());
  EXPECT_TRUE(s.Option2.value());
  EXPECT_FALSE(s.Option7.value());
  EXPECT_EQ(s.Check1.value(), 1);
  EXPECT_EQ(s.Check2.value(), 0);
  EXPECT_FALSE(s.Option3.value());
  EXPECT_TRUE(s.Option4.value());
  EXPECT_FALSE(s.Option8.value());
  EXPECT_EQ(s.Check3.value(), 1);
  EXPECT_EQ(s.Check4.value(), 0);
  EXPECT_TRUE(s.Option5.value());
  EXPECT_FALSE(s.Text15.enabled());
  EXPECT_EQ(s.Combo1.listIndex(), 0);
  EXPECT_EQ(s.Combo1.text(), "E60");

  EXPECT_EQ(s.Option1.caption(), "مبحث دهم سال 1401");
  EXPECT_EQ(s.Option2.caption(), "مبحث دهم سال 1392 ");
  EXPECT_EQ(s.Option3.caption(), "مبحث دهم سال 1401 ");
  EXPECT_EQ(s.Option4.caption(), "مبحث دهم سال 1392 ");
  for (auto* o : {&s.Option7, &s.Option8}) EXPECT_EQ(o->caption(), "AISC 341-16");
  for (auto* c : {&s.Check1, &s.Check3}) EXPECT_EQ(c->caption(), "اعضاي با شکل پذيري زياد ");
  for (auto* c : {&s.Check2, &s.Check4}) EXPECT_EQ(c->caption(), "اعضاي با شکل پذيري متوسط ");

  // Design colours: pale cyan thicknesses, grey limits, light yellow and yellow properties.
  for (auto* t : {&s.Text5, &s.Text6, &s.Text12, &s.Text46})
    EXPECT_EQ(t->backColor(), model::kPaleCyan) << t->name();
  for (auto* t : {&s.Text7, &s.Text8, &s.Text13, &s.Text45, &s.Text40, &s.Text41, &s.Text42,
                  &s.Text43, &s.Text53, &s.Text54})
    EXPECT_EQ(t->backColor(), model::kGrey) << t->name();
  for (auto* t : {&s.Text16, &s.Text26, &s.Text23, &s.Text19, &s.Text17, &s.Text21, &s.Text20,
                  &s.Text18, &s.Text33, &s.Text34, &s.Text25, &s.Text29, &s.Text30, &s.Text49,
                  &s.Text28, &s.Text50, &s.Text51})
    EXPECT_EQ(t->backColor(), model::kLightYellow) << t->name();
  EXPECT_EQ(s.Text24.backColor(), model::kYellow);
  EXPECT_EQ(s.Combo1.backColor(), model::kLightYellow);

  for (model::Control* c :
       std::vector<model::Control*>{&s.Command12, &s.Command7, &s.Command3, &s.Command10,
                                    &s.Command11, &s.Check5, &s.Text53, &s.Text54, &s.Command4})
    EXPECT_FALSE(c->enabled()) << c->name();
  for (model::Control* c : std::vector<model::Control*>{&s.Command1, &s.Command2, &s.Command9})
    EXPECT_TRUE(c->enabled()) << c->name();
  for (model::Control* c :
       std::vector<model::Control*>{&s.Text22, &s.Command8, &s.Frame3, &s.Picture3})
    EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SectionCheck, CalSizesTheWorkedExample) {
  show(f());
  workedExample();
  EXPECT_EQ(iShapeResults(),
            (Strings{"1.14", "0.42", "8.75", "71.43", "804.49", "743.77", "58.2", "373.6", "4.28",
                     "12004.51", "1", "0.9", "740.21", "262.25", "5.52"}));
  // From the main menu no wizard is open, so every button of the frame is enabled.
  EXPECT_TRUE(f().Command12.enabled());
  EXPECT_TRUE(f().Command3.enabled());
  EXPECT_TRUE(f().Command7.enabled());
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SectionCheck, RuleSetsAndDuctilityLevelsRerunTheCalculation) {
  show(f());
  workedExample();
  Form15& s = f();

  // Edition 1401 writes its Ry, which reruns the calculation.
  click(s.Option1);
  EXPECT_EQ(s.Text14.text(), "1.15");
  EXPECT_EQ(iShapeResults(),
            (Strings{"1.23", "0.45", "8.16", "66.61", "869.51", "801.91", "62.7", "325.12", "4.61",
                     "13015.05", "1", "0.9", "763.22", "262.45", "5.53"}));

  // Moderate ductility: the high box clears itself.
  click(s.Check2);
  EXPECT_EQ(s.Check1.value(), 0);
  EXPECT_EQ(s.Check2.value(), 1);
  EXPECT_EQ(iShapeResults(),
            (Strings{"0.97", "0.29", "10.33", "102.22", "666.07", "623.62", "47.5", "655.68",
                     "3.56", "9959.21", "0.72", "0.9", "707.47", "267.76", "5.57"}));

  // AISC 341-16 sets Ry 1.3 and keeps the level; it gives no Cv and Qv: both fields empty.
  click(s.Option7);
  EXPECT_EQ(s.Text14.text(), "1.3");
  EXPECT_EQ(s.Text1.text(), "2040000");
  EXPECT_EQ(iShapeResults(),
            (Strings{"0.98", "0.3", "10.23", "101.26", "674.71", "631.03", "48.2", "646.84", "4.08",
                     "10083.79", "", "", "708.94", "267.17", "5.56"}));

  // Back to edition 1401, which ticks the high level again.
  click(s.Option1);
  EXPECT_EQ(s.Check1.value(), 1);
  EXPECT_EQ(s.Check2.value(), 0);
  EXPECT_EQ(s.Text5.text(), "1.23");

  // Edition 1392 restores E and ignores Ry.
  type(s.Text1, "2000000");
  click(s.Option2);
  EXPECT_EQ(s.Text1.text(), "2040000");
  EXPECT_EQ(s.Text5.text(), "1.14");
  type(s.Text14, "7");
  EXPECT_EQ(s.Text5.text(), "1.14");
  EXPECT_EQ(s.Text33.text(), "373.6");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SectionCheck, DuctilityBoxesStayExclusiveInBothFrames) {
  show(f());
  Form15& s = f();
  for (auto [high, moderate] : {std::pair{&s.Check1, &s.Check2}, std::pair{&s.Check3, &s.Check4}}) {
    SCOPED_TRACE(high->name());
    click(*high);  // a ticked box clicked: it clears and the other one ticks
    EXPECT_EQ(high->value(), 0);
    EXPECT_EQ(moderate->value(), 1);
    click(*moderate);
    EXPECT_EQ(high->value(), 1);
    EXPECT_EQ(moderate->value(), 0);
    click(*moderate);
    EXPECT_EQ(high->value(), 0);
    EXPECT_EQ(moderate->value(), 1);
  }
}

TEST_F(SectionCheck, BoxRuleSetsSetRyAndTheInspectionFactor) {
  show(f());
  Form15& s = f();
  struct Case {
    model::OptionButton* option;
    const char* Ry;
    bool RyEnabled;
    const char* Q;
  };
  click(s.Check4);
  for (const Case& c : {Case{&s.Option3, "1.15", true, "1.0"}, Case{&s.Option8, "1.3", true, "1.0"},
                        Case{&s.Option4, "1.15", false, "0.75"}}) {
    SCOPED_TRACE(c.option->name());
    type(s.Text9, "2000000");
    click(*c.option);
    EXPECT_EQ(s.Text15.text(), c.Ry);
    EXPECT_EQ(s.Text15.enabled(), c.RyEnabled);
    EXPECT_EQ(s.Text27.text(), c.Q);
    EXPECT_EQ(s.Text9.text(), "2040000");
    EXPECT_EQ(s.Check5.value(), 0);
  }
  // Edition 1401 alone ticks the high level.
  EXPECT_EQ(s.Check3.value(), 1);
  click(s.Check4);
  click(s.Option8);
  EXPECT_EQ(s.Check4.value(), 1);

  ASSERT_FALSE(model::user::select(s.Combo1, 1));
  EXPECT_EQ(s.Text31.text(), "4900");
  ASSERT_FALSE(model::user::select(s.Combo1, 0));
  EXPECT_EQ(s.Text31.text(), "4200");
}

// Inputs without a result show the input error and leave no result of the old inputs; t and tw,
// which the user may type, keep what they hold.
TEST_F(SectionCheck, InputsWithoutAResultShowTheInputErrorAndLeaveNoResult) {
  show(f());
  workedExample();
  Form15& s = f();
  click(s.Option1);
  const Strings before = iShapeResults();
  Strings none(before.size(), "");
  none[0] = before[0];
  none[1] = before[1];

  // Clearing Ry under edition 1401 reruns the calculation on Ry 0.
  type(s.Text14, "");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "error in input data...!");
  EXPECT_EQ(platform.messages[0].title, "Drenmak");
  EXPECT_EQ(iShapeResults(), none);

  type(s.Text14, "-1");
  EXPECT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(iShapeResults(), none);

  type(s.Text14, "1.15");
  ASSERT_EQ(iShapeResults(), before);
  type(s.Text1, "-2040000");
  click(s.Command1);
  EXPECT_EQ(platform.messages.size(), 3u);
  EXPECT_EQ(iShapeResults(), none);

  // A zero E, Fy, 2b or h is refused too.
  type(s.Text1, "2040000");
  type(s.Text4, "abc");
  click(s.Command1);
  EXPECT_EQ(platform.messages.size(), 4u);
  EXPECT_EQ(iShapeResults(), none);
  for (const auto& m : platform.messages) EXPECT_EQ(m.text, "error in input data...!");
}

// 2b typed as -20 or "abc" after a calculation: "Cal" says so, and no result of the old 2b stays,
// nor the buttons that would take the section on.
TEST_F(SectionCheck, AFlangeWidthOfZeroOrLessIsRefused) {
  show(f());
  Form15& s = f();
  for (const char* bf : {"-20", "abc", "0"}) {
    SCOPED_TRACE(bf);
    workedExample();
    ASSERT_EQ(s.Text20.text(), "804.49");
    type(s.Text3, bf);
    EXPECT_EQ(s.Text20.text(), "");
    EXPECT_FALSE(s.Command7.enabled());
    EXPECT_FALSE(s.Command3.enabled());
    platform.messages.clear();
    click(s.Command1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "error in input data...!");
    for (model::TextBox* t : {&s.Text7, &s.Text8, &s.Text20, &s.Text21, &s.Text23, &s.Text26})
      EXPECT_EQ(t->text(), "") << t->name();
  }
}

// The box frame: Q waits for "Cal", and Fue empties the seam weld it sizes; the other inputs size
// the box again at once, and a box they cannot size shows nothing.
TEST_F(SectionCheck, BoxResultsBelongToTheBoxOnScreen) {
  show(f());
  Form15& s = f();
  type(s.Text11, "30");
  type(s.Text48, "30");
  click(s.Command2);
  ASSERT_EQ(s.Text49.text(), "117");
  ASSERT_TRUE(s.Command10.enabled());
  type(s.Text31, "4900");
  EXPECT_EQ(s.Text28.text(), "");
  EXPECT_EQ(s.Text49.text(), "117");
  type(s.Text27, "1");
  EXPECT_EQ(s.Text49.text(), "");
  EXPECT_EQ(s.Text24.text(), "");
  EXPECT_FALSE(s.Command10.enabled());
  click(s.Command2);
  ASSERT_EQ(s.Text49.text(), "117");
  // Too small to size: the message, and no result of the old box.
  type(s.Text11, "5");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "b & h Must be greater than 10 !");
  EXPECT_EQ(s.Text49.text(), "");
  EXPECT_EQ(s.Text13.text(), "");
}

TEST_F(SectionCheck, TypedThicknessesRecomputeThePropertiesButNotTheLimits) {
  show(f());
  workedExample();
  Form15& s = f();

  // A thicker web: Zx = 20 x 1.14 x 31.14 + 0.6 x 900 / 4 = 844.99, A = 45.6 + 18 = 63.6, and
  // h / tw = 50 keeps Cv at 1.
  type(s.Text6, "0.6");
  EXPECT_EQ(s.Text20.text(), "844.99");
  EXPECT_EQ(s.Text23.text(), "63.6");
  EXPECT_EQ(s.Text16.text(), "1");
  EXPECT_EQ(s.Text7.text(), "8.75");
  EXPECT_EQ(s.Text8.text(), "71.43");

  // Without a flange Lp, Lr, rts and Lb read 0 and the rest follows the web alone.
  type(s.Text5, "");
  EXPECT_EQ(texts({&s.Text17, &s.Text18, &s.Text19, &s.Text33}), (Strings{"0", "0", "0", "0"}));
  EXPECT_EQ(s.Text20.text(), "135");  // 0.6 x 900 / 4
  EXPECT_EQ(s.Text23.text(), "18");
  EXPECT_EQ(s.Text34.text(), "0.75");  // 0.06 x 1.15 x 2400 x 135 / 30 = 745.2 kgf

  // A web cleared leaves no properties; the limits stay with the section's own thicknesses.
  type(s.Text5, "1.14");
  const Strings before = iShapeResults();
  type(s.Text6, "");
  Strings after = iShapeResults();
  EXPECT_EQ((Strings{after[0], after[2], after[3]}), (Strings{before[0], before[2], before[3]}));
  EXPECT_EQ(Strings(after.begin() + 4, after.end()), Strings(after.size() - 4, ""));

  // Ry, the rule set or a ductility box recomputes the thicknesses.
  click(s.Check2);
  EXPECT_EQ(s.Text5.text(), "0.9");
  EXPECT_EQ(s.Text6.text(), "0.27");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SectionCheck, EitherPictureShowsAndHidesTheNoteOnH) {
  show(f());
  for (int i : {0, 1, 0}) {
    const bool was = f().Picture3.visible();
    click(f().Picture1[i]);
    EXPECT_NE(f().Picture3.visible(), was);
  }
  EXPECT_TRUE(f().Picture3.visible());
  close(f());
  show(f());
  EXPECT_FALSE(f().Picture3.visible());
}

// A connection calculator's moment dialog asked for the section ("PG"): no "Web Control". One
// merely on the screen beside changes nothing.
TEST_F(SectionCheck, WebControlNotForAConnectionCalculator) {
  struct Case {
    const char* calculator;
    const char* momentButton;  // none: only beside
    bool webControl;
  };
  for (const Case& c : std::vector<Case>{{"Form1", "Command4", false},
                                         {"Form27", "Command1", false},
                                         {"Form32", "Command1", false},
                                         {"Form1", nullptr, true}}) {
    SCOPED_TRACE(std::string(c.calculator) + (c.momentButton ? " PG" : " beside"));
    model::HeadlessPlatform p;
    drenmak::Program run(p, ".");
    model::Dialog& calculator = *run.find(c.calculator);
    ASSERT_TRUE(run.act([&] { calculator.show(); }));
    if (c.momentButton) {
      ASSERT_FALSE(model::user::click(*calculator.find(c.momentButton)));
      ASSERT_FALSE(model::user::click(run.form3().Command4));
    } else {
      ASSERT_TRUE(run.act([&] { run.form15().show(); }));
    }
    Form15& s = run.form15();
    ASSERT_TRUE(s.isShown());
    ASSERT_FALSE(model::user::type(s.Text3, "20"));
    ASSERT_FALSE(model::user::type(s.Text4, "30"));
    ASSERT_FALSE(model::user::click(s.Command1));
    EXPECT_EQ(s.Command3.enabled(), c.webControl);
    EXPECT_TRUE(s.Command7.enabled());
    EXPECT_TRUE(s.Command12.enabled());
  }
}

TEST_F(SectionCheck, WebControlHandsOverAndStepsAsideWithoutHandingBack) {
  show(f());
  workedExample();
  click(f().Command3);
  EXPECT_TRUE(dialog("Form34").isShown());
  EXPECT_EQ(f().state(), Dialog::State::Hidden);
  // No brace calculator asked for it: none is read.
  for (const char* gusset : {"Form6", "Form9"})
    EXPECT_EQ(dialog(gusset).state(), Dialog::State::NotLoaded) << gusset;
  // Shown again with its values, without its load handler.
  show(f());
  EXPECT_EQ(f().Text5.text(), "1.14");
  EXPECT_TRUE(f().Command3.enabled());
}

TEST_F(SectionCheck, RbsOpensTheReducedSectionBesideTheCheck) {
  show(f());
  workedExample();
  click(f().Command7);
  EXPECT_TRUE(dialog("Form56").isShown());
  EXPECT_TRUE(f().isShown());
}

TEST_F(SectionCheck, ColSpliceHandsTheBoxToTheSpliceAndStepsAside) {
  program.start();
  click(program.form4().Command7);
  // The box goes with the button: calculated first.
  type(f().Text11, "30");
  type(f().Text48, "30");
  click(f().Command2);
  click(f().Command4);
  EXPECT_TRUE(dialog("Form35").isShown());
  EXPECT_EQ(f().state(), Dialog::State::Hidden);
  // Closed, the splice brings the check back.
  close(dialog("Form35"));
  EXPECT_EQ(onScreen(), Strings{"Form15"});
}

// "Col Splice" hands on the box properties shown: it goes with them when tf is cleared and
// comes back with them. Opened by "PG" of the shear capacity dialog it stays disabled whatever the
// box does, until the check is closed; opened afresh from the main menu it is the box's again.
TEST(SectionCheckSplice, GoesWithTheBoxPropertiesAndStaysOffForAnOpener) {
  struct Case {
    const char* name;
    bool fromPg;
    bool afterCal, tfCleared, tfTyped;
  };
  for (const Case& c : {Case{"main menu", false, true, false, true},
                        Case{"shear capacity PG", true, false, false, false}}) {
    SCOPED_TRACE(c.name);
    model::HeadlessPlatform platform;
    drenmak::Program program{platform, "."};
    Form15& check = program.form15();
    if (c.fromPg) {
      ASSERT_TRUE(program.act([&] { program.form2().show(); }));
      click(program.form2().Command3);
    } else {
      program.start();
      click(program.form4().Command7);
    }
    ASSERT_TRUE(check.isShown());
    type(check.Text11, "30");
    type(check.Text48, "30");
    click(check.Command2);
    ASSERT_NE(check.Text24.text(), "");
    EXPECT_EQ(check.Command4.enabled(), c.afterCal);
    type(check.Text12, "");
    EXPECT_EQ(check.Text24.text(), "");
    EXPECT_EQ(check.Command4.enabled(), c.tfCleared);
    type(check.Text12, "1.5");
    ASSERT_NE(check.Text24.text(), "");
    EXPECT_EQ(check.Command4.enabled(), c.tfTyped);
    // Closed and opened again from the main menu: no opener bars it any more.
    close(check);
    ASSERT_TRUE(program.act([&] { program.form4().show(); }));
    click(program.form4().Command7);
    type(check.Text11, "30");
    type(check.Text48, "30");
    click(check.Command2);
    EXPECT_TRUE(check.Command4.enabled());
  }
}

// ---- closing: the callers tested in their order, and where the user goes next

class LoadJournal : public model::Observer {
 public:
  void dialogLoaded(Dialog& d) override { loads.push_back(d.name()); }
  Strings loads;
};

struct CloseCase {
  const char* name;
  Strings visible;  // shown before the check
  Strings loads;    // loaded by the closing, in order
  Strings after;    // on the screen afterwards, in the program's order
};

// The moment dialog's load looks at the continuity plate dialog, whose load tests both wizards:
// they load right after it, before the check's own tests reach them.
const CloseCase kCloses[] = {
    {"from the main menu",
     {},
     {"Form3", "Form27", "Form32", "Form21", "Form43", "Form2", "Form36", "Form35", "Form9",
      "Form6", "Form4", "Form67"},
     {"Form4"}},
    {"beside the WUF-W wizard",
     {"Form27"},
     {"Form3", "Form32", "Form21", "Form43", "Form2", "Form67"},
     {"Form27"}},
    {"beside the base plate",
     {"Form36"},
     {"Form3", "Form27", "Form32", "Form21", "Form43", "Form2", "Form67"},
     {"Form36"}},
    // Opened by no calculator, the shear capacity dialog reads none at its load.
    {"beside the shear capacity and the base plate",
     {"Form2", "Form36"},
     {"Form3", "Form27", "Form32", "Form21", "Form43", "Form67"},
     {"Form2", "Form36"}},
    {"beside the link beam",
     {"Form43"},
     {"Form3", "Form27", "Form32", "Form21", "Form2", "Form36", "Form35", "Form9", "Form6",
      "Form67"},
     {"Form43"}},
    {"beside the corner gusset",
     {"Form6"},
     {"Form3", "Form27", "Form32", "Form21", "Form43", "Form2", "Form36", "Form35", "Form9",
      "Form67"},
     {"Form6"}},
};

TEST_F(SectionCheck, ClosingTestsTheCallersInOrderAndShowsTheMainMenuOnlyWhenNoneIsLeft) {
  for (const auto& c : kCloses) {
    SCOPED_TRACE(c.name);
    model::HeadlessPlatform p;
    drenmak::Program run(p, ".");
    for (const auto& v : c.visible) ASSERT_TRUE(run.act([&] { run.find(v)->show(); }));
    ASSERT_TRUE(run.act([&] { run.form15().show(); }));
    // Loads by the callers' own load handlers are not the hand-back's: record only the first
    // load of each dialog the check has not seen loaded.
    Strings loadedBefore;
    for (Dialog* d : run.dialogs())
      if (d->isLoaded()) loadedBefore.push_back(d->name());
    LoadJournal journal;
    run.setObserver(&journal);
    ASSERT_FALSE(model::user::close(run.form15()));
    run.setObserver(nullptr);
    Strings loads;
    const Strings candidates = {"Form3",  "Form21", "Form43", "Form2", "Form27", "Form32",
                                "Form36", "Form35", "Form9",  "Form6", "Form4",  "Form67"};
    for (const auto& l : journal.loads)
      if (std::find(candidates.begin(), candidates.end(), l) != candidates.end() &&
          std::find(loadedBefore.begin(), loadedBefore.end(), l) == loadedBefore.end() &&
          std::find(loads.begin(), loads.end(), l) == loads.end())
        loads.push_back(l);
    EXPECT_EQ(loads, c.loads);
    Strings shown;
    for (Dialog* d : run.dialogs())
      if (d->isShown()) shown.push_back(d->name());
    Strings expected = c.after;
    std::sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
      const auto& all = run.dialogs();
      return std::find(all.begin(), all.end(), run.find(a)) <
             std::find(all.begin(), all.end(), run.find(b));
    });
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(run.form15().isLoaded());
    EXPECT_EQ(run.find("Form67")->state(), Dialog::State::Hidden);
    EXPECT_TRUE(p.messages.empty());
  }
}

TEST_F(SectionCheck, MainMenuRoadAndFreshDefaultsAfterClosing) {
  program.start();
  click(program.form4().Command7);
  EXPECT_EQ(onScreen(), Strings{"Form15"});
  EXPECT_EQ(program.form4().state(), Dialog::State::Hidden);
  workedExample();
  click(f().Option1);
  close(f());
  EXPECT_EQ(onScreen(), Strings{"Form4"});
  click(program.form4().Command7);
  EXPECT_EQ(f().Text3.text(), "");
  EXPECT_EQ(f().Text5.text(), "");
  EXPECT_TRUE(f().Option2.value());
  EXPECT_FALSE(f().Command12.enabled());
  EXPECT_TRUE(platform.messages.empty());
}

// ---- the capacity-design road: the section goes into the moment dialog and its connection

class CapacityRoad : public SectionCheck {
 protected:
  drenmak::Form3& f3() { return program.form3(); }
  drenmak::Form1& f1() { return program.form1(); }
  // The moment dialog open in the given mode (on its own, or by the beam connection's "M Cal"),
  // then its "PG": the check opens beside it, without "Col Splice".
  void openFromForm3(bool ultimate, bool byBeamConnection = false) {
    if (byBeamConnection) {
      show(f1());
      click(f1().Command4);
      ASSERT_TRUE(f3().isShown());
    } else {
      show(f3());
    }
    ASSERT_TRUE(program.act([&] { f3().Check1.setValue(ultimate ? 1 : 0); }));
    click(f3().Command4);
    ASSERT_TRUE(f().isShown());
    ASSERT_TRUE(f3().isShown());
    ASSERT_FALSE(f().Command4.enabled());
  }
  Strings form3Section() {
    drenmak::Form3& m = f3();
    return texts(
        {&m.Text2, &m.Text12, &m.Text13, &m.Text17, &m.Text14, &m.Text11, &m.Text1, &m.Text3});
  }
};

TEST_F(CapacityRoad, UltimateModeTakesThePlasticModulusAndRy) {
  openFromForm3(true);
  workedExample();
  close(f());
  // d = 30 + 2 x 1.14; Form1's Cv.Qv is 1 x 0.9.
  EXPECT_EQ(form3Section(),
            (Strings{"2400", "32.28", "1.14", "12004.51", "20", "0.42", "804.49", "1.15"}));
  EXPECT_FALSE(f3().Text12.enabled());
  // No beam connection asked for this moment dialog: none is shown or filled.
  EXPECT_NE(f1().state(), Dialog::State::Visible);
  EXPECT_EQ(texts({&f1().Text18, &f1().Text26}), (Strings{"", ""}));
  EXPECT_EQ(onScreen(), Strings{"Form3"});
  EXPECT_TRUE(platform.messages.empty());
}

// The beam connection whose "M Cal" opened the moment dialog takes the beam too.
TEST_F(CapacityRoad, TheBeamConnectionThatAskedTakesTheBeam) {
  openFromForm3(true, true);
  workedExample();
  close(f());
  // d = 30 + 2 x 1.14; Cv.Qv is 1 x 0.9.
  EXPECT_EQ(texts({&f1().Text41, &f1().Text18, &f1().Text26}), (Strings{"0.9", "32.28", "20"}));
}

TEST_F(CapacityRoad, AllowableModeTakesTheElasticModulusAndLeavesRy) {
  openFromForm3(false);
  type(f3().Text3, "1.1");
  type(f().Text2, "3000");
  workedExample();
  const std::string Sx = f().Text21.text();
  close(f());
  EXPECT_EQ(f3().Text2.text(), "3000");
  EXPECT_EQ(f3().Text1.text(), Sx);
  EXPECT_EQ(f3().Text3.text(), "1.1");
}

TEST_F(CapacityRoad, NoShearFactorUnderAisc341KeepsTheConnectionsFactor) {
  openFromForm3(true, true);
  ASSERT_TRUE(program.act([&] { f1().Text41.setText("0.8"); }));
  click(f().Option7);
  workedExample();
  ASSERT_EQ(f().Text16.text(), "");  // not computed: empty, not 0
  close(f());
  EXPECT_EQ(f1().Text41.text(), "0.8");
  EXPECT_EQ(f1().Text18.text(), "32.44");  // 30 + 2 x 1.22
  EXPECT_EQ(f3().Text1.text(), "865.27");
}

// Fy changed after "Cal": the section shown no longer belongs to the inputs, and closing hands
// nothing back.
TEST_F(CapacityRoad, ASectionOfOldInputsIsNotHandedBack) {
  openFromForm3(true);
  ASSERT_TRUE(program.act([&] {
    f3().Text12.setText("27");
    f3().Text1.setText("484");
  }));
  const Strings before = form3Section();
  workedExample();
  type(f().Text2, "3000");
  EXPECT_EQ(f().Text20.text(), "");
  close(f());
  EXPECT_EQ(form3Section(), before);
  EXPECT_TRUE(f3().Text12.enabled());
}

TEST_F(CapacityRoad, ClosingWithoutASectionLeavesTheCallersAsTheyWere) {
  openFromForm3(true);
  ASSERT_TRUE(program.act([&] {
    f3().Text12.setText("27");
    f3().Text1.setText("484");
    f1().Text18.setText("27");
  }));
  const Strings before = form3Section();
  const Strings connection = texts({&f1().Text41, &f1().Text18, &f1().Text26});
  // 2b and h typed but never calculated: the frame holds no section.
  type(f().Text3, "20");
  type(f().Text4, "30");
  close(f());
  EXPECT_EQ(form3Section(), before);
  EXPECT_TRUE(f3().Text12.enabled());
  EXPECT_EQ(texts({&f1().Text41, &f1().Text18, &f1().Text26}), connection);
  EXPECT_EQ(onScreen(), Strings{"Form3"});
}

}  // namespace
