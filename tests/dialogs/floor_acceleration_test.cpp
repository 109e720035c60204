#include "loads/floor_acceleration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/nonstructural_menu.h"
#include "loads/floor_acceleration_calc.h"
#include "loads/seismic_coefficient.h"
#include "loads/tank_forces.h"
#include "model/application.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::FloorInputs;

// ---- the calculation

TEST(FloorAcceleration, AmplificationFromThePeriodRatio) {
  struct Case {
    double Tc, T, ap;
  };
  for (const Case& c : {Case{0.5, 1, 1}, Case{2, 1, 1}, Case{0.3, 1, 1}, Case{0.6, 1, 1.75},
                        Case{0.7, 1, 2.5}, Case{1, 1, 2.5}, Case{1.4, 1, 2.5}, Case{1.6, 1, 2},
                        Case{3, 1, 1}, Case{3.87, 2.5, 2.13}, Case{-1, 1, 1}})
    EXPECT_NEAR(drenmak::periodAmplification(c.Tc, c.T), c.ap, 1e-12) << c.Tc << " / " << c.T;
}

TEST(FloorAcceleration, WorkedExampleHeightsAndBounds) {
  struct Case {
    FloorInputs in;
    double Sczx, Sczy, Siz;
  };
  // A (1 + S) Ip = 0.875: bounds 1.4 and 0.2625.
  const FloorInputs mid{.A = 0.35, .onePlusS = 2.5, .Ip = 1, .apx = 1, .apy = 2.5, .Z = 6, .H = 12};
  FloorInputs roof = mid;
  roof.Z = 12;
  FloorInputs below = mid;
  below.Z = -3;
  FloorInputs weak = below;
  weak.apx = 0.2;
  for (const Case& c : {
           // Sczy = 2 x 0.6 x 0.875 x 2.5 = 2.625 is held at the upper bound.
           Case{mid, 1.05, 1.4, 0.7},
           // Z = H: the factor 3; the impulsive acceleration is not bounded.
           Case{roof, 1.4, 1.4, 1.05},
           // Below the base: the factor 1.
           Case{below, 0.525, 1.3125, 0.35},
           // 0.6 x 0.875 x 0.2 = 0.105 is raised to the lower bound.
           Case{weak, 0.2625, 1.3125, 0.35},
       }) {
    ASSERT_EQ(drenmak::floorInputFault(c.in), nullptr);
    const drenmak::FloorAccelerations a = drenmak::floorAccelerations(c.in);
    EXPECT_NEAR(a.Sczx, c.Sczx, 1e-12) << c.in.Z << " " << c.in.apx;
    EXPECT_NEAR(a.Sczy, c.Sczy, 1e-12) << c.in.Z << " " << c.in.apx;
    EXPECT_NEAR(a.Siz, c.Siz, 1e-12) << c.in.Z << " " << c.in.apx;
  }
}

TEST(FloorAcceleration, RefusedInputs) {
  const FloorInputs good{.A = 0.35, .onePlusS = 2.5, .Ip = 1, .apx = 1, .apy = 1, .Z = 6, .H = 12};
  struct Case {
    double FloorInputs::*field;
    double value;
    const char* message;
  };
  for (const Case& c : {Case{&FloorInputs::H, 0, "error in input data...!"},
                        Case{&FloorInputs::A, 0, "error in input data...!"},
                        Case{&FloorInputs::onePlusS, 0, "error in input data...!"},
                        Case{&FloorInputs::apx, 0, "error in input data...!"},
                        Case{&FloorInputs::apy, 0, "error in input data...!"},
                        Case{&FloorInputs::Z, 12.01, "Z Must be Less Than H!"},
                        Case{&FloorInputs::Z, 12, nullptr}, Case{&FloorInputs::Ip, 0, nullptr}}) {
    FloorInputs in = good;
    in.*c.field = c.value;
    const char* fault = drenmak::floorInputFault(in);
    if (c.message)
      EXPECT_STREQ(fault, c.message) << c.value;
    else
      EXPECT_EQ(fault, nullptr) << c.value;
  }
}

// ---- the dialog

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

