/*
 * Checks one rigidity calculation at two levels: by calling the function with plain numbers, then
 * by typing the same kind of strip into Form73 on a headless platform and reading its text back.
 * The direct tests pin unrounded values, the inputs that give no result and the rounding rule; the
 * dialog tests pin the shown text, the refusal message and the emptying of old results. Each
 * dialog test gets its own platform and program, and shows the form before it types or clicks.
 */
#include "foundations/foundation_rigidity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/foundation_menu.h"
#include "app/program.h"
#include "foundations/rigidity_calc.h"
#include "model/numbers.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form73;
using drenmak::RigidityInputs;
using Strings = std::vector<std::string>;

// ---- the calculation

TEST(FoundationRigidity, WorkedExamples) {
  struct Case {
    const char* name;
    RigidityInputs in;
    // If is in m4, beta in 1/m and Lmax in m, from B1 and h in cm. Lmax is 1.75 / beta in each
    // row: 1.75 / 0.324668 = 5.390123.
    double If, beta, Lmax;
  };
  // Ks' B1 / (4 Ec' If) with Ks' = 20000, Ec' = 2.5e7 and B1 = 1 m.
  const Case cases[] = {
      // If = 0.6^3 / 12 = 0.018; beta = (20000 / 1.8e6)^0.25.
      {"h 60", {.B1 = 100, .h = 60, .Ec = 250000, .Ks = 2, .Mf = 1}, 0.018, 0.324668, 5.390123},
      // If = 1 / 12; beta = 0.0024^0.25.
      {"h 100",
       {.B1 = 100, .h = 100, .Ec = 250000, .Ks = 2, .Mf = 1},
       1.0 / 12,
       0.221336,
       7.906527},
      // 30 % off If raises beta by (1 / 0.7)^0.25 = 1.093265.
      {"cracked",
       {.B1 = 100, .h = 60, .Ec = 250000, .Ks = 2, .Mf = 0.7},
       0.0126,
       0.354948,
       4.930301},
      // Half the inertia raises beta by 2^0.25 = 1.189207.
      {"half", {.B1 = 100, .h = 60, .Ec = 250000, .Ks = 2, .Mf = 0.5}, 0.009, 0.386098, 4.532536},
      // A narrower strip: B1 cancels out of beta.
      {"B1 50", {.B1 = 50, .h = 60, .Ec = 250000, .Ks = 2, .Mf = 1}, 0.009, 0.324668, 5.390123},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = drenmak::rigidity(c.in);
    // Ends the test on an empty result, because the checks below dereference r.
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->If, c.If, 1e-12);
    // The expected beta is rounded to six decimals, so it can be off by 5e-7 and a much tighter
    // tolerance would fail a correct result.
    EXPECT_NEAR(r->beta, c.beta, 1e-6);
    EXPECT_NEAR(r->Lmax, c.Lmax, 1e-5);
  }
}

TEST(FoundationRigidity, ZeroOrNegativeInputGivesNothing) {
  const RigidityInputs good{.B1 = 100, .h = 60, .Ec = 250000, .Ks = 2, .Mf = 1};
  // Spoils one field at a time in a new copy of the good inputs, so a refusal can come only from
  // that field.
  for (double RigidityInputs::*field :
       {&RigidityInputs::B1, &RigidityInputs::h, &RigidityInputs::Ec, &RigidityInputs::Ks,
        &RigidityInputs::Mf}) {
    for (double v : {0.0, -1.0}) {
      RigidityInputs in = good;
      in.*field = v;
      EXPECT_FALSE(drenmak::rigidity(in).has_value()) << v;
    }
  }
}

// Cracking only lowers the inertia: 5 typed for 0.5 would give Lmax 5.39 x 5^0.25 = 8.06 m in
// place of 4.53 m.
TEST(FoundationRigidity, CrackingFactorAboveOneGivesNothing) {
  // 1.01 sits just over the limit; WorkedExamples accepts exactly 1, so the limit itself is
  // allowed.
  for (double Mf : {1.01, 5.0}) {
    const RigidityInputs in{.B1 = 100, .h = 60, .Ec = 250000, .Ks = 2, .Mf = Mf};
    EXPECT_FALSE(drenmak::rigidity(in).has_value()) << Mf;
  }
}

