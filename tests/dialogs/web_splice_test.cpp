/*
 * Checks the bolt group of a web splice in two halves: the calculation functions on plain
 * `SpliceInputs`, then the Form44 dialog through simulated typing and clicks. The halves share one
 * worked example, so the 80000 kgf.cm found by the calculation comes back as 0.8 ton.m in the
 * dialog. Calculation tests copy the constant example and change a field or two, while dialog
 * tests drive a program on a headless platform that collects the messages. Editing an input
 * empties the results, so a dialog test has to press Command1 again before it can check the next
 * clearing.
 */
#include "bolts/web_splice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/main_menu.h"
#include "bolts/web_splice_calc.h"
#include "model/application.h"
#include "model/user.h"
#include "shared/bolt_check_chooser.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::select;
using test_support::type;

namespace {

using drenmak::SpliceInputs;
using drenmak::SpliceRefusal;

// d = 20 mm, two columns by three rows, S2 = S3 = 6 cm, S4 = 3 cm, two plates, Vu = 10 ton,
// Mw = 1 ton.m.
const SpliceInputs kWorked{
    .Vu = 10, .Mw = 1, .n = 2, .d = 20, .S2 = 6, .S3 = 6, .S4 = 3, .n1 = 2, .n2 = 3};

// ---- the calculation

TEST(SpliceBoltForce, WorkedExample) {
  const auto r = drenmak::spliceBoltForce(kWorked);
  // The area is rounded to two decimals before use: the unrounded 3.1416 would fail this exact
  // comparison, and the hand-worked values below all build on 3.14.
  EXPECT_DOUBLE_EQ(r.Ab, 3.14);
  // 3.14 x (2 x 3 x 3^2 + 2 x 2 x 6^2) = 3.14 x 198.
  EXPECT_NEAR(r.Ip, 621.72, 1e-9);
  // The eccentricity runs from S4 to the middle of the columns: 3 + (2 - 1) x 6 / 2 = 6 cm.
  EXPECT_DOUBLE_EQ(r.e, 6);
  // 1000 x 10 x 6 / 2 + 100000 x 1 / 2 kgf.cm.
  EXPECT_NEAR(r.Tu, 80000, 1e-9);
  // Direct shear is 10000 / (2 x 6 x 3.14) = 265.4. The corner bolt, 3 cm and 6 cm from the
  // centroid, adds 80000 x 3 / 621.72 = 386.0 along the shear and 80000 x 6 / 621.72 = 772.1
  // across it, so the resultant is sqrt(651.4^2 + 772.1^2) = 1010.15 kgf/cm2.
  EXPECT_NEAR(r.fuv, 1010.15, 0.005);
  // Stress times bolt area, in ton: 3.14 x 1010.15 / 1000.
  EXPECT_NEAR(r.tuv, 3.17, 0.005);
}

TEST(SpliceBoltForce, PolarMomentAndEccentricityOfEveryLayout) {
  // Unit pitches and S4, and a bolt of 11.28 mm whose area rounds to 1.00 cm2: Ip is the sum of
  // the squared distances of the bolts of one side from their centroid.
  struct Case {
    double n1, n2, Ip, e;
  };
  // For 3 x 4, the outer columns give 8 x 1^2 = 8 and the rows 3 x 2 x (0.5^2 + 1.5^2) = 15,
  // together 23, with e = 1 + 2 / 2 = 2. The table reaches five columns and nine rows, the largest
  // counts the refusal test below lets through.
  for (const Case& c :
       {Case{1, 2, 0.5, 1}, Case{2, 3, 5.5, 1.5}, Case{3, 4, 23, 2}, Case{4, 5, 65, 2.5},
        Case{5, 6, 147.5, 3}, Case{2, 7, 59.5, 1.5}, Case{4, 8, 208, 2.5}, Case{5, 9, 390, 3}}) {
    SCOPED_TRACE(std::to_string(c.n1) + " x " + std::to_string(c.n2));
    const auto r = drenmak::spliceBoltForce(
        {.Vu = 10, .n = 1, .d = 11.28, .S2 = 1, .S3 = 1, .S4 = 1, .n1 = c.n1, .n2 = c.n2});
    EXPECT_DOUBLE_EQ(r.Ab, 1);
    EXPECT_NEAR(r.Ip, c.Ip, 1e-9);
    EXPECT_DOUBLE_EQ(r.e, c.e);
  }
}

TEST(SpliceBoltForce, SingleColumnHasNoTorsionAlongTheShear) {
  // e = S4 = 3, Tu = 30000; direct 10000 / 6.28 and across 3 x 30000 / 56.52: the same stress,
  // so tuv = 3.14 x (10000 / 6.28) x sqrt(2) / 1000 = 5 sqrt(2).
  const auto r =
      drenmak::spliceBoltForce({.Vu = 10, .n = 1, .d = 20, .S2 = 6, .S4 = 3, .n1 = 1, .n2 = 2});
  EXPECT_DOUBLE_EQ(r.e, 3);
  EXPECT_NEAR(r.Ip, 56.52, 1e-9);
  EXPECT_NEAR(r.tuv, 5 * std::sqrt(2.0), 1e-9);
}

TEST(SpliceBoltForce, AMomentOfEitherSignAddsToTheEccentricity) {
  SpliceInputs opposite = kWorked;
  opposite.Mw = -1;
  // The moment counts by its size: 30000 from the eccentric shear plus 50000 either way. A signed
  // sum would give -20000 here and understate the torsion.
  EXPECT_NEAR(drenmak::spliceBoltForce(opposite).Tu, 80000, 1e-9);
  SpliceInputs noMoment = kWorked;
  noMoment.Mw = 0;
  EXPECT_NEAR(drenmak::spliceBoltForce(noMoment).Tu, 30000, 1e-9);
}

// The order of the tests is part of the contract, since one input can fail several. Six columns
// with one row must report the columns, and a missing column pitch matters only when there is more
// than one column. A zero moment is a valid load, unlike a zero shear.
TEST(SpliceRefusal, OnlyTheFirstFailingTestIsReported) {
  struct Case {
    const char* what;
    std::function<void(SpliceInputs&)> change;
    SpliceRefusal refusal;
  };
  const Case cases[] = {
      {"worked", [](SpliceInputs&) {}, SpliceRefusal::None},
      {"no column", [](SpliceInputs& in) { in.n1 = 0; }, SpliceRefusal::InputError},
      {"no shear", [](SpliceInputs& in) { in.Vu = 0; }, SpliceRefusal::InputError},
      {"no S4", [](SpliceInputs& in) { in.S4 = 0; }, SpliceRefusal::InputError},
      {"six columns", [](SpliceInputs& in) { in.n1 = 6; }, SpliceRefusal::TooManyColumns},
      {"six columns, one row",
       [](SpliceInputs& in) {
         in.n1 = 6;
         in.n2 = 1;
       },
       SpliceRefusal::TooManyColumns},
      {"ten rows", [](SpliceInputs& in) { in.n2 = 10; }, SpliceRefusal::TooManyRows},
      {"one row", [](SpliceInputs& in) { in.n2 = 1; }, SpliceRefusal::TooFewRows},
      {"no column pitch", [](SpliceInputs& in) { in.S3 = 0; }, SpliceRefusal::NoColumnPitch},
      {"one column without pitch",
       [](SpliceInputs& in) {
         in.n1 = 1;
         in.S3 = 0;
       },
       SpliceRefusal::None},
      {"three plates", [](SpliceInputs& in) { in.n = 3; }, SpliceRefusal::PlateCount},
      {"no moment", [](SpliceInputs& in) { in.Mw = 0; }, SpliceRefusal::None},
      {"half a column", [](SpliceInputs& in) { in.n1 = 2.5; }, SpliceRefusal::InputError},
      {"half a row", [](SpliceInputs& in) { in.n2 = 3.5; }, SpliceRefusal::InputError},
      {"negative columns", [](SpliceInputs& in) { in.n1 = -1; }, SpliceRefusal::InputError},
      {"no diameter", [](SpliceInputs& in) { in.d = 0; }, SpliceRefusal::InputError},
  };
  for (const Case& c : cases) {
    // A fresh copy for each row keeps one row's change from leaking into the next.
    SpliceInputs in = kWorked;
    c.change(in);
    EXPECT_EQ(drenmak::spliceRefusal(in), c.refusal) << c.what;
  }
}

TEST(SplicePlateHeight, WarnsAbove75PercentOfAGivenDepth) {
  EXPECT_DOUBLE_EQ(drenmak::splicePlateHeight(6, 3), 18);
  EXPECT_FALSE(drenmak::splicePlateTooTall(18, 40));
  // The limit is 0.75 x 40 = 30, and a plate of exactly that height still passes, so the
  // comparison has to stay strict.
  EXPECT_FALSE(drenmak::splicePlateTooTall(30, 40));
  EXPECT_TRUE(drenmak::splicePlateTooTall(30.01, 40));
  // An empty depth is no depth, not a beam of no height.
  EXPECT_FALSE(drenmak::splicePlateTooTall(18, 0));
}

// ---- the dialog

class WebSplice : public ::testing::Test {
 protected:
  // The form is shown inside `act`, and a failure here stops the test before its body touches a
  // form that never opened.
  void SetUp() override {
    ASSERT_TRUE(program.act([&] { f.show(); }));
  }
  // In order: Ip, Tu in ton.m, fuv and tuv. Four empty strings mean that no calculation is on
  // display.
  std::vector<std::string> results() {
    return {f.Text11.text(), f.Text9.text(), f.Text10.text(), f.Text12.text()};
  }
  // The diameter comes first because choosing one rewrites the three spacings, which would discard
  // values typed earlier. The counts are not typed: the example relies on the two columns and
  // three rows the form opens with.
  void enterWorkedExample() {
    select(f.Combo1, 4);
    type(f.Text7, "10");
    type(f.Text1, "1");
    type(f.Text8, "2");
    type(f.Text2, "6");
    type(f.Text3, "6");
    type(f.Text4, "3");
  }

