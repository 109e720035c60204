/*
 * Checks the force calculation for a component of a building, first by direct calls and then
 * through the dialog that drives it. The direct tests compare results with worked numbers and
 * expect a fault text for bad input. The dialog tests show the form in a headless program, type
 * and click as a user would, and read the results back from its text boxes; steps done by code go
 * through Program::act instead. The last test opens a second dialog from the form and checks which
 * values come back when it closes.
 */
#include "loads/nonstructural_force.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "loads/nonstructural_calc.h"
#include "loads/seismic_coefficient.h"
#include "model/application.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::ComponentInputs;

// ---- the calculation

TEST(ComponentForces, WorkedExamplesAndBounds) {
  // How the expected values hang together, traced for the wall: Cn = Vpu / Wp = 0.823962 / 2, Sah
  // = 0.4 x 0.3 x 2.2 x 2.78667 without Ip, Saz = 0.2 x 0.3 x 2.2 x 1.4 without Wp, Mu = Vpu x h /
  // 4 = 0.823962 x 0.8, and Zx = Mu x 100000 / 2160.
  struct Case {
    ComponentInputs in;
    double Vpu, Cn, Sah, Saz, Mu, Zx;
  };
  const ComponentInputs wall{.A = 0.3,
                             .onePlusS = 2.2,
                             .Wp = 2,
                             .Ip = 1.4,
                             .Rpu = 2.5,
                             .ap = 1,
                             .H = 15,
                             .h = 3.2,
                             .Z = 13.4};
  ComponentInputs atRoof = wall;
  atRoof.Z = 15;
  ComponentInputs basement = wall;
  basement.Z = -3;
  ComponentInputs lower = wall;
  lower.Rpu = 3.5;
  lower.Z = 0;
  // Without the upper bound the partition would reach 0.4 x 1.3475 x 0.8 x 2.5 x 2.75 / 1.5 =
  // 1.9763, so its 1.7248 shows the bound at work.
  for (const Case& c : {
           // 1 + 2r = 1 + 2 x 13.4 / 15; Vpu = 0.4 x 0.3 x 2.2 x 2 x 1.4 x 2.78667 / 2.5.
           Case{wall, 0.823962, 0.411981, 0.73568, 0.18480, 0.659169, 30.5171},
           // Partition with ap 2.5: held at 1.6 A (1 + S) Ip (Wp).
           Case{{.A = 0.35,
           .onePlusS = 2.75,
           .Wp = 0.8,
           .Ip = 1.4,
           .Rpu = 1.5,
           .ap = 2.5,
           .H = 12,
           .h = 3,
           .Z = 10.5},
                1.7248,
                2.156,
                1.05875,
                0.2695,
                1.2936,
                59.8889},
           // Z = H gives the factor 3; a negative Z the factor 1, as the base does.
           Case{atRoof, 0.88704, 0.44352, 0.792, 0.1848, 0.709632, 32.8533},
           // 0.4 x 0.924 x 2 / 3.5 = 0.2112 lies below 0.3 x 0.924 x 2 = 0.5544.
           Case{lower, 0.5544, 0.2772, 0.264, 0.1848, 0.44352, 20.5333},
       }) {
    const drenmak::ComponentForces r = drenmak::componentForces(c.in);
    EXPECT_NEAR(r.Vpu, c.Vpu, 1e-4) << c.in.Z;
    EXPECT_NEAR(r.Cn, c.Cn, 1e-4) << c.in.Z;
    EXPECT_NEAR(r.Sah, c.Sah, 1e-4) << c.in.Z;
    EXPECT_NEAR(r.Saz, c.Saz, 1e-4) << c.in.Z;
    EXPECT_NEAR(r.Mu, c.Mu, 1e-4) << c.in.Z;
    EXPECT_NEAR(r.Zx, c.Zx, 1e-3) << c.in.Z;
  }
  // The lower bound of 0.5544 governs Vpu at both heights, so Sah is the value that shows the
  // factor: 0.264 x 1, where a Z of -3 taken as it stands would give 0.264 x 0.6.
  const drenmak::ComponentForces base = drenmak::componentForces(lower);
  // Rpu has to match as well, so that Z is the only input in which the two differ.
  basement.Rpu = lower.Rpu;
  const drenmak::ComponentForces below = drenmak::componentForces(basement);
  EXPECT_DOUBLE_EQ(below.Sah, base.Sah);
  EXPECT_DOUBLE_EQ(below.Vpu, base.Vpu);
}

TEST(ComponentForces, RefusedInputs) {
  struct Case {
    double Rpu, H, Z;
    const char* message;
  };
  // The limit on Z is tried from both sides: 12 under an H of 12 passes, 12.01 does not. A
  // negative Z is accepted.
  for (const Case& c :
       {Case{0, 12, 6, "error in input data...!"}, Case{1.5, 0, 0, "error in input data...!"},
        Case{1.5, 12, 12.01, "Z shuld not exceed the H!"}, Case{1.5, 12, 12, nullptr},
        Case{1.5, 12, -2, nullptr}}) {
    // Members not named here keep their defaults, and the check must accept those, since two of
    // the rows expect no fault.
    const char* fault = drenmak::componentInputFault({.Rpu = c.Rpu, .H = c.H, .Z = c.Z});
    if (c.message)
      EXPECT_STREQ(fault, c.message) << c.Rpu << " " << c.H << " " << c.Z;
    else
      EXPECT_EQ(fault, nullptr) << c.Z;
  }
}

