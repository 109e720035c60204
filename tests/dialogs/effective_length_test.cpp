// The effective length factor: the alignment chart and the code formula as plain calculations,
// the dialog's design, its calculation, arrangement options and copy buttons, and the roads in
// from the section check and on to the compressive stress dialog.

#include "members/effective_length.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/program.h"
#include "members/compressive_stress.h"
#include "members/effective_length_factor.h"
#include "members/section_check.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "model/user.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::ColumnFoot;
using drenmak::EffectiveLengthInput;
using drenmak::FarEnd;
using drenmak::Form5;
using model::TextBox;

// Rounds results to the two decimals in which the expected values are written, so that they can be
// compared exactly.
double r2(double x) { return model::roundHalfEven(x, 2); }

// ---- the plain calculation

struct KCase {
  // The expected chart and code values are rounded to two decimals; a chart value of 0 means that
  // no K was found.
  double GA, GB, chart, code;
};

// The code values follow sqrt((1.6 GA GB + 4 (GA + GB) + 7.5) / (GA + GB + 7.5)). For 10 and 10
// that is sqrt(247.5 / 27.5) = 3, and for 0 and 10 it is sqrt(47.5 / 17.5) = 1.65. The code
// formula has no upper limit at 10, so 125 and 125 still give 10.05 where the chart gives up.
TEST(EffectiveLengthFactor, ChartAndCodeK) {
  const KCase cases[] = {
      {1, 1, 1.33, 1.34},      // |f| least at 1.32, first grows at 1.33; code sqrt(17.1 / 9.5)
      {120, 120, 9.99, 9.85},  // the last candidates just under 10
      {125, 125, 0, 10.05},    // no K up to 10
      {0, 0, 1.17, 1},         // the sum GA + GB taken as 1
      {0, 10, 1.68, 1.65},     // fixed at one end, pinned at the other
      {10, 10, 3.02, 3},       // both ends nearly pinned
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "GA " << c.GA << " GB " << c.GB);
    EXPECT_EQ(r2(drenmak::chartK(c.GA, c.GB)), c.chart);
    EXPECT_EQ(r2(drenmak::codeK(c.GA, c.GB)), c.code);
  }
}

// With GA = -5 and GB = 0 the quotient is (-20 + 7.5) / 2.5 = -5, which has no real root.
TEST(EffectiveLengthFactor, CodeKWithoutARealValueStops) {
  // Only negative stiffness gives these: a negative root and a zero divisor.
  EXPECT_THROW(drenmak::codeK(-5, 0), model::NonFinite);
  // Here the divisor itself is -7.5 + 7.5 = 0 under a numerator of -22.5.
  EXPECT_THROW(drenmak::codeK(-7.5, 0), model::NonFinite);
}

// Compared without r2, since rounding to two decimals would turn 0.667 into 0.67.
TEST(EffectiveLengthFactor, CorrectionFactorsOfTheFarEnd) {
  EXPECT_EQ(drenmak::correctionFactor(FarEnd::Continuous), 1);
  EXPECT_EQ(drenmak::correctionFactor(FarEnd::Simple), 0.5);
  EXPECT_EQ(drenmak::correctionFactor(FarEnd::Fixed), 0.667);
}

// IPE 300 beams of 6 m (continuous) and 4 m (simple far end) and columns of 3 and 3.2 m, on a
// pinned foot: GA = (5790/300 + 5790/320) / (8360/600 + 0.5 x 8360/400) = 37.39 / 24.38.
EffectiveLengthInput pinnedColumn() {
  // Joint B's beams and lower column stay unset: with a pinned foot GB does not come from
  // stiffnesses.
  EffectiveLengthInput in;
  // No far end is given, and the beam then counts in full: 8360 / 600 = 13.93 in the test below.
  in.aRight = {.L = 600, .I = 8360, .Z = 628};
  in.aLeft = {.L = 400, .I = 8360, .Z = 628, .end = FarEnd::Simple};
  // The two axial ratios differ on purpose, 0.2 and 0.4, so that the moment ratio shows that each
  // column is reduced by its own.
  in.aUpper = {.L = 300, .I = 5790, .Z = 628, .faFy = 0.2};
  in.column = {.L = 320, .I = 5790, .Z = 628, .faFy = 0.4};
  in.foot = ColumnFoot::Pinned;
  in.Fyc = 2400;
  in.Fyb = 2400;
  return in;
}