  // Declaration order matters: the program is built on the platform, and the form reference is
  // taken from the program, so each must exist before the next.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  drenmak::Form44& f = program.form44();
};

TEST_F(WebSplice, OpensWithTheSmallestBoltAndItsSpacings) {
  EXPECT_EQ(f.caption(), "Web Bolts (LRFD)");
  EXPECT_EQ(f.Frame1[5].caption(), "Calculate");
  EXPECT_EQ(f.Combo1.text(), "6");
  EXPECT_EQ(f.Combo1.listCount(), 10);
  // 0.3 and 0.15 times 6 mm, in cm.
  EXPECT_EQ(f.Text2.text(), "1.8");
  EXPECT_EQ(f.Text3.text(), "1.8");
  EXPECT_EQ(f.Text4.text(), "0.9");
  EXPECT_EQ(f.Text1.text(), "0");
  EXPECT_EQ(f.Text8.text(), "1");
  EXPECT_EQ(f.Text5.text(), "2");
  EXPECT_EQ(f.Text6.text(), "3");
  EXPECT_EQ(f.Text13.text(), "6");
  EXPECT_TRUE(f.Text3.enabled());
  EXPECT_EQ(results(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(WebSplice, WorkedExampleAndEveryInputClearsTheResults) {
  enterWorkedExample();
  click(f.Command1);
  EXPECT_EQ(results(), (std::vector<std::string>{"621.72", "0.8", "1010.15", "3.17"}));
  // No beam depth to compare the plate with.
  EXPECT_TRUE(platform.messages.empty());

  // Each round starts with a calculation so that there is something to clear. Appending a 0
  // changes the text of any of these fields, and putting the old text back lets the next round
  // reach 3.17 again.
  for (model::TextBox* t :
       {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Text7, &f.Text8}) {
    SCOPED_TRACE(t->name());
    click(f.Command1);
    ASSERT_EQ(f.Text12.text(), "3.17");
    const std::string was = t->text();
    type(*t, was + "0");
    EXPECT_EQ(results(), (std::vector<std::string>{"", "", "", ""}));
    type(*t, was);
  }
  // The last round left the results empty, so they are filled once more before the diameter is
  // tried.
  click(f.Command1);
  type(f.Combo1, "22");
  EXPECT_EQ(results(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(WebSplice, ChosenDiameterSetsTheSpacingsTypedOneDoesNot) {
  select(f.Combo1, 7);
  EXPECT_EQ(f.Combo1.text(), "27");
  EXPECT_EQ(f.Text2.text(), "8.1");
  EXPECT_EQ(f.Text3.text(), "8.1");
  EXPECT_EQ(f.Text4.text(), "4.05");
  // A chosen 20 mm would bring the pitch to 6; the typed one leaves the 8.1 of the 27 mm bolt.
  type(f.Combo1, "20");
  EXPECT_EQ(f.Text2.text(), "8.1");
}

TEST_F(WebSplice, CountsUpdateTheTotalAndTheColumnPitch) {
  type(f.Text5, "1");
  // A single column has no pitch between columns, so its field is locked until the count goes
  // above one again. The total follows every edit without a calculation: 1 x 3, 1 x 4, then 3 x 4.
  EXPECT_FALSE(f.Text3.enabled());
  EXPECT_EQ(f.Text13.text(), "3");
  type(f.Text6, "4");
  EXPECT_EQ(f.Text13.text(), "4");
  type(f.Text5, "3");
  EXPECT_TRUE(f.Text3.enabled());
  EXPECT_EQ(f.Text13.text(), "12");
}

TEST_F(WebSplice, RefusedInputShowsItsMessageAndComputesNothing) {
  struct Case {
    model::TextBox* field;
    const char* text;
    const char* message;
  };
  enterWorkedExample();
  const Case cases[] = {
      {&f.Text5, "0", drenmak::Form44::kInputErrorText},
      {&f.Text5, "6", drenmak::Form44::kTooManyColumns},
      {&f.Text6, "10", drenmak::Form44::kTooManyRows},
      {&f.Text3, "", drenmak::Form44::kNoColumnPitch},
      {&f.Text8, "3", drenmak::Form44::kPlateCount},
      {&f.Text5, "1.5", drenmak::Form44::kInputErrorText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string was = c.field->text();
    type(*c.field, c.text);
    // Cleared just before the click, so the single message counted below can only come from this
    // calculation.
    platform.messages.clear();
    click(f.Command1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
    // Nothing has been calculated in this test, so empty fields here show that a refused click
    // writes no partial results.
    EXPECT_EQ(results(), (std::vector<std::string>{"", "", "", ""}));
    type(*c.field, was);
  }
}

TEST_F(WebSplice, OneRowIsPutBackToTwo) {
  enterWorkedExample();
  type(f.Text6, "1");
  click(f.Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "حداقل رديف پيچ 2 مي باشد");
  // The form repairs the count itself, and the total follows to 2 x 2 = 4, but the same click
  // computes nothing: the user has to press Calculate again.
  EXPECT_EQ(f.Text6.text(), "2");
  EXPECT_EQ(f.Text13.text(), "4");
  EXPECT_EQ(results(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(WebSplice, ControlOpensTheBoltChecksWithoutTheEndPlateChoice) {
  // It hands on the group's forces: disabled until they are calculated, and with them.
  EXPECT_FALSE(f.Command2.enabled());
  enterWorkedExample();
  click(f.Command1);
  ASSERT_TRUE(f.Command2.enabled());
  // An edited shear makes the calculated forces stale, so the button locks along with the cleared
  // results until the next calculation.
  type(f.Text7, "16");
  EXPECT_FALSE(f.Command2.enabled());
  click(f.Command1);
  click(f.Command2);
  drenmak::Form18& chooser = program.form18();
  ASSERT_TRUE(chooser.isShown());
  EXPECT_FALSE(chooser.Option2.enabled());
  // Closing the chooser leaves the splice on the screen, not the main menu.
  close(chooser);
  EXPECT_TRUE(f.isShown());
  EXPECT_FALSE(program.form4().isShown());
}

}  // namespace
