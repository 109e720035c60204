// The beam check: the web searches and the shear coefficient as plain functions, and the dialog
// on the section check's "Web Control" road.

#include "members/beam_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "app/program.h"
#include "bracing/v_brace.h"
#include "members/beam_check_calc.h"
#include "members/section_check.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/gravity_load.h"
#include "shared/profile_picker.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::BeamRoad;
using drenmak::WebCheckInput;

constexpr double kE = 2040000, kFy = 2400;

double r2(double x) { return model::roundHalfEven(x, 2); }

// ---- the shear coefficient

struct CoefficientCase {
  const char* name;
  bool ultimate, edition1401;
  double lambda, F, Cv, Fafter;
};

// Thresholds with E 2040000 and Fy 2400: a = 65.31, b = 71.71, c = 89.31 (edition 1392);
// 1.1 sqrt(5.34 E/Fy) = 74.109 (edition 1401).
const CoefficientCase kCoefficients[] = {
    {"1392 at b", true, false, 71.71, 0, 1, 0.9},
    {"1392 between b and c", true, false, 80, 0, 71.71 / 80, 0.9},
    {"1392 at c", true, false, 89.31, 0, 71.71 / 89.31, 0.9},
    {"1392 beyond c", true, false, 100, 0, 7.55 * kE / (100.0 * 100 * kFy), 0.9},
    {"1392 keeps a given factor", true, false, 50, 1.0, 1, 1.0},
    {"1401 at the limit", true, true, 74.11, 0, 1, 0.9},
    {"1401 beyond the limit", true, true, 100, 0, 1.1 * std::sqrt(5.34 * kE / kFy) / 100, 0.9},
    {"allowable capped at 1", false, false, 50, 0, 1, 0},
    {"allowable", false, false, 100, 0, 5500000 / (0.4 * kFy * 100 * 100), 0},
};

TEST(BeamCheckCalc, ShearCoefficientFollowsTheEditionSwitch) {
  for (const auto& c : kCoefficients) {
    SCOPED_TRACE(c.name);
    const auto r = drenmak::webShearCoefficient(c.ultimate, c.edition1401, c.lambda, kE, kFy, c.F);
    EXPECT_DOUBLE_EQ(r.Cv, c.Cv);
    EXPECT_DOUBLE_EQ(r.F, c.Fafter);
  }
}

// ---- the whole check

struct WebCase {
  const char* name;
  WebCheckInput in;
  double tw1, CvF, tw2, F;
};

WebCheckInput web(BeamRoad road, bool ultimate, bool e1401, double lb, double k, double tf,
                  double d, double V, double Vf, double Vg, double F, double Cv = 0,
                  double Qv = 0) {
  return {.road = road,
          .ultimate = ultimate,
          .edition1401 = e1401,
          .E = kE,
          .Fy = kFy,
          .lb = lb,
          .k = k,
          .tf = tf,
          .d = d,
          .V = V,
          .Vf = Vf,
          .Vg = Vg,
          .F = F,
          .sectionCv = Cv,
          .sectionQv = Qv};
}

// Worked by hand from the formulas, stepping the trial thickness by 0.1. Example of the first
// row: local yielding 20000 / (2400 (5 + 10)) = 0.556; crippling 0.06 (10t)^2 (1 + 3 (10/32)
// t^1.5) sqrt(E Fy / (100 t)) is 19763 at 0.5 and 28013 at 0.6, so tw1 = 0.6; the shear 10 ton
// against 0.6 2400 32 t 0.9 = 41472 t gives 0.3.
const WebCase kWebs[] = {
    {"section check", web(BeamRoad::SectionCheck, true, false, 10, 1, 1, 32, 20, 20, 0, 0, 1, 0.9),
     0.6, 0.9, 0.3, 0.9},
    {"section check, worked I shape",
     web(BeamRoad::SectionCheck, true, false, 10, 1.14, 1.14, 32.28, 20, 20, 0, 0, 1, 0.9), 0.53,
     0.9, 0.3, 0.9},
    {"corner, ultimate 1392", web(BeamRoad::Corner, true, false, 10, 2, 1.2, 30, 30, 30, 5, 0), 0.9,
     0.9, 1.0, 0.9},
    {"corner, ultimate, given factor",
     web(BeamRoad::Corner, true, false, 10, 2, 1.2, 30, 30, 30, 5, 1.0), 0.9, 1.0, 0.9, 1.0},
    {"corner, lb/d exactly 0.2", web(BeamRoad::Corner, true, false, 6, 2, 1.2, 30, 30, 30, 5, 0),
     1.14, 0.9, 1.0, 0.9},
    {"corner, allowable", web(BeamRoad::Corner, false, false, 10, 2, 1.2, 30, 30, 30, 5, 0), 1.26,
     0, 1.3, 0},
    {"corner, slender web 1392", web(BeamRoad::Corner, true, false, 10, 1, 1, 100, 60, 60, 0, 0),
     2.0, 0.49, 0.9, 0.9},
    {"corner, slender web 1401", web(BeamRoad::Corner, true, true, 10, 1, 1, 100, 60, 60, 0, 0),
     2.0, 0.54, 0.8, 0.9},
    // Yielding with 6 ton, crippling and shear with half the brace's 20.
    {"chevron, ultimate", web(BeamRoad::Chevron, true, false, 10, 2, 1.2, 30, 6, 20, 0, 0), 0.4,
     0.9, 0.4, 0.9},
    {"chevron, allowable", web(BeamRoad::Chevron, false, false, 10, 2, 1.2, 30, 6, 20, 0, 0), 0.5,
     0, 0.4, 0},
    {"1 kgf makes no pass", web(BeamRoad::Corner, true, false, 10, 2, 1.2, 30, 0.001, 0.001, 0, 0),
     0, 0, 0, 0},
};

