#include "shared/gravity_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "members/beam_check.h"
#include "model/application.h"
#include "model/user.h"
#include "shared/capacity_moment.h"
#include "shared/connection_forces.h"
#include "shared/gravity_calc.h"
#include "shared/p_chooser.h"
#include "support/brace_roads.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form29;
using drenmak::GravityInputs;
using drenmak::GravitySpan;

// ---- the calculation

TEST(GravityForces, WorkedExamples) {
  struct Case {
    GravityInputs in;
    double Mw, Vw;
  };
  // q = 630 kg/m2 over S = 2 m, Ln = 5 m, hinges 0.5 m from the column faces.
  const GravityInputs beam{.q = 630, .S = 2, .Ln = 5, .Sc = 0.5};
  GravityInputs splice = beam;
  splice.splice = true;
  GravityInputs corner = beam;
  corner.span = GravitySpan::Corner;
  GravityInputs chevron = beam;
  chevron.span = GravitySpan::Chevron;
  GravityInputs shortSpan = beam;
  shortSpan.Ln = 0.8;
  for (const Case& c : {
           // 630 (5 - 1) 2 / 2 = 2520; 630 x 2 x 0.25 / 2 = 157.5.
           Case{beam, 157.5, 2520},
           // The shear uses the splice distance; no cantilever moment past a splice.
           Case{splice, 0, 2520},
           Case{corner, 0, 2520},
           // Mid-span moment 630 x 2 x 25 / 8 = 3937.5 and no shear.
           Case{chevron, 3937.5, 0},
           // Hinges that overlap give a negative shear, 630 (-0.2) 2 / 2; the dialog refuses
           // such a span before it gets here.
           Case{shortSpan, 157.5, -126},
       }) {
    const auto r = drenmak::gravityForces(c.in);
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ(r->Mw, c.Mw);
    EXPECT_DOUBLE_EQ(r->Vw, c.Vw);
  }
}

TEST(GravityForces, AZeroWidthSpanOrLoadGivesNothing) {
  for (const GravityInputs& in :
       {GravityInputs{.q = 0, .S = 2, .Ln = 5}, GravityInputs{.q = 630, .S = 0, .Ln = 5},
        GravityInputs{.q = 630, .S = 2, .Ln = 0}})
    EXPECT_FALSE(drenmak::gravityForces(in).has_value()) << in.q << " " << in.S << " " << in.Ln;
}

TEST(GravityForces, FactoredAreaLoadOfBothModes) {
  EXPECT_DOUBLE_EQ(drenmak::factoredAreaLoad(1.2, 500, 0.5, 200), 700);
  EXPECT_DOUBLE_EQ(drenmak::factoredAreaLoad(0.75, 500, 0.75, 200), 525);
}

// ---- the dialog

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

class GravityLoad : public ::testing::Test {
 public:
  Form29& f() { return program.form29(); }
  drenmak::Form1& beam() { return program.form1(); }
  drenmak::Form3& moment() { return program.form3(); }

  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  // Beam connection calculator, optionally in ultimate mode, "M Cal", then "Gravity Cal".
  void fromMoment(bool ultimate) {
    code([&] { beam().show(); });
    if (ultimate) code([&] { beam().Check6.setValue(1); });
    click(beam().Command4);
    ASSERT_TRUE(moment().isShown());
    // An allowable-stress moment dialog.
    if (!ultimate) code([&] { moment().Check1.setValue(0); });
    click(moment().Command3);
    ASSERT_TRUE(f().isShown());
  }
  // The beam connection calculator's "P cal" with the loading option.
  void fromPCal() {
    code([&] { beam().show(); });
    click(beam().Command3);
    click(program.form30().Option2);
    click(program.form30().Command1);
    ASSERT_TRUE(f().isShown());
  }

