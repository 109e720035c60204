#include "concrete/wall_shear_amplification.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "concrete/shear_wall.h"
#include "concrete/shear_wall_calc.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form68;
using drenmak::Form69;
using Strings = std::vector<std::string>;

std::string factorMessage(const char* f) {
  return std::string(" ") + f + "=" + Form69::kFactorText;
}

// ---- the calculation

TEST(WallAmplificationCalc, Factors) {
  struct Case {
    double r, ns;
    bool dynamic;
    double overstrength, dynamicFactor;
  };
  const Case cases[] = {
      {1.5, 6, false, 1, 1},
      {1.51, 6, false, 1.5, 1},
      {1.99, 10, false, 1.5, 1},
      {2, 6, false, 1.5, 1.5},
      {2, 7, false, 1.5, 1.3 + 7.0 / 30},
      // 1.9667 is limited to 1.8.
      {2, 20, false, 1.5, 1.8},
      // 1.3 + 10 / 30 = 1.6333 lowered to 1.2 + 10 / 50.
      {2, 10, true, 1.5, 1.4},
      // 0.9 + 0.3 = 1.2 is already below 1.2 + 3 / 50.
      {2, 3, true, 1.5, 1.2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drenmak::wallOverstrength(c.r), c.overstrength) << c.r;
    EXPECT_NEAR(drenmak::wallDynamicFactor(c.r, c.ns, c.dynamic), c.dynamicFactor, 1e-12)
        << c.r << " " << c.ns;
  }
}

TEST(WallAmplificationCalc, LeastStoreysForTheWallHeight) {
  struct Case {
    double ns, hw;
    std::optional<double> least;
  };
  // 0.00028 x 1000 is a little below 0.28, so 25 m asks for 7 storeys and 7 pass.
  const Case cases[] = {{6, 25, 7},   {7, 25, {}}, {13, 50, 14}, {14, 50, {}}, {20, 75, 21},
                        {21, 75, {}}, {8, 30, 9},  {1, 0, {}},   {3, -10, {}}, {8.39, 30, 9}};
  for (const Case& c : cases)
    EXPECT_EQ(drenmak::leastStoreys(c.ns, c.hw), c.least) << c.ns << " " << c.hw;
}

TEST(WallAmplificationCalc, FactorOnTheShear) {
  struct Case {
    double overstrength, dynamicFactor, f;
  };
  for (const Case& c :
       {Case{1.5, 1.8, 2.7}, Case{1.5, 2.5, 3}, Case{0, 1.8, 1}, Case{1.5, 0, 1}, Case{1, 1, 1}}) {
    EXPECT_NEAR(drenmak::shearAmplification(c.overstrength, c.dynamicFactor), c.f, 1e-12)
        << c.overstrength << " " << c.dynamicFactor;
  }
}

// ---- the dialog, with the wall it serves

