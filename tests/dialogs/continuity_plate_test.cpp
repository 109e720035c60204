// The continuity plate dialog: the stiffeners of both design modes, the rotational stiffness,
// the panel zone and the box column plates, the dialog's small handlers and its hand-overs with
// the connection menu, the beam connection calculator, the moment dialog and the profile picker.

#include "beam_connections/continuity_plate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/connection_menu.h"
#include "app/main_menu.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/continuity_calc.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/capacity_moment.h"
#include "shared/profile_picker.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::type;

namespace {

using drenmak::Form10;
using drenmak::PanelZoneError;
using drenmak::PanelZoneInputs;
using drenmak::StiffenerInputError;
using drenmak::StiffenerInputs;
using model::roundHalfEven;
using model::str;

std::string r2(double x) { return str(roundHalfEven(x, 2)); }

// The column of the worked examples: Bc = 30, twc = 1.1, k = 3.5, Hc = 30, tbc = 1.9 cm, a 2 cm
// plate, T = 60000 kgf, Fy = 2400, Hs = 300 cm, bf = 15 cm.
StiffenerInputs column(double T = 60000) {
  return {.Bc = 30,
          .twc = 1.1,
          .k = 3.5,
          .Hc = 30,
          .tbc = 1.9,
          .tb = 2,
          .T = T,
          .Fy = 2400,
          .Hs = 300,
          .bf = 15,
          .p = 2};
}

// ---- stiffeners

TEST(ContinuityPlateInputs, ZeroInputsAndAKBelowTheFlangeAreRefused) {
  for (double StiffenerInputs::*field :
       {&StiffenerInputs::Bc, &StiffenerInputs::twc, &StiffenerInputs::tbc, &StiffenerInputs::k,
        &StiffenerInputs::Hc, &StiffenerInputs::Fy, &StiffenerInputs::Hs}) {
    StiffenerInputs in = column();
    in.*field = 0;
    EXPECT_EQ(drenmak::checkStiffenerInputs(in), StiffenerInputError::Missing);
  }
  // T, tb and bf are not among the required inputs.
  StiffenerInputs noForce = column(0);
  noForce.tb = 0;
  noForce.bf = 0;
  EXPECT_EQ(drenmak::checkStiffenerInputs(noForce), StiffenerInputError::None);
  StiffenerInputs shortK = column();
  shortK.k = 1.8;
  EXPECT_EQ(drenmak::checkStiffenerInputs(shortK), StiffenerInputError::KBelowFlange);
  shortK.k = 1.9;
  EXPECT_EQ(drenmak::checkStiffenerInputs(shortK), StiffenerInputError::None);
}

TEST(UltimateStiffeners, WorkedExamples) {
  struct Case {
    const char* name;
    StiffenerInputs in;
    int passes;
    const char* ts;
    const char* ss;
    bool tellFlange;
  };
  StiffenerInputs boxed = column();
  boxed.boxed = true;
  StiffenerInputs noFlangeWidth = column();
  noFlangeWidth.bf = 0;
  // T equal to the flange resistance does not fail it; the web checks hold too.
  const StiffenerInputs atResistance = column(48735);
  for (const Case& c : {
           // Flange bending and web yielding fail; one pass (t = 0.02) and be / 16 = 0.903;
           // 0.75 tb = 1.5 over be / (0.55 sqrt(E / Fy)) = 0.91; bf / 6 = 2.5 is not below tbc.
           Case{"T = 60000", column(), 1, "0.9", "1.5", true},
           Case{"T = 120000 fails all four", column(120000), 44, "0.9", "1.5", true},
           Case{"all checks pass", column(20000), 0, "0", "1.5", true},
           Case{"T at a resistance", atResistance, 0, "0", "1.5", true},
           // 3 twc in the web checks, bf / 12 = 1.25 is below tbc: no seismic plate.
           Case{"boxed", boxed, 1, "0.9", "0", false},
           // Without a beam flange width no flange is shown to suffice: the plate stays.
           Case{"no bf", noFlangeWidth, 1, "0.9", "1.5", false},
       }) {
    SCOPED_TRACE(c.name);
    const drenmak::UltimateStiffeners r = drenmak::ultimateStiffeners(c.in);
    EXPECT_EQ(r.passes, c.passes);
    EXPECT_EQ(r2(r.ts), c.ts);
    EXPECT_EQ(r2(r.ss), c.ss);
    EXPECT_EQ(r.tellFlange, c.tellFlange);
    EXPECT_DOUBLE_EQ(r.governing, r.ts > r.ss ? r.ts : r.ss);
  }
  const drenmak::UltimateStiffeners r = drenmak::ultimateStiffeners(column());
  EXPECT_EQ((std::vector<std::string>{r2(r.R1), r2(r.R2), r2(r.R3), r2(r.R4), r2(r.treq)}),
            (std::vector<std::string>{"48735", "51480", "71929.58", "86601.34", "2.5"}));
}

TEST(AllowableStiffeners, WorkedExamples) {
  struct Case {
    const char* name;
    StiffenerInputs in;
    bool web, flange, needed;
    int passes;
    const char* ts;
    const char* ss;
  };
  StiffenerInputs atFlangeLimit = column();
  atFlangeLimit.tbc = 2;  // 0.4 sqrt(60000 / 2400) = 2: at the limit the stiffener is needed
  StiffenerInputs boxed = column();
  boxed.boxed = true;
  for (const Case& c : {
           // tfreq = 2 > tbc; dlim = 38.04 > h = 23. First pass t = 0.92, be / 15 = 0.963.
           Case{"flange too thin", column(), false, true, true, 1, "0.96", "1.5"},
           Case{"flange at its limit", atFlangeLimit, false, true, true, 1, "0.96", "1.5"},
           // dlim = 114.1, tfreq = 1.15: not needed.
           Case{"small force", column(20000), false, false, false, 1, "0", "1.5"},
           // dlim = 11.41 < h: 146 passes to t = 3.82.
           Case{"large force", column(200000), true, true, true, 146, "3.82", "1.5"},
           // 3 twc and no flange limit.
           Case{"boxed", boxed, false, false, false, 1, "0", "1.5"},
       }) {
    SCOPED_TRACE(c.name);
    const drenmak::AllowableStiffeners r = drenmak::allowableStiffeners(c.in);
    EXPECT_EQ(r.webWarning, c.web);
    EXPECT_EQ(r.flangeWarning, c.flange);
    EXPECT_EQ(r.needed, c.needed);
    EXPECT_EQ(r.passes, c.passes);
    EXPECT_EQ(r2(r.ts), c.ts);
    EXPECT_EQ(r2(r.ss), c.ss);
    EXPECT_DOUBLE_EQ(r.governing, r.ts > r.ss ? r.ts : r.ss);
  }
}

TEST(Stiffeners, InputsWithoutAFiniteResultThrow) {
  // No force: the crippling limit divides by T.
  EXPECT_THROW(drenmak::allowableStiffeners(column(0)), model::NonFinite);
  // Hc = 2 k: the buckling resistance divides by h.
  StiffenerInputs noWeb = column();
  noWeb.k = 15;
  EXPECT_THROW(drenmak::ultimateStiffeners(noWeb), model::NonFinite);
  // Hc = 2 tbc: the stiffener column has no length, so no Euler stress.
  StiffenerInputs noLength = column();
  noLength.Hc = 4;
  noLength.tbc = 2;
  noLength.k = 2.5;
  EXPECT_THROW(drenmak::ultimateStiffeners(noLength), model::NonFinite);
}

// ---- rotational stiffness

// A top plate widened from bA = 12 to 15 cm over 5 cm, 2 cm thick, a 1.5 cm bottom plate,
// db = 40, the column of the examples, Lb = 500 cm, Ib = 23130 cm4.
drenmak::StiffnessInputs flangePlates() {
  return {.bAQ = 15,
          .Lbr = 5,
          .bA = 12,
          .tbot = 1.5,
          .ttop = 2,
          .db = 40,
          .Hc = 30,
          .tbc = 1.9,
          .Hs = 300,
          .Bc = 30,
          .Lb = 500,
          .Ib = 23130,
          .tw = 1.1};
}

TEST(RotationalStiffness, WorkedExamples) {
  drenmak::StiffnessInputs in = flangePlates();
  drenmak::RotationalStiffness r = drenmak::rotationalStiffness(in);
  EXPECT_EQ(r2(r.Ks / 1e8), "8.64");
  EXPECT_EQ(r2(r.Kf / 1e8), "35.98");
  EXPECT_FALSE(r.rectangular);
  // A rectangular plate has no stiffness by this relation; the frame's is unchanged.
  in.bAQ = 12;
  r = drenmak::rotationalStiffness(in);
  EXPECT_EQ(r.Ks, 0);
  EXPECT_TRUE(r.rectangular);
  EXPECT_EQ(r2(r.Kf / 1e8), "35.98");
  in.Lb = 0;
  EXPECT_EQ(drenmak::rotationalStiffness(in).Kf, 0);
}

TEST(RotationalStiffness, InputsWithoutAFiniteResultThrow) {
  std::vector<drenmak::StiffnessInputs> cases(4, flangePlates());
  cases[0].Ib = 0;   // the moment dialog's moment of inertia never arrived
  cases[1].Hs = 40;  // Hs = db
  cases[2].Hs = 80;  // Hs = 2 db
  cases[3].bA = 0;
  for (const auto& in : cases) EXPECT_THROW(drenmak::rotationalStiffness(in), model::NonFinite);
}

// ---- panel zone

PanelZoneInputs panel(double PuPc = 0, bool high = false) {
  // V = 2 x 60000 - 1000 x 10 = 110000 kgf.
  return {.Bc = 30,
          .twc = 1.1,
          .k = 3.5,
          .Hc = 30,
          .tbc = 1.9,
          .T = 60000,
          .Fy = 2400,
          .db = 40,
          .Vu = 10,
          .highAxial = high,
          .PuPc = PuPc};
}

TEST(PanelZone, ColumnShearFromTheBeamMoment) {
  EXPECT_EQ(r2(*drenmak::columnShear(300, 500, 3000000, 30)), "21.28");
  EXPECT_FALSE(drenmak::columnShear(300, 0, 3000000, 30).has_value());
  EXPECT_THROW(drenmak::columnShear(300, 30, 3000000, 30), model::NonFinite);
}

TEST(PanelZone, WorkedExamples) {
  struct Case {
    const char* name;
    bool included;
    PanelZoneInputs in;
    PanelZoneError error;
    const char* tw;
  };
  PanelZoneInputs noShear = panel();
  noShear.Vu = 130;  // V = -10000
  PanelZoneInputs shortK = panel();
  shortK.k = 1.8;
  PanelZoneInputs noDepth = panel();
  noDepth.db = 0;
  for (const Case& c : {
           Case{"not included, low", false, panel(), PanelZoneError::None, "2.83"},
           Case{"not included, 0.6", false, panel(0.6, true), PanelZoneError::None, "3.54"},
           Case{"not included, 0.4", false, panel(0.4, true), PanelZoneError::AxialRatio, ""},
           Case{"not included, 0.401", false, panel(0.401, true), PanelZoneError::None, "2.83"},
           Case{"not included, 1.4", false, panel(1.4, true), PanelZoneError::NoStrength, ""},
           Case{"not included, V < 0", false, noShear, PanelZoneError::None, "0"},
           Case{"not included, db not needed", false, noDepth, PanelZoneError::None, "2.83"},
           Case{"k below tbc", false, shortK, PanelZoneError::KBelowFlange, ""},
           Case{"included, low", true, panel(), PanelZoneError::None, "2.6"},
           Case{"included, 0.9", true, panel(0.9, true), PanelZoneError::None, "3.2"},
           Case{"included, 0.75", true, panel(0.75, true), PanelZoneError::AxialRatio, ""},
           // 1.9 - 1.2 x 1.6 < 0: the capacity would never grow.
           Case{"included, 1.6", true, panel(1.6, true), PanelZoneError::NoStrength, ""},
           Case{"included, V < 0", true, noShear, PanelZoneError::None, "0"},
           Case{"included, no db", true, noDepth, PanelZoneError::Missing, ""},
       }) {
    SCOPED_TRACE(c.name);
    const drenmak::PanelZone r =
        c.included ? drenmak::panelZoneIncluded(c.in) : drenmak::panelZoneNotIncluded(c.in);
    EXPECT_EQ(r.error, c.error);
    if (c.error == PanelZoneError::None) {
      EXPECT_EQ(r2(r.tw), c.tw);
    }
  }
  EXPECT_EQ(drenmak::panelZoneIncluded(panel()).passes, 26);
}

TEST(PanelZone, ACapacityThatNeverGrowsEndsAtTheBound) {
  PanelZoneInputs in = panel();
  in.Hc = -30;  // passes the zero test; the capacity only falls
  in.k = 3.5;
  EXPECT_THROW(drenmak::panelZoneIncluded(in), model::SearchBound);
}

// ---- box column

TEST(BoxColumnPlates, WorkedExamples) {
  auto r = drenmak::boxColumnPlates(2, 2400, 60000, 30, 2, 30, 2);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r2(r->tcf), "3.06");
  EXPECT_EQ(r2(r->t), "1.6");
  r = drenmak::boxColumnPlates(3, 2400, 60000, 30, 2, 30, 2);
  EXPECT_EQ(r2(r->t), "2.25");
  EXPECT_FALSE(drenmak::boxColumnPlates(2, 2400, 0, 30, 2, 30, 2).has_value());
  EXPECT_TRUE(drenmak::boxColumnPlates(0, 2400, 60000, 30, 2, 30, 2).has_value());
  EXPECT_THROW(drenmak::boxColumnPlates(2, 2400, 60000, 4, 2, 30, 2), model::NonFinite);
}

