#include "bracing/v_brace.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "bracing/brace_angle.h"
#include "bracing/v_beam_forces.h"
#include "bracing/v_gusset_calc.h"
#include "members/beam_check.h"
#include "members/compressive_stress.h"
#include "model/application.h"
#include "model/errors.h"
#include "shared/bolt_check_chooser.h"
#include "shared/connection_forces.h"
#include "shared/gravity_load.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::takeMessages;
using test_support::type;

namespace {

using drenmak::Form9;
using drenmak::VGussetInput;
using drenmak::VGussetRefusal;

// Two channels of 17 cm2, 16 cm deep, 8 mm flanges and 8 mm brace welds at 45 degrees under a
// 40 cm beam; E70, Q 0.75, the dialog's ultimate Ry 1.2 and E 2040000, Fcre 1500, k 0.65.
VGussetInput pair() {
  return {.A = 17,
          .Fy = 2400,
          .Q = 0.75,
          .Fue = 4900,
          .B = 16,
          .Ry = 1.2,
          .E = 2040000,
          .Fcre = 1500,
          .alpha = 45,
          .D = 8,
          .Hb = 40,
          .tf = 8,
          .k = 0.65};
}

TEST(VGusset, RefusalsInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void(VGussetInput&)> edit;
    VGussetRefusal want;
  };
  const std::vector<Case> cases = {
      {"no area", [](VGussetInput& in) { in.A = 0; }, VGussetRefusal::Input},
      {"no Fcre", [](VGussetInput& in) { in.Fcre = 0; }, VGussetRefusal::Input},
      {"no k", [](VGussetInput& in) { in.k = 0; }, VGussetRefusal::Input},
      {"no flange", [](VGussetInput& in) { in.tf = 0; }, VGussetRefusal::Input},
      {"flat brace", [](VGussetInput& in) { in.alpha = 0; }, VGussetRefusal::Input},
      // The beam depth is not required.
      {"no beam", [](VGussetInput& in) { in.Hb = 0; }, VGussetRefusal::None},
      {"weld as thick as the flange", [](VGussetInput& in) { in.D = 8; }, VGussetRefusal::None},
      {"weld 1 mm over the flange", [](VGussetInput& in) { in.D = 9; },
       VGussetRefusal::WeldOverFlange},
      // Negative inputs would take roots of negatives or search without end.
      {"negative Fy", [](VGussetInput& in) { in.Fy = -2400; }, VGussetRefusal::Input},
      {"negative Fue", [](VGussetInput& in) { in.Fue = -4900; }, VGussetRefusal::Input},
      {"negative E", [](VGussetInput& in) { in.E = -2040000; }, VGussetRefusal::Input},
      {"negative beam", [](VGussetInput& in) { in.Hb = -40; }, VGussetRefusal::Input},
      {"negative weld under the flange", [](VGussetInput& in) { in.D = -8; },
       VGussetRefusal::Input},
      {"negative angle", [](VGussetInput& in) { in.alpha = -45; }, VGussetRefusal::Input},
      // A vertical brace has no plate outline (its cosine is the divisor of the fit).
      {"vertical brace", [](VGussetInput& in) { in.alpha = 90; }, VGussetRefusal::Input},
      {"brace past the vertical", [](VGussetInput& in) { in.alpha = 120; }, VGussetRefusal::Input},
      {"steep brace", [](VGussetInput& in) { in.alpha = 89.9; }, VGussetRefusal::None},
  };
  for (const Case& c : cases) {
    VGussetInput in = pair();
    c.edit(in);
    EXPECT_EQ(drenmak::vGussetRefusal(in), c.want) << c.what;
  }
}