class FloorAccelerationDialog : public ::testing::Test {
 public:
  drenmak::Form52& f() { return program.form52(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  std::vector<std::string> messages() { return test_support::takeMessages(platform); }

  // A tank on the sixth metre of a 12 m building, its periods handed in by the tank calculator
  // (10 m by 6 m, 4 m deep: Tc(x) 3.87 s, Tc(y) 2.81 s).
  void onAFloor() {
    drenmak::Form51& tank = program.form51();
    code([&] { tank.show(); });
    type(tank.Text1, "10");
    type(tank.Text2, "6");
    type(tank.Text3, "4");
    click(tank.Command1);
    click(tank.Check1);
    ASSERT_EQ(f().Text3.text(), "3.87");
    ASSERT_EQ(f().Text4.text(), "2.81");
    type(f().Text1, "0.35");
    type(f().Text2, "2.75");
    type(f().Text7, "12");
    type(f().Text6, "6");
    type(f().Text8, "2.5");
    type(f().Text9, "1.5");
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

// "CAL" computes apx and apy and recalculates; a new period puts the list value back.
TEST_F(FloorAccelerationDialog, AmplificationFromPeriodsUntilAPeriodChanges) {
  onAFloor();
  EXPECT_EQ(f().Text11.text(), "1.0");
  EXPECT_FALSE(f().Text11.enabled());
  click(f().Check1);
  EXPECT_EQ(f().Text11.text(), "2.13");
  EXPECT_EQ(f().Text12.text(), "1.32");
  EXPECT_TRUE(f().Text11.enabled());
  EXPECT_TRUE(f().Text12.enabled());
  // 2 x 0.6 x 0.9625 x 2.13 is held at 1.6 x 0.9625; 2 x 0.6 x 0.9625 x 1.32; 2 x 0.4 x 0.9625.
  EXPECT_EQ(f().Text10.text(), "1.54");
  EXPECT_EQ(f().Text5.text(), "1.52");
  EXPECT_EQ(f().Text13.text(), "0.77");
  type(f().Text9, "1.6");
  EXPECT_EQ(f().Check1.value(), 0);
  EXPECT_EQ(f().Text11.text(), "1.0");
  EXPECT_EQ(f().Text12.text(), "1.0");
  EXPECT_FALSE(f().Text12.enabled());
  EXPECT_EQ(f().Text10.text(), "1.16");
  EXPECT_TRUE(messages().empty());
}

// The box clears itself, which runs its handler again: the list value and a calculation that
// has nothing to work on.
TEST_F(FloorAccelerationDialog, MissingPeriodClearsTheBoxAndEmptiesTheResults) {
  onAFloor();
  click(f().Command2);
  EXPECT_EQ(f().Text13.text(), "0.77");
  type(f().Text1, "");
  type(f().Text8, "");
  click(f().Check1);
  EXPECT_EQ(messages(),
            (std::vector<std::string>{"Please Input Tcx ,Tcy, Tx, Ty", "error in input data...!"}));
  EXPECT_EQ(f().Check1.value(), 0);
  EXPECT_EQ(f().Text11.text(), "1.0");
  for (model::TextBox* t : {&f().Text10, &f().Text5, &f().Text13}) EXPECT_EQ(t->text(), "");
}

// While "CAL" is checked the computed values stay; the list counts again once it is cleared.
TEST_F(FloorAccelerationDialog, ChosenApWaitsWhileCalIsChecked) {
  onAFloor();
  click(f().Check1);
  test_support::select(f().Combo3, 2);
  EXPECT_EQ(f().Check1.value(), 1);
  EXPECT_EQ(f().Text11.text(), "2.13");
  EXPECT_EQ(f().Text12.text(), "1.32");
  click(f().Check1);
  EXPECT_EQ(f().Text11.text(), "2.5");
  EXPECT_EQ(f().Text12.text(), "2.5");
  // A typed value counts as a chosen one.
  type(f().Combo3, "2.0");
  EXPECT_EQ(f().Text11.text(), "2.0");
  click(f().Command2);
  EXPECT_EQ(f().Text10.text(), "1.54");
}

TEST_F(FloorAccelerationDialog, OkHandsBackTheResultsAsTheyStandAndHides) {
  onAFloor();
  drenmak::Form51& tank = program.form51();
  click(f().Command2);
  click(f().Command3);
  EXPECT_FALSE(f().isShown());
  EXPECT_TRUE(f().isLoaded());
  EXPECT_EQ(tank.Text18.text(), "0.77");
  EXPECT_EQ(tank.Text19.text(), "1.16");
  EXPECT_EQ(tank.Text20.text(), "1.16");
  // Results emptied by a refused calculation arrive empty: no acceleration stays that the floor
  // dialog no longer shows.
  click(tank.Check1);
  click(tank.Check1);
  ASSERT_TRUE(f().isShown());
  type(f().Text6, "13");
  click(f().Command2);
  EXPECT_EQ(messages(), std::vector<std::string>{"Z Must be Less Than H!"});
  EXPECT_EQ(f().Text13.text(), "");
  click(f().Command3);
  for (model::TextBox* t : {&tank.Text18, &tank.Text19, &tank.Text20})
    EXPECT_EQ(t->text(), "") << t->name();
}

// The floor dialog follows the sloshing periods of the tank on screen, and the accelerations it
// handed back go with the periods they were worked for.
TEST_F(FloorAccelerationDialog, FollowsTheTankAndItsAccelerationsGoWithTheTank) {
  onAFloor();
  drenmak::Form51& tank = program.form51();
  click(f().Check1);
  ASSERT_EQ(f().Text11.text(), "2.13");
  click(f().Command3);
  ASSERT_EQ(tank.Text19.text(), "1.54");
  // A deeper tank: its periods empty, then come back new; "CAL" goes with the old ones.
  type(tank.Text3, "5");
  EXPECT_EQ(f().Text3.text(), "");
  EXPECT_EQ(f().Text4.text(), "");
  for (model::TextBox* t : {&tank.Text18, &tank.Text19, &tank.Text20})
    EXPECT_EQ(t->text(), "") << t->name();
  click(tank.Command1);
  EXPECT_EQ(f().Text3.text(), "3.72");
  EXPECT_EQ(f().Text4.text(), "2.78");
  EXPECT_EQ(f().Check1.value(), 0);
  EXPECT_EQ(f().Text11.text(), "1.0");
}

// A period typed over in the floor dialog is not the tank's: "OK" hands nothing back for it.
TEST_F(FloorAccelerationDialog, NothingGoesBackForAPeriodTypedOver) {
  onAFloor();
  drenmak::Form51& tank = program.form51();
  type(f().Text3, "2");
  click(f().Command2);
  ASSERT_EQ(f().Text13.text(), "0.77");
  click(f().Command3);
  for (model::TextBox* t : {&tank.Text18, &tank.Text19, &tank.Text20})
    EXPECT_EQ(t->text(), "") << t->name();
}

// The floor dialog serves only the tank: closing the tank closes it, and the seismic
// coefficient dialog it opened goes with it; only the loads menu comes back.
TEST_F(FloorAccelerationDialog, ClosesWithTheTank) {
  onAFloor();
  click(f().Command1);
  ASSERT_TRUE(program.form26().isShown());
  test_support::close(program.form51());
  EXPECT_FALSE(f().isLoaded());
  EXPECT_FALSE(program.form26().isLoaded());
  EXPECT_TRUE(program.form77().isShown());
  EXPECT_FALSE(program.form4().isShown());
}

// The site comes from the seismic coefficient dialog even with the tank calculator visible too.
TEST_F(FloorAccelerationDialog, SeismicCoefficientFillsTheSite) {
  code([&] {
    program.form51().show();
    f().show();
  });
  click(f().Command1);
  drenmak::Form26& s = program.form26();
  EXPECT_FALSE(s.Frame4.enabled());
  EXPECT_FALSE(s.Frame5.enabled());
  click(s.Option1);
  // With the tank calculator visible its height field is not the user's; code may still fill it.
  EXPECT_FALSE(s.Text4.enabled());
  code([&] { s.Text4.setText("15"); });
  test_support::close(s);
  EXPECT_EQ(f().Text1.text(), "0.35");
  EXPECT_EQ(f().Text2.text(), "2.5");
  EXPECT_EQ(f().Text7.text(), "15");
  EXPECT_EQ(program.form51().Text18.text(), "");
}

TEST_F(FloorAccelerationDialog, CloseButtonUnloadsAndShowsNothingElse) {
  onAFloor();
  test_support::close(f());
  EXPECT_FALSE(f().isLoaded());
  EXPECT_TRUE(program.form51().isShown());
  EXPECT_FALSE(program.form77().isLoaded());
  code([&] { f().show(); });
  EXPECT_EQ(f().Text1.text(), "");
  EXPECT_EQ(f().Text11.text(), "1.0");
}

}  // namespace