TEST(BeamCheckCalc, WorkedChecks) {
  for (const auto& c : kWebs) {
    SCOPED_TRACE(c.name);
    const auto r = drenmak::checkWeb(c.in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r2(r->tw1), c.tw1);
    EXPECT_EQ(r2(r->Cv * r->F), c.CvF);
    EXPECT_EQ(r2(r->tw2), c.tw2);
    EXPECT_EQ(r->F, c.F);
    EXPECT_TRUE(r->shearChecked);
  }
}

TEST(BeamCheckCalc, AZeroInputChecksNothing) {
  WebCheckInput in = web(BeamRoad::Corner, true, false, 10, 2, 1.2, 30, 30, 30, 5, 0);
  for (double WebCheckInput::*field :
       {&WebCheckInput::E, &WebCheckInput::Fy, &WebCheckInput::lb, &WebCheckInput::k,
        &WebCheckInput::V, &WebCheckInput::d, &WebCheckInput::tf}) {
    WebCheckInput zero = in;
    zero.*field = 0;
    EXPECT_FALSE(drenmak::checkWeb(zero));
  }
}

// A section check under AISC 341-16 gives Cv = Qv = 0: the capacity would be 0 for every
// thickness, so the shear search is not run at all.
TEST(BeamCheckCalc, NoSectionCoefficientSkipsTheShearSearch) {
  for (auto [Cv, Qv] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 0.9}}) {
    const auto r = drenmak::checkWeb(
        web(BeamRoad::SectionCheck, true, false, 10, 1, 1, 32, 20, 20, 0, 0.9, Cv, Qv));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->shearChecked);
    EXPECT_EQ(r->tw2, 0);
    EXPECT_EQ(r->Cv * r->F, 0);
    EXPECT_EQ(r2(r->tw1), 0.6);
    EXPECT_EQ(r->F, 0.9);  // left as it stood
  }
}

TEST(BeamCheckCalc, CapacitiesThatNeverReachTheDemandStopAtTheBound) {
  // A negative factor makes the capacity fall as the web grows.
  EXPECT_THROW(drenmak::checkWeb(
                   web(BeamRoad::SectionCheck, true, false, 10, 1, 1, 32, 20, 20, 0, 0, 1, -0.9)),
               model::SearchBound);
}

TEST(BeamCheckCalc, UndefinedFormulasAreInputErrors) {
  // h = d - 2k = 0 in allowable mode; a negative flange thickness under a root.
  EXPECT_THROW(
      drenmak::checkWeb(web(BeamRoad::Corner, false, false, 10, 15, 1.2, 30, 30, 30, 5, 0)),
      model::NonFinite);
  EXPECT_THROW(drenmak::checkWeb(web(BeamRoad::Corner, true, false, 10, 2, -1.2, 30, 30, 30, 5, 0)),
               model::NonFinite);
}

TEST(BeamCheckCalc, FlexureRatio) {
  // Mn = 0.9 500 2400 = 1080000; Mu = 2000 100 + 10000 400 / 4 = 1200000.
  EXPECT_DOUBLE_EQ(drenmak::flexureRatio(true, 500, kFy, 2000, 10, 4), 1200000.0 / 1080000);
  // 0.66 500 2400 = 792000.
  EXPECT_DOUBLE_EQ(drenmak::flexureRatio(false, 500, kFy, 2000, 10, 4), 1200000.0 / 792000);
  EXPECT_DOUBLE_EQ(drenmak::flexureRatio(true, 500, kFy, 0, 10.8, 4), 1);
}

// ---- the dialog

