#include "shared/shear_capacity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "beam_connections/beam_connection.h"
#include "members/section_check.h"
#include "model/application.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/design_shear.h"
#include "shared/gravity_load.h"
#include "shared/p_chooser.h"
#include "shared/profile_picker.h"
#include "shared/shear_estimate_chooser.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form2;
using drenmak::WebShearInputs;

// As a result is written: rounded half to even to two decimals, then number-to-text.
std::string r2(double x) { return model::str(model::roundHalfEven(x, 2)); }

// ---- the calculation

TEST(WebShearCapacity, WorkedExamplesOfAnIpe200Web) {
  struct Case {
    bool ultimate, splice1401;
    const char* ton;
  };
  // 11.2 cm2 x 2400 x 0.4 = 10752 kgf; x 0.75 = 8064; x 0.6 = 16128.
  for (const Case& c : {Case{false, false, "10.75"}, Case{false, true, "8.06"},
                        Case{true, false, "16.13"}, Case{true, true, "12.1"}}) {
    WebShearInputs in{.area = 11.2, .Fy = 2400, .Ry = 1, .CvQ = 1};
    in.ultimate = c.ultimate;
    in.splice1401 = c.splice1401;
    EXPECT_EQ(r2(drenmak::webShearCapacity(in) / 1000), c.ton) << c.ultimate << c.splice1401;
  }
}

TEST(WebShearCapacity, TakesEveryFactorAndGivesZeroForAMissingInput) {
  // 0.4 x 3600 x 20 x 1.2 x 0.9 = 31104 kgf.
  EXPECT_EQ(r2(drenmak::webShearCapacity({.area = 20, .Fy = 3600, .Ry = 1.2, .CvQ = 0.9})),
            "31104");
  EXPECT_EQ(drenmak::webShearCapacity({.area = 0, .Fy = 2400, .Ry = 1, .CvQ = 1}), 0);
}

// ---- the dialogs

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

// Rows of the bundled "ipe" table (the title record is row 0).
constexpr int kIpe200Row = 7;

class ShearCapacity : public ::testing::Test {
 public:
  Form2& f() { return program.form2(); }
  drenmak::Form1& beam() { return program.form1(); }

  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  void pickIpe200() {
    click(f().Command2);
    drenmak::Form13& picker = program.form13();
    ASSERT_TRUE(picker.isShown());
    ASSERT_EQ(model::user::cell(picker.Grid, kIpe200Row, 1), std::nullopt);
    ASSERT_EQ(picker.Text15.text(), "200");
    click(picker.Command2);
    ASSERT_FALSE(picker.isLoaded());
  }
  // The beam connection calculator's "P cal" and the chooser's first option.
  void fromBeamConnection() {
    code([&] { beam().show(); });
    click(beam().Command3);
    ASSERT_TRUE(program.form30().isShown());
    ASSERT_TRUE(program.form30().Option1.value());
    click(program.form30().Command1);
    ASSERT_FALSE(program.form30().isLoaded());
    ASSERT_TRUE(f().isShown());
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

TEST_F(ShearCapacity, OpensWithTheDesignDefaults) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "P Calculate");
  struct Field {
    model::TextBox* field;
    const char* text;
    bool visible;
  };
  for (const Field& c : {Field{&f().Text1, "", true}, Field{&f().Text3, "1", true},
                         Field{&f().Text2, "2400", true}, Field{&f().Text6, "1", true},
                         Field{&f().Text4, "Text4", false}, Field{&f().Text5, "0", false}}) {
    EXPECT_EQ(c.field->text(), c.text) << c.field->name();
    EXPECT_EQ(c.field->visible(), c.visible) << c.field->name();
  }
  EXPECT_EQ(f().Check1.caption(), "مقاومت نهايي  ");
  EXPECT_EQ(f().Check2.caption(), "معادل وصله 1401");
  EXPECT_EQ(f().Check1.value(), 0);
  EXPECT_EQ(f().Check2.value(), 0);
  // Opened by neither requester: the mode is the user's, and no calculator is read.
  EXPECT_TRUE(f().Check1.enabled());
  EXPECT_FALSE(beam().isLoaded());
}

// The beam connection calculator's flag is read for its own request only.
TEST_F(ShearCapacity, AFlagLeftByAnotherRequestLocksNothing) {
  // Left "1" by an earlier request of the beam connection calculator, which is hidden now.
  code([&] { beam().Text39.setText("1"); });
  code([&] { f().show(); });
  EXPECT_EQ(f().Text5.text(), "0");
  EXPECT_TRUE(f().Check1.enabled());
}