TEST(EffectiveLengthFactor, ColumnOnAPinnedFoot) {
  const auto r = drenmak::effectiveLength(pinnedColumn());
  EXPECT_EQ(r.corALeft, 0.5);
  EXPECT_EQ(r2(r.ratioARight), 13.93);
  EXPECT_EQ(r2(r.ratioALeft), 10.45);
  EXPECT_EQ(r2(r.ratioAUpper), 19.3);
  EXPECT_EQ(r2(r.ratioColumn), 18.09);
  EXPECT_EQ(r2(r.sumBeamsA), 24.38);
  EXPECT_EQ(r2(r.sumColumnsA), 37.39);
  // 37.39 / 24.38 = 1.53, columns over beams.
  EXPECT_EQ(r2(r.GA), 1.53);
  // The pinned foot sets GB to exactly 10, so no rounding is needed.
  EXPECT_EQ(r.GB, 10);
  EXPECT_EQ(r2(r.chartK), 2.03);
  // With GA = 1.53 and GB = 10 the code formula is sqrt(78.17 / 19.03) = 2.03, and the chart
  // agrees to two decimals.
  EXPECT_EQ(r2(r.codeK), 2.03);
  // Mc / Mb = (0.8 + 0.6) x 628 / (2 x 628); no joint B check without a continuous column.
  EXPECT_EQ(r2(r.momentRatioA), 0.7);
  EXPECT_EQ(r.momentRatioB, 0);
}

// The angle reduces a beam's stiffness by its squared cosine: 5000 / 500 = 10 becomes 2.5 at 60
// degrees.
TEST(EffectiveLengthFactor, InclinedBeamsAndZeroLengths) {
  EffectiveLengthInput in;
  in.aRight = {.L = 500, .I = 5000, .angle = 60};  // cos² 60° = 1/4 (with pi as 3.1416)
  in.aUpper = {.L = 0, .I = 7};                    // a length of 0 counts as 1
  auto r = drenmak::effectiveLength(in);
  EXPECT_EQ(r2(r.ratioARight), 2.5);
  // 7 / 1: the length of 0 neither divides by zero nor drops the member.
  EXPECT_EQ(r.ratioAUpper, 7);
  in.aRight.angle = 90;
  r = drenmak::effectiveLength(in);
  // Rounded because pi as 3.1416 leaves a tiny remainder in the cosine of 90 degrees.
  EXPECT_EQ(r2(r.ratioARight), 0);
  // Nothing at joint B: the beam sum counts as 1.
  EXPECT_EQ(r.sumBeamsB, 1);
  // Joint B has no column stiffness either, so GB is 0 / 1 and not 0 / 0.
  EXPECT_EQ(r.GB, 0);
}

// ---- the dialog

class EffectiveLength : public ::testing::Test {
 protected:
  // The program keeps working on this platform, so it must be built first and destroyed last.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};

  Form5& f() { return program.form5(); }

  // Each test starts with the dialog freshly shown. A failure here is fatal, so the test body does
  // not run on a dialog that did not open.
  void SetUp() override {
    ASSERT_TRUE(program.act([&] { f().show(); }));
  }

  // Every member alike: beams L 500, I 5000, Z 500 and columns the same, entered once.
  void regularFrame() {
    // Text1, Text2 and Text36 are the master beam, Text3, Text4 and Text37 the master column;
    // Command2 copies them to the other members. Each member then has the stiffness 5000 / 500 =
    // 10, and each joint has 20 / 20 = 1. The copy needs joint B open and a column above.
    type(f().Text1, "500");
    type(f().Text2, "5000");
    type(f().Text36, "500");
    type(f().Text3, "500");
    type(f().Text4, "5000");
    type(f().Text37, "500");
    click(f().Command2);
  }
  // Reads several fields at once, so that one comparison shows all their values when it fails.
  std::vector<std::string> texts(std::initializer_list<TextBox*> fields) {
    std::vector<std::string> out;
    for (auto* t : fields) out.push_back(t->text());
    return out;
  }
};