// Absurd inputs that pass the refusals run the searches into their bounds, which stop the
// calculation with a message instead of a hang. (The final weld starts from the joint-force size,
// close to its answer; no input found runs it far.)
TEST(VGusset, EverySearchIsBounded) {
  struct Case {
    const char* what;
    std::function<void(VGussetInput&)> edit;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"brace far stronger in compression", [](VGussetInput& in) { in.Fcre = 1e9; },
       drenmak::kBucklingSearchText},
      {"huge Ry and welds",
       [](VGussetInput& in) {
         in.Ry = 1e6;
         in.D = in.tf = 4000;
       },
       drenmak::kStiffenerWeldSearchText},
      {"huge brace, steel and weld factor",
       [](VGussetInput& in) {
         in.A = 5e5;
         in.Fy = 1e5;
         in.Q = 3e4;
       },
       drenmak::kStressSearchText},
  };
  for (const Case& c : cases) {
    VGussetInput in = pair();
    c.edit(in);
    ASSERT_EQ(drenmak::vGussetRefusal(in), VGussetRefusal::None) << c.what;
    try {
      drenmak::vGusset(in);
      ADD_FAILURE() << c.what << ": no bound reached";
    } catch (const model::SearchBound& e) {
      EXPECT_STREQ(e.what(), c.message) << c.what;
    }
  }
}

// Near 90 degrees, which the refusal lets through, the outline still closes with positive
// lever arms, and a blank beam depth forms it with Hb = 0.
TEST(VGusset, OutlineStaysPositiveAtTheEdgesOfItsRange) {
  for (auto [alpha, Hb] : std::vector<std::pair<double, double>>{
           {0.5, 40}, {44.999, 40}, {45.001, 40}, {89.9, 40}, {45, 0}, {30, 0}, {60, 0}}) {
    VGussetInput in = pair();
    in.alpha = alpha;
    in.Hb = Hb;
    const drenmak::VGusset g = drenmak::vGusset(in);
    EXPECT_GT(g.L1, 0) << alpha << " " << Hb;
    EXPECT_GT(g.h, 0) << alpha << " " << Hb;
    EXPECT_GT(g.Lb, 0) << alpha << " " << Hb;
    EXPECT_GE(g.t, g.tb) << alpha << " " << Hb;
    EXPECT_GE(g.a2, std::max<double>(g.D2, g.aF)) << alpha << " " << Hb;
  }
}

