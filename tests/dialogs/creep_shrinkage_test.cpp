/*
 * Checks the creep and shrinkage factors of concrete at two levels. The first tests call
 * creepFactors, shrinkageFactors and physicalCreepInputs directly with kMix or variations of it,
 * and compare against worked numbers at tight tolerances. The fixture then drives Form23 through a
 * headless program, typing into its boxes, clicking Command1 and reading back the rounded texts.
 * The dialog tests also cover refused input, the clearing of results on an edit, and the way to
 * and from the main menu.
 */
#include "concrete/creep_shrinkage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/program.h"
#include "concrete/creep_shrinkage_calc.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::CreepInputs;
using drenmak::Form23;
using Strings = std::vector<std::string>;

// ---- the calculation

constexpr CreepInputs kMix{.H = 40, .A = 5, .F = 35, .L = 4, .S = 8, .d = 15};

// Past its threshold Kh falls in a line: at H 41, 1.27 - 0.0067 x 41 = 0.9953. The same line at H
// 40 would give 1.002, and the thickness line at d 15 would give 1.12 - 0.0079 x 15 = 1.0015, so
// the expected 1 in both places shows that the threshold itself belongs to the constant branch.
TEST(CreepFactors, WorkedValuesAndThresholds) {
  struct Case {
    const char* name;
    CreepInputs in;
    double Kh, Kac, Kf, Kto, Ks, Kd, gammaCr, Cu;
  };
  // The thresholds H 40, A 6 and d 15 take the constant branch; 4^-0.118 = 0.8490962.
  const Case cases[] = {
      {"mix", kMix, 1, 1, 0.964, 1.0613703, 1.028, 1, 1.0518094, 2.4717522},
      {"H 41",
       {.H = 41, .A = 5, .F = 35, .L = 4, .S = 8, .d = 15},
       0.9953,
       1,
       0.964,
       1.0613703,
       1.028,
       1,
       1.0468660,
       2.4601351},
      {"H 100, A 7, L 1",
       {.H = 100, .A = 7, .F = 35, .L = 1, .S = 8, .d = 15},
       0.6,
       1.09,
       0.964,
       1.25,
       1.028,
       1,
       0.8101360,
       1.9038195},
      // 28^-0.118 = 0.6748936; 1.12 - 0.158 = 0.962.
      {"H 60, A 7, F 50, L 28, S 10, d 20",
       {.H = 60, .A = 7, .F = 50, .L = 28, .S = 10, .d = 20},
       0.868,
       1.09,
       1,
       0.8436170,
       1.08,
       0.962,
       0.8292594,
       1.9487596},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const drenmak::CreepFactors f = drenmak::creepFactors(c.in);
    EXPECT_NEAR(f.Kh, c.Kh, 1e-12);
    EXPECT_NEAR(f.Kac, c.Kac, 1e-12);
    EXPECT_NEAR(f.Kf, c.Kf, 1e-12);
    EXPECT_NEAR(f.Kto, c.Kto, 1e-7);
    EXPECT_NEAR(f.Ks, c.Ks, 1e-12);
    EXPECT_NEAR(f.Kd, c.Kd, 1e-12);
    EXPECT_NEAR(f.gammaCr, c.gammaCr, 1e-7);
    // Cu is gammaCr times 2.35, which also scales up the rounding of the seven-decimal values:
    // 2.35 x 1.0518094 = 2.4717521 against 2.4717522 in the table. Hence the wider tolerance.
    EXPECT_NEAR(f.Cu, c.Cu, 1e-6);
  }
}

// Humidity follows 1.4 - 0.01 H up to 80, which gives 0.6 there, and a steeper line beyond it,
// down to 0.3 at 90. Fines give 0.3 + 0.014 x 35 = 0.79 on the first branch and 0.9 + 0.002 x 50 =
// 1 on the second. Unlike creep, d 15 has no constant branch: 1.193 - 0.0127 x 15 = 1.0025.
TEST(ShrinkageFactors, BranchesOfHumidityAndFines) {
  struct Case {
    const char* name;
    double H, F, d;
    double Kh, Kf, Kd, lambda;
  };
  // Kac 0.99 (A 5), KB 0.75 + 0.00061 x 350 = 0.9635 and Ks 1.018 (S 8) throughout.
  const Case cases[] = {
      {"mix", 40, 35, 15, 1, 0.79, 1.0025, 0.7690351},
      {"H 80: middle branch", 80, 35, 15, 0.6, 0.79, 1.0025, 0.4614211},
      {"H 90: upper branch", 90, 35, 15, 0.3, 0.79, 1.0025, 0.2307105},
      {"F 50: second fines branch", 40, 50, 15, 1, 1, 1.0025, 0.9734622},
      {"d 40: no threshold", 40, 35, 40, 1, 0.79, 0.685, 0.5254754},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CreepInputs in = kMix;
    in.H = c.H;
    in.F = c.F;
    in.d = c.d;
    const drenmak::ShrinkageFactors s = drenmak::shrinkageFactors(in, 350);
    EXPECT_NEAR(s.Kh, c.Kh, 1e-12);
    EXPECT_NEAR(s.Kac, 0.99, 1e-12);
    EXPECT_NEAR(s.Kf, c.Kf, 1e-12);
    EXPECT_NEAR(s.KB, 0.9635, 1e-12);
    EXPECT_NEAR(s.Ks, 1.018, 1e-12);
    EXPECT_NEAR(s.Kd, c.Kd, 1e-12);
    EXPECT_NEAR(s.lambdaSh, c.lambda, 1e-6);
    EXPECT_NEAR(s.epsSh, 0.00078 * c.lambda, 1e-9);
  }
}