// A negative weight, acceleration or factor would turn the bounds of Vpu upside down.
TEST(ComponentForces, NegativeWeightsAndFactorsAreRefused) {
  const ComponentInputs valid{
      .A = 0.3, .onePlusS = 2.2, .Wp = 2, .Ip = 1.4, .Rpu = 2.5, .ap = 1, .H = 15, .h = 3.2};
  // Proves that the starting values are accepted, so a fault below can come only from the member
  // made negative.
  ASSERT_EQ(drenmak::componentInputFault(valid), nullptr);
  // Pointers to members let one loop reach the six fields. Each round starts from a fresh copy of
  // the valid set, so no earlier negative value carries over.
  for (double ComponentInputs::*x :
       {&ComponentInputs::A, &ComponentInputs::onePlusS, &ComponentInputs::Wp, &ComponentInputs::Ip,
        &ComponentInputs::Rpu, &ComponentInputs::ap}) {
    ComponentInputs in = valid;
    in.*x = -2;
    EXPECT_STREQ(drenmak::componentInputFault(in), "error in input data...!");
  }
}

// ---- the dialog

std::string databaseDir() {
  // Program is given the directory of the database, not the file itself.
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

// Each test gets its own platform and program, so no text or message passes from one test to the
// next. The platform is declared first because the program is constructed with it, and by the
// reverse order of destruction it also outlives the program.
class NonStructuralForce : public ::testing::Test {
 public:
  drenmak::Form41& f() { return program.form41(); }
  // A failed ASSERT returns from this helper only; the calling test goes on.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

// Text6 follows as H - h / 2: with the form's initial h of 3, 12 - 3 / 2 = 10.5, and with 4, 12 -
// 4 / 2 = 10. Emptying Text5 leaves the last value standing, and the 4 typed into Text6 is
// overwritten by the next change of a height.
TEST_F(NonStructuralForce, HeightFollowsHAndHUnlessOneIsZero) {
  code([&] { f().show(); });
  type(f().Text7, "12");
  EXPECT_EQ(f().Text6.text(), "10.5");
  type(f().Text5, "");
  EXPECT_EQ(f().Text6.text(), "10.5");
  type(f().Text6, "4");
  type(f().Text5, "4");
  EXPECT_EQ(f().Text6.text(), "10");
}

TEST_F(NonStructuralForce, OtherKindKeepsTheCombos) {
  code([&] { f().show(); });
  click(f().Option1);
  EXPECT_EQ(f().Combo2.text(), "2.5");
  click(f().Option2);
  EXPECT_EQ(f().Combo2.text(), "1.5");
  click(f().Option3);
  EXPECT_EQ(f().Combo2.text(), "1.5");
  EXPECT_EQ(f().Combo3.text(), "1.0");
  EXPECT_EQ(f().Option1.foreColor(), model::kRed);
  EXPECT_EQ(f().Option2.foreColor(), drenmak::Form41::kBlue);
}

// The user's report: Wp -2 gave Vpu -2.96. Now refused, with no force shown; the storey and roof
// heights must be positive.
TEST_F(NonStructuralForce, NegativeWeightAndHeightsAreRefused) {
  code([&] { f().show(); });
  type(f().Text1, "0.35");
  type(f().Text2, "1.5");
  type(f().Text3, "2");
  type(f().Text7, "12");
  click(f().Command2);
  // The valid input must give a force first, or the empty fields checked below would prove
  // nothing.
  ASSERT_NE(f().Text8.text(), "");
  for (const auto& [field, text] :
       {std::pair{&f().Text3, "-2"}, std::pair{&f().Text5, "-3"}, std::pair{&f().Text7, "0"}}) {
    // Put back at the end of the round, so that each refusal belongs to one spoiled field alone.
    const std::string before = field->text();
    type(*field, text);
    // The change of the field is enough to clear the old force; Command2 has not been clicked yet.
    EXPECT_EQ(f().Text8.text(), "") << field->displayName();
    click(f().Command2);
    // Taking the messages also removes them, so each round can expect exactly one.
    EXPECT_EQ(test_support::takeMessages(platform),
              std::vector<std::string>{"error in input data...!"})
        << field->displayName();
    for (model::TextBox* t : {&f().Text8, &f().Text4, &f().Text9, &f().Text10, &f().Text11})
      EXPECT_EQ(t->text(), "") << t->displayName();
    type(*field, before);
  }
}

// A roof height from the seismic coefficient dialog runs the height handler here.
TEST_F(NonStructuralForce, HandBackWritesAOnePlusSAndAGivenHeight) {
  code([&] { f().show(); });
  click(f().Command1);
  drenmak::Form26& s = program.form26();
  ASSERT_TRUE(s.isShown());
  EXPECT_FALSE(s.Frame4.enabled());
  EXPECT_FALSE(s.Frame5.enabled());
  // Its height field is the user's only while no caller of this kind waits.
  code([&] { s.Text4.setText("16"); });
  // Closing the second dialog is the step that hands its values to the form.
  test_support::close(s);
  EXPECT_TRUE(f().isShown());
  EXPECT_EQ(f().Text1.text(), s.Text1.design().text);
  EXPECT_EQ(f().Text2.text(), "2.75");
  EXPECT_EQ(f().Text7.text(), "16");
  // The height handler ran on the 16 written by code: 16 - 3 / 2 = 14.5.
  EXPECT_EQ(f().Text6.text(), "14.5");
}

}  // namespace