class WallAmplification : public ::testing::Test {
 public:
  Form68& wall() { return program.form68(); }
  Form69& f() { return program.form69(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  Strings factors() { return {f().Text3.text(), f().Text4.text()}; }
  // A wall 20 m high and 5 m long with a shear of 100 ton; "تشديد" hands over hw/lw = 4.
  void openFromTheWall() {
    code([&] { wall().show(); });
    type(wall().Text8, "20");
    type(wall().Text9, "5");
    type(wall().Text5, "100");
    click(wall().Command2);
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(WallAmplification, OpensWithTheWallsRatioAndStaticAnalysis) {
  openFromTheWall();
  EXPECT_TRUE(f().isShown());
  EXPECT_EQ(f().caption(), "تشديد");
  EXPECT_EQ(f().Text1.text(), "4");
  EXPECT_TRUE(f().Option2.value());
  EXPECT_FALSE(f().Option1.value());
  EXPECT_EQ(f().Text3.backColor(), model::kLightCyan);
  EXPECT_EQ(f().Label1[2].caption(), "W=");
  // The ratio, rounded to two decimals, follows the wall while the dialog stays open; without a
  // length there is none.
  type(wall().Text8, "7");
  EXPECT_EQ(f().Text1.text(), "1.4");
  type(wall().Text9, "3");
  EXPECT_EQ(f().Text1.text(), "2.33");
  type(wall().Text9, "");
  EXPECT_EQ(f().Text1.text(), "");
  click(wall().Command2);
  EXPECT_EQ(f().Text1.text(), "");
  EXPECT_TRUE(messages().empty());
  // It closes with the wall.
  test_support::close(wall());
  EXPECT_FALSE(f().isLoaded());
}

TEST_F(WallAmplification, CalculatesTheFactors) {
  openFromTheWall();
  struct Case {
    const char* ns;
    bool dynamic;
    Strings shown;
  };
  for (const Case& c : {Case{"6", false, {"1.5", "1.5"}}, Case{"7", false, {"1.5", "1.53"}},
                        Case{"20", false, {"1.5", "1.8"}}, Case{"10", true, {"1.5", "1.4"}}}) {
    type(f().Text2, c.ns);
    click(c.dynamic ? f().Option1 : f().Option2);
    click(f().Command1);
    EXPECT_EQ(factors(), c.shown) << c.ns;
  }
  type(f().Text1, "1.5");
  click(f().Command1);
  EXPECT_EQ(factors(), (Strings{"1", "1"}));
  EXPECT_TRUE(messages().empty());
}

TEST_F(WallAmplification, TooFewStoreysOrNoInputClearTheFactors) {
  openFromTheWall();
  struct Case {
    const char* hw;
    const char* ns;
    std::string message;
  };
  const Case cases[] = {
      {"25", "6", std::string(Form69::kStoreysText) + "  use  7"},
      {"50", "13", std::string(Form69::kStoreysText) + "  use  14"},
      {"75", "20", std::string(Form69::kStoreysText) + "  use  21"},
      {"20", "", Form69::kInputErrorText},
      {"20", "-3", Form69::kInputErrorText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ns);
    type(f().Text2, "20");
    type(wall().Text8, "20");
    click(f().Command1);
    ASSERT_EQ(factors(), (Strings{"1.5", "1.8"}));
    type(wall().Text8, c.hw);
    type(f().Text2, c.ns);
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{c.message});
    // Empty, not "0": there is no factor.
    EXPECT_EQ(factors(), (Strings{"", ""}));
  }
  // Enough storeys pass: 1.3 + 7 / 30.
  type(wall().Text8, "25");
  type(f().Text2, "7");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(factors(), (Strings{"1.5", "1.53"}));
}

TEST_F(WallAmplification, OkAmplifiesTheGivenShearOnce) {
  openFromTheWall();
  type(f().Text2, "20");
  click(f().Command1);
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{factorMessage("2.7")});
  EXPECT_EQ(wall().Text5.text(), "270");
  EXPECT_EQ(f().state(), model::Dialog::State::Hidden);

  // A second round trip amplifies the 100 ton the user gave, not the 270 shown.
  click(wall().Command2);
  EXPECT_EQ(f().Text2.text(), "20");
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{factorMessage("2.7")});
  EXPECT_EQ(wall().Text5.text(), "270");

  // New factors start from it as well.
  click(wall().Command2);
  type(f().Text2, "6");
  click(f().Command1);
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{factorMessage("2.25")});
  EXPECT_EQ(wall().Text5.text(), "225");

  // A shear the user types is the new one to amplify.
  type(wall().Text5, "150");
  click(wall().Command2);
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{factorMessage("2.25")});
  EXPECT_EQ(wall().Text5.text(), "337.5");

  // Closing the wall forgets its shear and closes the amplification: reopened empty, the wall
  // has no hw / lw whose factors "OK" could hand back.
  test_support::close(wall());
  EXPECT_FALSE(f().isLoaded());
  code([&] { wall().show(); });
  click(wall().Command2);
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{Form69::kInputErrorText});
  EXPECT_EQ(wall().Text5.text(), "");
}

