/*
 * Checks the tank calculation twice: on its plain functions, and through the dialog that feeds
 * them. A tank passes tankInputFault before tankMasses splits its weight into Wi and Wc for x and
 * y; those weights, with accelerations and behaviour factors, go through tankForceFault into
 * tankForces. In the dialog, Command1 computes the masses and opens Frame3, the seismic and floor
 * dialogs take their periods from it, and Command5 computes the forces. The order of steps
 * matters: results belong to the inputs they came from, so changing a tank size or an acceleration
 * empties what depended on it.
 */
#include "loads/tank_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/nonstructural_menu.h"
#include "loads/floor_acceleration.h"
#include "loads/seismic_coefficient.h"
#include "loads/tank_calc.h"
#include "model/application.h"
#include "model/numbers.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::TankForceInputs;
using drenmak::TankInputs;
using drenmak::TankShape;

constexpr TankShape kRect = TankShape::Rectangular;
constexpr TankShape kRound = TankShape::Cylindrical;

// The tests compare these values with EXPECT_EQ, so the rounded result must be the very double
// that the two-decimal literal gives.
double r2(double x) { return model::roundHalfEven(x, 2); }

// ---- the calculation

// Weights in ton and the rest as the dialog shows them, two decimals.
TEST(TankMasses, WorkedExamples) {
  // Expected values for one direction. Wi and Wc need not add up to Wt: for the first tank's x
  // they make 107.97 + 134.47 = 242.44 of 240 ton.
  struct Side {
    double Tc, Wi, Wc, hi, hc;
  };
  // Here x is governed by L and y by B, each over HL; a cylinder has only D, so its two sides are
  // equal.
  struct Case {
    TankInputs in;
    double Wt;
    Side x, y;
  };
  // The first tank lies above both thresholds. Wt = 10 x 6 x 4 x 1000 = 240000 kg. For x, L / HL =
  // 2.5 and 0.866 x 2.5 = 2.165, so Wi = 240 x tanh(2.165) / 2.165 = 107.97 ton, and hi = 0.375 x
  // 4 = 1.5.
  for (const Case& c : {
           Case{{.shape = kRect, .L = 10, .B = 6, .HL = 4, .ML = 1000},
                240,
                {3.87, 107.97, 134.47, 1.5, 2.23},
                {2.81, 159.16, 91.92, 1.5, 2.51}},
           // Both ratios below the thresholds: Wi = WL (1 - 0.218 d / HL) and
           // hi = HL (0.5 - 0.09375 d / HL): 4 x 0.4296875 = 1.71875 and 4 x 0.453125 = 1.8125.
           Case{{.shape = kRect, .L = 3, .B = 2, .HL = 4, .ML = 1000},
                24,
                {1.96, 20.08, 4.73, 1.72, 3.08},
                {1.6, 21.38, 3.16, 1.81, 3.37}},
           // x: L / HL = 2, hi = 0.375 x 5 = 1.875. y: B / HL = 1.2, hi = 5 x (0.5 - 0.1125)
           // = 1.9375, Wi = 300 x (1 - 0.2616) = 221.52.
           Case{{.shape = kRect, .L = 10, .B = 6, .HL = 5, .ML = 1000},
                300,
                {3.72, 162.69, 144.96, 1.88, 2.92},
                {2.78, 221.52, 93.71, 1.94, 3.36}},
           // L and B play no part in a cylindrical tank.
           Case{{.shape = kRound, .L = 0, .B = -5, .D = 10, .HL = 4, .ML = 1000},
                314.16,
                {3.49, 141.34, 162.57, 1.5, 2.3},
                {3.49, 141.34, 162.57, 1.5, 2.3}},
           // A slender cylinder takes the same height rule: D / HL = 1.2, hi = 1.9375.
           Case{{.shape = kRound, .D = 6, .HL = 5, .ML = 1000},
                141.37,
                {2.57, 104.39, 38.85, 1.94, 3.51},
                {2.57, 104.39, 38.85, 1.94, 3.51}},
       }) {
    // ASSERT stops the test here, so that masses are not worked out from a tank the check refuses.
    ASSERT_EQ(drenmak::tankInputFault(c.in), nullptr) << c.Wt;
    const drenmak::TankMasses m = drenmak::tankMasses(c.in);
    // The calculation works in kg and the table in ton, hence the 1000 here and for Wi and Wc
    // below.
    EXPECT_EQ(r2(m.Wt / 1000), c.Wt);
    for (const auto& [got, want] : {std::pair{m.x, c.x}, std::pair{m.y, c.y}}) {
      EXPECT_EQ(r2(got.Tc), want.Tc) << c.Wt;
      EXPECT_EQ(r2(got.Wi / 1000), want.Wi) << c.Wt;
      EXPECT_EQ(r2(got.Wc / 1000), want.Wc) << c.Wt;
      EXPECT_EQ(r2(got.hi), want.hi) << c.Wt;
      EXPECT_EQ(r2(got.hc), want.hc) << c.Wt;
    }
  }
}