// ---- the dialog

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

class ContinuityPlate : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
  Form10& f = program.form10();
  drenmak::Form1& beam = program.form1();

  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& m : platform.messages) out.push_back(m.text);
    return out;
  }
  // "Beam Connection" on the main menu, then the continuity plate option and "Go..!".
  void fromMenu() {
    program.start();
    click(program.form4().Command2);
    click(program.form28().Option8);
    click(program.form28().Command1);
    ASSERT_TRUE(f.isShown());
  }
  // The beam connection calculator's flange plates for M = 20 ton.m, H = 30 cm, then "Cont.
  // Plate".
  void fromBeamConnection() {
    program.start();
    click(program.form4().Command2);
    click(program.form28().Command1);
    type(beam.Text17, "20");
    type(beam.Text18, "30");
    click(beam.Command5);
    // The beam's yield stress for its web check has not arrived: that check's message, with
    // where the yield stress comes from.
    ASSERT_EQ(messages(), std::vector<std::string>{drenmak::Form1::kWebFyText});
    platform.messages.clear();
    click(beam.Command6);
    ASSERT_TRUE(f.isShown());
  }
  // The column of the worked examples.
  void typeColumn() {
    type(f.Text1, "30");
    type(f.Text6, "1.9");
    type(f.Text2, "1.1");
    type(f.Text3, "3.5");
    type(f.Text5, "30");
  }
};