// The later tests rest on this state: the axial ratios of 0.2, the yield stresses of 2400, the
// ticked joint check, and the options for continuous far ends, a continuous column and no special
// connection condition.
TEST_F(EffectiveLength, OpensInTheStateOfItsDesign) {
  Form5& d = f();
  EXPECT_EQ(d.caption(), "Effective Length Coefficient (K)");
  EXPECT_EQ(d.focused(), &d.Text1);
  for (auto* t : {&d.Text40, &d.Text41, &d.Text45}) EXPECT_EQ(t->text(), "0.2");
  EXPECT_EQ(d.Text50.text(), "2400");
  EXPECT_EQ(d.Text53.text(), "2400");
  for (auto* t : {&d.Text54, &d.Text55, &d.Text56, &d.Text57}) {
    EXPECT_EQ(t->text(), "0");
    EXPECT_EQ(t->backColor(), model::kYellow);
  }
  for (auto* t : {&d.Text1, &d.Text2, &d.Text3, &d.Text4, &d.Text36, &d.Text29, &d.Text45})
    EXPECT_EQ(t->backColor(), model::kLightYellow) << t->name();
  for (auto* t : {&d.Text5, &d.Text6, &d.Text15, &d.Text17, &d.Text22, &d.Text32, &d.Text44})
    EXPECT_FALSE(t->enabled()) << t->name();
  for (auto* t : {&d.Text35, &d.Text51, &d.Text48, &d.Text49}) EXPECT_TRUE(t->enabled());
  EXPECT_EQ(d.Check1.value(), 1);
  for (auto* o : {&d.Option12, &d.Option13, &d.Option14, &d.Option15, &d.Option11, &d.Option19})
    EXPECT_TRUE(o->value()) << o->name();
  // The list needs its type spelled out, because images, lines and a text box have no common type
  // that could be deduced from the braces.
  for (auto* c : std::initializer_list<model::Control*>{&d.Image1, &d.Image2, &d.Image3, &d.Image10,
                                                        &d.Line14, &d.Line15, &d.Line16, &d.Line17,
                                                        &d.Text52})
    EXPECT_FALSE(c->visible()) << c->displayName();
  // Line13 belongs to the continuous column; a pinned or fixed foot hides it and shows Line14
  // instead.
  EXPECT_TRUE(d.Line13.visible());
}