// Between 1.333 and 4/3 the weight still takes the slender rule while the height does not.
TEST(TankMasses, TheTwoThresholdsStayApart) {
  // The weight changes rule at d / HL = 4/3 and the height at 1.333, so a ratio between them takes
  // one rule of each kind.
  struct Case {
    double d;
    bool slenderWeight;
  };
  const double HL = 3;
  // With HL = 3 the thresholds fall at d = 3.999 and d = 4. The length 3.9996 (ratio 1.3332) lies
  // between them, and 4 is the first to leave the slender weight rule.
  for (const Case& c : {Case{3.9996, true}, Case{4, false}}) {
    const drenmak::TankMasses m =
        drenmak::tankMasses({.shape = kRect, .L = c.d, .B = 3, .HL = HL, .ML = 1000});
    const double r = c.d / HL;
    // Around 4/3 the two weight rules almost meet, at about 0.7093 and 0.7095 of Wt. On some 36000
    // kg that is still about 8 kg, so the 1e-6 tolerance tells them apart.
    const double share = c.slenderWeight ? 1 - 0.218 * r : std::tanh(0.866 * r) / (0.866 * r);
    EXPECT_NEAR(m.x.Wi, share * m.Wt, 1e-6) << c.d;
    // The slender height rule would give 3 x (0.5 - 0.09375 x 1.3332) = 1.1250375 for the first
    // case, not 1.125, so merging the thresholds would fail here.
    EXPECT_DOUBLE_EQ(m.x.hi, 0.375 * HL) << c.d;
  }
  // Just below 1.333 the slender height meets 0.375 HL: 3 x (0.5 - 0.09375 x 1.332) = 1.125375.
  const drenmak::TankMasses m =
      drenmak::tankMasses({.shape = kRect, .L = 3.996, .B = 3, .HL = HL, .ML = 1000});
  EXPECT_NEAR(m.x.hi, 1.125375, 1e-12);
}

// Missing, negative and out-of-range inputs of the shape chosen; the other shape's are ignored.
TEST(TankMasses, RefusedInputs) {
  struct Case {
    TankInputs in;
    bool refused;
  };
  // The extreme ratios guard the hyperbolic functions: the exponential of a double overflows above
  // about 709. The limit depends on the shape: a depth of 200 over a side of 1 passes for a
  // rectangle and is refused for a cylinder of diameter 1.
  for (const Case& c : {
           Case{{.shape = kRect, .L = 0, .B = 6, .HL = 4, .ML = 1000}, true},
           Case{{.shape = kRect, .L = 10, .B = 6, .HL = 4, .ML = 0}, true},
           Case{{.shape = kRect, .L = 10, .B = 6, .HL = -4, .ML = 1000}, true},
           Case{{.shape = kRect, .L = 10, .B = -6, .HL = 4, .ML = 1000}, true},
           Case{{.shape = kRect, .L = 10, .B = 6, .D = -1, .HL = 4, .ML = 1000}, false},
           Case{{.shape = kRound, .L = 10, .B = 6, .D = 0, .HL = 4, .ML = 1000}, true},
           Case{{.shape = kRound, .D = 10, .HL = 4, .ML = -1000}, true},
           // 3.16 x 200 / 1 = 632 is still within the exponential, 3.16 x 300 = 948 is not.
           Case{{.shape = kRect, .L = 1, .B = 1, .HL = 200, .ML = 1000}, false},
           Case{{.shape = kRect, .L = 1, .B = 1, .HL = 300, .ML = 1000}, true},
           Case{{.shape = kRound, .D = 1, .HL = 200, .ML = 1000}, true},
           // 0.866 x 1000 / 1 = 866: a pond far too shallow for the model.
           Case{{.shape = kRect, .L = 1000, .B = 10, .HL = 1, .ML = 1000}, true},
       }) {
    // A null pointer means the tank is accepted; otherwise the result is the message to show.
    const char* fault = drenmak::tankInputFault(c.in);
    if (c.refused) {
      EXPECT_STREQ(fault, "error in input data...!") << c.in.L << " " << c.in.HL;
    } else {
      ASSERT_EQ(fault, nullptr) << c.in.L << " " << c.in.HL;
      const drenmak::TankMasses m = drenmak::tankMasses(c.in);
      // An overflow inside the formulas would surface as an infinity or NaN, so the accepted tank
      // with HL / L = 200 shows that the limit leaves enough room.
      for (double v : {m.Wt, m.x.Tc, m.x.Wi, m.x.Wc, m.x.hi, m.x.hc, m.y.hc})
        EXPECT_TRUE(std::isfinite(v)) << c.in.HL;
    }
  }
}

