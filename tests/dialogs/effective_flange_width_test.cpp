#include "concrete/effective_flange_width.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/concrete_menu.h"
#include "app/program.h"
#include "concrete/shear_wall.h"
#include "concrete/shear_wall_calc.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form72;
using Strings = std::vector<std::string>;

// ---- the calculation

TEST(EffectiveFlangeWidthCalc, WorkedExamples) {
  struct Case {
    double Lf, Lw, Hw, Beff;
  };
  // Lf = Lw = 300 cm: r1 = 1 and x = 5 / r2. With e the base of the natural logarithm:
  const Case cases[] = {
      // r2 = 6.667 > 3: k = 0.421, x = 0.75, 150 (1 - 0.421 (1 - 0.52763 / 0.75)).
      {300, 300, 20, 131.27674},
      // r2 = 3 exactly: k = 0.326, x = 5 / 3.
      {300, 300, 9, 124.89839},
      // r2 = 2: k = 0.326, x = 2.5.
      {300, 300, 6, 119.05442},
      // A flange twice the web: r1 = 2, r2 = 5, x = 2, k = 0.421; 300 (1 - 0.421 (1 - 0.43233)).
      {600, 300, 15, 228.30358},
  };
  for (const Case& c : cases) {
    const auto Beff = drenmak::effectiveFlangeWidth(c.Lf, c.Lw, c.Hw);
    ASSERT_TRUE(Beff.has_value());
    // Close enough to tell e from the mistyped 2.7182182846, which gives 131.27604 at the first.
    EXPECT_NEAR(*Beff, c.Beff, 2e-5) << c.Hw;
    EXPECT_LT(*Beff, c.Lf / 2);
  }
}

TEST(EffectiveFlangeWidthCalc, ZeroOrNegativeInputGivesNothing) {
  for (const auto& [Lf, Lw, Hw] :
       {std::tuple{0.0, 300.0, 20.0}, std::tuple{300.0, 0.0, 20.0}, std::tuple{300.0, 300.0, 0.0},
        std::tuple{-300.0, 300.0, 20.0}, std::tuple{300.0, -300.0, 20.0},
        std::tuple{300.0, 300.0, -20.0}}) {
    EXPECT_FALSE(drenmak::effectiveFlangeWidth(Lf, Lw, Hw).has_value())
        << Lf << " " << Lw << " " << Hw;
  }
}

// ---- the dialog

class FlangeWidth : public ::testing::Test {
 public:
  Form72& f() { return program.form72(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(FlangeWidth, OpensFromTheWallAndCalculates) {
  code([&] { program.form68().show(); });
  click(program.form68().Command3);
  EXPECT_TRUE(f().isShown());
  EXPECT_EQ(f().caption(), "Effective With-Rojas et al.");
  EXPECT_EQ(f().Text1.text(), "300");
  EXPECT_EQ(f().Text2.text(), "300");
  EXPECT_EQ(f().Text3.text(), "20");
  EXPECT_EQ(f().Text4.backColor(), model::kGrey);
  EXPECT_EQ(f().Picture1.picture(), Form72::kFigure);
  struct Case {
    const char* Hw;
    const char* Beff;
  };
  for (const Case& c : {Case{"20", "131.28"}, Case{"9", "124.9"}, Case{"6", "119.05"}}) {
    type(f().Text3, c.Hw);
    click(f().Command1);
    EXPECT_EQ(f().Text4.text(), c.Beff) << c.Hw;
  }
  EXPECT_TRUE(messages().empty());
  // It hands nothing to the wall.
  EXPECT_EQ(program.form68().Text9.text(), "");
}

// A result always belongs to the inputs on screen: bad input leaves none.
TEST_F(FlangeWidth, BadInputLeavesNoResult) {
  code([&] { f().show(); });
  for (const char* Lf : {"", "0", "-300"}) {
    click(f().Command1);
    ASSERT_EQ(f().Text4.text(), "131.28");
    type(f().Text1, Lf);
    EXPECT_EQ(f().Text4.text(), "") << Lf;
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{Form72::kInputErrorText}) << Lf;
    EXPECT_EQ(f().Text4.text(), "") << Lf;
    type(f().Text1, "300");
  }
}

TEST_F(FlangeWidth, ClosingLeavesTheWallAndReopensWithTheDefaults) {
  code([&] { program.form68().show(); });
  click(program.form68().Command3);
  type(f().Text1, "600");
  click(f().Command1);
  test_support::close(f());
  EXPECT_FALSE(f().isLoaded());
  EXPECT_TRUE(program.form68().isShown());
  EXPECT_FALSE(program.form76().isShown());
  click(program.form68().Command3);
  EXPECT_EQ(f().Text1.text(), "300");
  EXPECT_EQ(f().Text4.text(), "");
}

}  // namespace
