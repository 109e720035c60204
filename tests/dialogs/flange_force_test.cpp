/*
 * Checks the flange tension formula on plain numbers, then drives the dialogs around it the way a
 * user would. Each dialog test opens the chooser, picks an estimate and presses OK, which hides
 * the chooser and brings up either the flange force dialog or the moment dialog. The flange force
 * dialog takes its inputs typed, from the profile picker or from the section check, and its
 * Command2 either closes it or refuses the input with one message. The fixture builds a new
 * Program for each test, but within a test a hidden form keeps its values while an unloaded one
 * starts afresh.
 */
#include "shared/flange_force.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bolts/bearing_bolts.h"
#include "bolts/slip_critical.h"
#include "members/section_check.h"
#include "model/application.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/capacity_moment.h"
#include "shared/design_shear.h"
#include "shared/profile_picker.h"
#include "shared/shear_estimate_chooser.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form20;
using drenmak::Form21;

// Results are compared as text, rounded half to even, so a whole number carries no decimals:
// 45000, not 45000.00.
std::string r2(double x) { return model::str(model::roundHalfEven(x, 2)); }

// ---- the calculation

TEST(FlangeTension, WorkedExamples) {
  struct Case {
    // The force is Qb x Fy x Z / h. Qb comes last in the call although it leads the product.
    double Z, Fy, h, Qb;
    const char* kgf;
  };
  // 0.9 x 2400 x 219.56 / 20 = 23712.48; 1 x 3600 x 500 / 40 = 45000; no depth, no force.
  for (const Case& c : {Case{219.56, 2400, 20, 0.9, "23712.48"}, Case{500, 3600, 40, 1, "45000"},
                        Case{219.56, 2400, 0, 0.9, "0"}})
    EXPECT_EQ(r2(drenmak::flangeTension(c.Z, c.Fy, c.h, c.Qb)), c.kgf) << c.Z << " " << c.h;
}

// ---- the dialogs

