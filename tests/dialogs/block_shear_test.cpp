#include "bolts/block_shear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/block_shear_calc.h"
#include "model/numbers.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::BlockShearInputs;
using drenmak::Form65;
using Strings = std::vector<std::string>;

// The hand-off after the first bearing design: two rows of two M20 bolts in 22 mm holes, 6 cm
// apart, 3 cm from the end and the edges, in a 1 cm plate.
BlockShearInputs workedExample() {
  return {.Fy = 2400,
          .Fu = 3600,
          .Nb = 4,
          .Nr = 2,
          .dh = 22,
          .g = 6,
          .p = 6,
          .e1 = 3,
          .e2 = 3,
          .U = 1,
          .tp = 1};
}

TEST(BlockShear, AreasAndStrengths) {
  struct Case {
    const char* name;
    std::function<void(BlockShearInputs&)> change;
    double Agv, Anv, Ant, Rn1, Rn2;
  };
  const Case cases[] = {
      // g = 2 e2: the strip between the rows, 6 - 2.2; Lv = 6 + 3; Anv = (9 - 2.2 x 1.5) x 2.
      {"worked example", [](BlockShearInputs&) {}, 18, 11.4, 3.8, 38304, 39600},
      // The web step of the WUF-W wizard halves the tension term.
      {"U = 0.5", [](BlockShearInputs& in) { in.U = 0.5; }, 18, 11.4, 3.8, 31464, 32760},
      // g > 2 e2: the two edge strips, 2 x (3 - 1.1).
      {"wide gauge", [](BlockShearInputs& in) { in.g = 8; }, 18, 11.4, 3.8, 38304, 39600},
      {"wider gauge",
       [](BlockShearInputs& in) {
         in.g = 8;
         in.e2 = 3.5;
       },
       18, 11.4, 4.8, 24624 + 17280, 25920 + 17280},
      // One row of three: Ant = 3 - 1.1; Lv = 6 x 2 + 3 = 15; Anv = 15 - 2.2 x 2.5 = 9.5.
      {"one row",
       [](BlockShearInputs& in) {
         in.Nr = 1;
         in.Nb = 3;
       },
       15, 9.5, 1.9, 20520 + 6840, 21600 + 6840},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockShearInputs in = workedExample();
    c.change(in);
    const auto r = drenmak::blockShear(in);
    EXPECT_NEAR(r.Agv, c.Agv, 1e-9);
    EXPECT_NEAR(r.Anv, c.Anv, 1e-9);
    EXPECT_NEAR(r.Ant, c.Ant, 1e-9);
    EXPECT_NEAR(r.Rn1, c.Rn1, 1e-6);
    EXPECT_NEAR(r.Rn2, c.Rn2, 1e-6);
    EXPECT_NEAR(r.Rn, std::min(c.Rn1, c.Rn2), 1e-6);
  }
}

TEST(BlockShear, HolesAndTheSpacingsTheySuggest) {
  EXPECT_EQ(drenmak::holeForBolt(22), 24);
  EXPECT_EQ(drenmak::holeForBolt(24), 27);
  // From 24 mm up the bolt is taken 3 mm smaller: 21 mm.
  const auto s24 = drenmak::spacingsForHole(24);
  EXPECT_EQ(model::str(s24.g), "6.3");
  EXPECT_EQ(model::str(s24.p), "6.3");
  EXPECT_EQ(model::str(s24.e1), "3.15");
  EXPECT_EQ(model::str(s24.e2), "3.15");
  const auto s22 = drenmak::spacingsForHole(22);
  EXPECT_EQ(model::str(s22.p), "6");
  EXPECT_EQ(model::str(s22.e1), "3");
}

// ---- the dialog

