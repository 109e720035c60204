#include "loads/seismic_coefficient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/main_menu.h"
#include "foundations/seismic_footing.h"
#include "loads/behaviour_factor_table.h"
#include "loads/floor_acceleration.h"
#include "loads/nonstructural_force.h"
#include "loads/seismic_spectrum.h"
#include "loads/tank_forces.h"
#include "model/application.h"
#include "model/user.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::select;
using test_support::type;

namespace {

using drenmak::Form26;
using drenmak::Hazard;
using drenmak::PeriodFormula;
using drenmak::SoilType;

// ---- the calculation

TEST(SeismicSpectrum, SpectralValuesByHand) {
  struct Case {
    SoilType soil;
    Hazard hazard;
    double A, T, BA;
  };
  for (const Case& c : {
           // Rising branch: 0.35 (1.1 + 1.65 x 0.01 / 0.15).
           Case{SoilType::III, Hazard::VeryHigh, 0.35, 0.01, 0.4235},
           // Plateau up to Ts inclusive, N = 1: 2.75 A.
           Case{SoilType::III, Hazard::VeryHigh, 0.35, 0.15, 0.9625},
           Case{SoilType::III, Hazard::VeryHigh, 0.35, 0.7, 0.9625},
           // H = 20 m: T = 0.76, B1 = 2.75 x 0.7 / 0.76, N = 1 + 0.7 x 0.06 / 3.3.
           Case{SoilType::III, Hazard::VeryHigh, 0.35, 0.76,
                0.35 * (2.75 * 0.7 / 0.76) * (1 + 0.7 * 0.06 / 3.3)},
           // T = 1 s: 0.35 x 1.925 x (1 + 0.7 x 0.3 / 3.3).
           Case{SoilType::III, Hazard::VeryHigh, 0.35, 1, 0.716625},
           // Soil I, low hazard, T = 3: 0.2 x (2.5 x 0.4 / 3) x (1 + 0.4 x 2.6 / 3.6).
           Case{SoilType::I, Hazard::Low, 0.2, 3, 0.2 * (1.0 / 3) * (1 + 0.4 * 2.6 / 3.6)},
           // Just below 4 s the formula, from 4 s on N = 1.7 or 1.4.
           Case{SoilType::III, Hazard::High, 0.3, 3.99,
                0.3 * (2.75 * 0.7 / 3.99) * (1 + 0.7 * 3.29 / 3.3)},
           Case{SoilType::III, Hazard::High, 0.3, 4, 0.3 * (2.75 * 0.7 / 4) * 1.7},
           Case{SoilType::II, Hazard::Moderate, 0.25, 5, 0.25 * (2.5 * 0.5 / 5) * 1.4},
           // Soil IV depends on the hazard: S = 2.25, S0 = 1.3 for low; 1.75, 1.1 for high.
           Case{SoilType::IV, Hazard::Low, 0.2, 0.075, 0.2 * (1.3 + 1.95 * 0.5)},
           Case{SoilType::IV, Hazard::VeryHigh, 0.35, 1, 0.35 * 2.75},
           // A negative period lies in no range.
           Case{SoilType::III, Hazard::VeryHigh, 0.35, -0.5, 0},
       }) {
    const auto p = drenmak::soilParameters(c.soil, c.hazard);
    EXPECT_NEAR(drenmak::spectralValue(c.A, c.T, p, c.hazard), c.BA, 1e-12)
        << int(c.soil) << " " << int(c.hazard) << " T=" << c.T;
  }
}

TEST(SeismicSpectrum, CoefficientFloorAndExponent) {
  // 0.8978 / 5 = 0.1796 is above 0.12 x 0.35 = 0.042.
  auto c = drenmak::seismicCoefficient(0.8978, 0.35, 1, 5);
  EXPECT_NEAR(c.C, 0.17956, 1e-12);
  EXPECT_FALSE(c.minimumGoverns);
  // 0.0859 / 7.5 = 0.0115 is below 0.12 x 0.2 = 0.024.
  c = drenmak::seismicCoefficient(0.0859, 0.2, 1, 7.5);
  EXPECT_DOUBLE_EQ(c.C, 0.024);
  EXPECT_TRUE(c.minimumGoverns);

  struct K {
    double T, K;
  };
  for (const K& k : {K{0.49, 1}, K{0.5, 1}, K{0.76, 1.13}, K{2.5, 2}, K{2.51, 2}, K{-1, 1}})
    EXPECT_NEAR(drenmak::exponentK(k.T), k.K, 1e-12) << k.T;
}

TEST(SeismicSpectrum, PeriodFromHeight) {
  // 20^0.75 = 9.4574 and 20^0.9 = 14.8227.
  struct Case {
    PeriodFormula formula;
    bool raised;
    double T;
  };
  for (const Case& c : {Case{PeriodFormula::SteelMomentFrame, false, 0.7566},
                        Case{PeriodFormula::SteelMomentFrame, true, 0.9457},
                        Case{PeriodFormula::ConcreteMomentFrame, false, 0.7411},
                        Case{PeriodFormula::OtherSystems, false, 0.4729}})
    EXPECT_NEAR(drenmak::periodFromHeight(20, c.formula, c.raised), c.T, 5e-5) << c.T;
}

TEST(SeismicSpectrum, HandedBackValues) {
  // B.A = 0.72 at T = 1 s: 0.946 x 0.72 = 0.681.
  EXPECT_DOUBLE_EQ(drenmak::peakGroundVelocity(0.72), 0.68);
  // Soil III: 2.75 x 0.35 x 1.0 = 0.9625; 2.75 x 0.3 x 1.2 = 0.99.
  EXPECT_DOUBLE_EQ(drenmak::impulsiveAcceleration(1.75, 0.35, 1), 0.96);
  EXPECT_DOUBLE_EQ(drenmak::impulsiveAcceleration(1.75, 0.3, 1.2), 0.99);
}

// ---- the dialog

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

class SeismicCoefficient : public ::testing::Test {
 public:
  Form26& f() { return program.form26(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  void fromMainMenu() {
    program.start();
    click(program.form4().Command12);
    ASSERT_TRUE(f().isShown());
    ASSERT_FALSE(program.form4().isShown());
  }
  std::vector<std::string> messages() {
    std::vector<std::string> texts;
    for (const auto& m : platform.messages) texts.push_back(m.text);
    return texts;
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

TEST_F(SeismicCoefficient, OpensFromTheMainMenuWithOnlyShowDiagramWorking) {
  fromMainMenu();
  EXPECT_EQ(f().caption(), "Standard 2800 4th");
  EXPECT_TRUE(f().Option3.value());
  EXPECT_TRUE(f().Option8.value());
  EXPECT_TRUE(f().Option9.value());
  EXPECT_EQ(f().Text1.text(), "0.35");
  EXPECT_EQ(f().Combo1.text(), "1.0");
  EXPECT_EQ(f().Combo2.text(), "5.0");
  for (model::TextBox* t : {&f().Text3, &f().Text5, &f().Text6, &f().Text7, &f().Text4})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_EQ(f().Text6.backColor(), model::kGrey);  // no verdict before a C
  EXPECT_TRUE(f().Command1.enabled());
  for (model::Control* c : std::initializer_list<model::Control*>{
           &f().Command3, &f().Command4, &f().Command5, &f().Text4, &f().Slider1})
    EXPECT_FALSE(c->enabled()) << c->name();
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SeismicCoefficient, HeightGivesPeriodAndResults) {
  fromMainMenu();
  click(f().Command1);
  for (model::Control* c : std::initializer_list<model::Control*>{
           &f().Command3, &f().Command4, &f().Command5, &f().Text4, &f().Slider1, &f().Command1})
    EXPECT_TRUE(c->enabled()) << c->name();
  type(f().Text4, "20");
  EXPECT_EQ(f().Text5.text(), "0.76");
  EXPECT_EQ(f().Text3.text(), "0.9");
  EXPECT_EQ(f().Text6.text(), "0.18");
  EXPECT_EQ(f().Text6.backColor(), 0x00FF00u);
  EXPECT_EQ(f().Text7.text(), "1.13");
  // A quarter more before rounding: 0.9457.
  click(f().Check2);
  EXPECT_EQ(f().Text5.text(), "0.95");
  click(f().Check2);
  EXPECT_EQ(f().Text5.text(), "0.76");
  // The same period again: the results come back rather than stay cleared.
  click(f().Command5);
  EXPECT_EQ(f().Text5.text(), "0.76");
  EXPECT_EQ(f().Text6.text(), "0.18");
  EXPECT_EQ(f().Text3.text(), "0.9");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SeismicCoefficient, MinimumCoefficientOnRed) {
  fromMainMenu();
  click(f().Option1);
  click(f().Option5);
  EXPECT_EQ(f().Text1.text(), "0.2");
  select(f().Combo2, 9);
  type(f().Text5, "3");
  EXPECT_EQ(f().Text3.text(), "0.09");
  EXPECT_EQ(f().Text6.text(), "0.024");
  EXPECT_EQ(f().Text6.backColor(), 0x0000FFu);
  EXPECT_EQ(f().Text7.text(), "2");
  EXPECT_DOUBLE_EQ(f().S, 1.5);
  // A negative period gives no spectral value and the floor 0.12 x 0.2 x 1.0.
  type(f().Text5, "-1");
  EXPECT_EQ(f().Text3.text(), "0");
  EXPECT_EQ(f().Text6.text(), "0.024");
  EXPECT_EQ(f().Text7.text(), "1");
}

// A typed behaviour factor counts as a chosen one: C never stays beside the Ru before it.
TEST_F(SeismicCoefficient, TypedBehaviourFactorCountsAtOnce) {
  fromMainMenu();
  type(f().Text5, "0.76");
  EXPECT_EQ(f().Text6.text(), "0.18");
  type(f().Combo2, "8");
  // 0.8978 / 8 = 0.1122.
  EXPECT_EQ(f().Text6.text(), "0.112");
}

TEST_F(SeismicCoefficient, ButtonsNameTheMissingInputAndChainsStayQuiet) {
  fromMainMenu();
  click(f().Command1);
  // Emptying the period and the height runs both calculations silently.
  type(f().Text4, "20");
  type(f().Text4, "");
  EXPECT_TRUE(platform.messages.empty());
  click(f().Command4);
  click(f().Command5);
  type(f().Combo1, "");
  click(f().Command4);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "Enter a value other than 0 for: T(sec)",
                            "Enter a value other than 0 for: H (m)",
                            "Enter a value other than 0 for: T(sec), I",
                        }));
  EXPECT_EQ(f().Text6.text(), "");
}

TEST_F(SeismicCoefficient, AccelerationSwitchesThePlot) {
  fromMainMenu();
  type(f().Text1, "0");
  EXPECT_FALSE(f().Command1.enabled());
  EXPECT_FALSE(f().picContainer.enabled());
  type(f().Text1, "0.3");
  EXPECT_TRUE(f().Command1.enabled());
  EXPECT_TRUE(f().picContainer.enabled());
  // Its change drew the spectrum, which made the calculation buttons usable.
  EXPECT_TRUE(f().Command4.enabled());
  EXPECT_TRUE(f().diagramDrawn);
}

// An A that gives no C leaves no B.A and C of the A before, also after the refused "Calculate
// C": nothing of them is left to hand on.
TEST_F(SeismicCoefficient, AnAccelerationWithoutACEmptiesTheResults) {
  fromMainMenu();
  click(f().Command1);
  type(f().Text4, "20");
  for (const char* A : {"0", "", "-0.35"}) {
    SCOPED_TRACE(A);
    type(f().Text1, "0.35");
    ASSERT_EQ(f().Text3.text(), "0.9");
    ASSERT_TRUE(f().Command3.enabled());
    ASSERT_NE(f().Label7.caption(), "");
    type(f().Text1, A);
    for (model::TextBox* t : {&f().Text3, &f().Text6, &f().Text7})
      EXPECT_EQ(t->text(), "") << t->name();
    EXPECT_EQ(f().Text6.backColor(), model::kGrey);
    // The spectrum drawn for 0.35, its export, cross-hair and read-out go with it.
    EXPECT_FALSE(f().diagramDrawn);
    EXPECT_TRUE(f().picNemodar.drawing().ops.empty());
    EXPECT_FALSE(f().Command3.enabled());
    EXPECT_FALSE(f().Line2.visible());
    EXPECT_EQ(f().Label7.caption(), "");
  }
  type(f().Text1, "0");
  click(f().Command4);
  EXPECT_EQ(messages(), std::vector<std::string>{"Enter a value other than 0 for: A (g)"});
  EXPECT_EQ(f().Text3.text(), "");
  EXPECT_EQ(f().Text6.text(), "");
}

// A rectangular tank 10 m by 6 m, 4 m deep, calculated: Tc(x) 3.87 s, Tc(y) 2.81 s.
void calculatedTank(drenmak::Program& p) {
  drenmak::Form51& tank = p.form51();
  ASSERT_TRUE(p.act([&] { tank.show(); }));
  type(tank.Text1, "10");
  type(tank.Text2, "6");
  type(tank.Text3, "4");
  click(tank.Command1);
}

// The caller opened (a tank calculated first) and its button pressed.
void openFor(drenmak::Program& p, model::Dialog& caller, const char* button) {
  if (&caller == &p.form51())
    calculatedTank(p);
  else
    ASSERT_TRUE(p.act([&] { caller.show(); }));
  click(*caller.find(button));
}

// The tank calculator takes 1.5 B.A I as its sloshing acceleration: not that of another A, and
// nothing for a period other than the tank's.
TEST_F(SeismicCoefficient, ClosingHandsTheTankNothingOfOtherInputs) {
  struct Case {
    const char* field;
    const char* typed;
  };
  for (const Case& c : {Case{"Text1", ""}, Case{"Text5", "1"}}) {
    SCOPED_TRACE(c.field);
    model::HeadlessPlatform pf;
    drenmak::Program p{pf, databaseDir()};
    calculatedTank(p);
    click(p.form51().Command3);
    ASSERT_EQ(p.form26().Text3.text(), "0.29");
    type(*p.form26().find(c.field), c.typed);
    test_support::close(p.form26());
    EXPECT_EQ(p.form51().Text19.text(), "");
    EXPECT_EQ(p.form51().Text18.text(), "");
  }
}

// Periods run forwards from a positive T(start) to T(end): a start, a step or a range of zero or
// less is refused with the input-error message and draws nothing.
TEST(SeismicSampling, StepAndRangeOfZeroOrLessAreRefused) {
  struct Case {
    const char *tstart, *tend, *xstep;
    bool refused;
  };
  for (const Case& c : {Case{"0", "4", "0.01", true}, Case{"0.01", "4", "0", true},
                        Case{"0.01", "4", "-0.01", true}, Case{"4", "4", "0.01", true},
                        Case{"5", "4", "0.01", true}, Case{"0.01", "-4", "0.01", true},
                        Case{"-1", "1", "0.01", true}, Case{"0.01", "4", "0.01", false},
                        Case{"1", "2", "0.5", false}}) {
    SCOPED_TRACE(std::string(c.tstart) + " " + c.tend + " " + c.xstep);
    model::HeadlessPlatform platform;
    drenmak::Program program{platform, databaseDir()};
    program.start();
    click(program.form4().Command12);
    Form26& f = program.form26();
    type(f.tstart, c.tstart);
    type(f.tend, c.tend);
    type(f.xstep, c.xstep);
    click(f.Command1);
    std::vector<std::string> shown;
    for (const auto& m : platform.messages) shown.push_back(m.text);
    EXPECT_EQ(shown, c.refused ? std::vector<std::string>{"error in input data...!"}
                               : std::vector<std::string>{});
    EXPECT_EQ(f.Command4.enabled(), !c.refused);
    EXPECT_EQ(f.diagramDrawn, !c.refused);
    EXPECT_EQ(f.picNemodar.drawing().ops.empty(), c.refused);
  }
}

TEST_F(SeismicCoefficient, NegativeHeightIsRefused) {
  fromMainMenu();
  click(f().Command1);
  type(f().Text4, "-20");
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data...!"});
  EXPECT_EQ(f().Text5.text(), "");
}

// Which buttons "Show Diagram" makes usable depends on the visible caller.
TEST_F(SeismicCoefficient, ShowDiagramFollowsTheCaller) {
  struct Case {
    const char* caller;
    bool calculate, period, exportAndHeight, periodFrame;
  };
  for (const Case& c :
       {Case{"Form41", false, false, false, true}, Case{"Form7", true, false, false, true},
        Case{"Form51", true, true, false, false}, Case{"Form52", true, true, true, true}}) {
    model::HeadlessPlatform pf;
    drenmak::Program p{pf, databaseDir()};
    ASSERT_TRUE(p.act([&] {
      p.find(c.caller)->show();
      p.form26().show();
    }));
    Form26& d = p.form26();
    click(d.Command1);
    EXPECT_EQ(d.Command4.enabled(), c.calculate) << c.caller;
    EXPECT_EQ(d.Command5.enabled(), c.period) << c.caller;
    EXPECT_EQ(d.Command3.enabled(), c.exportAndHeight) << c.caller;
    EXPECT_EQ(d.Text4.enabled(), c.exportAndHeight) << c.caller;
    EXPECT_EQ(d.Frame5.enabled(), c.periodFrame) << c.caller;
  }
}

TEST_F(SeismicCoefficient, ClosingWithoutACallerShowsTheMainMenu) {
  fromMainMenu();
  test_support::close(f());
  EXPECT_FALSE(f().isLoaded());
  EXPECT_TRUE(program.form4().isShown());
}

// Closing hands the values back to the caller whose button opened the dialog; the caller stays
// on the screen and the main menu hidden. A site factor is never 1 + 0: before any spectrum it
// comes from the soil chosen.
TEST_F(SeismicCoefficient, ClosingHandsBackToTheCallerThatOpenedIt) {
  struct Case {
    const char *caller, *button;
    bool soilI;
    std::vector<std::pair<const char*, const char*>> handed;
  };
  for (const Case& c : {
           // 1 + 1.75 for soil III at a very high hazard.
           Case{"Form41", "Command1", false, {{"Text1", "0.35"}, {"Text2", "2.75"}}},
           // Soil I: S = 1.5.
           Case{"Form52", "Command1", true, {{"Text1", "0.35"}, {"Text2", "2.5"}}},
           // Sa(i) at 0.3 s: 2.75 x 0.35 x 1.0 = 0.9625.
           Case{"Form51", "Command2", false, {{"Text18", "0.96"}, {"Text19", ""}}},
           // B.A = 0.72 at 1 s: PGV 0.946 x 0.72 = 0.681; A is also Kh.
           Case{"Form7",
                "Command2",
                false,
                {{"Text26", "0.68"}, {"Text27", "0.35"}, {"Text3", "0.35"}}},
       }) {
    SCOPED_TRACE(c.caller);
    model::HeadlessPlatform pf;
    drenmak::Program p{pf, databaseDir()};
    model::Dialog& caller = *p.find(c.caller);
    openFor(p, caller, c.button);
    Form26& d = p.form26();
    ASSERT_TRUE(d.isShown());
    // Without a sampling range no spectrum is calculated.
    type(d.tstart, "");
    if (c.soilI) click(d.Option1);
    test_support::close(d);
    for (const auto& [field, text] : c.handed)
      EXPECT_EQ(model::valueOf(*caller.find(field)), text) << field;
    EXPECT_TRUE(caller.isShown());
    EXPECT_FALSE(p.form4().isLoaded());
  }
}

// An emptied value arrives empty, never as "0": the caller's own value goes with it.
TEST_F(SeismicCoefficient, AnEmptyAArrivesEmpty) {
  struct Case {
    const char *caller, *button;
    std::vector<const char*> emptied;
  };
  for (const Case& c :
       {Case{"Form41", "Command1", {"Text1"}}, Case{"Form52", "Command1", {"Text1"}},
        Case{"Form7", "Command2", {"Text26", "Text27", "Text3"}}}) {
    SCOPED_TRACE(c.caller);
    model::HeadlessPlatform pf;
    drenmak::Program p{pf, databaseDir()};
    model::Dialog& caller = *p.find(c.caller);
    openFor(p, caller, c.button);
    for (const char* field : c.emptied) type(*caller.find(field), "0.3");
    type(p.form26().Text1, "");
    test_support::close(p.form26());
    for (const char* field : c.emptied) EXPECT_EQ(model::valueOf(*caller.find(field)), "") << field;
  }
}

// Opened other than by the caller's button, the dialog hands that caller nothing.
TEST_F(SeismicCoefficient, NothingGoesBackToACallerThatDidNotOpenIt) {
  code([&] {
    program.form41().show();
    f().show();
  });
  test_support::close(f());
  EXPECT_EQ(program.form41().Text1.text(), "");
  EXPECT_FALSE(program.form4().isShown());
}

// The dialog serves its caller only: closing the caller closes it, and only the caller's own
// menu comes back.
TEST_F(SeismicCoefficient, ClosesWithItsCaller) {
  struct Case {
    const char *caller, *button, *menu;
  };
  for (const Case& c : {Case{"Form41", "Command1", "Form77"}, Case{"Form51", "Command3", "Form77"},
                        Case{"Form7", "Command2", "Form54"}}) {
    SCOPED_TRACE(c.caller);
    model::HeadlessPlatform pf;
    drenmak::Program p{pf, databaseDir()};
    model::Dialog& caller = *p.find(c.caller);
    openFor(p, caller, c.button);
    ASSERT_TRUE(p.form26().isShown());
    test_support::close(caller);
    EXPECT_FALSE(p.form26().isLoaded());
    EXPECT_TRUE(p.find(c.menu)->isShown());
    EXPECT_FALSE(p.form4().isShown());
  }
}

// The footing calculator's "PGV" road: the period written by the caller gives B.A at once, even
// while "Calculate C" is disabled, and the disabled frames keep the user out.
TEST_F(SeismicCoefficient, PeriodWrittenByACallerCalculatesAtOnce) {
  code([&] {
    program.form7().show();
    f().show();
    f().Text5.setText("1");
    f().Frame4.setEnabled(false);
    f().Frame5.setEnabled(false);
  });
  EXPECT_EQ(f().Text3.text(), "0.72");
  EXPECT_FALSE(f().Command4.enabled());
  EXPECT_TRUE(model::user::select(f().Combo2, 0).has_value());
  EXPECT_TRUE(model::user::click(f().Picture1).has_value());
  EXPECT_TRUE(model::user::click(f().Option10).has_value());
  EXPECT_EQ(f().Combo2.text(), "5.0");
}

TEST_F(SeismicCoefficient, QuestionMarkOpensTheBehaviourFactorTable) {
  fromMainMenu();
  click(f().Picture1);
  drenmak::Form25& table = program.form25();
  EXPECT_TRUE(table.isShown());
  EXPECT_TRUE(f().isShown());
  EXPECT_EQ(table.caption(), "ضرايب رفتار جدول 3-4");
  test_support::close(table);
  EXPECT_TRUE(f().isShown());
  EXPECT_FALSE(program.form4().isShown());
}

}  // namespace

// ---- the spectrum plot and export

int redSegments(const model::Drawing& d) {
  int n = 0;
  for (const auto& op : d.ops)
    if (op.type == model::DrawOp::Type::Line && op.color == model::kRed) ++n;
  return n;
}

TEST_F(SeismicCoefficient, CurveAndCrossHairStandAtTheirPeriods) {
  fromMainMenu();
  click(f().Command1);
  // 400 points, 399 segments; the first from the point of 0.01 s.
  const model::Drawing& d = f().picNemodar.drawing();
  EXPECT_EQ(redSegments(d), 399);
  EXPECT_EQ(d.scale.width, 400);
  EXPECT_NEAR(d.scale.top, 1.155, 1e-12);
  EXPECT_NEAR(d.scale.height, -1.155, 1e-12);
  EXPECT_DOUBLE_EQ(d.ops.front().x1, 1);
  EXPECT_NEAR(d.ops.front().y1, 0.4235, 1e-12);
  // T = 1 s, B.A = 0.72: x = 1 / 0.01 of 400 steps over 9090 twips = 2272.5; y = (1 - 0.72 /
  // 1.155) 2565 = 966.0.
  type(f().Text5, "1");
  EXPECT_EQ(f().Line2.x1(), 2273);
  EXPECT_EQ(f().Line2.y2(), 2565);
  EXPECT_EQ(f().Line3.y1(), 966);
  EXPECT_EQ(f().Line3.x2(), 9090);
  // Zoom 3 keeps it on the same period across the wider surface.
  model::user::scroll(f().Slider1, 3);
  EXPECT_EQ(f().Line2.x1(), 6818);  // 6817.5
  EXPECT_EQ(f().Line3.x2(), 27270);
  // A step of 0.02 s from 0.02 s: still at 1 s, now x = 50 of 200 steps.
  model::user::scroll(f().Slider1, 1);
  type(f().tstart, "0.02");
  type(f().xstep, "0.02");
  click(f().Command1);
  type(f().Text5, "");
  type(f().Text5, "1");
  EXPECT_EQ(f().Line2.x1(), 2273);
  EXPECT_EQ(redSegments(f().picNemodar.drawing()), 199);
  EXPECT_TRUE(platform.messages.empty());
}

std::vector<std::string> rulerLabels(const model::Drawing& d) {
  std::vector<std::string> out;
  for (const auto& op : d.ops)
    if (op.type == model::DrawOp::Type::Text) out.push_back(op.text);
  return out;
}

// The default spectrum runs to 4 s; the ruler is 9165 twips wide.
TEST_F(SeismicCoefficient, PeriodRulerKeepsLabelsInViewAtEveryZoom) {
  using Strings = std::vector<std::string>;
  fromMainMenu();
  click(f().Command1);
  EXPECT_EQ(rulerLabels(f().PicxSxale.drawing()), (Strings{"0", "1", "2", "3", "4"}));
  // 4X: about 1 s in view, labelled every 0.2 s with a tick every 0.05 s between.
  model::user::scroll(f().Slider1, 4);
  EXPECT_EQ(rulerLabels(f().PicxSxale.drawing()), (Strings{"0", "0.2", "0.4", "0.6", "0.8", "1"}));
  int shortTicks = 0;
  for (const auto& op : f().PicxSxale.drawing().ops)
    if (op.type == model::DrawOp::Type::Line && op.y2 == 50) ++shortTicks;
  EXPECT_EQ(shortTicks, 15);
  // Scrolled to the end: 3.03 s to 4 s.
  model::user::scroll(f().HScroll1, 275);
  EXPECT_EQ(rulerLabels(f().PicxSxale.drawing()), (Strings{"3.2", "3.4", "3.6", "3.8", "4"}));
  model::user::scroll(f().Slider1, 10);
  EXPECT_GE(rulerLabels(f().PicxSxale.drawing()).size(), 3u);
  EXPECT_EQ(rulerLabels(f().PicxSxale.drawing())[1], "0.1");
}

// No period, no design point: no cross-hair and no verdict colour.
TEST_F(SeismicCoefficient, NoCrossHairOrVerdictBeforeAPeriod) {
  fromMainMenu();
  click(f().Command1);
  EXPECT_FALSE(f().Line2.visible());
  EXPECT_FALSE(f().Line3.visible());
  EXPECT_EQ(f().Text6.text(), "");
  EXPECT_EQ(f().Text6.backColor(), model::kGrey);
  type(f().Text5, "1");
  EXPECT_TRUE(f().Line2.visible());
  EXPECT_TRUE(f().Line3.visible());
  EXPECT_EQ(f().Text6.backColor(), 0x00FF00u);
  type(f().Text5, "");
  EXPECT_EQ(f().Text6.text(), "");
  EXPECT_EQ(f().Text6.backColor(), model::kGrey);
}

TEST_F(SeismicCoefficient, ShortAndHugeRangesKeepTheDialogUsable) {
  fromMainMenu();
  // A range shorter than a step holds its start alone: no segment, a scale of 1.2 x 0.35 (1.1 +
  // 1.65 x 0.001 / 0.15) = 0.46662 over a plot to 0.004 s, no message.
  type(f().tstart, "0.001");
  type(f().tend, "0.004");
  click(f().Command1);
  EXPECT_NEAR(f().picNemodar.drawing().scale.top, 0.46662, 1e-12);
  EXPECT_NEAR(f().picNemodar.drawing().scale.width, 0.4, 1e-12);
  EXPECT_EQ(redSegments(f().picNemodar.drawing()), 0);
  EXPECT_TRUE(platform.messages.empty());
  type(f().tend, "100000");
  click(f().Command1);
  EXPECT_EQ(messages(),
            std::vector<std::string>{"Too many periods to sample: at most 100000 steps"});
  // The store of the last good drawing stays; a sane range draws again.
  type(f().tend, "4");
  click(f().Command1);
  EXPECT_EQ(redSegments(f().picNemodar.drawing()), 399);
}

TEST_F(SeismicCoefficient, ExportToAFileThatCannotBeWrittenSaysSo) {
  fromMainMenu();
  click(f().Command1);
  platform.saveAnswers.push_back("/no/such/folder/spectrum.txt");
  click(f().Command3);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text, "Done");
  EXPECT_NE(platform.messages[0].text.find("spectrum.txt"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("/no/such/folder/spectrum.txt"));
}

// Every period from T(start) to T(end) by the step is drawn and exported: 0.01 to 0.94 by 0.1
// is ten periods, the last 0.91 s. Soil III, A 0.35: 0.35 (1.1 + 1.65 T / 0.15) up to 0.15 s,
// 0.35 x 2.75 to 0.7 s, then 0.35 x 2.75 x 0.7 / T x (1 + 0.7 (T - 0.7) / 3.3). A range shorter
// than a step holds its start.
TEST_F(SeismicCoefficient, ExportRunsToTheLastPeriodOfTheRange) {
  struct Case {
    const char *tstart, *tend, *xstep;
    int segments;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"0.01",
       "0.94",
       "0.1",
       9,
       {"T(Sec)               B.A       ", "0.01000000    0.42350000", "0.11000000    0.80850000",
        "0.21000000    0.96250000", "0.31000000    0.96250000", "0.41000000    0.96250000",
        "0.51000000    0.96250000", "0.61000000    0.96250000", "0.71000000    0.95095657",
        "0.81000000    0.85119856", "0.91000000    0.77336538"}},
      {"0.001",
       "0.004",
       "0.01",
       0,
       {"T(Sec)               B.A       ", "0.00100000    0.38885000"}},
  };
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "drenmak_range_spectrum.txt";
  fromMainMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tend);
    type(f().tstart, c.tstart);
    type(f().tend, c.tend);
    type(f().xstep, c.xstep);
    click(f().Command1);
    EXPECT_EQ(redSegments(f().picNemodar.drawing()), c.segments);
    std::filesystem::remove(file);
    platform.saveAnswers.push_back(file.string());
    click(f().Command3);
    EXPECT_EQ(messages(), std::vector<std::string>{"Done"});
    platform.messages.clear();
    std::ifstream in(file);
    std::vector<std::string> lines;
    // The file's lines end in CR LF.
    for (std::string line; std::getline(in, line);)
      lines.push_back(line.substr(0, line.find('\r')));
    EXPECT_EQ(lines, c.lines);
  }
  std::filesystem::remove(file);
}

// The drawn spectrum and its export belong to the range and step it was drawn with.
TEST_F(SeismicCoefficient, NewSamplingEmptiesThePlotAndItsExport) {
  fromMainMenu();
  click(f().Command1);
  ASSERT_TRUE(f().Command3.enabled());
  ASSERT_FALSE(f().picNemodar.drawing().ops.empty());
  type(f().xstep, "0.02");
  EXPECT_TRUE(f().picNemodar.drawing().ops.empty());
  EXPECT_FALSE(f().Command3.enabled());
  click(f().Command1);
  EXPECT_TRUE(f().Command3.enabled());
  // 0.01 to 4 s in steps of 0.02.
  EXPECT_EQ(redSegments(f().picNemodar.drawing()), 199);
}