// Weights enter in ton, so the forces come out in ton. With Rc = 1 the expected Pc values are
// simply Sc x Wc and say nothing about how Rc enters.
TEST(TankForces, WorkedExampleAndAlfa) {
  const TankForceInputs in{.Sai = 0.96,
                           .Scx = 0.435,
                           .Scy = 0.525,
                           .Wix = 107.97,
                           .Wiy = 159.16,
                           .Wcx = 134.47,
                           .Wcy = 91.92,
                           .Ri = 2,
                           .Rc = 1,
                           .b = 0.67};
  ASSERT_EQ(drenmak::tankForceFault(in), nullptr);
  const drenmak::TankForces f = drenmak::tankForces(in);
  EXPECT_DOUBLE_EQ(f.Pix, 0.96 * 107.97 / 2);  // 51.83
  EXPECT_DOUBLE_EQ(f.Piy, 0.96 * 159.16 / 2);
  EXPECT_DOUBLE_EQ(f.Pcx, 0.435 * 134.47);
  EXPECT_DOUBLE_EQ(f.Pcy, 0.525 * 91.92);
  // 0.67 x 0.4 x 0.96 / 2 = 0.12864 lies below 0.2 x 0.96.
  EXPECT_DOUBLE_EQ(f.alfa, 0.2 * 0.96);
  // Only b changes. With Ri = 2 the term b x 0.4 x Sai / Ri passes the floor of 0.2 x Sai once b
  // exceeds 1; at b = 3 it is 0.576 against 0.192.
  TankForceInputs wide = in;
  wide.b = 3;
  EXPECT_DOUBLE_EQ(drenmak::tankForces(wide).alfa, 3 * 0.4 * 0.96 / 2);
}

TEST(TankForces, BehaviourFactorsMustBePositive) {
  for (const auto& [Ri, Rc] : {std::pair{0.0, 1.0}, std::pair{2.0, 0.0}, std::pair{-2.0, 1.0}})
    EXPECT_STREQ(drenmak::tankForceFault({.Ri = Ri, .Rc = Rc}), "error in input data...!")
        << Ri << " " << Rc;
}

// ---- the dialog