// This is the frame that other tests fall back on: 1.34 and 1.33 there are the code and chart K
// for GA = GB = 1 found here.
TEST_F(EffectiveLength, RegularFrameGivesTheChartAndCodeK) {
  regularFrame();
  click(f().Command1);
  Form5& d = f();
  EXPECT_EQ(texts({&d.Text22, &d.Text23, &d.Text44}),
            (std::vector<std::string>{"500", "5000", "500"}));
  // G at both joints: the column sum of 20 over the beam sum of 20.
  EXPECT_EQ(texts({&d.Text17, &d.Text32}), (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(texts({&d.Text5, &d.Text13, &d.Text20, &d.Text27}),
            (std::vector<std::string>{"1", "1", "1", "1"}));
  for (auto* t :
       {&d.Text6, &d.Text7, &d.Text14, &d.Text12, &d.Text21, &d.Text28, &d.Text31, &d.Text24})
    EXPECT_EQ(t->text(), "10") << t->name();
  EXPECT_EQ(texts({&d.Text15, &d.Text16, &d.Text33, &d.Text34}),
            (std::vector<std::string>{"20", "20", "20", "20"}));
  // Two columns at 0.8 Fy Z against two beams at Fy Z.
  EXPECT_EQ(d.Text48.text(), "0.8");
  // (0.8 x 500 + 0.8 x 500) / (500 + 500) = 0.8, where 0.8 is 1 less the axial ratio of 0.2; the
  // equal yield stresses cancel.
  EXPECT_EQ(d.Text49.text(), "0.8");
  EXPECT_EQ(d.Text51.text(), "1.34");
  EXPECT_EQ(d.Text35.text(), "1.33");
  EXPECT_TRUE(platform.messages.empty());
}

// One field at a time is spoiled in a frame that is otherwise complete, so each message can only
// come from that field. The connection condition must stay at none, since any other one skips this
// test of the inputs.
TEST_F(EffectiveLength, EveryRequiredInputIsTested) {
  regularFrame();
  Form5& d = f();
  for (TextBox* t :
       {&d.Text1,  &d.Text2,  &d.Text3,  &d.Text4,  &d.Text8,  &d.Text9,  &d.Text10, &d.Text11,
        &d.Text18, &d.Text19, &d.Text25, &d.Text26, &d.Text29, &d.Text30, &d.Text36, &d.Text37,
        &d.Text38, &d.Text39, &d.Text40, &d.Text41, &d.Text43, &d.Text45, &d.Text46, &d.Text47}) {
    SCOPED_TRACE(t->name());
    // Put back at the end of the pass; otherwise the next field would be tested beside one that is
    // already wrong.
    const std::string kept = t->text();
    platform.messages.clear();
    type(*t, "x");
    click(d.Command1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Error in input data..!");
    EXPECT_EQ(platform.messages[0].title, "Drenmak");
    // Refused input leaves neither a K nor a G behind.
    EXPECT_EQ(d.Text35.text(), "");
    EXPECT_EQ(d.Text17.text(), "");
    type(*t, kept);
  }
  // Joint B's upper column and the joint check's yield stresses are not required.
  platform.messages.clear();
  // Text42 is normally filled from Text41, so it is emptied directly here.
  for (TextBox* t : {&d.Text42, &d.Text50, &d.Text53, &d.Text54}) t->setText("");
  click(d.Command1);
  EXPECT_TRUE(platform.messages.empty());
  // The last refused calculation left this field empty, so a value here shows that the calculation
  // really ran.
  EXPECT_EQ(d.Text35.text(), "1.33");
}

TEST_F(EffectiveLength, WithoutTheJointCheckItsFieldsAreNeitherRequiredNorWritten) {
  regularFrame();
  Form5& d = f();
  // The box is ticked when the dialog opens, so this click unticks it.
  click(d.Check1);
  for (auto* t : {&d.Text36, &d.Text37, &d.Text38, &d.Text41, &d.Text39, &d.Text43, &d.Text47,
                  &d.Text44, &d.Text45, &d.Text46, &d.Text40})
    EXPECT_FALSE(t->enabled()) << t->name();
  // The field is closed to the user at this point, so its text is set by code. An empty modulus
  // would be an input error with the check on.
  d.Text36.setText("");
  click(d.Command1);
  EXPECT_TRUE(platform.messages.empty());
  // Nothing was calculated before, so an empty field shows that the joint check wrote no result,
  // while K below is still found.
  EXPECT_EQ(d.Text48.text(), "");
  EXPECT_EQ(d.Text35.text(), "1.33");
  click(d.Check1);
  EXPECT_TRUE(d.Text44.enabled());
  EXPECT_TRUE(d.Text36.enabled());
}

// Each number can be read by itself; only their quotient, 1E600, is beyond a double. The error
// therefore arises during the calculation, and even the first beam's own stiffness must not be
// written.
TEST_F(EffectiveLength, StiffnessBeyondRangeIsAnInputErrorAndWritesNothing) {
  regularFrame();
  type(f().Text2, "1E300");
  type(f().Text1, "1E-300");
  click(f().Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Error in input data..!");
  EXPECT_EQ(f().Text6.text(), "");
  EXPECT_EQ(f().Text35.text(), "");
}

// The copy follows the typing itself, with no button and no calculation.
TEST_F(EffectiveLength, TheColumnsAxialRatioIsCopiedToJointB) {
  type(f().Text41, "0.35");
  EXPECT_EQ(f().Text42.text(), "0.35");
}

// Pointers to members let one loop drive different beams: the option to click, the two symbols it
// controls, and the field that takes the factor.
struct FarEndCase {
  const char* name;
  model::OptionButton Form5::*option;
  model::Image Form5::*fixedSymbol;
  model::Image Form5::*simpleSymbol;
  bool fixedShown, simpleShown;
  TextBox Form5::*factor;
  const char* factorText;
};

// The cases run one after another on the same dialog. The right beam at A goes from fixed to
// simple to continuous, so each step also proves that the symbol of the one before is hidden
// again.
TEST_F(EffectiveLength, FarEndOptionsShowTheirSymbolAndSetTheCorrectionFactor) {
  const FarEndCase cases[] = {
      {"A right fixed", &Form5::Option2, &Form5::Image3, &Form5::Image4, true, false, &Form5::Text5,
       "0.667"},
      {"A right simple", &Form5::Option1, &Form5::Image3, &Form5::Image4, false, true,
       &Form5::Text5, "0.5"},
      {"A right continuous", &Form5::Option12, &Form5::Image3, &Form5::Image4, false, false,
       &Form5::Text5, "1"},
      {"A left simple", &Form5::Option3, &Form5::Image5, &Form5::Image6, false, true,
       &Form5::Text13, "0.5"},
      {"B right fixed", &Form5::Option6, &Form5::Image7, &Form5::Image8, true, false,
       &Form5::Text20, "0.667"},
      {"B left fixed", &Form5::Option8, &Form5::Image9, &Form5::Image10, true, false,
       &Form5::Text27, "0.667"},
  };
  regularFrame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    click(f().*c.option);
    // The parentheses are needed because a call binds tighter than the pointer to member.
    EXPECT_EQ((f().*c.fixedSymbol).visible(), c.fixedShown);
    EXPECT_EQ((f().*c.simpleSymbol).visible(), c.simpleShown);
    click(f().Command1);
    EXPECT_EQ((f().*c.factor).text(), c.factorText);
  }
}

// Either foot replaces joint B's stiffnesses by a set G, 10 for pinned and 1 for fixed. Its beams
// and lower column are therefore zeroed and closed, together with the options that concern a beam
// there.
TEST_F(EffectiveLength, PinnedAndFixedFootCloseJointB) {
  for (bool pinned : {true, false}) {
    SCOPED_TRACE(pinned ? "pinned" : "fixed");
    regularFrame();
    Form5& d = f();
    // Calculated with the continuous column first, so that joint B has results which the change of
    // the foot must clear.
    click(d.Command1);
    click(pinned ? d.Option10 : d.Option9);
    for (auto* t : {&d.Text18, &d.Text19, &d.Text43, &d.Text25, &d.Text26, &d.Text47, &d.Text29,
                    &d.Text30, &d.Text46}) {
      EXPECT_EQ(t->text(), "0") << t->name();
      EXPECT_FALSE(t->enabled()) << t->name();
    }
    // The axial ratio is closed like the others but keeps its value instead of going to 0.
    EXPECT_EQ(d.Text45.text(), "0.2");
    EXPECT_FALSE(d.Text45.enabled());
    EXPECT_FALSE(d.Frame3.enabled());
    EXPECT_FALSE(d.Option18.enabled());
    EXPECT_FALSE(d.Option21.enabled());
    EXPECT_TRUE(d.Option19.value());
    EXPECT_EQ(d.Image1.visible(), !pinned);
    EXPECT_EQ(d.Image2.visible(), pinned);
    EXPECT_FALSE(d.Line13.visible());
    EXPECT_TRUE(d.Line14.visible());
    EXPECT_FALSE(d.Label65.enabled());

    click(d.Command1);
    EXPECT_TRUE(platform.messages.empty());
    // With GA = 1 the pinned foot leads to sqrt(67.5 / 18.5) = 1.91 and the fixed one to sqrt(17.1
    // / 9.5) = 1.34 below.
    EXPECT_EQ(d.Text32.text(), pinned ? "10" : "1");
    EXPECT_EQ(d.Text49.text(), "0");
    // Joint B's results of the continuous frame went with the change of the foot.
    EXPECT_EQ(d.Text33.text(), "");
    EXPECT_EQ(d.Text21.text(), "");
    // GA = 1: code K sqrt((1.6 GB + 4 (1 + GB) + 7.5) / (8.5 + GB)).
    EXPECT_EQ(d.Text51.text(), pinned ? "1.91" : "1.34");

    // Nothing to copy with joint B closed.
    click(d.Command2);
    click(d.Command3);
    EXPECT_EQ(d.Text18.text(), "0");
    EXPECT_EQ(d.Text29.text(), "0");
    // Unloading and showing again brings back the design state; without it the second pass would
    // start with joint B closed.
    ASSERT_TRUE(program.act([&] { d.unload(); }));
    ASSERT_TRUE(program.act([&] { d.show(); }));
  }
}

// Going back to the continuous column does not restore the frame from before the foot was chosen.
// It selects the "1+3" condition, with one beam at A and one at B, and the zeroed values must be
// entered anew.
TEST_F(EffectiveLength, ContinuousColumnAgainChoosesOneBeamAtBoth) {
  regularFrame();
  Form5& d = f();
  click(d.Option10);
  click(d.Option11);
  EXPECT_TRUE(d.Option21.value());
  EXPECT_FALSE(d.Option21.enabled());  // greyed by the foot option before
  EXPECT_TRUE(d.Option18.enabled());
  for (auto* t : {&d.Text9, &d.Text11, &d.Text38, &d.Text18, &d.Text25, &d.Text29, &d.Text46})
    EXPECT_EQ(t->text(), "0") << t->name();
  // Joint B's right beam and lower column can be filled in again; only the left beam stays closed.
  EXPECT_TRUE(d.Text18.enabled());
  EXPECT_TRUE(d.Text29.enabled());
  EXPECT_FALSE(d.Text25.enabled());
  // The left beam at B stays closed although its far-end group is open again.
  EXPECT_TRUE(d.Frame3.enabled());
  EXPECT_TRUE(d.Frame4.enabled());
  EXPECT_TRUE(d.Line13.visible());
  EXPECT_FALSE(d.Image2.visible());
  EXPECT_TRUE(d.Line15.visible());
  EXPECT_TRUE(d.Line17.visible());
}

// Line15 marks the missing beam at A, Line16 the missing column and Line17 the missing beam at B,
// so a combined condition shows two of them. Zeroed and disabled are separate lists because a
// closed field can keep its value, as Text3 does under "1+2". The lists are samples, not the full
// set of fields a condition touches.
struct ConnectionCase {
  const char* name;
  model::OptionButton Form5::*option;
  bool line15, line16, line17;
  std::vector<TextBox Form5::*> zeroed;
  std::vector<TextBox Form5::*> disabled;
  std::vector<TextBox Form5::*> kept;  // keep their values
};

TEST_F(EffectiveLength, ConnectionConditions) {
  const ConnectionCase cases[] = {
      {"one beam at A",
       &Form5::Option16,
       true,
       false,
       false,
       {&Form5::Text9, &Form5::Text11, &Form5::Text38},
       {&Form5::Text9, &Form5::Text11, &Form5::Text38},
       {&Form5::Text3, &Form5::Text25}},
      {"no column above",
       &Form5::Option17,
       false,
       true,
       false,
       {&Form5::Text3, &Form5::Text4, &Form5::Text37},
       {&Form5::Text3, &Form5::Text4, &Form5::Text40, &Form5::Text37},
       {&Form5::Text9, &Form5::Text25}},
      {"one beam at B",
       &Form5::Option18,
       false,
       false,
       true,
       {&Form5::Text25, &Form5::Text26, &Form5::Text47},
       {&Form5::Text25, &Form5::Text26, &Form5::Text47},
       {&Form5::Text3, &Form5::Text9}},
      {"1+2",
       &Form5::Option20,
       true,
       true,
       false,
       {&Form5::Text9, &Form5::Text11, &Form5::Text38, &Form5::Text25, &Form5::Text26,
        &Form5::Text47},
       {&Form5::Text3, &Form5::Text4, &Form5::Text9},
       {&Form5::Text3, &Form5::Text4, &Form5::Text18}},
      {"1+3",
       &Form5::Option21,
       true,
       false,
       true,
       {&Form5::Text9, &Form5::Text11, &Form5::Text38, &Form5::Text25, &Form5::Text18,
        &Form5::Text19, &Form5::Text43, &Form5::Text29, &Form5::Text30, &Form5::Text46},
       {&Form5::Text25, &Form5::Text26, &Form5::Text47},
       {&Form5::Text3, &Form5::Text45}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives every member a value other than 0, without which neither the zeroed nor the kept
    // fields would prove anything.
    regularFrame();
    Form5& d = f();
    click(d.*c.option);
    EXPECT_EQ(d.Line15.visible(), c.line15);
    EXPECT_EQ(d.Line16.visible(), c.line16);
    EXPECT_EQ(d.Line17.visible(), c.line17);
    for (auto t : c.zeroed) EXPECT_EQ((d.*t).text(), "0") << (d.*t).name();
    for (auto t : c.disabled) EXPECT_FALSE((d.*t).enabled()) << (d.*t).name();
    for (auto t : c.kept) EXPECT_NE((d.*t).text(), "0") << (d.*t).name();
    // Any connection condition other than "none" leaves the inputs untested.
    click(d.Command1);
    EXPECT_TRUE(platform.messages.empty());
    // "None" again opens what the condition closed, and restores no value.
    click(d.Option19);
    for (auto* l : {&d.Line15, &d.Line16, &d.Line17}) EXPECT_FALSE(l->visible());
    for (auto* t : {&d.Text3, &d.Text9, &d.Text25}) EXPECT_TRUE(t->enabled()) << t->name();
    EXPECT_TRUE(d.Frame2.enabled());
    EXPECT_TRUE(d.Frame4.enabled());
    // The zeros stay after "none", so the user has to enter or copy these members again.
    for (auto t : c.zeroed) EXPECT_EQ((d.*t).text(), "0") << (d.*t).name();
    // The zeros and the chosen condition would carry over into the next case, so the dialog is
    // reopened in its design state.
    ASSERT_TRUE(program.act([&] { d.unload(); }));
    ASSERT_TRUE(program.act([&] { d.show(); }));
  }
}

// The condition is chosen only to skip the input test, so that empty fields reach the calculation
// and count as 0. The beam sums then count as 1, which makes both G equal to 0 / 1 = 0.
TEST_F(EffectiveLength, EmptyFrameUnderAnotherConditionGivesKOfZeroStiffness) {
  Form5& d = f();
  click(d.Option16);
  click(d.Command1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(d.Text17.text(), "0");
  EXPECT_EQ(d.Text32.text(), "0");
  EXPECT_EQ(d.Text15.text(), "1");
  EXPECT_EQ(d.Text33.text(), "1");
  // With both G at 0 the code formula is sqrt(7.5 / 7.5) = 1, while the chart takes the sum GA +
  // GB as 1 and gives 1.17.
  EXPECT_EQ(d.Text51.text(), "1");
  EXPECT_EQ(d.Text35.text(), "1.17");
}

// The steps build on each other: every copy starts from the values that the copies and options
// before it left in the fields.
TEST_F(EffectiveLength, CopyButtonsFillTheFrameFromTheMasterMembers) {
  Form5& d = f();
  type(d.Text1, "600");
  type(d.Text2, "8360");
  type(d.Text36, "628");
  // The beam's angle is copied along with its length, inertia and modulus.
  type(d.Text54, "10");
  type(d.Text3, "300");
  type(d.Text4, "5790");
  type(d.Text37, "557");
  click(d.Command2);
  for (auto* t : {&d.Text9, &d.Text18, &d.Text25}) EXPECT_EQ(t->text(), "600") << t->name();
  for (auto* t : {&d.Text11, &d.Text19, &d.Text26}) EXPECT_EQ(t->text(), "8360") << t->name();
  for (auto* t : {&d.Text38, &d.Text43, &d.Text47}) EXPECT_EQ(t->text(), "628") << t->name();
  for (auto* t : {&d.Text55, &d.Text56, &d.Text57}) EXPECT_EQ(t->text(), "10") << t->name();
  for (auto* t : {&d.Text8, &d.Text29}) EXPECT_EQ(t->text(), "300") << t->name();
  for (auto* t : {&d.Text10, &d.Text30}) EXPECT_EQ(t->text(), "5790") << t->name();
  for (auto* t : {&d.Text39, &d.Text46}) EXPECT_EQ(t->text(), "557") << t->name();

  // "Side Same": joint A's members into joint B's, each side from its own side.
  type(d.Text9, "450");
  type(d.Text56, "5");
  type(d.Text8, "320");
  // Text9, Text56 and Text8 go to Text25, Text57 and Text29. Text18 and Text55 still show 600 and
  // 10, as the right beam at A has not changed.
  click(d.Command3);
  EXPECT_EQ(d.Text25.text(), "450");
  EXPECT_EQ(d.Text18.text(), "600");
  EXPECT_EQ(d.Text29.text(), "320");
  EXPECT_EQ(d.Text57.text(), "5");
  EXPECT_EQ(d.Text55.text(), "10");

  // "1+3": only the left beams' moduli come from the master beam.
  type(d.Text36, "700");
  // The option zeroes the left beams and also joint B's right beam and lower column, so the values
  // checked below were written by the copy that follows.
  click(d.Option21);
  click(d.Command3);
  EXPECT_EQ(d.Text38.text(), "700");
  EXPECT_EQ(d.Text47.text(), "700");
  // The left beams get a modulus but no length, so they stay out of the stiffness sums.
  EXPECT_EQ(d.Text9.text(), "0");
  EXPECT_EQ(d.Text25.text(), "0");
  EXPECT_EQ(d.Text18.text(), "600");
  // The length of the master column, not the 320 that Text8 passed on before.
  EXPECT_EQ(d.Text29.text(), "300");

  // No column above: both buttons do nothing.
  click(d.Option17);
  // The new length would show up in Text18 if either button still copied.
  type(d.Text1, "900");
  click(d.Command2);
  click(d.Command3);
  EXPECT_EQ(d.Text18.text(), "600");
}

// Code K and inertia are each handed over twice, to a pair of fields. The receiving dialog also
// changes its layout: fields that do not apply are hidden, and its check box is ticked and locked.
TEST_F(EffectiveLength, CalFaHandsTheCodeKAndTheMasterColumnToTheCompressiveStress) {
  Form5& d = f();
  regularFrame();
  // This field is hidden in the dialog, so the test fills it by code; its text arrives in Text1 of
  // the other dialog.
  d.Text52.setText("53.8");
  // Differs from the default of 2400, so that the value found later must come from this field.
  type(d.Text50, "3600");
  // Needed before Command4, which stays disabled until Text51 holds a code K.
  click(d.Command1);
  click(d.Command4);
  drenmak::Form11& c = program.form11();
  EXPECT_TRUE(c.isShown());
  EXPECT_EQ(c.height(), 6750);
  EXPECT_EQ(c.Text7.text(), "500");
  EXPECT_EQ(c.Text1.text(), "53.8");
  EXPECT_EQ(c.Text5.text(), "1.34");
  EXPECT_EQ(c.Text6.text(), "1.34");
  EXPECT_EQ(c.Text2.text(), "5000");
  EXPECT_EQ(c.Text3.text(), "5000");
  EXPECT_EQ(c.Text16.text(), "3600");
  EXPECT_FALSE(c.Text4.visible());
  EXPECT_FALSE(c.Label4.visible());
  EXPECT_FALSE(c.Label11[0].visible());
  EXPECT_EQ(c.Label11[3].caption(), " طول ستون");
  EXPECT_FALSE(c.Text19.visible());
  EXPECT_FALSE(c.Label18.visible());
  EXPECT_EQ(c.Check1.value(), 1);
  EXPECT_FALSE(c.Check1.enabled());
  EXPECT_EQ(c.Text18.text(), "1");
  // Results of an earlier column must not remain beside the new input.
  for (auto* t : {&c.Text9, &c.Text20, &c.Text21, &c.Text15}) {
    EXPECT_EQ(t->text(), "") << t->name();
    EXPECT_FALSE(t->enabled()) << t->name();
  }
  EXPECT_FALSE(c.Picture1.visible());

  // The code K goes with a change of the frame, and "Cal Fa" with it.
  click(d.Option17);
  EXPECT_EQ(d.Text51.text(), "");
  EXPECT_FALSE(d.Command4.enabled());
}

// Without a code K the compressive stress dialog would show a column stress for a K of its own
// or of an earlier frame: "Cal Fa" waits for one.
TEST_F(EffectiveLength, CalFaWaitsForACodeK) {
  Form5& d = f();
  regularFrame();
  // Complete input is not enough; the button depends on the result, not on the fields.
  EXPECT_FALSE(d.Command4.enabled()) << "never calculated";
  click(d.Command1);
  ASSERT_EQ(d.Text51.text(), "1.34");
  EXPECT_TRUE(d.Command4.enabled());
  // Typing in one input is enough to drop the result, before any new calculation.
  type(d.Text1, "600");
  EXPECT_EQ(d.Text51.text(), "");
  EXPECT_FALSE(d.Command4.enabled()) << "emptied by a change of the frame";
  EXPECT_FALSE(program.form11().isLoaded());
}

// The five values all differ, so a value that landed in the wrong field would show. The lengths
// are not among the values checked.
TEST_F(EffectiveLength, KCalcOfTheSectionCheckFillsTheMasterMembers) {
  Form5& d = f();
  // SetUp has already opened the dialog, and here it must be opened by the button of the section
  // check.
  ASSERT_TRUE(program.act([&] { d.unload(); }));
  drenmak::Form15& s = program.form15();
  ASSERT_TRUE(program.act([&] {
    s.show();
    s.Text20.setText("628.4");
    s.Text29.setText("23130");
    s.Text24.setText("1540.5");
    s.Text26.setText("8356");
    s.Text49.setText("96");
  }));
  click(s.Command9);
  EXPECT_TRUE(d.isShown());
  // Hidden but still loaded: the button does not unload the section check.
  EXPECT_FALSE(s.isShown());
  EXPECT_TRUE(s.isLoaded());
  EXPECT_EQ(texts({&d.Text36, &d.Text4, &d.Text37, &d.Text2, &d.Text52}),
            (std::vector<std::string>{"628.4", "23130", "1540.5", "8356", "96"}));
  // The section check is hidden, so closing goes back to the main menu.
  ASSERT_FALSE(model::user::close(d));
  EXPECT_TRUE(program.form4().isShown());
  EXPECT_FALSE(d.isLoaded());
}

// The counterpart of the test above: the section check is visible this time, so closing shows no
// main menu.
TEST_F(EffectiveLength, ClosingGoesBackToAVisibleSectionCheck) {
  ASSERT_TRUE(program.act([&] { program.form15().show(); }));
  ASSERT_FALSE(model::user::close(f()));
  EXPECT_TRUE(program.form15().isShown());
  EXPECT_FALSE(program.form4().isShown());
}

}  // namespace