class BeamCheck : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};

  drenmak::Form34& f() { return program.form34(); }
  drenmak::Form15& s() { return program.form15(); }

  // The section check's worked I shape (edition 1392, high ductility: t 1.14, tw 0.42, Zx
  // 804.49, Cv 1, Qv 0.9), then "Web Control".
  void webControl(model::OptionButton* rules = nullptr) {
    ASSERT_TRUE(program.act([&] { s().show(); }));
    type(s().Text3, "20");
    type(s().Text4, "30");
    if (rules) click(*rules);
    click(s().Command1);
    click(s().Command3);
  }
};

TEST_F(BeamCheck, WebControlHandsTheSectionOver) {
  webControl();
  EXPECT_TRUE(f().isShown());
  EXPECT_FALSE(s().isShown());
  EXPECT_EQ(f().Text4.text(), "1.14");
  EXPECT_EQ(f().Text5.text(), "1.14");
  EXPECT_EQ(f().Text10.text(), "0.9");
  EXPECT_EQ(f().Text1.text(), "2040000");
  EXPECT_EQ(f().Text2.text(), "2400");
  EXPECT_EQ(f().Text13.text(), "804.49");
  EXPECT_EQ(f().Text8.text(), "32.28");
  EXPECT_FALSE(f().Check2.checked());
  EXPECT_FALSE(f().Command4.visible());
  EXPECT_FALSE(f().Command5.visible());
  EXPECT_TRUE(f().Picture2.visible());

  type(f().Text3[0], "10");
  type(f().Text6, "20");
  click(f().Command1);
  EXPECT_EQ(f().Text7.text(), "0.53");
  EXPECT_EQ(f().Text10.text(), "0.9");
  EXPECT_EQ(f().Text11.text(), "0.3");
  // The section's web, 0.42 cm, is thinner than 0.53 cm: said on this road too, where the
  // section check is hidden.
  EXPECT_EQ(s().Text6.text(), "0.42");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "!ضخامت انتخابي اوليه جوابگو نيست");
}

TEST_F(BeamCheck, WebControlUnderEdition1401TicksTheSwitch) {
  webControl(&s().Option1);
  EXPECT_TRUE(f().Check2.checked());
}

TEST_F(BeamCheck, AiscSectionGivesNoShearCoefficientAndNoEndlessSearch) {
  webControl(&s().Option7);
  EXPECT_EQ(f().Text10.text(), "");  // not computed: empty, not 0
  type(f().Text3[0], "10");
  type(f().Text6, "20");
  click(f().Command1);
  EXPECT_EQ(f().Text7.text(), "0.52");  // t = 1.22, d = 32.44: yielding 20000 / (2400 16.1)
  EXPECT_EQ(f().Text10.text(), "");
  EXPECT_EQ(f().Text11.text(), "");
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[0].text,
            "The section check gives no Cv.Qv: the web shear is not checked.");
  EXPECT_EQ(platform.messages[1].text, "!ضخامت انتخابي اوليه جوابگو نيست");
}

// A dimension or strength of zero or less is refused: the message, and no result.
TEST_F(BeamCheck, AZeroOrNegativeDimensionIsRefused) {
  webControl();
  type(f().Text6, "20");  // lb left empty
  click(f().Command1);
  EXPECT_EQ(f().Text7.text(), "");
  EXPECT_EQ(f().Text11.text(), "");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "error in input data: dimensions, lengths, areas, strengths and moduli must be "
            "greater than zero.");
  type(f().Text3[0], "10");
  click(f().Command1);
  ASSERT_NE(f().Text7.text(), "");
  // A changed input empties the results of the old one.
  type(f().Text5, "-1.14");
  EXPECT_EQ(f().Text7.text(), "");
  EXPECT_EQ(f().Text10.text(), "");
  platform.messages.clear();
  click(f().Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "error in input data: dimensions, lengths, areas, strengths and moduli must be "
            "greater than zero.");
  EXPECT_EQ(f().Text7.text(), "");
}

TEST_F(BeamCheck, ThinWebOfAVisibleSectionCheckIsReported) {
  webControl();
  type(f().Text3[0], "10");
  type(f().Text6, "20");
  ASSERT_TRUE(program.act([&] { s().show(); }));  // the 0.42 cm web of the section check
  click(f().Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "!ضخامت انتخابي اوليه جوابگو نيست");
}

TEST_F(BeamCheck, ShearFactorFollowsTheButtonsAndTheClose) {
  ASSERT_TRUE(program.act([&] { f().show(); }));
  EXPECT_EQ(f().shearFactor, 0);
  click(f().Command5);
  EXPECT_TRUE(s().isShown());
  EXPECT_EQ(f().shearFactor, 0);
  auto refused = model::user::close(f());
  ASSERT_FALSE(refused);
  EXPECT_EQ(f().shearFactor, 0.9);
}