TEST_F(ContinuityPlate, OpensWithItsDesign) {
  code([&] { f.show(); });
  EXPECT_EQ(f.caption(), "Cont. Plate (Up For H Shapes ,Down For Box Shapes)");
  EXPECT_EQ(f.Text15.text(), "2400");
  EXPECT_EQ(f.Text22.text(), "300");
  EXPECT_EQ(f.Check2.value(), 1);
  EXPECT_FALSE(f.Check2.enabled());
  EXPECT_EQ(f.Check1.value(), 0);
  EXPECT_TRUE(f.Frame1.visible());
  EXPECT_TRUE(f.Frame2.enabled());
  EXPECT_TRUE(f.Frame3.enabled());
  EXPECT_FALSE(f.Frame4.enabled());
  EXPECT_TRUE(f.Option1.value());
  EXPECT_TRUE(f.Option3.value());
  EXPECT_TRUE(f.Option5.value());
  EXPECT_FALSE(f.Text19.enabled());
  EXPECT_FALSE(f.Text20.enabled());
  EXPECT_FALSE(f.Label13[5].visible());
  EXPECT_FALSE(f.Label13[6].visible());
  EXPECT_FALSE(f.Command2.visible());
  EXPECT_EQ(f.Text8.text(), "Text8");
  EXPECT_EQ(f.Text11.text(), "Text11");
  EXPECT_FALSE(f.Text30.visible());
  EXPECT_EQ(f.Text4.backColor(), model::kGrey);
}

