#include "bracing/v_brace.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "bracing/brace_angle.h"
#include "bracing/v_beam_forces.h"
#include "members/beam_check.h"
#include "members/compressive_stress.h"
#include "model/application.h"
#include "shared/bolt_check_chooser.h"
#include "shared/connection_forces.h"
#include "shared/gravity_load.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::type;

namespace {

using drenmak::Form9;

// By hand, pi = 3.1416: A 10, Fcre 1500, Fy 2400, Ry 1.2, 45 degrees. Pc = 2 x 10 x 1500 x 1.14
// = 34200, Pt = 2 x 10 x 2400 x 1.2 = 57600; sin = cos = 0.70711. Vc = 0.3 Pc sin = 7.25,
// Vt = 40.73, Hc = -24.18, Ht = -40.73. A Pc of 2 x 10 x 3000 x 1.14 = 68400 is cut to Pt.
TEST(VBeamForces, CasesWorkedByHand) {
  struct Case {
    double Fcre;
    bool v;
    double Vc, Vt, Hc, Ht, Vtop, Htop, Hbottom, Vbottom;
  };
  for (const Case& c :
       std::vector<Case>{{1500, true, 7.25, -40.73, -24.18, -40.73, -33.47, -47.98, -64.91, -16.55},
                         {1500, false, -7.25, 40.73, -24.18, -40.73, 33.47, -47.98, -64.91, 16.55},
                         {3000, false, -12.22, 40.73, -40.73, -40.73, 28.51, -52.95, -81.46, 0}}) {
    const drenmak::VBeamForces f = drenmak::vBeamForces(
        {.alpha = 45, .Ry = 1.2, .Fy = 2400, .A = 10, .Fcre = c.Fcre, .vBrace = c.v});
    const double got[] = {f.Vc, f.Vt, f.Hc, f.Ht, f.Vtop, f.Htop, f.Hbottom, f.Vbottom};
    const double want[] = {c.Vc, c.Vt, c.Hc, c.Ht, c.Vtop, c.Htop, c.Hbottom, c.Vbottom};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], want[i], 0.005) << c.Fcre << " " << i;
  }
}