// The amplified shear goes with the wall it was worked out for: hw 30 m and lw 10 m (hw/lw 3,
// 10 storeys) give 1.5 x 1.63 = 2.445 (announced 2.44) and 300 x 2.445 = 733.5; another hw or lw
// empties it, and the next "OK" has no shear to amplify. A shear typed after the amplification
// is the user's own and stays.
TEST_F(WallAmplification, AnotherWallDropsTheAmplifiedShear) {
  const auto amplify300 = [&] {
    type(wall().Text8, "30");
    type(wall().Text9, "10");
    type(wall().Text5, "300");
    click(wall().Command2);
    type(f().Text2, "10");
    click(f().Command1);
    ASSERT_EQ(factors(), (Strings{"1.5", "1.63"}));
    click(f().Command2);
    EXPECT_EQ(messages(), Strings{factorMessage("2.44")});
    ASSERT_EQ(wall().Text5.text(), "733.5");
  };
  struct Case {
    const char* name;
    model::TextBox Form68::*field;
    const char* text;
  };
  for (const Case& c :
       {Case{"hw 6 m", &Form68::Text8, "6"}, Case{"lw 12 m", &Form68::Text9, "12"}}) {
    SCOPED_TRACE(c.name);
    code([&] { wall().unload(); });
    code([&] { wall().show(); });
    amplify300();
    type(wall().*c.field, c.text);
    EXPECT_EQ(wall().Text5.text(), "");
    click(wall().Command2);
    click(f().Command2);
    messages();
    EXPECT_EQ(wall().Text5.text(), "");
  }
  amplify300();
  type(wall().Text5, "500");
  type(wall().Text8, "6");
  EXPECT_EQ(wall().Text5.text(), "500");
}

TEST_F(WallAmplification, OkWithOtherFactorsOrNoShear) {
  openFromTheWall();
  struct Case {
    const char* name;
    const char* overstrength;
    const char* dynamicFactor;
    const char* vu;
    std::string message;
    const char* written;
  };
  const Case cases[] = {
      // Typed factors: 3.75 is limited to 3.
      {"limited", "1.5", "2.5", "100", factorMessage("3"), "300"},
      // Empty or zero factors leave the shear as it is.
      {"no factors", "", "", "100", factorMessage("1"), "100"},
      {"a zero factor", "0", "1.8", "100", factorMessage("1"), "100"},
      // With no shear there is nothing to write.
      {"no shear", "1.5", "1.8", "", factorMessage("2.7"), ""},
      // All the digits of the product.
      {"digits", "1.2", "1.37", "123.45", factorMessage("1.64"), "202.9518"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    type(wall().Text5, c.vu);
    click(wall().Command2);
    type(f().Text3, c.overstrength);
    type(f().Text4, c.dynamicFactor);
    click(f().Command2);
    EXPECT_EQ(messages(), Strings{c.message});
    EXPECT_EQ(wall().Text5.text(), c.written);
  }
}

TEST_F(WallAmplification, ANegativeFactorIsRefused) {
  openFromTheWall();
  type(f().Text3, "-1.5");
  type(f().Text4, "1.8");
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{Form69::kInputErrorText});
  EXPECT_EQ(wall().Text5.text(), "100");
  EXPECT_TRUE(f().isShown());
}

TEST_F(WallAmplification, ClosingItStartsAfreshNextTime) {
  openFromTheWall();
  click(f().Option1);
  type(f().Text2, "20");
  click(f().Command1);
  test_support::close(f());
  EXPECT_FALSE(f().isLoaded());
  EXPECT_TRUE(wall().isShown());
  click(wall().Command2);
  EXPECT_TRUE(f().Option2.value());
  EXPECT_EQ(f().Text1.text(), "4");
  EXPECT_EQ(f().Text2.text(), "");
  EXPECT_EQ(factors(), (Strings{"", ""}));
}

}  // namespace