std::string databaseDir() {
  // The macro must be set by the build to the path of the database file; Program takes the
  // directory that holds it.
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

// Runs Form51 inside a whole Program without a screen. GoogleTest builds a new fixture for each
// test, so no typed text or open dialog carries over to the next.
class TankForcesDialog : public ::testing::Test {
 public:
  drenmak::Form51& f() { return program.form51(); }
  // Runs fn as the program's own code rather than as a user step. A failed ASSERT returns from
  // this helper only; the calling test goes on.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  // Taking the messages also removes them, so a later check sees only what came after.
  std::vector<std::string> messages() { return test_support::takeMessages(platform); }

  // The rectangular example, calculated.
  void rectangularTank() {
    // The density box is left alone: the default must be 1000 kg/m3 for this tank to show the 240
    // ton that other tests expect.
    code([&] { f().show(); });
    type(f().Text1, "10");
    type(f().Text2, "6");
    type(f().Text3, "4");
    click(f().Command1);
  }

  // The platform must stay declared before the program, which is constructed on it: members are
  // built in this order and destroyed in reverse.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

TEST_F(TankForcesDialog, ShapeAndMaterialChoices) {
  code([&] { f().show(); });
  EXPECT_EQ(f().Text17.text(), "1");
  EXPECT_FALSE(f().Text10.enabled());
  EXPECT_FALSE(f().Frame3.enabled());
  click(f().Option2);
  EXPECT_TRUE(f().Text10.enabled());
  for (model::TextBox* t : {&f().Text1, &f().Text2, &f().Text27}) EXPECT_FALSE(t->enabled());
  click(f().Option1);
  EXPECT_FALSE(f().Text10.enabled());
  for (model::TextBox* t : {&f().Text1, &f().Text2, &f().Text27}) EXPECT_TRUE(t->enabled());
  // Normally an accepted tank opens Frame3. Opening it by code lets the material choice be tested
  // without a calculation; Text17 then follows as the list index plus one.
  code([&] { f().Frame3.setEnabled(true); });
  test_support::select(f().Combo1, 1);
  EXPECT_EQ(f().Text17.text(), "2");
  test_support::select(f().Combo1, 0);
  EXPECT_EQ(f().Text17.text(), "1");
}

// A refused tank shows nothing; an accepted one opens "Sa & R" until a size of the tank changes.
TEST_F(TankForcesDialog, RefusedTankLeavesNoResults) {
  code([&] { f().show(); });
  type(f().Text1, "10");
  type(f().Text3, "4");
  click(f().Command1);
  // The width in Text2 is still empty, and one missing size is enough to refuse the tank.
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data...!"});
  EXPECT_FALSE(f().Frame3.enabled());
  EXPECT_EQ(f().Text12.text(), "");
  type(f().Text2, "6");
  click(f().Command1);
  EXPECT_TRUE(f().Frame3.enabled());
  EXPECT_EQ(f().Text12.text(), "240");
  // Typing alone must close Frame3 and empty the weight, before Command1 is pressed; the press
  // that follows checks that the refusal does not bring them back.
  type(f().Text3, "-4");
  EXPECT_FALSE(f().Frame3.enabled());
  EXPECT_EQ(f().Text12.text(), "");
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data...!"});
  EXPECT_FALSE(f().Frame3.enabled());
  EXPECT_EQ(f().Text12.text(), "");
}

// The accelerations and forces of the last tank would otherwise pass for this one's.
TEST_F(TankForcesDialog, NewTankClearsAccelerationsAndForces) {
  rectangularTank();
  type(f().Text18, "0.96");
  type(f().Text19, "0.4");
  type(f().Text20, "0.5");
  click(f().Command5);
  EXPECT_EQ(f().Text23.text(), "51.83");
  messages();
  // A depth of 5 changes the sloshing period in x from 3.87 to 3.72, so accelerations read for the
  // old period no longer apply. The weight becomes 10 x 6 x 5 = 300 ton.
  type(f().Text3, "5");
  click(f().Command1);
  EXPECT_EQ(f().Text12.text(), "300");
  for (model::TextBox* t :
       {&f().Text18, &f().Text19, &f().Text20, &f().Text23, &f().Text24, &f().Text25, &f().Text26})
    EXPECT_EQ(t->text(), "") << t->name();
}

// The user's report: with Sc(y) empty, Pc(y) showed "0" ton as if it were a force.
TEST_F(TankForcesDialog, ForcesRefuseAMissingAccelerationOrBehaviourFactor) {
  code([&] { f().show(); });
  click(f().Option2);
  type(f().Text10, "10");
  type(f().Text3, "4");
  click(f().Command1);
  EXPECT_EQ(f().Text7.text(), "141.34");
  type(f().Text18, "0.96");
  // Ri is zero here and both Sc boxes are empty, yet a single message is expected.
  type(f().Text22, "0");
  click(f().Command5);
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data...!"});
  EXPECT_EQ(f().Text23.text(), "");
  // With Ri and Sc(x) now valid, the empty Sc(y) is the only reason left to refuse, and it must
  // hold back all four forces, not just Pc(y).
  type(f().Text22, "2");
  type(f().Text19, "0.4");
  click(f().Command5);
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data...!"});
  for (model::TextBox* t : {&f().Text23, &f().Text24, &f().Text25, &f().Text26})
    EXPECT_EQ(t->text(), "") << t->name();
  type(f().Text20, "0.4");
  click(f().Command5);
  // No alfa for a cylinder.
  EXPECT_TRUE(messages().empty());
  // 0.96 x 141.34 / 2.
  EXPECT_EQ(f().Text23.text(), "67.84");
  EXPECT_NE(f().Text26.text(), "");
  // A changed acceleration empties the forces until "Cal".
  type(f().Text20, "0.5");
  for (model::TextBox* t : {&f().Text23, &f().Text24, &f().Text25, &f().Text26})
    EXPECT_EQ(t->text(), "") << t->name();
}

// The second request is for Sa(i): its hand-back leaves the Sc(x) of the first.
TEST_F(TankForcesDialog, EachRequestHandsBackItsOwnAcceleration) {
  rectangularTank();
  // Command3 asks for Sc(x) and Command2 for Sa(i). Text21 keeps which request is open, 1 or 0,
  // and the period handed over differs: 3.87 is the tank's sloshing period in x.
  click(f().Command3);
  drenmak::Form26& s = program.form26();
  EXPECT_EQ(f().Text21.text(), "1");
  EXPECT_EQ(s.Text5.text(), "3.87");
  EXPECT_TRUE(s.Frame5.enabled());
  EXPECT_FALSE(s.Combo2.enabled());
  EXPECT_FALSE(s.Command5.enabled());
  test_support::close(s);
  // The sloshing request brings back Sa(i) along with Sc(x).
  EXPECT_EQ(f().Text18.text(), "0.96");
  EXPECT_EQ(f().Text19.text(), "0.435");
  // A value that differs from the 0.435 handed back shows whether the second request writes to
  // this box: it must still read 0.5 afterwards.
  type(f().Text19, "0.5");
  click(f().Command2);
  EXPECT_EQ(f().Text21.text(), "0");
  EXPECT_EQ(s.Text5.text(), "0.3");
  EXPECT_FALSE(s.Frame5.enabled());
  test_support::close(s);
  EXPECT_EQ(f().Text19.text(), "0.5");
  EXPECT_EQ(f().Text20.text(), "");
  // Closing the seismic dialog must lead back to the tank, not to the main menu.
  EXPECT_TRUE(f().isShown());
  EXPECT_FALSE(program.form4().isShown());
}

// Left open, the seismic coefficient dialog follows the sloshing period of the tank on screen:
// a new tank empties it, and closing then hands back no acceleration of the tank before.
TEST_F(TankForcesDialog, AnOpenSeismicDialogFollowsTheSloshingPeriod) {
  rectangularTank();
  click(f().Command3);
  drenmak::Form26& s = program.form26();
  ASSERT_EQ(s.Text5.text(), "3.87");
  ASSERT_EQ(s.Text3.text(), "0.29");
  type(f().Text3, "5");
  EXPECT_EQ(s.Text5.text(), "");
  EXPECT_EQ(s.Text3.text(), "");
  click(f().Command1);
  EXPECT_EQ(s.Text5.text(), f().Text5.text());
  EXPECT_NE(s.Text3.text(), "");
  // This depth is typed but not calculated, so the open dialog has no period when it closes, and
  // Sc(x) must stay empty.
  type(f().Text3, "6");
  messages();
  test_support::close(s);
  EXPECT_EQ(f().Text19.text(), "");
}

TEST_F(TankForcesDialog, FloorSpectrumBoxOpensTheFloorDialogAndHoldsTheButtons) {
  rectangularTank();
  click(f().Check1);
  drenmak::Form52& floor = program.form52();
  EXPECT_TRUE(floor.isShown());
  EXPECT_EQ(floor.Text3.text(), "3.87");
  EXPECT_EQ(floor.Text4.text(), "2.81");
  for (model::CommandButton* b : {&f().Command2, &f().Command3, &f().Command4})
    EXPECT_FALSE(b->enabled()) << b->name();
  // Closing the floor dialog does not release the buttons; they stay disabled until the box is
  // cleared, which also unloads that dialog.
  test_support::close(floor);
  EXPECT_FALSE(f().Command2.enabled());
  click(f().Check1);
  for (model::CommandButton* b : {&f().Command2, &f().Command3, &f().Command4})
    EXPECT_TRUE(b->enabled()) << b->name();
  EXPECT_FALSE(floor.isLoaded());
}

TEST_F(TankForcesDialog, HelpPictureTogglesAndHidesOnAClick) {
  rectangularTank();
  EXPECT_FALSE(f().Picture2.visible());
  click(f().Command6);
  EXPECT_TRUE(f().Picture2.visible());
  click(f().Command6);
  EXPECT_FALSE(f().Picture2.visible());
  // The third press brings the picture back, so that the click on the picture itself has something
  // to hide.
  click(f().Command6);
  click(f().Picture2);
  EXPECT_FALSE(f().Picture2.visible());
}

TEST_F(TankForcesDialog, ClosingShowsTheLoadsMenuAndTheNextOpeningStartsAfresh) {
  rectangularTank();
  test_support::close(f());
  EXPECT_TRUE(program.form77().isShown());
  code([&] { f().show(); });
  EXPECT_EQ(f().Text12.text(), "");
  EXPECT_FALSE(f().Frame3.enabled());
  // Until a request writes 0 or 1, this box holds its own control name, so that text marks a
  // freshly loaded dialog.
  EXPECT_EQ(f().Text21.text(), "Text21");
}

}  // namespace