TEST_F(ContinuityPlate, FromTheMenuItPrefillsOnlyWhatExistsAndReturnsToTheMenu) {
  fromMenu();
  EXPECT_EQ(f.Text30.text(), "1");
  EXPECT_EQ(f.Text15.text(), "2400");
  EXPECT_EQ(f.Text25.text(), "500");  // the moment dialog's Ln
  EXPECT_EQ(f.Text29.text(), "");
  EXPECT_EQ(f.Text9.text(), "");
  close(f);
  EXPECT_TRUE(program.form28().isShown());
}

TEST_F(ContinuityPlate, SmallHandlers) {
  fromMenu();
  type(f.Text6, "2.5");
  EXPECT_EQ(f.Text2.text(), "2.5");
  type(f.Text6, "abc");
  EXPECT_EQ(f.Text2.text(), "2.5");
  // Without a beam depth the moment gives no force; with it, T = M / db and bf = db / 2.
  type(f.Text9, "3000000");
  EXPECT_EQ(f.Text10.text(), "");
  type(f.Text21, "60");
  EXPECT_EQ(f.Text10.text(), "50000");
  EXPECT_EQ(f.Text29.text(), "30");
  type(f.Text9, "1500000");
  EXPECT_EQ(f.Text10.text(), "25000");

  click(f.Option2);
  EXPECT_FALSE(f.Frame3.enabled());
  EXPECT_TRUE(f.Frame4.enabled());
  click(f.Option6);
  EXPECT_TRUE(f.Text20.enabled());
  click(f.Option5);
  EXPECT_FALSE(f.Text20.enabled());
  click(f.Option1);
  EXPECT_TRUE(f.Frame3.enabled());
  EXPECT_FALSE(f.Frame4.enabled());
  click(f.Option4);
  EXPECT_TRUE(f.Text19.enabled());

  code([&] { f.Check2.setValue(0); });
  EXPECT_FALSE(f.Frame2.enabled());
  EXPECT_FALSE(f.Frame1.visible());
}