TEST_F(ShearCapacity, BeamConnectionRoadHandsTheAllowableForceToP) {
  fromBeamConnection();
  EXPECT_EQ(beam().Text39.text(), "1");
  EXPECT_EQ(f().Text5.text(), "1");
  EXPECT_FALSE(f().Check1.enabled());
  EXPECT_EQ(f().Check1.value(), 0);
  pickIpe200();
  EXPECT_EQ(f().Text1.text(), "11.2");
  EXPECT_EQ(f().Text4.text(), "20");
  click(f().Command1);
  EXPECT_EQ(beam().Text1.text(), "10.75");
  EXPECT_FALSE(f().isLoaded());
  EXPECT_TRUE(beam().isShown());
  EXPECT_TRUE(platform.messages.empty());
}

// No web area or no yield stress carries no shear: refused, nothing handed on, the dialog open.
TEST_F(ShearCapacity, AnAreaOrFyOfZeroOrLessIsRefused) {
  struct Case {
    model::TextBox Form2::*field;
    const char* typed;
  };
  for (const Case& c : {Case{&Form2::Text1, ""}, Case{&Form2::Text1, "-11.2"},
                        Case{&Form2::Text2, "0"}, Case{&Form2::Text2, "-2400"}}) {
    fromBeamConnection();
    pickIpe200();
    type(f().*c.field, c.typed);
    platform.messages.clear();
    click(f().Command1);
    ASSERT_EQ(platform.messages.size(), 1u) << c.typed;
    EXPECT_EQ(platform.messages[0].text,
              "error in input data: dimensions, lengths, areas, strengths and moduli must be "
              "greater than zero.");
    EXPECT_EQ(beam().Text1.text(), "");
    EXPECT_TRUE(f().isShown());
    code([&] { f().unload(); });
  }
}

TEST_F(ShearCapacity, TheEditionBoxTakesThreeQuarters) {
  fromBeamConnection();
  pickIpe200();
  click(f().Check2);
  click(f().Command1);
  EXPECT_EQ(beam().Text1.text(), "8.06");
  // Opened again, it starts from its design: the box is clear.
  fromBeamConnection();
  EXPECT_EQ(f().Check2.value(), 0);
  EXPECT_EQ(f().Text1.text(), "");
}

TEST_F(ShearCapacity, ShearEstimateRoadLocksUltimateMode) {
  drenmak::Form20& chooser = program.form20();
  code([&] {
    chooser.show();
    chooser.Option1.setValue(true);
  });
  click(chooser.Command1);
  EXPECT_TRUE(f().isShown());
  EXPECT_FALSE(chooser.isShown());
  EXPECT_TRUE(chooser.isLoaded());
  EXPECT_EQ(f().Check1.value(), 1);
  EXPECT_FALSE(f().Check1.enabled());
  // No requester of the force is open: it is dropped, and the dialog closes all the same.
  pickIpe200();
  click(f().Command1);
  EXPECT_FALSE(f().isLoaded());
  EXPECT_EQ(beam().Text1.text(), "");
}

TEST_F(ShearCapacity, ThePChooserLoadingOptionOpensTheGravityDialogAfresh) {
  code([&] {
    beam().show();
    program.form29().show();
    program.form29().setCaption("left over");
  });
  click(beam().Command3);
  click(program.form30().Option2);
  click(program.form30().Command1);
  EXPECT_TRUE(program.form29().isShown());
  EXPECT_NE(program.form29().caption(), "left over");
  EXPECT_FALSE(f().isLoaded());
  EXPECT_FALSE(program.form30().isLoaded());
}

TEST_F(ShearCapacity, ClosingHandsNothingBack) {
  fromBeamConnection();
  pickIpe200();
  ASSERT_EQ(model::user::close(f()), std::nullopt);
  EXPECT_FALSE(f().isLoaded());
  EXPECT_EQ(beam().Text1.text(), "");
}

TEST_F(ShearCapacity, SectionCheckHandsBackTheWebAndItsShearFactor) {
  fromBeamConnection();
  click(f().Command3);
  drenmak::Form15& check = program.form15();
  ASSERT_TRUE(check.isShown());
  EXPECT_FALSE(check.Command4.enabled());
  type(check.Text3, "20");
  type(check.Text4, "30");
  click(check.Command1);
  ASSERT_EQ(check.Text5.text(), "1.14");  // flange thickness
  ASSERT_EQ(model::user::close(check), std::nullopt);
  EXPECT_TRUE(f().isShown());
  // d = 30 + 2 x 1.14 = 32.28 cm, tw = 0.42 cm; Cv x Qv = 1 x 0.9.
  EXPECT_EQ(f().Text2.text(), "2400");
  EXPECT_EQ(f().Text1.text(), "13.5576");
  EXPECT_EQ(f().Text6.text(), "0.9");
  // 0.4 x 2400 x 13.5576 x 1 x 0.9 = 11713.7664 kgf.
  click(f().Command1);
  EXPECT_EQ(beam().Text1.text(), "11.71");
}

}  // namespace