// The plate-to-beam weld also carries the unbalanced vertical force of the buckling case,
// V = (Pt - Pc) sin a, as a normal stress V / (2 w L1) beside the moment's; cap2 = 0.45 x 4900 x
// 0.707 x 0.75 = 1169.2.
TEST(VGusset, PlateToBeamWeldCarriesTheUnbalancedVerticalForce) {
  struct Case {
    const char* what;
    VGussetInput in;
    double L1, V, a2;
  };
  // Two 30 cm2 channels 20 cm deep with 10 mm welds on 11.5 mm flanges under a 50 cm beam.
  const VGussetInput heavy{.A = 30,
                           .Fy = 2400,
                           .Q = 0.75,
                           .Fue = 4900,
                           .B = 20,
                           .Ry = 1.2,
                           .E = 2040000,
                           .Fcre = 1800,
                           .alpha = 50,
                           .D = 10,
                           .Hb = 50,
                           .tf = 11.5,
                           .k = 0.65};
  const std::vector<Case> cases = {
      // V = (97920 - 58140) sin 45 = 28128.8; at 4 mm shear 892.1 and normal 692.4 + 227.4
      // give 1281.4 > 1169.2, so 5 mm.
      {"45 degrees", pair(), 154.619, 28128.8, 5},
      // V = (172800 - 123120) sin 50 = 38057.2; at 6 mm shear 880.6 and normal 733.9 + 176.2
      // give 1266.4, so 7 mm.
      {"two 30 cm2 channels at 50 degrees", heavy, 179.996, 38057.2, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(drenmak::vGussetRefusal(c.in), VGussetRefusal::None);
    const drenmak::VGusset g = drenmak::vGusset(c.in);
    EXPECT_NEAR(g.L1, c.L1, 5e-4);
    EXPECT_NEAR(g.V, c.V, 0.05);
    EXPECT_EQ(g.a2, c.a2);
  }
}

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
  // The worked example's brace pair at 45 degrees.
  void fill() {
    type(f().Text1, "17");
    type(f().Text9, "8");
    type(f().Text7, "16");
    type(f().Text17, "1500");
    type(f().Text18, "45");
    type(f().Text21, "40");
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
  // "Bolts" hands on the brace tension of a calculation.
  EXPECT_FALSE(f().Command6.enabled());
  EXPECT_FALSE(f().Check3.enabled());
  EXPECT_FALSE(f().Command5.enabled());
  EXPECT_FALSE(f().Picture3.visible());
  close(f());
  EXPECT_TRUE(program.form4().isShown());
}

// The worked examples: the two outline branches (45 degrees exactly takes the steep one with no
// tan 90) and the 1401 edition with Q 1.0. A blank entry is a result the example does not give.
// The plate weld a2 also carries the unbalanced vertical force (at 50 degrees, 1401: 2261.7
// against 2081.5 at 3 mm).
TEST_F(VBrace, CalculateWritesTheWorkedExamples) {
  struct Case {
    const char* alpha;
    bool edition1401;
    const char *Fw, *Lw, *T, *L1, *h, *ev, *eh, *t, *a2, *fw;
  };
  const std::vector<Case> cases = {
      {"45", false, "935.36", "26", "97.92", "155", "49", "25", "45", "0.88", "5", "980"},
      {"40", false, "935.36", "26", "97.92", "153", "51", "23", "51", "0.88", "5", "1054"},
      {"50", true, "1247.15", "20", "97.92", "121", "44", nullptr, nullptr, "0.92", "4", nullptr},
  };
  open();
  fill();
  for (const Case& c : cases) {
    type(f().Text18, c.alpha);
    if (f().Check4.checked() != c.edition1401) click(f().Check4);
    click(f().Command1);
    EXPECT_TRUE(takeMessages(platform).empty()) << c.alpha;
    const std::vector<std::pair<model::TextBox*, const char*>> want{
        {&f().Text5, c.Fw},  {&f().Text11, c.Lw}, {&f().Text26, c.T},  {&f().Text8, c.L1},
        {&f().Text12, c.h},  {&f().Text6, c.ev},  {&f().Text22, c.eh}, {&f().Text13, c.t},
        {&f().Text16, c.a2}, {&f().Text14, c.fw}};
    for (auto [box, text] : want) {
      if (text == nullptr) continue;
      EXPECT_EQ(box->text(), text) << c.alpha << " " << box->displayName();
    }
  }
  EXPECT_EQ(f().Text3.text(), "1.0");
  EXPECT_TRUE(f().Command5.enabled());
  EXPECT_TRUE(f().Check3.enabled());
}

// Each refusal speaks and leaves no results and no hand-over buttons.
TEST_F(VBrace, RefusedInputsLeaveNoResultsAndNoHandOver) {
  open();
  fill();
  struct Case {
    const char* what;
    model::TextBox* field;
    const char* text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"blank area", &f().Text1, "", Form9::kInputErrorText},
      {"negative Fy", &f().Text2, "-2400", Form9::kInputErrorText},
      {"vertical brace", &f().Text18, "90", Form9::kInputErrorText},
      {"weld over the flange", &f().Text20, "9", Form9::kWeldOverFlangeText},
      {"a search past its bound", &f().Text17, "1e9", drenmak::kBucklingSearchText},
  };
  for (const Case& c : cases) {
    const std::string kept = c.field->text();
    type(*c.field, c.text);
    click(f().Command1);
    EXPECT_EQ(takeMessages(platform), std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(f().Text13.text(), "") << c.what;
    EXPECT_FALSE(f().Command5.enabled()) << c.what;
    EXPECT_FALSE(f().Check3.enabled()) << c.what;
    type(*c.field, kept);
  }
  click(f().Command1);
  ASSERT_EQ(f().Text13.text(), "0.88");
  ASSERT_TRUE(f().Command5.enabled());
  // A new area empties the plate found for the old one, and "Beam Forces" with it.
  type(f().Text1, "20");
  EXPECT_EQ(f().Text13.text(), "");
  EXPECT_EQ(f().Text26.text(), "");
  EXPECT_FALSE(f().Command5.enabled());
  EXPECT_FALSE(f().Check3.enabled());
  click(f().Command1);
  ASSERT_NE(f().Text13.text(), "");
  type(f().Text1, "");
  click(f().Command1);
  EXPECT_EQ(takeMessages(platform), std::vector<std::string>{Form9::kInputErrorText});
  EXPECT_EQ(f().Text13.text(), "");
  EXPECT_FALSE(f().Command5.enabled());
}

// A 9 mm weld on a 9 mm flange passes the flange test, but the plate found, 0.88 cm, is thinner
// than the weld: the results stand and the warning follows them.
TEST_F(VBrace, PlateThinnerThanTheBraceWeldIsWarnedAfterTheResults) {
  open();
  fill();
  type(f().Text9, "9");
  type(f().Text20, "9");
  click(f().Command1);
  EXPECT_EQ(takeMessages(platform), std::vector<std::string>{Form9::kThinPlateText});
  EXPECT_EQ(f().Text13.text(), "0.88");
  EXPECT_TRUE(f().Command5.enabled());
  EXPECT_TRUE(f().Check3.enabled());
}

// With no beam depth the outline is fitted to the beam axis alone; nothing is refused.
TEST_F(VBrace, BlankBeamDepthIsNotRefused) {
  open();
  fill();
  type(f().Text21, "");
  click(f().Command1);
  EXPECT_TRUE(takeMessages(platform).empty());
  EXPECT_EQ(f().Text11.text(), "26");
  EXPECT_NE(f().Text8.text(), "");
  EXPECT_NE(f().Text13.text(), "");
  EXPECT_TRUE(f().Command5.enabled());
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

// L = (350 - 40) / sin 50 = 404.7; with no beam depth the length arrives empty, not 0.
TEST_F(VBrace, CalFcreHandsTheBraceLength) {
  open();
  code([&] {
    f().Text23.setText("3.5");
    f().Text18.setText("50");
  });
  for (auto [Hb, L] : std::vector<std::pair<const char*, const char*>>{{"40", "405"}, {"", ""}}) {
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
  fill();
  click(f().Command1);
  ASSERT_TRUE(f().Command6.enabled());
  type(f().Text20, "6");  // the weld size D: the tension goes with the results
  EXPECT_FALSE(f().Command6.enabled());
  click(f().Command1);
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
// moment q S L^2 / 8 = 700 x 2 x 25 / 8 = 4375 kg.m as "Mg=" 4.38 t.m.
TEST_F(VBrace, GravityOnTheChevronRoadIsUltimateAndHandsTheMoment) {
  open();
  code([&] { program.run(f(), [&] { program.form34().show(); }); });  // the V brace's road
  drenmak::Form34& beam = program.form34();
  EXPECT_EQ(beam.Label9[1].caption(), "Mg=");
  // The span is the beam check's (the forces sheet fills it): the gravity dialog follows it.
  code([&] { beam.Text16.setText("5"); });
  click(beam.Command2);
  drenmak::Form29& g = program.form29();
  ASSERT_TRUE(g.isShown());
  EXPECT_EQ(g.Check1.value(), 1);
  EXPECT_FALSE(g.Check1.enabled());
  EXPECT_EQ(g.Text7.text(), "5");
  type(g.Text6, "2");
  click(g.Command1);
  ASSERT_EQ(g.Text9.text(), "4375");
  click(g.Command2);
  EXPECT_EQ(beam.Text9.text(), "4.38");
}

}  // namespace