// KB takes B in kg/m3: 0.00061 per kg/m3, the 0.00036 per lb/yd3 of the imperial form.
TEST(ShrinkageFactors, CementContentInKilogramsPerCubicMetre) {
  struct Case {
    double B, KB, epsSh;
  };
  // The mix's other five factors multiply to 0.99 x 0.79 x 1.018 x 1.0025 = 0.7981683.
  for (const Case& c : {Case{350, 0.9635, 0.00059985}, Case{250, 0.9025, 0.00056187},
                        Case{500, 1.055, 0.00065681}}) {
    const drenmak::ShrinkageFactors s = drenmak::shrinkageFactors(kMix, c.B);
    EXPECT_NEAR(s.KB, c.KB, 1e-12) << c.B;
    // The expected strains are rounded to eight decimals, so half a unit of the last one is
    // allowed. For B 250: 0.00078 x 0.7981683 x 0.9025 = 0.00056187.
    EXPECT_NEAR(s.epsSh, c.epsSh, 5e-9) << c.B;
  }
}

// H, A and F are percentages, and 100 itself still passes. A d of 150 passes too, although it
// drives the thickness factors below 0: the dialog refuses that case with a message of its own.
TEST(CreepFactors, InputsWithoutPhysicalMeaning) {
  struct Case {
    double CreepInputs::*field;
    double value;
    bool physical;
  };
  const Case cases[] = {
      {&CreepInputs::H, 100, true},  {&CreepInputs::H, 100.5, false}, {&CreepInputs::A, 100, true},
      {&CreepInputs::A, 101, false}, {&CreepInputs::F, 100, true},    {&CreepInputs::F, 120, false},
      {&CreepInputs::H, -1, false},  {&CreepInputs::A, -0.1, false},  {&CreepInputs::F, -5, false},
      {&CreepInputs::L, -7, false},  {&CreepInputs::L, 0.5, true},    {&CreepInputs::S, -1, false},
      {&CreepInputs::d, -8, false},  {&CreepInputs::d, 150, true},
  };
  for (const Case& c : cases) {
    CreepInputs in = kMix;
    in.*c.field = c.value;
    EXPECT_EQ(drenmak::physicalCreepInputs(in), c.physical) << c.value;
  }
}

// ---- the dialog

class CreepShrinkage : public ::testing::Test {
 public:
  Form23& f() { return program.form23(); }
  // A fatal assertion inside a helper ends only the helper, so a test goes on after a failed act,
  // with the failure recorded.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  // The order is that of the factor structs: Text8 to Text15 hold Kh, Kac, Kf, Kto, Ks, Kd,
  // gammaCr and Cu of creep, Text16 to Text23 hold Kh, Kac, Kf, KB, Ks, Kd, lambdaSh and epsSh of
  // shrinkage.
  Strings results() {
    Strings r;
    for (model::TextBox* t :
         {&f().Text8, &f().Text9, &f().Text10, &f().Text11, &f().Text12, &f().Text13, &f().Text14,
          &f().Text15, &f().Text16, &f().Text17, &f().Text18, &f().Text19, &f().Text20, &f().Text21,
          &f().Text22, &f().Text23})
      r.push_back(t->text());
    return r;
  }

