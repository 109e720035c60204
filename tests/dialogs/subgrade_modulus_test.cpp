#include "foundations/subgrade_modulus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/foundation_menu.h"
#include "app/program.h"
#include "foundations/subgrade_calc.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::formKS;
using Strings = std::vector<std::string>;

// ---- the calculation

TEST(SubgradeModulus, ShearModuli) {
  struct Case {
    double gamma, Vs, ratio, G0, G;
  };
  for (const Case& c : {
           // 200^2 x 1900 Pa = 76 MPa, halved.
           Case{1.9, 200, 0.5, 76, 38},
           // 300^2 x 1800 Pa = 162 MPa; the sign of Vs does not matter.
           Case{1.8, -300, 0.25, 162, 40.5},
       }) {
    const auto m = drenmak::shearModuli(c.gamma, c.Vs, c.ratio);
    ASSERT_TRUE(m.has_value());
    EXPECT_NEAR(m->G0, c.G0, 1e-9);
    EXPECT_NEAR(m->G, c.G, 1e-9);
  }
  EXPECT_FALSE(drenmak::shearModuli(0, 200, 0.5).has_value());
  EXPECT_FALSE(drenmak::shearModuli(1.9, 0, 0.5).has_value());
  EXPECT_FALSE(drenmak::shearModuli(1.9, 200, 0).has_value());
}

TEST(SubgradeModulus, DynamicKs) {
  // 0.1325 x 38 / (0.7 x 2) = 3.59643.
  EXPECT_NEAR(*drenmak::dynamicKs(38, 2, 0.3), 3.596428571, 1e-9);
  // 0.1325 x 100 / (0.5 x 1) = 26.5.
  EXPECT_NEAR(*drenmak::dynamicKs(100, 1, 0.5), 26.5, 1e-12);
  struct Bad {
    double G, B, nu;
  };
  // A zero input; a soil's Poisson's ratio is at most 0.5: 0.7 would give 0.65 / 0.3 = 2.2
  // times the Ks of 0.35, and 1 leaves no divisor.
  for (const Bad& b : {Bad{0, 2, 0.3}, Bad{38, 0, 0.3}, Bad{38, 2, 0}, Bad{38, 2, 0.51},
                       Bad{38, 2, 0.7}, Bad{38, 2, 1}, Bad{38, 2, 1.5}})
    EXPECT_FALSE(drenmak::dynamicKs(b.G, b.B, b.nu).has_value())
        << b.G << " " << b.B << " " << b.nu;
}

// ---- the dialog

class DynamicSubgrade : public ::testing::Test {
 public:
  formKS& f() { return program.formKs(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(DynamicSubgrade, WorkedExampleInTwoSteps) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Ks.Dyn");
  EXPECT_EQ(f().Text1.text(), "1.9");
  EXPECT_EQ(f().Text3.text(), "0.3");
  type(f().Text2, "200");
  type(f().Text4, "0.5");
  click(f().Command1);
  EXPECT_EQ(f().Text8.text(), "76");
  EXPECT_EQ(f().Text6.text(), "38");
  EXPECT_EQ(f().Text7.text(), "");
  type(f().Text5, "2");
  click(f().Command2);
  EXPECT_EQ(f().Text7.text(), "3.6");
  EXPECT_TRUE(messages().empty());
}

TEST_F(DynamicSubgrade, CalKsUsesATypedGAndCalGOverwritesIt) {
  code([&] { f().show(); });
  // Nothing in G yet.
  type(f().Text5, "1");
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{formKS::kInputErrorText});
  EXPECT_EQ(f().Text7.text(), "");
  type(f().Text6, "100");
  type(f().Text3, "0.5");
  click(f().Command2);
  EXPECT_EQ(f().Text7.text(), "26.5");
  type(f().Text2, "200");
  type(f().Text4, "0.5");
  click(f().Command1);
  EXPECT_EQ(f().Text6.text(), "38");
}

// Results belong to the inputs on screen: bad input leaves none, and a G that Cal G wrote goes
// with the soil data it came from.
TEST_F(DynamicSubgrade, BadInputLeavesNoResults) {
  code([&] { f().show(); });
  type(f().Text2, "200");
  type(f().Text4, "0.5");
  type(f().Text5, "2");
  click(f().Command1);
  click(f().Command2);
  // Poisson's ratio of 1 leaves no divisor.
  type(f().Text3, "1");
  click(f().Command2);
  type(f().Text2, "0");
  click(f().Command1);
  EXPECT_EQ(messages(), (Strings{formKS::kInputErrorText, formKS::kInputErrorText}));
  EXPECT_EQ(f().Text8.text(), "");
  EXPECT_EQ(f().Text6.text(), "");
  EXPECT_EQ(f().Text7.text(), "");
}

// G/G0 reduces G0: the user's report of a ratio of 5 taken as a design.
TEST_F(DynamicSubgrade, ReductionRatioAboveOneIsRefused) {
  code([&] { f().show(); });
  type(f().Text2, "200");
  type(f().Text4, "0.5");
  click(f().Command1);
  ASSERT_EQ(f().Text6.text(), "38");
  type(f().Text4, "5");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{formKS::kRatioText});
  EXPECT_EQ(f().Text8.text(), "");
  EXPECT_EQ(f().Text6.text(), "");
  // 1 is no reduction and still a ratio.
  type(f().Text4, "1");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f().Text6.text(), "76");
}

// Poisson's ratio within a soil's bounds gives Ks; above 0.5 the input-error message and no Ks.
TEST_F(DynamicSubgrade, PoissonsRatioAboveHalfIsRefused) {
  code([&] { f().show(); });
  type(f().Text6, "40");
  type(f().Text5, "2");
  struct Case {
    const char* nu;
    const char* Ks;  // empty: refused
  };
  // 0.1325 x 40 / ((1 - nu) x 2): 4.0769 for 0.35, 5.3 for 0.5.
  for (const Case& c : {Case{"0.35", "4.08"}, Case{"0.5", "5.3"}, Case{"0.51", ""}, Case{"0.7", ""},
                        Case{"1", ""}}) {
    type(f().Text3, c.nu);
    click(f().Command2);
    EXPECT_EQ(f().Text7.text(), c.Ks) << c.nu;
    EXPECT_EQ(messages(), *c.Ks ? Strings{} : Strings{formKS::kInputErrorText}) << c.nu;
  }
}

// A G the user typed is not Cal G's: a change of the soil data leaves it for Cal Ks.
TEST_F(DynamicSubgrade, TypedGStaysWhenTheSoilDataChange) {
  code([&] { f().show(); });
  type(f().Text6, "100");
  type(f().Text2, "150");
  EXPECT_EQ(f().Text6.text(), "100");
}

TEST_F(DynamicSubgrade, ClosingShowsTheMenuAndReopensWithTheDefaults) {
  code([&] { f().show(); });
  type(f().Text1, "2");
  type(f().Text6, "50");
  test_support::close(f());
  EXPECT_TRUE(program.form54().isShown());
  code([&] { f().show(); });
  EXPECT_EQ(f().Text1.text(), "1.9");
  EXPECT_EQ(f().Text6.text(), "");
}

}  // namespace