class VBrace : public ::testing::Test {
 public:
  Form9& f() { return program.form9(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  void open() {
    code([&] { program.start(); });
    click(program.form4().Command6);
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(VBrace, OpensInUltimateModeFromTheMainMenuAndReturnsToIt) {
  open();
  EXPECT_FALSE(program.form4().isShown());
  ASSERT_TRUE(f().isShown());
  EXPECT_EQ(f().Text4.text(), "4900");
  EXPECT_EQ(f().Text10.text(), "1.2");
  EXPECT_EQ(f().Text15.text(), "2040000");
  EXPECT_EQ(f().Check2.value(), 1);
  EXPECT_FALSE(f().Check2.enabled());
  EXPECT_TRUE(f().Command6.enabled());
  EXPECT_FALSE(f().Check3.enabled());
  EXPECT_FALSE(f().Command5.enabled());
  EXPECT_FALSE(f().Picture3.visible());
  close(f());
  EXPECT_TRUE(program.form4().isShown());
}

TEST_F(VBrace, SmallHandlers) {
  open();
  click(f().Check4);
  EXPECT_EQ(f().Text3.text(), "1.0");
  click(f().Check4);
  EXPECT_EQ(f().Text3.text(), "0.75");
  click(f().Option1);
  EXPECT_EQ(f().Text4.text(), "4200");
  click(f().Option2);
  EXPECT_EQ(f().Text4.text(), "4900");
  code([&] { f().Check3.setEnabled(true); });
  click(f().Check3);
  EXPECT_TRUE(f().Picture3.visible());
  click(f().Check3);
  EXPECT_FALSE(f().Picture3.visible());
}

// The compressive-stress dialog, locked in ultimate mode by this one, hands its stress back as
// shown and keeps this dialog's box ticked and locked.
TEST_F(VBrace, CompressiveStressHandsFcreBack) {
  open();
  click(f().Command4);
  drenmak::Form11& fcre = program.form11();
  ASSERT_TRUE(fcre.isShown());
  EXPECT_EQ(fcre.Check1.value(), 1);
  EXPECT_FALSE(fcre.Check1.enabled());
  code([&] {
    fcre.Text14.setText("1234.5");
    fcre.Command2.setEnabled(true);
  });
  click(fcre.Command2);
  EXPECT_FALSE(fcre.isShown());
  EXPECT_EQ(f().Text17.text(), "1234.5");
  EXPECT_EQ(f().Check2.value(), 1);
  EXPECT_FALSE(f().Check2.enabled());
}

// L = (350 - 40) / sin 50 = 404.7; with no beam depth no length is formed.
TEST_F(VBrace, CalFcreHandsTheBraceLength) {
  open();
  code([&] {
    f().Text23.setText("3.5");
    f().Text18.setText("50");
  });
  for (auto [Hb, L] : std::vector<std::pair<const char*, const char*>>{{"40", "405"}, {"", "0"}}) {
    type(f().Text21, Hb);
    click(f().Command4);
    drenmak::Form11& fcre = program.form11();
    ASSERT_TRUE(fcre.isShown());
    EXPECT_EQ(fcre.Text7.text(), L);
    EXPECT_EQ(fcre.Text5.text(), "0.8");
    EXPECT_EQ(fcre.Text6.text(), "0.8");
    close(fcre);
  }
}

TEST_F(VBrace, BeamForcesFillTheSheetAndItsBoltsButtonsWriteTheCode) {
  open();
  type(f().Text1, "10");
  type(f().Text17, "1500");
  type(f().Text18, "45");
  code([&] {
    f().Text8.setText("60");
    f().Text27.setText("6");
    f().Check3.setValue(1);
    f().Command5.setEnabled(true);
  });
  click(f().Command5);
  drenmak::Form31& s = program.form31();
  ASSERT_TRUE(s.isShown());
  EXPECT_EQ(s.Frame3.caption(), "Case I - Buckling Case");
  EXPECT_EQ(s.Frame2.caption(), "Case II - Post Buckling Case");
  EXPECT_EQ(s.Label1.caption(), "Vbc min=");
  const std::vector<std::pair<model::TextBox*, const char*>> want{
      {&s.Text1, "7.25"},   {&s.Text2, "-40.73"}, {&s.Text3, "-24.18"}, {&s.Text4, "-40.73"},
      {&s.Text6, "-33.47"}, {&s.Text9, "-47.98"}, {&s.Text5, "-64.91"}, {&s.Text8, "-16.55"},
      {&s.Text7, "60"},     {&s.Text12, "6"}};
  for (auto [box, text] : want) EXPECT_EQ(box->text(), text) << box->displayName();
  EXPECT_TRUE(s.Command2.visible());
  EXPECT_TRUE(s.Command3.visible());
  click(s.Command3);
  EXPECT_EQ(f().Text29.text(), "3");
  EXPECT_TRUE(program.form18().isShown());
  EXPECT_EQ(s.Text11.text(), "-16.55");
  EXPECT_EQ(s.Text10.text(), "-64.91");
}

TEST_F(VBrace, BoltsWritesCodeOneAndShowsTheChooser) {
  open();
  click(f().Command6);
  EXPECT_EQ(f().Text29.text(), "1");
  ASSERT_TRUE(program.form18().isShown());
  EXPECT_FALSE(program.form18().Option2.enabled());
}

// α = atan(3.2 / 3) = 46.85 for half of a 6 m bay.
TEST_F(VBrace, BraceAngleHandsBackAsAVBrace) {
  open();
  click(f().Command2);
  drenmak::Form14& angle = program.form14();
  ASSERT_TRUE(angle.isShown());
  EXPECT_FALSE(angle.Check1.visible());
  EXPECT_TRUE(angle.Label8.visible());
  type(angle.Text1, "3.2");
  type(angle.Text2, "6");
  click(angle.Command1);
  click(angle.Command2);
  EXPECT_EQ(f().Text18.text(), "47");
  EXPECT_EQ(f().Text23.text(), "3.2");
  EXPECT_EQ(f().Text27.text(), "6");
}

// On the chevron road the gravity dialog is locked in ultimate mode and hands back the mid-span
// moment w L^2 / 8 x 1.26 = 2 x 25 / 8 x 630 = 3937.5 kg.m as "Mg=" 3.94 t.m.
TEST_F(VBrace, GravityOnTheChevronRoadIsUltimateAndHandsTheMoment) {
  open();
  code([&] { program.form34().show(); });
  drenmak::Form34& beam = program.form34();
  EXPECT_EQ(beam.Label9[1].caption(), "Mg=");
  click(beam.Command2);
  drenmak::Form29& g = program.form29();
  ASSERT_TRUE(g.isShown());
  EXPECT_EQ(g.Check1.value(), 1);
  EXPECT_FALSE(g.Check1.enabled());
  type(g.Text6, "2");
  type(g.Text7, "5");
  click(g.Command1);
  ASSERT_EQ(g.Text9.text(), "3937.5");
  click(g.Command2);
  EXPECT_EQ(beam.Text9.text(), "3.94");
}

}  // namespace
