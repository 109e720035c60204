#include "beam_connections/end_plate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/connection_menu.h"
#include "beam_connections/end_plate_calc.h"
#include "model/application.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "shared/capacity_moment.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::select;
using test_support::type;

namespace {

using drenmak::EndPlateInput;
using drenmak::EndPlatePitchInput;
using drenmak::EndPlateRefusal;
using drenmak::EndPlateRows;
using drenmak::EndPlateThicknessInput;
using drenmak::Form19;

constexpr EndPlateRows kOne = EndPlateRows::OneFlangeGap;
constexpr EndPlateRows kTwo = EndPlateRows::TwoFlangeGaps;

double r2(double x) { return model::roundHalfEven(x, 2); }

// ---- the pitch

TEST(EndPlatePitch, FromThePlateHeightAndTheRowLayout) {
  struct Case {
    EndPlatePitchInput in;
    std::optional<double> p;
  };
  const EndPlatePitchInput base{.H = 60, .n = 5, .h = 5, .S = 5, .d = 10};
  auto with = [&](auto change) {
    EndPlatePitchInput in = base;
    change(in);
    return in;
  };
  for (const Case& c : {
           Case{base, 40.0 / 3},                                      // (60-5-5-10) / 3
           Case{with([](auto& i) { i.rows = kTwo; }), 15.0},          // (60-5-5-20) / 2
           Case{with([](auto& i) { i.d = 0; }), 50.0 / 3},            // d may be 0
           Case{with([](auto& i) { i.n = 1; }), 0.0},                 // one row
           Case{with([](auto& i) { i.n = 2; }), 0.0},                 // n = k + 1
           Case{with([](auto& i) { i.n = 3, i.rows = kTwo; }), 0.0},  // n = k + 1
           Case{with([](auto& i) { i.n = 3; }), 40.0},                // (60-5-5-10) / 1
           Case{with([](auto& i) { i.H = 0; }), std::nullopt},
           Case{with([](auto& i) { i.n = 0; }), std::nullopt},
           Case{with([](auto& i) { i.h = 0; }), std::nullopt},
           Case{with([](auto& i) { i.S = 0; }), std::nullopt},
       }) {
    const std::optional<double> p = drenmak::endPlatePitch(c.in);
    ASSERT_EQ(p.has_value(), c.p.has_value()) << c.in.n << " " << c.in.H;
    if (p) {
      EXPECT_NEAR(*p, *c.p, 1e-12) << c.in.n << " " << c.in.d;
    }
  }
}

// ---- the connection design

// The bearing example: a 60 x 20 cm plate, 2 x 5 bolts M20, h = S = 5, d = 10, p = 13.33.
EndPlateInput example() {
  return {.H = 60,
          .m = 2,
          .n = 5,
          .M = 20,
          .Q = 0.563,
          .b = 20,
          .h = 5,
          .S = 5,
          .Fu = 8000,
          .Tb = 142,
          .p = 13.33,
          .d = 10,
          .Vu = 10};
}

TEST(EndPlateConnection, WorkedExamples) {
  struct Case {
    const char* name;
    EndPlateInput in;
    double t, Y, Ksc, Mur, I, ratio, bolts;
  };
  EndPlateInput heavyShear = example();
  heavyShear.Vu = 80;
  EndPlateInput twoGaps = example();
  twoGaps.rows = kTwo;
  twoGaps.p = 15;
  EndPlateInput slip = example();
  slip.slipCritical = true;
  for (const Case& c : {
           Case{"bearing", example(), 1, 8.42, 0.68, 29.06, 30058.45, 0.13, 8},
           // fv = 80000 / (10 x 3.1416) = 2546.5 against 0.75 x 0.55 x 8000: t = 0.53.
           Case{"heavy shear", heavyShear, 0.53, 8.42, 0.68, 15.4, 30058.45, 1.04, 8},
           Case{"two flange gaps", twoGaps, 1, 8.21, 0.7, 28.17, 29260.87, 0.13, 8},
           Case{"slip-critical", slip, 1, 30, 0.02, 14.2, 11629.74, 5.78, 5},
       }) {
    SCOPED_TRACE(c.name);
    const drenmak::EndPlateResult r = drenmak::endPlateConnection(c.in);
    EXPECT_EQ(r2(r.Y), c.Y);
    EXPECT_EQ(r2(r.Ksc), c.Ksc);
    EXPECT_EQ(r2(r.Mur), c.Mur);
    EXPECT_EQ(r2(r.I), c.I);
    EXPECT_EQ(r2(r.shearRatio), c.ratio);
    EXPECT_EQ(r.boltsInTension, c.bolts);
    if (!c.in.slipCritical) {
      EXPECT_EQ(r.t, c.t);
    }
  }
}

// An odd bolt count in the slip-critical model leaves half a bolt in tension.
TEST(EndPlateConnection, SlipCriticalTakesHalfTheBolts) {
  EndPlateInput in = example();
  in.slipCritical = true;
  in.m = 3;
  EXPECT_EQ(drenmak::endPlateConnection(in).boltsInTension, 7.5);
}

TEST(EndPlateConnection, RefusesMissingInputsAndNoHeightBetweenTheRows) {
  EXPECT_EQ(drenmak::endPlateRefusal(example()), std::nullopt);
  for (double EndPlateInput::*field :
       {&EndPlateInput::H, &EndPlateInput::m, &EndPlateInput::n, &EndPlateInput::M,
        &EndPlateInput::Q, &EndPlateInput::b, &EndPlateInput::h, &EndPlateInput::S,
        &EndPlateInput::p, &EndPlateInput::d}) {
    EndPlateInput in = example();
    in.*field = 0;
    EXPECT_EQ(drenmak::endPlateRefusal(in), EndPlateRefusal::MissingInput);
  }
  // Fu, Tb and Vu are not required here.
  EndPlateInput in = example();
  in.Fu = in.Tb = in.Vu = 0;
  EXPECT_EQ(drenmak::endPlateRefusal(in), std::nullopt);
  in = example();
  in.H = 10;  // = S + h
  EXPECT_EQ(drenmak::endPlateRefusal(in), EndPlateRefusal::Heights);
}

// Inputs that pass the refusals but have no finite result stop with a message; none returns
// inf or NaN, and the search does not run on without end.
TEST(EndPlateConnection, InputsWithoutAFiniteResultStop) {
  struct Case {
    const char* name;
    std::function<void(EndPlateInput&)> change;
  };
  for (const Case& c : {
           Case{"Fu = 0", [](EndPlateInput& i) { i.Fu = 0; }},
           Case{"slip-critical Tb = 0", [](EndPlateInput& i) { i.slipCritical = true, i.Tb = 0; }},
           Case{"top row on the neutral axis", [](EndPlateInput& i) { i.H = 13.42; }},
           Case{"negative pitch", [](EndPlateInput& i) { i.h = 1, i.p = -5; }},
           Case{"negative h", [](EndPlateInput& i) { i.h = -40; }},
           Case{"too many rows", [](EndPlateInput& i) { i.n = 5000; }},
       }) {
    SCOPED_TRACE(c.name);
    EndPlateInput in = example();
    c.change(in);
    ASSERT_EQ(drenmak::endPlateRefusal(in), std::nullopt);
    EXPECT_THROW(drenmak::endPlateConnection(in), model::HandlerStop);
  }
  EndPlateInput many = example();
  many.n = 5000;
  EXPECT_THROW(drenmak::endPlateConnection(many), model::SearchBound);
  // Rows stepping down below the bottom edge: no row left in tension and the axis still above
  // the last one.
  EndPlateInput falling = example();
  falling.n = 2, falling.h = 0.1, falling.p = -1, falling.d = 100;
  EXPECT_THROW(drenmak::endPlateConnection(falling), model::SearchBound);
}

// ---- the plate thickness

EndPlateThicknessInput plate() {
  return {.b = 20,
          .m = 2,
          .M = 20,
          .NTB = 8,
          .Fu = 8000,
          .Mur = 29.06,
          .S = 5,
          .Q = 0.563,
          .H = 60,
          .b1 = 5,
          .Hb = 40,
          .Fyp = 2400};
}

TEST(EndPlateThickness, WorkedExample) {
  const drenmak::EndPlateThickness t = drenmak::endPlateThickness(plate());
  EXPECT_EQ(t.dh, 22);
  EXPECT_NEAR(t.delta, 0.78, 1e-12);
  EXPECT_NEAR(t.T, 9081.25, 1e-9);
  EXPECT_NEAR(t.B, 14149.7664, 1e-6);  // 3.1416 x 0.563 x 8000
  EXPECT_NEAR(t.beta, 0.837, 5e-4);
  EXPECT_EQ(t.alpha, 1);  // beta / (delta (1 - beta)) = 6.58
  EXPECT_NEAR(t.q, 3979.42, 5e-3);
  EXPECT_NEAR(t.M1, 20407.30, 5e-3);
  EXPECT_NEAR(t.M2, 23876.54, 5e-3);
  EXPECT_EQ(r2(t.tpl), 2.1);
}

TEST(EndPlateThickness, HoleDiameterByBoltDiameter) {
  for (auto [M, dh] : {std::pair{20.0, 22.0}, {22.0, 24.0}, {24.0, 27.0}, {27.0, 30.0}}) {
    EndPlateThicknessInput in = plate();
    in.M = M;
    EXPECT_EQ(drenmak::endPlateThickness(in).dh, dh) << M;
  }
}

// alpha' = min(1, beta / (delta (1 - beta))) below beta = 1. With a' / b' = 6 / 4 and
// delta = 0.78: T = 12500 (Mur 40) gives beta = 1.5 (14149.7664 / 12500 - 1) = 0.19797 and
// alpha' = 0.19797 / (0.78 x 0.80203) = 0.31646.
TEST(EndPlateThickness, PryingCoefficient) {
  struct Case {
    double b, Mur, beta, alpha;
  };
  const double B = 3.1416 * 0.563 * 8000;
  for (const Case& c : {
           Case{20, 10, 1.5 * (B / 3125 - 1), 1},  // beta above 1
           Case{20, 29.06, 0.837195, 1},           // x = 6.58, above 1
           Case{20, 40, 0.197972, 0.316461},       // highly used bolts
       }) {
    EndPlateThicknessInput in = plate();
    in.b = c.b;
    in.Mur = c.Mur;
    const drenmak::EndPlateThickness t = drenmak::endPlateThickness(in);
    EXPECT_NEAR(t.beta, c.beta, 5e-6) << c.b << " " << c.Mur;
    EXPECT_NEAR(t.alpha, c.alpha, 5e-6) << c.b << " " << c.Mur;
  }
}

// Where alpha' falls below 1 the moment at the flange face governs and the plate thickens. Mur
// 40: 1 + 0.78 x 0.31646 = 1.24684; M1 = 4 x 12500 / 1.24684 = 40101.40, q = 5 x 12500 x 0.78 x
// 0.31646 / (1.24684 x 5) = 2474.65, M2 = 6 q = 14847.90; tpl = sqrt(4 M1 / (0.9 x 2400 x 10)) =
// 2.73 (2.47 with alpha' = 1, where M2 = 32865.17 governed).
TEST(EndPlateThickness, HighlyUsedBoltsThickenThePlate) {
  EndPlateThicknessInput in = plate();
  in.Mur = 40;
  const drenmak::EndPlateThickness t = drenmak::endPlateThickness(in);
  EXPECT_NEAR(t.T, 12500, 1e-9);
  EXPECT_NEAR(t.q, 2474.65, 5e-3);
  EXPECT_NEAR(t.M1, 40101.40, 5e-3);
  EXPECT_NEAR(t.M2, 14847.90, 5e-3);
  EXPECT_EQ(r2(t.tpl), 2.73);
}

// M24 A325 bolts, five in tension under a 55 cm beam, b 25, S 5, b1 6: B = 3.1416 x 2.4² / 4 x
// 0.563 x 8000 = 20375.66. Mur 62 puts T = 6200000 / 55 / 5 = 22545.45 on a bolt, beyond B:
// beta = (6.2 / 4.8)(B / T - 1) = -0.1243 and no plate helps. Mur 47: T = 17090.91,
// beta = 0.24825, delta = 0.784, alpha' = 0.42121, M1 = 4.8 T / 1.33023 = 61671.6 governs and
// tpl = sqrt(4 M1 / (0.9 x 2400 x 12.5)) = 3.02. T = 3 B on the first plate: beta = -1.
TEST(EndPlateThickness, OverloadedBoltsGiveNoThickness) {
  struct Case {
    const char* what;
    double b, M, NTB, S, H, b1, Hb, Mur;
    double T, beta;
    bool overloaded;
    double tpl;
  };
  const double threeB = 3 * 3.1416 * 0.563 * 8000 * 8 * 40 / 100000;
  for (const Case& c : {
           Case{"M24, Mur 62", 25, 24, 5, 5, 70, 6, 55, 62, 22545.45, -0.124311, true, 0},
           Case{"M24, Mur 47", 25, 24, 5, 5, 70, 6, 55, 47, 17090.91, 0.248249, false, 3.02},
           Case{"T = 3 B", 20, 20, 8, 5, 60, 5, 40, threeB, 42449.30, -1, true, 0},
       }) {
    SCOPED_TRACE(c.what);
    EndPlateThicknessInput in = plate();
    in.b = c.b;
    in.M = c.M;
    in.NTB = c.NTB;
    in.S = c.S;
    in.H = c.H;
    in.b1 = c.b1;
    in.Hb = c.Hb;
    in.Mur = c.Mur;
    const drenmak::EndPlateThickness t = drenmak::endPlateThickness(in);
    EXPECT_NEAR(t.T, c.T, 5e-3);
    EXPECT_NEAR(t.beta, c.beta, 5e-6);
    EXPECT_EQ(t.overloaded, c.overloaded);
    EXPECT_EQ(r2(t.tpl), c.tpl);
  }
}

TEST(EndPlateThickness, RefusesMissingInputsAndTooDeepABeam) {
  EXPECT_EQ(drenmak::endPlateThicknessRefusal(plate()), std::nullopt);
  for (double EndPlateThicknessInput::*field :
       {&EndPlateThicknessInput::Mur, &EndPlateThicknessInput::b, &EndPlateThicknessInput::M,
        &EndPlateThicknessInput::NTB, &EndPlateThicknessInput::Fu, &EndPlateThicknessInput::Hb,
        &EndPlateThicknessInput::S, &EndPlateThicknessInput::Fyp}) {
    EndPlateThicknessInput in = plate();
    in.*field = 0;
    EXPECT_EQ(drenmak::endPlateThicknessRefusal(in), EndPlateRefusal::MissingInput);
  }
  EndPlateThicknessInput in = plate();
  in.Hb = 50;  // = H - 2 b1
  EXPECT_EQ(drenmak::endPlateThicknessRefusal(in), std::nullopt);
  in.Hb = 55;
  EXPECT_EQ(drenmak::endPlateThicknessRefusal(in), EndPlateRefusal::Heights);
}

TEST(EndPlateThickness, InputsWithoutAFiniteThicknessStop) {
  struct Case {
    const char* name;
    std::function<void(EndPlateThicknessInput&)> change;
  };
  for (const Case& c : {
           Case{"b1 = M / 20", [](EndPlateThicknessInput& i) { i.b1 = 1; }},
           Case{"no net width", [](EndPlateThicknessInput& i) { i.b = 4.4; }},
           Case{"m = 0", [](EndPlateThicknessInput& i) { i.m = 0; }},
           Case{"negative m", [](EndPlateThicknessInput& i) { i.m = -2; }},
       }) {
    SCOPED_TRACE(c.name);
    EndPlateThicknessInput in = plate();
    c.change(in);
    ASSERT_EQ(drenmak::endPlateThicknessRefusal(in), std::nullopt);
    EXPECT_THROW(drenmak::endPlateThickness(in), model::NonFinite);
  }
}

// ---- the dialog

class EndPlate : public ::testing::Test {
 public:
  Form19& f() { return program.form19(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  std::vector<std::string> messages() {
    std::vector<std::string> texts;
    for (const auto& m : platform.messages) texts.push_back(m.text);
    platform.messages.clear();
    return texts;
  }
  // The bearing example: p = 13.33 follows from H, S, h, d and n.
  void typeExample() {
    code([&] { f().show(); });
    type(f().Text1, "60");
    type(f().Text3, "5");
    select(f().Combo1, 1);
    type(f().Text7, "5");
    type(f().Text6, "20");
    type(f().Text20, "10");
    type(f().Text21, "10");
    click(f().Check1);
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(EndPlate, OpensWithItsDefaultsAndColours) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Extended End Plate (LRFD)");
  EXPECT_EQ(f().Combo1.text(), "16");
  EXPECT_EQ(f().Combo2.text(), "A325 (8.8)");
  EXPECT_EQ(f().Text4.text(), "91");
  EXPECT_TRUE(f().Text4.enabled());
  EXPECT_EQ(f().Text9.text(), "8000");
  EXPECT_EQ(f().Check1.value(), 1);
  EXPECT_EQ(f().Text5.text(), "0.563");
  EXPECT_FALSE(f().Text5.enabled());
  EXPECT_TRUE(f().Option1.value());
  EXPECT_FALSE(f().Command2.enabled());
  EXPECT_EQ(f().Text23.text(), "Text23");
  EXPECT_FALSE(f().Text23.visible());
  EXPECT_EQ(f().Text2.text(), "2");
  EXPECT_EQ(f().Text21.text(), "0");
  EXPECT_EQ(f().Text19.text(), "2400");
  for (model::Control* c : {&f().Text1, &f().Text2, &f().Text3, &f().Text4, &f().Text5, &f().Text6,
                            &f().Text7, &f().Text8, &f().Text9})
    EXPECT_EQ(c->backColor(), model::kWhite) << c->name();
  for (model::Control* c : {&f().Combo1, &f().Combo2})
    EXPECT_EQ(c->backColor(), model::kYellow) << c->name();
  for (model::Control* c :
       {&f().Text11, &f().Text12, &f().Text13, &f().Text14, &f().Text15, &f().Text22})
    EXPECT_EQ(c->backColor(), model::kGrey) << c->name();
  EXPECT_EQ(f().Text10.backColor(), 0xFFFF00u);
  EXPECT_TRUE(f().Text10.design().bold);
  EXPECT_EQ(f().Text16.backColor(), 0x0080FFu);
}

TEST_F(EndPlate, PitchFollowsTheRowsAndhIsOfferedForSAndb1) {
  code([&] { f().show(); });
  type(f().Text7, "5");
  EXPECT_EQ(f().Text8.text(), "5");
  EXPECT_EQ(f().Text17.text(), "5");
  EXPECT_EQ(f().Text23.text(), "Text23");  // H and n still missing
  type(f().Text1, "60");
  type(f().Text20, "10");
  type(f().Text3, "5");
  EXPECT_EQ(f().Text23.text(), "13.33");
  click(f().Option2);
  EXPECT_EQ(f().Text23.text(), "15");
  click(f().Option1);
  type(f().Text8, "6");  // the user's S stays
  EXPECT_EQ(f().Text23.text(), "13");
  type(f().Text7, "0");
  EXPECT_EQ(f().Text8.text(), "6");
  EXPECT_EQ(f().Text23.text(), "13");  // h = 0 leaves the pitch as it was
  type(f().Text7, "5");
  type(f().Text3, "1");
  EXPECT_EQ(f().Text23.text(), "0");
  type(f().Text3, "5");
  type(f().Text1, "");
  EXPECT_EQ(f().Text23.text(), "13.33");
  // Two rows with one flange gap have no pitch: 0, and the design refuses it.
  type(f().Text1, "60");
  type(f().Text3, "2");
  EXPECT_EQ(f().Text23.text(), "0");
  EXPECT_TRUE(messages().empty());
}

TEST_F(EndPlate, BoltStrengthAndPretensionFollowDiameterAndGrade) {
  code([&] { f().show(); });
  struct Step {
    std::function<void()> act;
    const char* Fu;
    const char* Tb;
  };
  for (const Step& s : {
           Step{[&] { type(f().Combo1, "18"); }, "8000", "112"},
           Step{[&] { select(f().Combo2, 1); }, "10000", "140"},
           Step{[&] { select(f().Combo1, 5); }, "10000", "408"},
           Step{[&] { select(f().Combo2, 0); }, "7250", "326"},
           Step{[&] { select(f().Combo1, 0); }, "8000", "91"},
           // 1.72788 x 9000 x 256 / 400 / 100 = 99.5: the formula for any diameter.
           Step{[&] { type(f().Text9, "9000"); }, "9000", "100"},
           // A typed grade rewrites Fu by the grade alone, and Tb follows Fu.
           Step{[&] { type(f().Combo2, "A490"); }, "10000", "111"},
       }) {
    s.act();
    EXPECT_EQ(f().Text9.text(), s.Fu);
    EXPECT_EQ(f().Text4.text(), s.Tb);
  }
}

TEST_F(EndPlate, BoxesSwitchTheFactorAndThePretension) {
  code([&] { f().show(); });
  click(f().Check2);
  EXPECT_EQ(f().Text5.text(), "0.675");
  click(f().Check2);
  EXPECT_EQ(f().Text5.text(), "0.563");
  click(f().Check1);
  EXPECT_FALSE(f().Text4.enabled());
  EXPECT_TRUE(f().Text5.enabled());
  click(f().Check1);
  EXPECT_TRUE(f().Text4.enabled());
  EXPECT_FALSE(f().Text5.enabled());
}

TEST_F(EndPlate, BearingDesignThenThePlate) {
  typeExample();
  EXPECT_EQ(f().Text23.text(), "13.33");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f().Text15.text(), "8");
  EXPECT_EQ(f().Text14.text(), "0.68");
  EXPECT_EQ(f().Text11.text(), "8.42");
  EXPECT_EQ(f().Text10.text(), "29.06");
  EXPECT_EQ(f().Text12.text(), "13.33");
  EXPECT_EQ(f().Text13.text(), "30058.45");
  EXPECT_EQ(f().Text22.text(), "0.13");
  ASSERT_TRUE(f().Command2.enabled());
  EXPECT_EQ(f().Text17.text(), "5");
  type(f().Text18, "55");
  click(f().Command2);
  EXPECT_EQ(messages(), std::vector<std::string>{"ارتفاع تير نادرست است"});
  EXPECT_EQ(f().Text16.text(), "");
  type(f().Text18, "40");
  click(f().Command2);
  EXPECT_EQ(f().Text16.text(), "2.1");
  // A heavier shear reduces the bolt tension and says so; the calculation goes on.
  type(f().Text21, "80");
  EXPECT_FALSE(f().Command2.enabled());
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{" 0.53 = ضريب کاهش ظرفيت کششي"});
  EXPECT_EQ(f().Text10.text(), "15.4");
  EXPECT_EQ(f().Text22.text(), "1.04");
  EXPECT_TRUE(f().Command2.enabled());
}

// The plate for a moment its bolts cannot carry: the message and no thickness; within their
// strength the thickness again (worked above).
TEST_F(EndPlate, OverloadedBoltsGiveAMessageAndNoThickness) {
  typeExample();
  type(f().Text1, "70");
  type(f().Text6, "25");
  select(f().Combo1, 3);
  ASSERT_EQ(f().Combo1.text(), "24");
  click(f().Command1);
  messages();
  ASSERT_TRUE(f().Command2.enabled());
  type(f().Text15, "5");
  type(f().Text17, "6");
  type(f().Text18, "55");
  type(f().Text10, "47");
  click(f().Command2);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f().Text16.text(), "3.02");
  type(f().Text10, "62");
  click(f().Command2);
  EXPECT_EQ(messages(), std::vector<std::string>{Form19::kOverloadedText});
  EXPECT_EQ(f().Text16.text(), "");
}

TEST_F(EndPlate, SecondLayoutAndSlipCriticalDesigns) {
  typeExample();
  click(f().Option2);
  EXPECT_EQ(f().Text23.text(), "15");
  click(f().Command1);
  EXPECT_EQ(f().Text14.text(), "0.7");
  EXPECT_EQ(f().Text11.text(), "8.21");
  EXPECT_EQ(f().Text10.text(), "28.17");
  EXPECT_EQ(f().Text13.text(), "29260.87");
  click(f().Option1);
  click(f().Check1);
  EXPECT_EQ(f().Text4.text(), "142");
  type(f().Text21, "80");  // no message in the slip-critical model, whatever the shear
  type(f().Text21, "10");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f().Text15.text(), "5");
  EXPECT_EQ(f().Text14.text(), "0.02");
  EXPECT_EQ(f().Text11.text(), "30");
  EXPECT_EQ(f().Text10.text(), "14.2");
  EXPECT_EQ(f().Text13.text(), "11629.74");
  EXPECT_EQ(f().Text22.text(), "5.78");
}

