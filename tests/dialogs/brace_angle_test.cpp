/*
 * Checks two connected pieces of the bracing dialogs: the plain calculation of beam forces at a
 * brace corner, and the dialog that turns a height and a length into a brace angle. The force
 * tests call the calculation directly with hand-worked numbers. The dialog tests drive a headless
 * program through user steps: open for a caller, type the sizes, calculate with Command1, then
 * hand back with Command2. The order matters, because Command2 before a calculation gives only an
 * error message.
 */
#include "bracing/brace_angle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bracing/corner_beam_forces.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "model/application.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::type;

namespace {

using drenmak::BraceCorner;
using drenmak::CornerBeamForces;
using drenmak::Form14;

// Pc 50, r 40, beam 40, column 30, Vb 30, Hc 20, worked by hand: Vbc = 50 x 40 / 80 = 25,
// Hbc = 0.3 x 50 x 30 / 80 = 5.625.
TEST(CornerBeamForces, CornersWorkedByHand) {
  struct Case {
    BraceCorner corner;
    double Vbb, Hb, V1, H1, V2, H2;  // Vbc, Vbt, Hbc, Hbt and the two cases
    double Vbc, Hbc;
  };
  // Plain corner: V1 = 25 + 30 = 55 and H1 = 50 x 30 / 80 - 20 = -1.25; the second case takes 0.3
  // of the brace's share, so V2 = 7.5 + 30 = 37.5 and H2 = 5.625 - 20 = -14.375.
  const std::vector<Case> cases{
      {BraceCorner::Plain, 30, -20, 55, -1.25, 37.5, -14.375, 25, 5.625},
      {BraceCorner::Tension, -30, -20, -30, -20, -30, -20, 0, 0},
      {BraceCorner::Compression, 0, 0, 25, 18.75, 25, 18.75, 25, 18.75},
  };
  for (const Case& c : cases) {
    const CornerBeamForces f = drenmak::cornerBeamForces(
        {.Pc = 50, .r = 40, .Hb = 40, .Hc = 30, .Vb = 30, .Hcol = 20, .corner = c.corner});
    SCOPED_TRACE(static_cast<int>(c.corner));
    EXPECT_NEAR(f.Vbc, c.Vbc, 1e-9);
    // The table's Vbb column is compared with Vbt, and its Hb column with Hbt below.
    EXPECT_NEAR(f.Vbt, c.Vbb, 1e-9);
    EXPECT_NEAR(f.Hbc, c.Hbc, 1e-9);
    EXPECT_NEAR(f.Hbt, c.Hb, 1e-9);
    EXPECT_NEAR(f.V1, c.V1, 1e-9);
    EXPECT_NEAR(f.H1, c.H1, 1e-9);
    EXPECT_NEAR(f.V2, c.V2, 1e-9);
    EXPECT_NEAR(f.H2, c.H2, 1e-9);
  }
}

// A beam force smaller than the brace's share caps it.
TEST(CornerBeamForces, BeamForceCapsTheBraceShare) {
  const CornerBeamForces f =
      drenmak::cornerBeamForces({.Pc = 50, .r = 40, .Hb = 40, .Hc = 30, .Vb = 10, .Hcol = 20});
  // The brace's share would be 25; Vb limits it to 10, so V1 = 10 + 10.
  EXPECT_DOUBLE_EQ(f.Vbc, 10);
  EXPECT_DOUBLE_EQ(f.V1, 20);
}

class BraceAngle : public ::testing::Test {
 public:
  Form14& f() { return program.form14(); }
  drenmak::Form6& corner() { return program.form6(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  std::vector<std::string> messages() {
    std::vector<std::string> v;
    for (const auto& m : platform.messages) v.push_back(m.text);
    // Emptied on reading, so each call returns only the messages since the last one.
    platform.messages.clear();
    return v;
  }

  // Must stay declared before the program, which is constructed with it and destroyed first.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(BraceAngle, AnglesInWholeDegrees) {
  struct Case {
    const char *H, *L;
    bool x;
    const char* alpha;
  };
  // atan(3.2 / 6) = 28.07; atan(3.2 / 3) = 46.85; atan(3 / 3) with pi as 3.1416 is 44.9999.
  for (const Case& c : std::vector<Case>{
           {"3.2", "6", true, "28"}, {"3.2", "6", false, "47"}, {"3", "6", false, "45"}}) {
    code([&] { f().openFor(Form14::Caller::Corner); });
    ASSERT_EQ(f().Check1.value(), 1);
    // Clearing the box halves L, and it has to come before Command1, which disables the box.
    if (!c.x) click(f().Check1);
    type(f().Text1, c.H);
    type(f().Text2, c.L);
    click(f().Command1);
    EXPECT_EQ(f().Text3.text(), c.alpha) << c.H << " " << c.L;
    EXPECT_FALSE(f().Check1.enabled());
    close(f());
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(BraceAngle, OpenedForTheCornerLocksItsCornerBoxes) {
  code([&] {
    corner().show();
    // Set beforehand so that the 0 expected after opening proves the box was cleared.
    corner().Check4.setEnabled(true);
    corner().Check4.setValue(1);
  });
  code([&] { f().openFor(Form14::Caller::Corner); });
  EXPECT_EQ(f().Check1.value(), 1);
  EXPECT_FALSE(f().Label8.visible());
  EXPECT_EQ(corner().Check4.value(), 0);
  EXPECT_FALSE(corner().Check3.enabled());
  EXPECT_FALSE(corner().Check4.enabled());
  click(f().Check1);
  EXPECT_EQ(corner().Check3.value(), 1);
  EXPECT_FALSE(corner().Check3.enabled());
  EXPECT_TRUE(f().Label8.visible());
}

// The angle goes to the dialog that asked, though the V brace dialog is on the screen as well.
TEST_F(BraceAngle, OkHandsBackToTheCallerOnlyAfterCal) {
  code([&] {
    corner().show();
    program.form9().show();
    corner().Text10.setText("40");
  });
  code([&] { f().openFor(Form14::Caller::Corner); });
  type(f().Text1, "3.2");
  type(f().Text2, "6");
  click(f().Command2);
  EXPECT_EQ(messages(), std::vector<std::string>{Form14::kInputErrorText});
  EXPECT_TRUE(f().isShown());
  EXPECT_EQ(corner().Text10.text(), "40");
  click(f().Command1);
  click(f().Command2);
  EXPECT_FALSE(f().isLoaded());
  EXPECT_EQ(corner().Text10.text(), "28");
  EXPECT_EQ(corner().Text30.text(), "3.2");
  EXPECT_EQ(corner().Text36.text(), "1");
}

}  // namespace