class BlockShearCheck : public ::testing::Test {
 public:
  Form65& f() { return program.form65(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }

  Strings messages() { return test_support::takeMessages(platform); }

  void typeWorkedExample() {
    code([&] { f().show(); });
    type(f().Text12, "3600");
    type(f().Text2, "30");
    type(f().Text3, "4");
    type(f().Text5, "22");
    type(f().Text10, "1");
  }

  Strings results() {
    return {f().Text14.text(), f().Text15.text(), f().Text16.text(),
            f().Text17.text(), f().Text18.text(), f().Text19.text()};
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(BlockShearCheck, WorkedExampleFallsShort) {
  typeWorkedExample();
  EXPECT_EQ(f().caption(), "Block Shear (LRFD)");
  EXPECT_TRUE(f().design().centred);
  // The hole suggests the spacings of a 20 mm bolt.
  EXPECT_EQ(f().Text13.text(), "6");
  EXPECT_EQ(f().Text6.text(), "6");
  EXPECT_EQ(f().Text7.text(), "3");
  EXPECT_EQ(f().Text8.text(), "3");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form65::kWeakText});
  EXPECT_EQ(results(), (Strings{"18", "11.4", "3.8", "38.3", "39.6", "28.7"}));
  EXPECT_EQ(f().Text19.foreColor(), model::kRed);
  // 0.75 x 38304 = 28728 carries 28 ton.
  type(f().Text2, "28");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f().Text19.foreColor(), model::kGreen);
}

TEST_F(BlockShearCheck, OneRowDisablesTheGauge) {
  code([&] { f().show(); });
  EXPECT_TRUE(f().Text13.enabled());
  type(f().Text4, "1");
  EXPECT_FALSE(f().Text13.enabled());
  type(f().Text4, "2");
  EXPECT_TRUE(f().Text13.enabled());
}

TEST_F(BlockShearCheck, FaultyInputsAreRefusedAndChangeNothing) {
  struct Case {
    model::TextBox Form65::*field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {&Form65::Text11, "0", Form65::kInputErrorText},
      {&Form65::Text9, "", Form65::kInputErrorText},
      {&Form65::Text2, "", Form65::kInputErrorText},
      {&Form65::Text13, "0", Form65::kInputErrorText},
      // A block without bolts has no shear line.
      {&Form65::Text3, "", Form65::kInputErrorText},
      {&Form65::Text3, "0", Form65::kInputErrorText},
      {&Form65::Text4, "3", Form65::kRowsText},
      {&Form65::Text3, "3", Form65::kOddCountText},
      // Sizes and strengths of zero or less.
      {&Form65::Text10, "-1", Form65::kInputErrorText},
      {&Form65::Text1, "-2400", Form65::kInputErrorText},
      {&Form65::Text7, "-3", Form65::kInputErrorText},
      // An edge closer than half the 2.2 cm hole leaves no net tension area.
      {&Form65::Text8, "1", Form65::kNoAreaText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.message);
    code([&] { f().unload(); });
    typeWorkedExample();
    type(f().*c.field, c.text);
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{c.message});
    EXPECT_EQ(results(), Strings(6, ""));
  }
}

TEST_F(BlockShearCheck, OneRowTakesAnOddCount) {
  typeWorkedExample();
  type(f().Text4, "1");
  type(f().Text3, "3");
  click(f().Command1);
  // The single shear line: 15 - 2.2 x 2.5 = 9.5 cm2 net, 15 gross; the edge strip 1.9.
  EXPECT_EQ(messages(), Strings{Form65::kWeakText});
  EXPECT_EQ(results(), (Strings{"15", "9.5", "1.9", "27.4", "28.4", "20.5"}));
}

TEST_F(BlockShearCheck, TheWizardOnTheScreenSetsTheFactors) {
  code([&] {
    program.form32().show();
    f().show();
  });
  EXPECT_EQ(f().Text11.text(), "0.9");
  EXPECT_EQ(f().Text9.text(), "1");
  code([&] {
    f().unload();
    program.form32().hide();
    program.form27().show();
    f().show();
  });
  EXPECT_EQ(f().Text11.text(), "0.75");
  EXPECT_EQ(f().Text4.text(), "2");
}

TEST_F(BlockShearCheck, AHoleTypedAt24TakesA21MillimetreBolt) {
  code([&] { f().show(); });
  type(f().Text5, "24");
  EXPECT_EQ(f().Text13.text(), "6.3");
  EXPECT_EQ(f().Text6.text(), "6.3");
  EXPECT_EQ(f().Text7.text(), "3.15");
  EXPECT_EQ(f().Text8.text(), "3.15");
}

}  // namespace