// Each input of the moment capacity makes the plate wait for "Cal" again, since the plate
// reads the capacity from the result fields.
TEST_F(EndPlate, ChangedInputsDisableThePlateUntilTheNextDesign) {
  typeExample();
  const std::vector<std::function<void()>> changes = {
      [&] { type(f().Text1, "61"); },  [&] { type(f().Text2, "3"); },
      [&] { type(f().Text3, "6"); },   [&] { select(f().Combo1, 2); },
      [&] { select(f().Combo2, 1); },  [&] { type(f().Text6, "22"); },
      [&] { type(f().Text7, "6"); },   [&] { type(f().Text8, "4"); },
      [&] { type(f().Text20, "9"); },  [&] { type(f().Text9, "9000"); },
      [&] { type(f().Text21, "12"); }, [&] { click(f().Check2); },
      [&] { click(f().Check3); },      [&] { click(f().Option2); },
      [&] { click(f().Check1); }};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    click(f().Command1);
    messages();
    ASSERT_TRUE(f().Command2.enabled()) << i;
    changes[i]();
    EXPECT_FALSE(f().Command2.enabled()) << i;
  }
  // The plate's own inputs leave it enabled.
  click(f().Command1);
  type(f().Text18, "40");
  type(f().Text19, "3600");
  EXPECT_TRUE(f().Command2.enabled());
}

