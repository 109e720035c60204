/*
 * Checks a plate calculation at two levels: called directly with numbers, and driven through its
 * dialog by typing and clicking. The direct tests compare tw and u with hand-worked values, or
 * expect an exception when no real result exists. The dialog tests run on a headless platform,
 * show Form64 first, fill its boxes, press Command1 and read the results back as text. Both levels
 * use the same first two examples, so 1.366288 from the calculation has to appear as "1.37" in the
 * dialog. Input order matters there, because editing one box can empty another.
 */
#include "beam_connections/yield_line_plate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "beam_connections/yield_line_calc.h"
#include "model/application.h"
#include "model/errors.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form64;
using drenmak::YieldLineInput;

// ---- the calculation

TEST(YieldLinePlate, WorkedExamples) {
  struct Case {
    YieldLineInput in;
    double tw, u;
  };
  for (const Case& c : {
           // T = 30: D = 2400 (4 sqrt(120000) + 400) / 100 = 42855.4; tw = sqrt(80000 / D);
           // u = sqrt(2 x 30 x 100 / 20) = sqrt(300).
           Case{{.a = 10, .b = 10, .c = 10, .L = 20, .Fy = 2400, .Rn = 20}, 1.366288, 17.320508},
           // T = 35: D = 2400 (4 sqrt(262500) + 500) / 150; u = sqrt(2 x 35 x 150 / 25) =
           // sqrt(420).
           Case{{.a = 10, .b = 15, .c = 10, .L = 20, .Fy = 2400, .Rn = 20}, 1.400448, 20.493902},
           // The wider gap on the other side gives the same reach.
           Case{{.a = 15, .b = 10, .c = 10, .L = 20, .Fy = 2400, .Rn = 20}, 1.400448, 20.493902},
           // A wide patch between narrow gaps: T = 24, D = 2400 (4 sqrt(2304) + 30) / 8 = 66600;
           // u = sqrt(2 x 24 x 8 / 6) = 8.
           Case{{.a = 2, .b = 4, .c = 18, .L = 5, .Fy = 2400, .Rn = 20}, 1.095993, 8},
       }) {
    // The expected numbers fit T = a + b + c, D = Fy (4 sqrt(2 T ab (a + b)) + L (a + b)) / ab and
    // u = sqrt(2 T ab / (a + b)). Swapping a and b changes nothing in these, hence the mirrored
    // third case.
    const drenmak::YieldLineResult r = drenmak::yieldLinePlate(c.in);
    // The expected values are rounded to six decimals, an error of at most 5e-7, so the tolerance
    // leaves ten times that.
    EXPECT_NEAR(r.tw, c.tw, 5e-6) << c.in.a << " " << c.in.b;
    EXPECT_NEAR(r.u, c.u, 5e-6) << c.in.a << " " << c.in.b;
  }
}

// Refusal has two stages: yieldLineInputsGiven accepts these negative values as given, and
// yieldLinePlate then throws because the result is not finite. A zero length already fails the
// first stage.
TEST(YieldLinePlate, InputsWithoutARealThicknessAreRefused) {
  const YieldLineInput base{.a = 10, .b = 10, .c = 10, .L = 20, .Fy = 2400, .Rn = 20};
  struct Case {
    const char* what;
    YieldLineInput in;
  };
  YieldLineInput negativeGap = base;
  negativeGap.a = -5;
  YieldLineInput cancellingGaps = base;  // a + b = 0
  cancellingGaps.a = -10;
  YieldLineInput negativeForce = base;
  negativeForce.Rn = -20;
  YieldLineInput wideNegativePatch = base;  // 1 + c / 2b < 0
  // With b = 10 this makes 1 - 30 / 20 = -0.5, and T = 10 + 10 - 30 = -10, so the roots have
  // negative arguments.
  wideNegativePatch.c = -30;
  for (const Case& c : {Case{"a < 0", negativeGap}, Case{"a = -b", cancellingGaps},
                        Case{"Rn < 0", negativeForce}, Case{"c < -2b", wideNegativePatch}}) {
    EXPECT_TRUE(drenmak::yieldLineInputsGiven(c.in)) << c.what;
    EXPECT_THROW(drenmak::yieldLinePlate(c.in), model::NonFinite) << c.what;
  }
  YieldLineInput noLength = base;
  noLength.L = 0;
  EXPECT_FALSE(drenmak::yieldLineInputsGiven(noLength));
}

// ---- the dialog

class YieldLine : public ::testing::Test {
 public:
  Form64& f() { return program.form64(); }
  // ASSERT_TRUE returns only from this helper: a failed action marks the test as failed, but the
  // calling test goes on.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }

  // Declared before program, which is constructed with it; members are built in this order and
  // destroyed in reverse.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(YieldLine, OpensWithItsDefaults) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Yield Line (LRFD)");
  EXPECT_EQ(f().Text6.text(), "2400");
  // Fy is a stress.
  EXPECT_EQ(f().Label10.caption(), "kgf/cm2");
  EXPECT_EQ(f().Check1.value(), 0);
  EXPECT_EQ(f().Check2.value(), 0);
  EXPECT_TRUE(f().Text2.enabled());
  EXPECT_TRUE(f().Text4.enabled());
}

TEST_F(YieldLine, WorkedExamplesWithTheEqualBoxes) {
  code([&] { f().show(); });
  type(f().Text1, "10");
  // Ticking copies the text Text1 holds at that moment, so Text1 has to be filled first.
  click(f().Check1);
  type(f().Text3, "10");
  type(f().Text4, "20");
  type(f().Text8, "20");
  click(f().Command1);
  EXPECT_EQ(f().Text2.text(), "10");
  EXPECT_EQ(f().Text7.text(), "1.37");
  EXPECT_EQ(f().Text5.text(), "17.32");
  // The second click unticks the box and unlocks Text2, so that b can differ from a.
  click(f().Check1);
  type(f().Text2, "15");
  click(f().Command1);
  // Results show at most two decimals without trailing zeros: 1.400448 becomes "1.4", not "1.40".
  EXPECT_EQ(f().Text7.text(), "1.4");
  EXPECT_EQ(f().Text5.text(), "20.49");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(YieldLine, EqualBoxesCopyAndLockAndAnEditEmptiesTheCopy) {
  code([&] { f().show(); });
  struct Tie {
    model::TextBox& from;
    model::CheckBox& box;
    model::TextBox& to;
  };
  for (const Tie& t :
       {Tie{f().Text1, f().Check1, f().Text2}, Tie{f().Text3, f().Check2, f().Text4}}) {
    SCOPED_TRACE(t.box.name());
    type(t.from, "12.5");
    click(t.box);
    EXPECT_EQ(t.to.text(), "12.5");
    EXPECT_FALSE(t.to.enabled());
    type(t.from, "14");
    EXPECT_EQ(t.box.value(), 0);
    EXPECT_EQ(t.to.text(), "");
    EXPECT_TRUE(t.to.enabled());
    // Ticked with the source empty: locked, nothing written; the calculation refuses it.
    type(t.from, "");
    type(t.to, "9");
    click(t.box);
    EXPECT_FALSE(t.to.enabled());
    EXPECT_EQ(t.to.text(), "9");
    click(t.box);
    EXPECT_TRUE(t.to.enabled());
    // Editing the source empties the copy whether or not the box was ticked.
    type(t.from, "7");
    EXPECT_EQ(t.to.text(), "");
  }
}

TEST_F(YieldLine, MissingOrImpossibleInputsGiveTheMessageAndNoResults) {
  code([&] { f().show(); });
  struct Case {
    model::TextBox* field;
    const char* text;
  };
  for (const Case& c : {Case{&f().Text1, ""}, Case{&f().Text2, ""}, Case{&f().Text3, ""},
                        Case{&f().Text4, ""}, Case{&f().Text6, ""}, Case{&f().Text8, ""},
                        // Sizes of zero or less; no real root for a negative force.
                        Case{&f().Text2, "-5"}, Case{&f().Text4, "0"}, Case{&f().Text6, "-1"},
                        Case{&f().Text8, "-20"}}) {
    SCOPED_TRACE(c.field->name() + " " + c.text);
    // a before b and c before L: editing a empties b, editing c empties L.
    type(f().Text1, "10");
    type(f().Text2, "10");
    type(f().Text3, "10");
    type(f().Text4, "20");
    type(f().Text6, "2400");
    type(f().Text8, "20");
    click(f().Command1);
    // Proves the inputs were complete and a result was on show, so the empty boxes below are due
    // to the one changed field.
    ASSERT_EQ(f().Text7.text(), "1.37");
    // For Text1 and Text3 this also empties Text2 or Text4, so those two cases run with a pair of
    // inputs missing.
    type(*c.field, c.text);
    platform.messages.clear();
    click(f().Command1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "error in input data...!");
    EXPECT_EQ(f().Text7.text(), "");
    EXPECT_EQ(f().Text5.text(), "");
  }
}

TEST_F(YieldLine, AChangedInputEmptiesTheResults) {
  code([&] { f().show(); });
  type(f().Text1, "10");
  type(f().Text2, "10");
  type(f().Text3, "10");
  type(f().Text4, "20");
  type(f().Text8, "20");
  click(f().Command1);
  ASSERT_EQ(f().Text7.text(), "1.37");
  // No click follows: the edit alone must remove the old results, so they never stand beside
  // inputs they were not computed from.
  type(f().Text8, "30");
  EXPECT_EQ(f().Text7.text(), "");
  EXPECT_EQ(f().Text5.text(), "");
}

}  // namespace