  // S 2 m over Ln 5 m, with the hinge (or splice) distance when given, then "Calculate".
  void calculateBeam(const char* hinge = nullptr) {
    type(f().Text6, "2");
    type(f().Text7, "5");
    if (hinge) type(f().Text8, hinge);
    click(f().Command1);
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

TEST_F(GravityLoad, OpensWithTheDesignDefaults) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Gravity Cal");
  struct Field {
    model::TextBox* field;
    const char* text;
  };
  // q is combined from what is shown, 1.2 x 500 + 0.5 x 200, not the design's 630.
  for (const Field& c : {Field{&f().Text1, "1.2"}, Field{&f().Text2, "0.5"},
                         Field{&f().Text5, "700"}, Field{&f().Text3, "500"},
                         Field{&f().Text4, "200"}, Field{&f().Text6, ""}, Field{&f().Text7, ""},
                         Field{&f().Text8, "0"}, Field{&f().Text9, ""}, Field{&f().Text10, ""}})
    EXPECT_EQ(c.field->text(), c.text) << c.field->name();
  EXPECT_EQ(f().Check1.value(), 1);
  EXPECT_TRUE(f().Check1.enabled());
  EXPECT_FALSE(f().Check2.visible());
  EXPECT_FALSE(f().Label11.visible());
  EXPECT_EQ(f().Label6[2].caption(), "طول بحراني");
}

TEST_F(GravityLoad, FactorsFollowTheModeAndLoadsRecombine) {
  code([&] { f().show(); });
  type(f().Text3, "50");
  type(f().Text3, "500");
  EXPECT_EQ(f().Text5.text(), "700");
  click(f().Check1);
  EXPECT_EQ(f().Text1.text(), "0.75");
  EXPECT_EQ(f().Text2.text(), "0.75");
  EXPECT_EQ(f().Text5.text(), "525");
  click(f().Check1);
  EXPECT_EQ(f().Text5.text(), "700");
}

TEST_F(GravityLoad, MomentDialogRoadHandsMwAndVwBack) {
  fromMoment(true);
  // Ln 500 cm and L1 50 cm in metres; the mode is the moment dialog's, and locked.
  EXPECT_EQ(f().Text7.text(), "5");
  EXPECT_EQ(f().Text8.text(), "0.5");
  EXPECT_EQ(f().Check1.value(), 1);
  EXPECT_FALSE(f().Check1.enabled());
  EXPECT_FALSE(f().Check2.visible());
  EXPECT_EQ(f().Text5.text(), "700");
  type(f().Text6, "2");
  click(f().Command1);
  // 700 x (5 - 1) x 2 / 2 = 2800; 700 x 2 x 0.25 / 2 = 175.
  EXPECT_EQ(f().Text9.text(), "175");
  EXPECT_EQ(f().Text10.text(), "2800");
  click(f().Command2);
  EXPECT_EQ(moment().Text7.text(), "17500");
  EXPECT_EQ(moment().Text15.text(), "2800");
  EXPECT_EQ(beam().Text1.text(), "");
  EXPECT_FALSE(f().isLoaded());
  EXPECT_TRUE(moment().isShown());
}

TEST_F(GravityLoad, AllowableMomentDialogClearsTheModeAndLeavesItFree) {
  fromMoment(false);
  EXPECT_EQ(f().Check1.value(), 0);
  EXPECT_TRUE(f().Check1.enabled());
  EXPECT_EQ(f().Text5.text(), "525");
}

TEST_F(GravityLoad, PCalRoadWritesTheSeatShearInTon) {
  fromPCal();
  // The calculator designs its seat at allowable level.
  EXPECT_EQ(f().Check1.value(), 0);
  EXPECT_FALSE(f().Check1.enabled());
  type(f().Text5, "630");
  type(f().Text6, "2");
  type(f().Text7, "5");
  type(f().Text8, "0.5");
  click(f().Command1);
  EXPECT_EQ(f().Text10.text(), "2520");
  click(f().Command2);
  EXPECT_EQ(beam().Text1.text(), "2.52");
  EXPECT_FALSE(f().isLoaded());
  EXPECT_FALSE(moment().isShown());
  EXPECT_EQ(moment().Text15.text(), "");
}

// With the moment dialog on the screen: one the calculator's "M Cal" opened is the calculator's
// and takes the forces; one it did not open asked for nothing, and the seat shear goes to the
// calculator. q = 525 in allowable mode: Vw = 525 x 5 x 2 / 2 = 2625 kg, 2.625 ton.
TEST_F(GravityLoad, PCalRoadWithTheMomentDialogOpenServesTheMomentDialogOnlyIfTheCalculatorsOwn) {
  struct Case {
    bool byMCal;
    const char* Vw;  // into the moment dialog
    const char* Mw;
    const char* P;  // into the calculator
  };
  for (const Case& c : {Case{true, "2625", "0", ""}, Case{false, "", "", "2.625"}}) {
    SCOPED_TRACE(c.byMCal ? "opened by M Cal" : "opened by none");
    fromPCal();
    if (c.byMCal)
      click(beam().Command4);
    else
      code([&] { moment().show(); });
    ASSERT_TRUE(moment().isShown());
    type(f().Text6, "2");
    type(f().Text7, "5");
    click(f().Command1);
    EXPECT_EQ(f().Text10.text(), "2625");
    click(f().Command2);
    EXPECT_EQ(moment().Text15.text(), c.Vw);
    EXPECT_EQ(moment().Text7.text(), c.Mw);
    EXPECT_EQ(beam().Text1.text(), c.P);
    code([&] {
      beam().unload();
      moment().unload();
      f().unload();
      program.form30().unload();
    });
  }
}

// S and Ln of zero or less, and a q of zero, are refused and leave no result.
TEST_F(GravityLoad, MissingInputsGiveTheMessageAndLeaveNoResult) {
  code([&] { f().show(); });
  calculateBeam();
  // 700 x 5 x 2 / 2.
  ASSERT_EQ(f().Text10.text(), "3500");
  struct Case {
    model::TextBox* field;
    const char* typed;
  };
  for (const Case& c : {Case{&f().Text6, "0"}, Case{&f().Text6, "-2"}, Case{&f().Text7, "0"},
                        Case{&f().Text7, "-5"}, Case{&f().Text5, "0"}, Case{&f().Text8, "-0.5"}}) {
    const std::string was = c.field->text();
    click(f().Command1);
    ASSERT_EQ(f().Text10.text(), "3500");
    type(*c.field, c.typed);
    platform.messages.clear();
    click(f().Command1);
    ASSERT_EQ(platform.messages.size(), 1u) << c.field->name() << " " << c.typed;
    EXPECT_EQ(platform.messages[0].text, "error in input data...!");
    EXPECT_EQ(f().Text9.text(), "");
    EXPECT_EQ(f().Text10.text(), "");
    type(*c.field, was);
  }
}

// Hinges that meet past the middle of the span would give a negative shear (700 x (0.8 - 1) x
// 2 / 2 = -140 kg): refused with the range the formula covers.
TEST_F(GravityLoad, HingesPastEachOtherAreRefused) {
  code([&] { f().show(); });
  type(f().Text6, "2");
  type(f().Text7, "0.8");
  type(f().Text8, "0.5");
  click(f().Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(
      platform.messages[0].text,
      "error in input data...!  Ln must be at least 2 S (twice the hinge or splice distance)");
  EXPECT_EQ(f().Text9.text(), "");
  EXPECT_EQ(f().Text10.text(), "");
  // Hinges that just meet leave no shear and are accepted.
  type(f().Text7, "1");
  click(f().Command1);
  EXPECT_EQ(f().Text10.text(), "0");
}

// A load changed after "Calculate" empties Mw and Vw, and "Ok" then hands nothing on.
TEST_F(GravityLoad, AChangedLoadEmptiesTheResultsAndOkHandsNothing) {
  code([&] {
    program.form32().show();
    f().show();
  });
  calculateBeam("0.5");
  ASSERT_EQ(f().Text10.text(), "2800");
  type(f().Text3, "600");
  EXPECT_EQ(f().Text9.text(), "");
  EXPECT_EQ(f().Text10.text(), "");
  click(f().Command2);
  EXPECT_EQ(moment().Text7.text(), "");
  EXPECT_EQ(moment().Text15.text(), "");
  EXPECT_FALSE(f().isShown());
}

TEST_F(GravityLoad, AnOverflowingLoadWritesNoResult) {
  code([&] { f().show(); });
  type(f().Text6, "1E300");
  type(f().Text7, "1E300");
  platform.messages.clear();
  click(f().Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "error in input data...!");
  EXPECT_EQ(f().Text9.text(), "");
  EXPECT_EQ(f().Text10.text(), "");
}

TEST_F(GravityLoad, WufwSpliceTakesTheShearAtTheSpliceIntoVGravity) {
  code([&] {
    program.form27().show();
    program.run(program.form27(), [&] { moment().show(); });
    moment().applyGravityShearSetUp(drenmak::Form3::SetUp::Wufw);
  });
  click(moment().Command3);
  EXPECT_TRUE(f().Check2.visible());
  EXPECT_EQ(f().Check2.value(), 1);
  EXPECT_EQ(f().Label6[2].caption(), "فاصله وصله");
  type(f().Text6, "2");
  type(f().Text8, "0.5");
  click(f().Command1);
  EXPECT_EQ(f().Text9.text(), "0");
  EXPECT_EQ(f().Text10.text(), "2800");
  click(f().Command2);
  EXPECT_EQ(moment().Text6.text(), "2800");
  // Hidden, not unloaded: the next opening finds the splice box and the loads as they were.
  EXPECT_TRUE(f().isLoaded());
  EXPECT_FALSE(f().isShown());
  click(moment().Command3);
  EXPECT_EQ(f().Check2.value(), 1);
  EXPECT_EQ(f().Text6.text(), "2");
}

// The beam check's gravity "Cal" on each brace road: the chevron beam gives the mid-span moment
// only (700 x 2 x 5^2 / 8), the corner beam the shear alone, its hinge distance left at 0
// (700 x 5 x 2 / 2).
TEST_F(GravityLoad, EachBraceRoadGivesItsBeamsSpanCase) {
  struct Case {
    const char* name;
    std::function<void()> road;
    const char *Mw, *Vw;
    bool momentShown;
  };
  const std::vector<Case> cases = {
      {"chevron", [&] { test_support::chevronBeamForces(program); }, "4375", "0", true},
      {"corner", [&] { test_support::cornerBeamFc(program); }, "0", "3500", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] {
      for (model::Dialog* d : program.dialogs()) d->unload();
    });
    c.road();
    click(program.form31().Command1);
    click(program.form34().Command2);
    ASSERT_TRUE(f().isShown());
    calculateBeam();
    EXPECT_EQ(f().Text9.text(), c.Mw);
    EXPECT_EQ(f().Text10.text(), c.Vw);
    EXPECT_EQ(f().Text9.enabled(), c.momentShown);
    EXPECT_EQ(f().Text10.enabled(), !c.momentShown);
  }
}

TEST_F(GravityLoad, BfpWizardTakesMwAndVwIntoTheMomentDialog) {
  code([&] {
    program.form32().show();
    program.run(program.form32(), [&] { moment().show(); });
    program.run(moment(), [&] { f().show(); });
  });
  calculateBeam("0.5");
  click(f().Command2);
  EXPECT_EQ(moment().Text7.text(), "17500");
  EXPECT_EQ(moment().Text15.text(), "2800");
  EXPECT_TRUE(f().isLoaded());
  EXPECT_FALSE(f().isShown());
}

TEST_F(GravityLoad, NoCallerVisibleWritesNothingAndHides) {
  code([&] { f().show(); });
  calculateBeam();
  click(f().Command2);
  EXPECT_FALSE(f().isShown());
  EXPECT_TRUE(f().isLoaded());
  EXPECT_EQ(moment().Text7.text(), "");
  EXPECT_EQ(moment().Text15.text(), "");
  EXPECT_EQ(beam().Text1.text(), "");
}

}  // namespace