TEST_F(EndPlate, RefusedDesignsLeaveNoResults) {
  typeExample();
  click(f().Command1);
  type(f().Text3, "2");  // no pitch
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data..!"});
  type(f().Text3, "5");
  type(f().Text8, "55");  // H = S + h
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{"اعداد ارتفاع و فاصله ها درست نيستند"});
  type(f().Text8, "5");
  type(f().Text9, "0");  // no finite shear ratio
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data..!"});
  EXPECT_EQ(f().Text10.text(), "");
  EXPECT_EQ(f().Text22.text(), "");
  EXPECT_FALSE(f().Command2.enabled());  // the new Fu waits for a design
}

TEST_F(EndPlate, PlateThicknessRefusesAMissingBeamDepthOrBoltCount) {
  typeExample();
  click(f().Command1);
  click(f().Command2);
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data..!"});
  type(f().Text18, "40");
  type(f().Text15, "");
  click(f().Command2);
  EXPECT_EQ(messages(), std::vector<std::string>{"error in input data..!"});
  EXPECT_EQ(f().Text16.text(), "");
}

// "Vu Cal": the moment dialog set up for the end plate's shear hands it back on "Calculate..",
// and goes when the end plate closes.
TEST_F(EndPlate, ShearFromTheMomentDialog) {
  code([&] {
    program.form28().show();
    program.form28().Option7.setValue(true);
    program.form28().Command1.press();
  });
  ASSERT_TRUE(f().isShown());
  EXPECT_FALSE(program.form28().isShown());
  click(f().Command3);
  drenmak::Form3& m = program.form3();
  ASSERT_TRUE(m.isShown());
  EXPECT_EQ(m.Check1.value(), 1);
  EXPECT_FALSE(m.Check1.enabled());
  EXPECT_EQ(m.Label8.caption(), "V Gravity (Wu.Ln/2) =");
  EXPECT_EQ(m.Text5.text(), "1.4");
  EXPECT_EQ(m.Text9.text(), "0");
  EXPECT_FALSE(m.Text9.enabled());
  EXPECT_FALSE(m.Text15.visible());
  // Mpr = 1.4 x 1.2 x 1000 x 2400 = 4032000 kgf.cm; V = 5000 + 2 Mpr / 500 = 21128 kgf.
  type(m.Text1, "1000");
  type(m.Text12, "30");
  type(m.Text6, "5000");
  click(m.Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f().Text21.text(), "21.13");
  EXPECT_FALSE(m.isShown());
  close(f());
  EXPECT_FALSE(m.isLoaded());
  EXPECT_TRUE(program.form28().isShown());
}

}  // namespace
