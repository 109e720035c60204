/*
 * Checks the steel area and steel ratio of a slab strip under moments and membrane forces, first
 * by calling the calculation directly and then through the dialog that shows its results. Both
 * halves start from the same strip, so the expected numbers of one can be followed in the other.
 * The dialog tests type text, click and read back rounded text, colour and messages. The last two
 * cover where the starting values come from: the member calculator that opens the dialog, or that
 * calculator's defaults when the concrete menu does.
 */
#include "concrete/slab_reinforcement.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/concrete_menu.h"
#include "app/main_menu.h"
#include "app/program.h"
#include "concrete/concrete_member.h"
#include "concrete/slab_reinforcement_calc.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form62;
using drenmak::SlabInputs;
using Strings = std::vector<std::string>;

// Fy 4000, D 15, B 100, d' 3: h 18, lever arm z 12, layer offset e 6.
constexpr SlabInputs kStrip{
    .Fy = 4000, .D = 15, .B = 100, .cover = 3, .m11 = 1, .m12 = 0.5, .f11 = 10};

// ---- the calculation

TEST(SlabReinforcement, WorkedExamples) {
  // The order here is m11, m12, f11, f12, while the dialog's table further down puts f11 before
  // m12. A negative sum gives no steel: for m11 = -2, (-200000 + 50000) / 12 = -12500, so As is 0,
  // not negative.
  struct Case {
    const char* name;
    double m11, m12, f11, f12;
    double As, ratio;
  };
  // T11 = (1e5 m11 + 6 x 1000 f11) / 12, T12 = (1e5 m12 + 6 x 1000 f12) / 12,
  // As = (T11 + |T12|) / 3600, ratio = As / 1800.
  const Case cases[] = {
      {"moment and tension", 1, 0.5, 10, 0, 17500.0 / 3600, 17500.0 / 3600 / 1800},
      {"the twist counts with its size", 1, -0.5, 10, 0, 17500.0 / 3600, 17500.0 / 3600 / 1800},
      {"membrane shear", 1, 0.5, 10, 5, 20000.0 / 3600, 20000.0 / 3600 / 1800},
      {"layer in compression", -2, 0.5, 0, 0, 0, 0},
      {"heavy moment", 20, 0.5, 0, 0, 47.453704, 0.0263632},
      {"membrane compression", 1, 0.5, -10, 0, 2.0833333, 0.0011574},
      {"just under the lower limit", 1.37, 0, 0, 0, 3.1712963, 0.0017618},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a fresh copy, so only the four loads differ and the 3600 and 1800 in
    // the expected values hold for the whole table.
    SlabInputs in = kStrip;
    in.m11 = c.m11;
    in.m12 = c.m12;
    in.f11 = c.f11;
    in.f12 = c.f12;
    const std::optional<drenmak::SlabResults> r = drenmak::slabReinforcement(in);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->As, c.As, 1e-6);
    EXPECT_NEAR(r->ratio, c.ratio, 1e-7);
  }
}

// The lever arm is D less d'. With d' = 3, D = 3 makes it zero and D = 2 makes it -1; both must be
// refused, as must a zero B or Fy, which would also end up as a divisor.
TEST(SlabReinforcement, AStripWithoutWidthLeverArmOrSteelStrengthIsRefused) {
  struct Case {
    double SlabInputs::*field;
    double value;
  };
  for (const Case& c : {Case{&SlabInputs::B, 0}, Case{&SlabInputs::Fy, 0}, Case{&SlabInputs::D, 3},
                        Case{&SlabInputs::D, 2}}) {
    SlabInputs in = kStrip;
    in.*c.field = c.value;
    EXPECT_FALSE(drenmak::slabReinforcement(in).has_value()) << c.value;
  }
}

// Both limits belong to the accepted range: 0.0018 and 0.02 pass, while 0.00176 and 0.020001 do
// not, although they would round to the limits at four decimals.
TEST(SlabReinforcement, TheLimitsTestTheRatioItself) {
  for (double ratio : {0.0, 0.00176, 0.020001, 0.0264})
    EXPECT_TRUE(drenmak::ratioOutOfLimits(ratio)) << ratio;
  for (double ratio : {0.0018, 0.0027, 0.02})
    EXPECT_FALSE(drenmak::ratioOutOfLimits(ratio)) << ratio;
}

// ---- the dialog

class SlabDialog : public ::testing::Test {
 public:
  Form62& f() { return program.form62(); }
  // A failed ASSERT_TRUE returns from this helper only, so the calling test goes on.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  // Enters the numbers of kStrip by hand: Text6 is Fy, Text7 D, Text8 B, Text9 d', Text1 m11,
  // Text2 f11 and Text3 m12.
  void typeStrip() {
    code([&] { f().show(); });
    type(f().Text6, "4000");
    type(f().Text7, "15");
    type(f().Text8, "100");
    type(f().Text9, "3");
    type(f().Text1, "1");
    type(f().Text2, "10");
    type(f().Text3, "0.5");
    type(f().Text5, "0");
  }