std::string databaseDir() {
  // The build supplies the path of the database file, while Program takes the folder that holds
  // it.
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

// This row follows the order of the picker's grid. If that order changes, the expected modulus and
// depth no longer match the row.
constexpr int kIpe200Row = 7;

class FlangeForce : public ::testing::Test {
 public:
  Form20& chooser() { return program.form20(); }
  Form21& f() { return program.form21(); }

  // A failed assertion here leaves only this helper, so the calling test runs on.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  // A bolt check's shear-estimate button: shows the chooser, then chooses its first option.
  void openChooser() {
    // The chooser is only hidden between uses, so without setting the option it would come back
    // with the last choice.
    code([&] {
      chooser().show();
      chooser().Option1.setValue(true);
    });
  }
  // The caller names the option before the chooser is shown, so the control has to exist while its
  // form is not yet loaded.
  void choose(model::OptionButton& option) {
    openChooser();
    click(option);
    click(chooser().Command1);
    ASSERT_FALSE(chooser().isShown());
    ASSERT_TRUE(chooser().isLoaded());
  }

  // Declared before the program, which is constructed from it and must be destroyed first.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

TEST_F(FlangeForce, ChooserOffersTheThreeEstimates) {
  openChooser();
  EXPECT_EQ(chooser().caption(), "Select");
  EXPECT_EQ(chooser().Option1.caption(), "برش بر اساس ظرفيت برشي");
  EXPECT_EQ(chooser().Option2.caption(), "برش جان در اتصالات گيردار");
  EXPECT_EQ(chooser().Option3.caption(), "کشش در بال تير - وصله تير");
  EXPECT_EQ(chooser().Command1.caption(), "OK");
  EXPECT_TRUE(chooser().Option1.value());
}

TEST_F(FlangeForce, ThirdOptionOpensTheFlangeForceDialogWithItsDefaults) {
  choose(chooser().Option3);
  ASSERT_TRUE(f().isShown());
  EXPECT_EQ(f().caption(), "T (Vu) calculate (LRFD)");
  EXPECT_EQ(f().Text1.text(), "");
  EXPECT_EQ(f().Text2.text(), "2400");
  EXPECT_EQ(f().Text3.text(), "");
  EXPECT_EQ(f().Text4.text(), "0.9");
  EXPECT_EQ(f().Label10[1].caption(), " مبحث دهم 1392");
  EXPECT_EQ(f().Label11.caption(), "بند 10-3-3-2-10 و  3-12");
  // The chooser keeps its choice while hidden; the next opener chooses the first option again.
  EXPECT_TRUE(chooser().Option3.value());
  openChooser();
  EXPECT_TRUE(chooser().Option1.value());
}

TEST_F(FlangeForce, PickerGivesThePlasticModulusAndDepth) {
  choose(chooser().Option3);
  click(f().Command1);
  drenmak::Form13& picker = program.form13();
  ASSERT_TRUE(picker.isShown());
  ASSERT_EQ(model::user::cell(picker.Grid, kIpe200Row, 1), std::nullopt);
  click(picker.Command2);
  // Z = 1.13 x 1943 / 10 = 219.559.
  EXPECT_EQ(f().Text1.text(), "219.56");
  EXPECT_EQ(f().Text3.text(), "20");
}

TEST_F(FlangeForce, WithoutABoltCheckTheForceIsDroppedAndTheDialogCloses) {
  choose(chooser().Option3);
  type(f().Text1, "219.56");
  type(f().Text3, "20");
  click(f().Command2);
  EXPECT_FALSE(f().isLoaded());
  // Both bolt checks were asked, and stay loaded hidden.
  EXPECT_TRUE(program.form17().isLoaded());
  EXPECT_TRUE(program.form24().isLoaded());
  EXPECT_TRUE(platform.messages.empty());
  // Opened again, it starts from its design.
  choose(chooser().Option3);
  EXPECT_EQ(f().Text1.text(), "");
}

// Without a modulus, a yield stress or a depth there is no flange force: refused, and the bolt
// check keeps its Vu.
TEST_F(FlangeForce, AZeroOrNegativeModulusFyOrDepthIsRefused) {
  struct Case {
    // A member pointer lets the table name a field before the dialog is opened for that case.
    model::TextBox Form21::*field;
    const char* typed;
  };
  for (const Case& c : {Case{&Form21::Text1, "-219.56"}, Case{&Form21::Text2, "0"},
                        Case{&Form21::Text3, ""}, Case{&Form21::Text3, "-20"}}) {
    choose(chooser().Option3);
    // The modulus and depth start empty, so both get good values first. Only the field overwritten
    // next can then cause the refusal; an empty depth is refused just as a negative one is.
    type(f().Text1, "219.56");
    type(f().Text3, "20");
    type(f().*c.field, c.typed);
    const std::string vu = program.form17().Text6.text();
    platform.messages.clear();
    click(f().Command2);
    ASSERT_EQ(platform.messages.size(), 1u) << c.typed;
    EXPECT_EQ(platform.messages[0].text,
              "error in input data: dimensions, lengths, areas, strengths and moduli must be "
              "greater than zero.");
    EXPECT_EQ(program.form17().Text6.text(), vu);
    EXPECT_TRUE(f().isShown());
    // A refused dialog stays open with the bad value in it. Unloading it gives the next case the
    // design's defaults, including Fy 2400.
    code([&] { f().unload(); });
  }
}

TEST_F(FlangeForce, SectionCheckHandsBackFyModulusAndDepth) {
  choose(chooser().Option3);
  click(f().Command3);
  drenmak::Form15& check = program.form15();
  ASSERT_TRUE(check.isShown());
  EXPECT_FALSE(check.Command4.enabled());
  type(check.Text3, "20");
  type(check.Text4, "30");
  click(check.Command1);
  // The hand-back is read after the section check has closed, with the flange force dialog still
  // on screen.
  ASSERT_EQ(model::user::close(check), std::nullopt);
  EXPECT_TRUE(f().isShown());
  EXPECT_EQ(f().Text2.text(), "2400");
  EXPECT_EQ(f().Text3.text(), "32.28");
  EXPECT_EQ(f().Text1.text(), "804.49");
}

TEST_F(FlangeForce, SecondOptionOpensTheMomentDialogInItsShortGravityShearSetUp) {
  choose(chooser().Option2);
  drenmak::Form3& m = program.form3();
  ASSERT_TRUE(m.isShown());
  EXPECT_EQ(m.Check1.value(), 1);
  EXPECT_FALSE(m.Check1.enabled());
  EXPECT_EQ(m.Label8.caption(), "V Gravity =");
  EXPECT_EQ(m.Label10[0].caption(), "Kg");
  // The list type is spelled out because the controls are of different classes, and a bare braced
  // list would have no common pointer type to deduce.
  for (model::Control* c : std::initializer_list<model::Control*>{
           &m.Label21, &m.Check2, &m.Label20, &m.Label9, &m.Label10[1], &m.Label13, &m.Text7,
           &m.Label22, &m.Label23, &m.Text15})
    EXPECT_FALSE(c->visible()) << c->displayName();
  // The hinge distance stays.
  EXPECT_TRUE(m.Text9.enabled());
  EXPECT_EQ(m.Text9.text(), "50");
}

TEST_F(FlangeForce, ClosingTheChooserClosesTheMomentDialog) {
  choose(chooser().Option2);
  ASSERT_TRUE(program.form3().isShown());
  // OK left the chooser hidden, so it is shown again before the user can close it. Closing unloads
  // it, where OK only hides it.
  code([&] { chooser().show(); });
  ASSERT_EQ(model::user::close(chooser()), std::nullopt);
  EXPECT_FALSE(program.form3().isLoaded());
  EXPECT_FALSE(chooser().isLoaded());
}

}  // namespace