  // Must stay declared before program, which is constructed from it; members are also destroyed in
  // reverse order, so the platform outlives the program.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

// Factors show two decimals, but the strain in the last place needs more, or it would read 0:
// 0.00078 x 0.769 = 0.00059985, shown as 0.0006.
const Strings kDefaultResults{"1", "1",    "0.96", "1.06", "1.03", "1", "1.05", "2.47",
                              "1", "0.99", "0.79", "0.96", "1.02", "1", "0.77", "0.0006"};

TEST_F(CreepShrinkage, FromTheMainMenuWithItsDefaults) {
  code([&] { program.start(); });
  click(program.form4().Command11);
  EXPECT_TRUE(f().isShown());
  EXPECT_FALSE(program.form4().isShown());
  EXPECT_EQ(f().caption(), "Creep & Shrinkage - ACI 209");
  EXPECT_EQ(results(), Strings(16, ""));
  EXPECT_EQ(f().Text15.foreColor(), model::kRed);
  EXPECT_EQ(f().Text23.foreColor(), model::kRed);
  EXPECT_EQ(f().Text22.backColor(), model::kGrey);
  click(f().Command1);
  EXPECT_EQ(results(), kDefaultResults);
  EXPECT_TRUE(messages().empty());
}

// Each case lists just the boxes that differ from the defaults. At H 80 creep has Kh = 1.27 -
// 0.0067 x 80 = 0.734, so gammaCr = 0.734 x 1.0518 = 0.77.
TEST_F(CreepShrinkage, Branches) {
  struct Case {
    const char* name;
    std::vector<std::pair<model::TextBox Form23::*, const char*>> typed;
    Strings shown;
  };
  const Case cases[] = {
      {"H 80",
       {{&Form23::Text1, "80"}},
       {"0.73", "1", "0.96", "1.06", "1.03", "1", "0.77", "1.81", "0.6", "0.99", "0.79", "0.96",
        "1.02", "1", "0.46", "0.00036"}},
      {"H 90",
       {{&Form23::Text1, "90"}},
       {"0.67", "1", "0.96", "1.06", "1.03", "1", "0.7", "1.65", "0.3", "0.99", "0.79", "0.96",
        "1.02", "1", "0.23", "0.00018"}},
      {"every other branch",
       {{&Form23::Text1, "60"},
        {&Form23::Text2, "7"},
        {&Form23::Text3, "50"},
        {&Form23::Text4, "28"},
        {&Form23::Text5, "10"},
        {&Form23::Text6, "20"}},
       {"0.87", "1.09", "1", "0.84", "1.08", "0.96", "0.83", "1.95", "0.8", "1.01", "1", "0.96",
        "1.05", "0.94", "0.76", "0.0006"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] { f().show(); });
    for (const auto& [field, text] : c.typed) type(f().*field, text);
    click(f().Command1);
    EXPECT_EQ(results(), c.shown);
    EXPECT_TRUE(messages().empty());
    // Unloading drops the typed values, so that the next case starts from the defaults again.
    code([&] { f().unload(); });
  }
}

TEST_F(CreepShrinkage, RefusedInputLeavesNoResults) {
  struct Case {
    model::TextBox Form23::*field;
    const char* text;
    const char* message;
  };
  const char* inputError = Form23::kInputErrorText;
  const char* thickness = drenmak::kThicknessOutOfRangeText;
  const Case cases[] = {
      {&Form23::Text1, "", inputError},
      {&Form23::Text2, "0", inputError},
      {&Form23::Text3, "fines", inputError},
      {&Form23::Text7, "", inputError},
      {&Form23::Text4, "-3", inputError},
      {&Form23::Text1, "120", inputError},
      {&Form23::Text7, "-350", inputError},
      {&Form23::Text5, "-2", inputError},
      // 1.193 - 0.0127 d falls below 0 past 93.9 cm; the creep factor past 141.8 cm.
      {&Form23::Text6, "95", thickness},
      {&Form23::Text6, "150", thickness},
  };
  code([&] { f().show(); });
  const Strings none(16, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A full set of results comes first in each round; otherwise the empty boxes expected below
    // could be left over from the round before.
    click(f().Command1);
    ASSERT_EQ(results(), kDefaultResults);
    const std::string kept = (f().*c.field).text();
    type(f().*c.field, c.text);
    if (c.text != kept) {
      // The edit alone empties the results, before Command1 is clicked, so no result stands beside
      // inputs it was not worked out from.
      EXPECT_EQ(results(), none);
    }
    click(f().Command1);
    // Comparing the whole list proves that exactly one message came up.
    EXPECT_EQ(messages(), Strings{c.message});
    EXPECT_EQ(results(), none);
    // Puts the default back, so that the next round has a single wrong box and its message can be
    // pinned to it.
    type(f().*c.field, kept);
  }
  // 93 cm is still a factor of 0.0119: written as it comes.
  type(f().Text6, "93");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  // Text21 is the shrinkage Kd: 1.193 - 0.0127 x 93 = 0.0119, small but above 0, so it is
  // accepted.
  EXPECT_EQ(f().Text21.text(), "0.01");
}

TEST_F(CreepShrinkage, ClosingShowsTheMenuAndReopensWithTheDefaults) {
  code([&] { program.start(); });
  click(program.form4().Command11);
  type(f().Text1, "70");
  click(f().Command1);
  test_support::close(f());
  EXPECT_TRUE(program.form4().isShown());
  click(program.form4().Command11);
  // The 70 typed before closing is gone, and so are the results worked out with it.
  EXPECT_EQ(f().Text1.text(), "40");
  EXPECT_EQ(f().Text8.text(), "");
}

}  // namespace