  // Must stay declared ahead of the program, which is constructed with it and is destroyed first.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(SlabDialog, CallShowsSteelAndRatioColouredByTheLimits) {
  struct Case {
    const char* m11;
    const char* f11;
    const char* m12;
    const char* As;
    const char* ratio;
    model::Color colour;
  };
  typeStrip();
  EXPECT_EQ(f().caption(), "Shell Design");
  // The colour follows the unrounded ratio. In the last row 140000 / 12 / 3600 = 3.2407 and 3.2407
  // / 1800 = 0.0018004, so it is white, while 1.37 shows the same 0.0018 in red.
  for (const Case& c : {
           Case{"1", "10", "0.5", "4.86", "0.0027", model::kWhite},
           Case{"-2", "0", "0.5", "0", "0", model::kRed},
           Case{"20", "0", "0.5", "47.45", "0.0264", model::kRed},
           Case{"1", "-10", "0.5", "2.08", "0.0012", model::kRed},
           // Shown as the limit, yet below it: 3.1713 / 1800 = 0.00176.
           Case{"1.37", "0", "0", "3.17", "0.0018", model::kRed},
           // Shown as the upper limit, yet above it: 36.028 / 1800 = 0.020015.
           Case{"15.064", "0", "0.5", "36.03", "0.02", model::kRed},
           Case{"1.4", "0", "0", "3.24", "0.0018", model::kWhite},
       }) {
    SCOPED_TRACE(c.m11);
    type(f().Text1, c.m11);
    type(f().Text2, c.f11);
    type(f().Text3, c.m12);
    click(f().Command1);
    EXPECT_EQ(f().Text4.text(), c.As);
    EXPECT_EQ(f().Text10.text(), c.ratio);
    EXPECT_EQ(f().Text10.backColor(), c.colour);
  }
  // Checked once after the loop, this covers every row: a ratio out of limits changes the colour
  // but raises no message.
  EXPECT_TRUE(messages().empty());
}

TEST_F(SlabDialog, RefusedInputsLeaveNoResults) {
  typeStrip();
  type(f().Text1, "20");
  type(f().Text2, "0");
  click(f().Command1);
  // Makes sure a red result is on show, so the first refusal has something to clear.
  ASSERT_EQ(f().Text10.backColor(), model::kRed);
  for (auto [field, text] : std::vector<std::pair<model::TextBox*, const char*>>{
           {&f().Text8, ""}, {&f().Text7, "3"}, {&f().Text6, ""}, {&f().Text6, "0"}}) {
    SCOPED_TRACE(field->name());
    // Kept so that each pass has a single bad field; without the restore, a later refusal could be
    // due to an earlier row.
    const std::string before = field->text();
    type(*field, text);
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{"error in input date..!"});
    EXPECT_EQ(f().Text4.text(), "");
    EXPECT_EQ(f().Text10.text(), "");
    // Compared with the design colour, since white would mean a ratio within limits.
    EXPECT_EQ(f().Text10.backColor(), f().Text10.design().back);
    type(*field, before);
  }
}

// The fields cross over: the member's Text3 (100) lands in Text8 as the width and its Text4 (15)
// in Text7 as D.
TEST_F(SlabDialog, ShellReinfTakesTheMembersSteelAndSection) {
  drenmak::Form16& member = program.form16();
  code([&] { member.show(); });
  type(member.Text1, "4200");
  type(member.Text3, "100");
  type(member.Text4, "15");
  type(member.Text44, "3");
  click(member.Command5);
  ASSERT_TRUE(f().isShown());
  EXPECT_EQ(f().Text6.text(), "4200");
  EXPECT_EQ(f().Text7.text(), "15");
  EXPECT_EQ(f().Text8.text(), "100");
  EXPECT_EQ(f().Text9.text(), "3");
  // Closing goes back to the member calculator, as it was; the concrete menu stays away.
  test_support::close(f());
  EXPECT_FALSE(program.form76().isShown());
  EXPECT_TRUE(member.isShown());
  EXPECT_EQ(member.Text1.text(), "4200");
}

TEST_F(SlabDialog, FromTheMenuItTakesTheMembersDesignDefaults) {
  code([&] { program.start(); });
  click(program.form4().Command8);
  click(program.form76().Option3);
  click(program.form76().Command1);
  ASSERT_TRUE(f().isShown());
  EXPECT_EQ(f().Text6.text(), "4000");
  EXPECT_EQ(f().Text7.text(), "");
  EXPECT_EQ(f().Text8.text(), "");
  EXPECT_EQ(f().Text9.text(), "5");
  // Read, the member calculator is loaded but not shown.
  EXPECT_EQ(program.form16().state(), model::Dialog::State::Hidden);
  // Width and D are still blank here, so the click has to be refused.
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{"error in input date..!"});
  EXPECT_EQ(f().Text4.text(), "");
}

}  // namespace