TEST(FoundationRigidity, SmallResultsShowTwoSignificantDigits) {
  struct Case {
    double If;
    const char* shown;
  };
  for (const Case& c :
       {Case{0.018, "0.018"}, Case{1.0 / 12, "0.083"}, Case{0.5, "0.5"}, Case{0.324674, "0.32"},
        Case{0.095, "0.095"}, Case{0.015, "0.015"}, Case{0.016, "0.016"}, Case{0.0125, "0.013"},
        Case{0.008 / 12, "0.00067"}, Case{0.064 / 12, "0.0053"}}) {
    // The decimals follow the size of the value: 1 / 12 needs three for 0.083, 0.008 / 12 needs
    // five for 0.00067. Trailing zeros are dropped, so 0.5 stays "0.5". 0.0125 is no tie for
    // half-even rounding: its stored double lies slightly above, hence 0.013.
    EXPECT_EQ(model::str(model::roundHalfEven(c.If, drenmak::resultDecimals(c.If))), c.shown)
        << c.If;
  }
}

// ---- the dialog

class RigidityCheck : public ::testing::Test {
 public:
  Form73& f() { return program.form73(); }
  // A failed ASSERT here leaves only this helper; the calling test records the failure and carries
  // on.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  // In the order If, beta, Lmax.
  Strings results() { return {f().Text5.text(), f().Text6.text(), f().Text7.text()}; }
  // Leaves Text3 (Ec) and Text8 (Mf) as they are, so the opening 250000 and 1 apply unless a test
  // types over them.
  void typeStrip(const char* B1, const char* h, const char* Ks) {
    type(f().Text1, B1);
    type(f().Text2, h);
    type(f().Text4, Ks);
  }

  // Must stay declared above program, which is constructed from it: members are built in
  // declaration order and destroyed in reverse.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(RigidityCheck, WorkedExamplesAndDefaults) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Rigid Founation-ACI 336.2");
  EXPECT_EQ(f().Text3.text(), "250000");
  EXPECT_EQ(f().Text8.text(), "1");
  EXPECT_EQ(f().Label1[6].caption(), "b=");
  EXPECT_EQ(f().Text6.backColor(), model::kGrey);
  typeStrip("100", "60", "2");
  click(f().Command1);
  EXPECT_EQ(results(), (Strings{"0.018", "0.32", "5.39"}));
  type(f().Text2, "100");
  click(f().Command1);
  EXPECT_EQ(results(), (Strings{"0.083", "0.22", "7.91"}));
  // A 20 cm strip: If = 0.008 / 12 = 0.000667 m4, beta = 0.3^0.25 = 0.740.
  type(f().Text2, "20");
  click(f().Command1);
  EXPECT_EQ(results(), (Strings{"0.00067", "0.74", "2.36"}));
  EXPECT_TRUE(messages().empty());
}

// Results always belong to the inputs on screen: a change empties them, bad input leaves none.
TEST_F(RigidityCheck, BadInputLeavesNoResults) {
  code([&] { f().show(); });
  for (const char* Ks : {"", "0", "-2"}) {
    // Good values go back in on each pass, so there are results on screen for the bad Ks to empty.
    typeStrip("100", "60", "2");
    click(f().Command1);
    ASSERT_EQ(results(), (Strings{"0.018", "0.32", "5.39"}));
    type(f().Text4, Ks);
    // Checked before the click: typing alone must empty the results, and the refused calculation
    // must then leave them empty.
    EXPECT_EQ(results(), (Strings{"", "", ""})) << Ks;
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{Form73::kInputErrorText}) << Ks;
    EXPECT_EQ(results(), (Strings{"", "", ""})) << Ks;
  }
}

TEST_F(RigidityCheck, CrackingFactorAboveOneIsRefused) {
  code([&] { f().show(); });
  typeStrip("100", "60", "2");
  struct Case {
    const char* Mf;
    Strings shown;  // all empty: refused
  };
  for (const Case& c :
       {Case{"1", {"0.018", "0.32", "5.39"}}, Case{"0.5", {"0.009", "0.39", "4.53"}},
        Case{"5", {"", "", ""}}, Case{"1.01", {"", "", ""}}}) {
    // Only Mf changes between rows, and 5 follows an accepted row, so results left over from 0.5
    // would show up here.
    type(f().Text8, c.Mf);
    click(f().Command1);
    EXPECT_EQ(results(), c.shown) << c.Mf;
    const bool refused = c.shown[0].empty();
    EXPECT_EQ(messages(), refused ? Strings{Form73::kInputErrorText} : Strings{}) << c.Mf;
  }
}

TEST_F(RigidityCheck, ClosingShowsTheMenuAndReopensWithTheDefaults) {
  code([&] { f().show(); });
  // Differs from the opening 250000, so finding that value after reopening proves the form was
  // reset.
  type(f().Text3, "300000");
  typeStrip("100", "60", "2");
  click(f().Command1);
  test_support::close(f());
  EXPECT_TRUE(program.form54().isShown());
  code([&] { f().show(); });
  EXPECT_EQ(f().Text3.text(), "250000");
  EXPECT_EQ(f().Text1.text(), "");
  EXPECT_EQ(f().Text5.text(), "");
}

}  // namespace