TEST_F(ContinuityPlate, UltimateModeFromTheMenu) {
  fromMenu();
  typeColumn();
  type(f.Text12, "2");
  type(f.Text10, "60000");
  type(f.Text29, "15");
  click(f.Command1);
  EXPECT_EQ(f.Text13.text(), "0.9");
  EXPECT_EQ(f.Text14.text(), "1.5");
  EXPECT_EQ(f.Label13[10].caption(), Form10::kUltimateClauseText);
  EXPECT_EQ(f.Label13[11].caption(), Form10::kSeismicClauseText);
  EXPECT_EQ(messages(),
            std::vector<std::string>{std::string("2.5cm  ") + Form10::kFlangeThicknessText});
  // No flange plates to take a stiffness from.
  EXPECT_EQ(f.Text23.text(), "");
  EXPECT_EQ(f.Text24.text(), "");
  EXPECT_EQ(f.governingThickness(), 1.5);

  // A flange thick enough for bf / 6 needs no seismic plate; a small force no stiffener.
  type(f.Text29, "10");
  type(f.Text10, "20000");
  click(f.Command1);
  EXPECT_EQ(f.Text13.text(), "0");
  EXPECT_EQ(f.Text14.text(), "0");
  EXPECT_EQ(f.Label13[10].caption(), Form10::kNotNeededText);
  EXPECT_EQ(f.Label13[11].caption(), Form10::kSeismicNotNeededText);
  EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(ContinuityPlate, AllowableModeShowsItsWarningsAndMissingInputsStop) {
  fromMenu();
  code([&] { f.Check2.setValue(0); });
  typeColumn();
  type(f.Text12, "2");
  type(f.Text10, "200000");
  click(f.Command1);
  EXPECT_EQ(f.Text4.text(), "3.82");
  EXPECT_EQ(f.Text7.text(), "1.5");
  EXPECT_TRUE(f.Label13[5].visible());
  EXPECT_TRUE(f.Label13[6].visible());
  EXPECT_EQ(f.Label13[7].caption(), Form10::kAllowableClauseText);

  // A missing input hides the warnings and empties the results.
  type(f.Text22, "");
  EXPECT_FALSE(f.Label13[5].visible());
  EXPECT_FALSE(f.Label13[6].visible());
  EXPECT_EQ(f.Text4.text(), "");
  click(f.Command1);
  EXPECT_EQ(f.Text4.text(), "");
  type(f.Text22, "300");
  type(f.Text3, "1.5");
  click(f.Command1);
  EXPECT_EQ(messages(),
            (std::vector<std::string>{Form10::kInputErrorText, Form10::kKBelowFlangeText}));

  type(f.Text3, "3.5");
  type(f.Text10, "20000");
  click(f.Command1);
  EXPECT_EQ(f.Text4.text(), "0");
  EXPECT_EQ(f.Label13[7].caption(), Form10::kNotNeededText);
  EXPECT_FALSE(f.Label13[5].visible());
  EXPECT_FALSE(f.Label13[6].visible());
  // No force at all has no crippling limit: refused like a missing input.
  type(f.Text10, "");
  click(f.Command1);
  EXPECT_EQ(messages().back(), Form10::kInputErrorText);
  EXPECT_EQ(f.Text4.text(), "");
  EXPECT_EQ(f.Label13[7].caption(), Form10::kAllowableClauseText);
}

TEST_F(ContinuityPlate, PanelZoneAndBoxColumn) {
  fromMenu();
  typeColumn();
  type(f.Text10, "60000");
  type(f.Text9, "3000000");
  type(f.Text25, "500");
  click(f.Check3);
  EXPECT_EQ(f.Text18.text(), "21.28");
  type(f.Text18, "10");
  click(f.Command3);
  EXPECT_EQ(f.Text16.text(), "2.83");
  click(f.Option4);
  type(f.Text19, "0.4");
  click(f.Command3);
  EXPECT_EQ(messages(), std::vector<std::string>{Form10::kAxialLowText});
  EXPECT_EQ(f.Text16.text(), "");

  click(f.Option2);
  type(f.Text21, "40");
  click(f.Command4);
  EXPECT_EQ(f.Text17.text(), "2.6");
  click(f.Option6);
  type(f.Text20, "1.6");
  click(f.Command4);
  EXPECT_EQ(messages().back(), Form10::kInputErrorText);
  type(f.Text20, "0.9");
  click(f.Command4);
  EXPECT_EQ(f.Text17.text(), "3.2");

  // The box: walls of 2 cm, a 2 cm plate.
  type(f.Text6, "2");
  type(f.Text12, "2");
  click(f.Command5);
  EXPECT_EQ(f.Text27.text(), "3.06");
  EXPECT_EQ(f.Text28.text(), "1.6");
  EXPECT_EQ(f.governingThickness(), std::nullopt);
}

TEST_F(ContinuityPlate, LoadingTheBeamConnectionCalculatorLoadsThisDialogAndTheMomentDialog) {
  code([&] { beam.touch(); });
  EXPECT_TRUE(f.isLoaded());
  EXPECT_FALSE(f.isShown());
  EXPECT_TRUE(program.form3().isLoaded());
  EXPECT_EQ(f.Check2.value(), 1);
}

// The plate the calculator holds takes the mode at once; one it has not opened takes it from the
// calculator when "Cont. Plate" opens it.
TEST_F(ContinuityPlate, TheMomentDialogHandsItsModeOn) {
  for (const bool open : {true, false}) {
    SCOPED_TRACE(open ? "plate open" : "plate not opened");
    program.start();
    click(program.form4().Command2);
    click(program.form28().Command1);
    type(beam.Text17, "20");
    type(beam.Text18, "30");
    if (open) {
      click(beam.Command5);
      click(beam.Command6);
    }
    ASSERT_EQ(f.Check2.value(), 1);
    click(beam.Command4);
    drenmak::Form3& moment = program.form3();
    code([&] { moment.Check1.setValue(0); });
    type(moment.Text1, "1000");
    type(moment.Text12, "30");
    click(moment.Command1);
    EXPECT_EQ(f.Check2.value(), open ? 0 : 1);
    if (!open) {
      click(beam.Command5);
      click(beam.Command6);
    }
    EXPECT_EQ(f.Check2.value(), 0);
    EXPECT_FALSE(f.Frame1.visible());
    EXPECT_FALSE(f.Frame2.enabled());
    code([&] {
      beam.unload();
      f.unload();
      program.form3().unload();
    });
  }
}

// Only into the plate the calculator holds: a plate it has not opened is another design's.
TEST_F(ContinuityPlate, TheProfilePickerWritesTheBeamDepth) {
  for (const bool open : {true, false}) {
    SCOPED_TRACE(open ? "plate open" : "plate not opened");
    program.start();
    click(program.form4().Command2);
    click(program.form28().Command1);
    if (open) {
      type(beam.Text17, "20");
      type(beam.Text18, "30");
      click(beam.Command5);
      click(beam.Command6);
    }
    click(beam.Command4);
    click(program.form3().Command2);
    ASSERT_FALSE(model::user::cell(program.form13().Grid, 11, 1));  // IPE 300
    click(program.form13().Command2);
    EXPECT_EQ(f.Text11.text(), open ? "30" : f.Text11.design().text);
    code([&] {
      beam.unload();
      f.unload();
      program.form3().unload();
    });
  }
}

TEST_F(ContinuityPlate, TheBeamConnectionRoadHandsTheThicknessBack) {
  fromBeamConnection();
  EXPECT_EQ(f.Text9.text(), "2000000");
  EXPECT_EQ(f.Text10.text(), "62852.36");
  EXPECT_EQ(f.Text12.text(), "2.18");
  EXPECT_EQ(f.Text21.text(), "30");
  EXPECT_EQ(f.Text25.text(), "500");
  EXPECT_EQ(f.Text26.text(), "");  // the moment dialog's moment of inertia never arrived
  EXPECT_EQ(f.Text8.text(), "2.18");
  EXPECT_EQ(f.Text29.text(), "15");  // db / 2
  EXPECT_FALSE(f.Check2.enabled());
  EXPECT_EQ(f.Check2.value(), 1);

  typeColumn();
  click(f.Command1);
  // The seismic plate keeps up with the top plate: 0.75 x 2.18.
  EXPECT_EQ(f.Text13.text(), "0.9");
  EXPECT_EQ(f.Text14.text(), "1.64");
  // Ib = 0 with a beam length gives no frame stiffness: said so, and no stiffness is shown; the
  // plate thicknesses stand.
  EXPECT_EQ(messages(),
            (std::vector<std::string>{std::string("2.5cm  ") + Form10::kFlangeThicknessText,
                                      Form10::kNoStiffnessText}));
  EXPECT_EQ(f.Text23.text(), "");
  type(f.Text26, "8360");
  click(f.Command1);
  EXPECT_EQ(f.Text23.text(), "5.8");
  EXPECT_EQ(f.Text24.text(), "16.95");

  close(f);
  EXPECT_EQ(beam.Text40.text(), "1.64");
  EXPECT_TRUE(beam.Label69[3].visible());
  EXPECT_TRUE(beam.isShown());
  EXPECT_FALSE(program.form28().isShown());
}

// Beside the beam connection calculator the plate follows the moment and the flange plates it
// was handed, and closes with the calculator. A new moment of 25 ton.m takes the calculator's
// flange plates: the plate's tb goes empty, and its results with it.
TEST_F(ContinuityPlate, BesideTheBeamConnectionItFollowsAndClosesWithIt) {
  fromBeamConnection();
  typeColumn();
  click(f.Command1);
  ASSERT_EQ(f.Text14.text(), "1.64");
  type(beam.Text17, "25");
  EXPECT_EQ(f.Text9.text(), "2500000");
  EXPECT_EQ(f.Text12.text(), "");
  EXPECT_EQ(f.Text8.text(), "");
  for (model::TextBox* t : {&f.Text13, &f.Text14}) EXPECT_EQ(t->text(), "") << t->name();
  close(beam);
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(ContinuityPlate, OnlyAThicknessOfTheDataOnScreenGoesBack) {
  fromBeamConnection();
  // Nothing calculated yet.
  close(f);
  EXPECT_EQ(beam.Text40.text(), "");
  EXPECT_FALSE(beam.Label69[3].visible());

  click(beam.Command6);
  typeColumn();
  click(f.Command1);
  type(f.Text5, "32");  // changed after the calculation
  close(f);
  EXPECT_EQ(beam.Text40.text(), "");

  // Reopened with the same data, the thickness is that of the data on screen again.
  click(beam.Command6);
  typeColumn();
  close(f);
  EXPECT_EQ(beam.Text40.text(), "1.64");

  // The top plate the seismic plate keeps up with is redesigned while the dialog is open.
  click(beam.Command6);
  typeColumn();
  click(f.Command1);
  code([&] { beam.Text40.setText(""); });
  type(beam.Text17, "25");
  click(beam.Command5);
  ASSERT_NE(beam.Text28.text(), "2.18");
  close(f);
  EXPECT_EQ(beam.Text40.text(), "");
}

}  // namespace