TEST_F(BeamCheck, ClosingWithoutABraceCalculatorShowsTheMainMenu) {
  ASSERT_TRUE(program.act([&] { f().show(); }));
  EXPECT_EQ(f().caption(), "Beam Control");
  auto refused = model::user::close(f());
  ASSERT_FALSE(refused);
  EXPECT_TRUE(program.find("Form4")->isShown());
}

// The chevron road (the chevron calculator visible, its ultimate box read as clear): the
// gravity row takes the moment; yielding with the 6 ton force, crippling and shear with half
// of the 20 ton Case I force; Mu = 2000 100 + 20000 400 / 4 = 2200000 against Mn = 0.66 500
// 2400 = 792000.
TEST_F(BeamCheck, ChevronRoadChecksTheFlexure) {
  ASSERT_TRUE(program.act([&] { program.form9().show(); }));
  ASSERT_TRUE(program.act([&] { program.form9().Check2.setValue(0); }));  // allowable mode
  ASSERT_TRUE(program.act([&] { program.run(program.form9(), [&] { f().show(); }); }));
  EXPECT_EQ(f().Label9[1].caption(), "Mg=");
  EXPECT_EQ(f().Label10[1].caption(), "t.m");
  EXPECT_EQ(f().Label11[10].caption(), "لنگر ثقلي");
  ASSERT_TRUE(program.act([&] {
    f().Text19.setText("20");
    f().Text13.setText("500");
    f().Text16.setText("4");
  }));
  type(f().Text3[0], "10");
  type(f().Text4, "2");
  type(f().Text5, "1.2");
  type(f().Text8, "30");
  type(f().Text6, "6");
  type(f().Text9, "2");
  click(f().Command1);
  EXPECT_EQ(f().Text14.text(), "2.78");
  EXPECT_EQ(f().Text14.foreColor(), model::kRed);
  EXPECT_EQ(f().Text7.text(), "0.5");
  EXPECT_EQ(f().Text10.text(), "0");
  EXPECT_EQ(f().Text11.text(), "0.4");
  EXPECT_TRUE(platform.messages.empty());
  // Closing leaves the chevron calculator in front instead of the main menu.
  ASSERT_FALSE(model::user::close(f()));
  EXPECT_FALSE(program.find("Form4")->isShown());
}

// "Cal" of the gravity row with no brace calculator: the gravity dialog opens with its span and
// its mode box locked; on the chevron road it takes the span and shows the mid-span note.
TEST_F(BeamCheck, GravityButtonSetsUpTheGravityDialog) {
  ASSERT_TRUE(program.act([&] { f().show(); }));
  click(f().Command2);
  drenmak::Form29& g = program.form29();
  EXPECT_TRUE(g.isShown());
  EXPECT_FALSE(g.Text8.enabled());
  EXPECT_FALSE(g.Check1.enabled());
  EXPECT_FALSE(g.Label11.visible());
}

TEST_F(BeamCheck, GravityButtonOnTheChevronRoadHandsTheSpan) {
  ASSERT_TRUE(program.act([&] { program.form9().show(); }));
  ASSERT_TRUE(program.act([&] { program.run(program.form9(), [&] { f().show(); }); }));
  ASSERT_TRUE(program.act([&] { f().Text16.setText("6.5"); }));
  click(f().Command2);
  drenmak::Form29& g = program.form29();
  EXPECT_TRUE(g.Label11.visible());
  EXPECT_EQ(g.Text7.text(), "6.5");
  // The chevron calculator works in ultimate mode: the gravity dialog is locked to it.
  EXPECT_EQ(g.Check1.value(), 1);
  EXPECT_FALSE(g.Check1.enabled());
}

// "Stahl" with the bundled database: IPE 80 (h 80 mm, t 5.2 mm, c 10.2 mm, Ix 80.14 cm4) comes
// back as tf 0.52, d 8, k 1.02 and, the chevron calculator being in ultimate mode (reading its
// box loads it, ticked), the plastic modulus 1.13 x 80.14 / 4 = 22.64 as a whole number; the
// shear factor becomes 1.0.
TEST(BeamCheckPicker, StahlTakesTheChosenProfile) {
  model::HeadlessPlatform platform;
  drenmak::Program program{platform,
                           std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string()};
  drenmak::Form34& f = program.form34();
  ASSERT_TRUE(program.act([&] { f.show(); }));
  ASSERT_FALSE(model::user::click(f.Command4));
  EXPECT_EQ(f.shearFactor, 1.0);
  drenmak::Form13& picker = program.form13();
  ASSERT_TRUE(picker.isShown());
  ASSERT_FALSE(model::user::cell(picker.Grid, 1, 1));
  ASSERT_FALSE(model::user::click(picker.Command2));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(f.Text5.text(), "0.52");
  EXPECT_EQ(f.Text8.text(), "8");
  EXPECT_EQ(f.Text4.text(), "1.02");
  EXPECT_EQ(f.Text13.text(), "23");
}

}  // namespace
