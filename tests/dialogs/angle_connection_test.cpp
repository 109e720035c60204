// The angle connection: the stress ratio, the length and thickness searches, the rotations and
// the welds as functions, and the dialog with its hand-overs (the beam connection calculator's
// web-angle box, "P cal" with the shear capacity and gravity load dialogs, the forces sheet's
// cases, the beam check's connection button, closing).

#include "beam_connections/angle_connection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "beam_connections/angle_connection_calc.h"
#include "beam_connections/beam_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "members/beam_check.h"
#include "model/application.h"
#include "model/errors.h"
#include "model/user.h"
#include "shared/connection_forces.h"
#include "shared/gravity_load.h"
#include "shared/p_chooser.h"
#include "shared/shear_capacity.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::select;
using test_support::type;

namespace {

using drenmak::AngleInputs;
using drenmak::Form12;
using drenmak::WeldInputs;

// ---- the calculations

// The angle "60x60x6" with the dialog's defaults: 2k = 5, a = 2, L = 5, Fy = 2400, Fu = 3600.
AngleInputs angle60(bool ultimate, double P, double T, double H) {
  return {.ultimate = ultimate,
          .P = P,
          .T = T,
          .H = H,
          .k2 = 5,
          .a = 2,
          .L = 5,
          .b = 6,
          .t = 0.6,
          .g = 4.31,
          .Fy = 2400,
          .Fu = 3600};
}

AngleInputs angle80(bool ultimate, double P, double T, double H) {
  AngleInputs in = angle60(ultimate, P, T, H);
  in.b = 8;
  in.t = 0.8;
  in.g = 5.74;
  return in;
}

struct StressCase {
  const char* name;
  bool ultimate;
  double P, T;
  double f;
};

// b = 10, a = 2 (d = 8), L = 10, t = 1: x = 64/26, e = 10 - x, fv = 50 P, ft = 50 T,
// fb = 3 (allowable) or 2 (ultimate) x 1000 P e / 100.
TEST(AngleStress, TheGoverningRatioOfEachForm) {
  const double e = 10 - 64.0 / 26;
  const double fb1 = 30 * e;  // allowable, P = 1
  const StressCase cases[] = {
      // No axial force: the quadratic ratio, or 1.5 fv/Fv when larger.
      {"quadratic", false, 10, 0, std::pow(10 * fb1 / 1440, 2) + std::pow(500.0 / 960, 2)},
      {"shear floor", false, 1, 0, 1.5 * 50 / 960},
      // Compression: no interaction ratio, the combined one counts.
      {"combined", false, 1, -10, std::sqrt(3 * 50.0 * 50 + 500.0 * 500) / 1440},
      {"interaction, allowable", false, 2, 20, 2 * fb1 / 1440 + 1000.0 / 1440},
      // Ultimate: fb = 20 e P, Fb = 2160; the 8/9 form from ft/Fb = 0.2 on.
      {"interaction below 0.2", true, 2, 8, 40 * e / 2160 + 400.0 / 4320},
      {"interaction at 0.2", true, 2, 8.64, 8.0 / 9 * 40 * e / 2160 + 0.2},
  };
  for (const StressCase& c : cases) {
    AngleInputs in{.ultimate = c.ultimate, .P = c.P, .T = c.T, .a = 2, .b = 10, .Fy = 2400};
    const drenmak::AngleStress s = drenmak::angleStress(in, 10, 1);
    EXPECT_NEAR(s.xbar, 64.0 / 26, 1e-12) << c.name;
    EXPECT_NEAR(s.f, c.f, 1e-12) << c.name;
  }
}

struct DesignCase {
  const char* name;
  AngleInputs in;
  double L;
  const char* t;  // as the dialog writes it
  bool thickened;
  double f, e, xbar, thetaE, thetaY, thetaU;  // as rounded in the dialog
};

TEST(AngleDesign, WorkedExamples) {
  const DesignCase cases[] = {
      {"allowable", angle60(false, 5, 0, 30), 10, "0.6", false, 0.98, 5.11, 0.89, 0.054, 0.081,
       0.122},
      {"ultimate", angle60(true, 5, 0, 30), 7, "0.6", false, 0.77, 4.93, 1.07, 0.105, 0.169, 0.253},
      {"ultimate with tension", angle80(true, 8, 3, 40), 9, "0.8", false, 0.77, 6.29, 1.71, 0.1,
       0.173, 0.259},
      {"allowable with compression", angle80(false, 8, -3, 40), 13, "0.8", false, 0.82, 6.56, 1.44,
       0.05, 0.082, 0.123},
      // The length stops at the limit 25 and three thickness steps follow.
      {"length limit", angle60(false, 20, 0, 30), 25, "0.64", true, 0.98, 5.52, 0.48, 0.012, 0.012,
       0.021},
      // A limit of 24.5: the length stops at 24, never past the limit.
      {"limit with a fraction", angle60(false, 20, 0, 29.5), 24, "0.66", true, 0.99, 5.5, 0.5,
       0.013, 0.011, 0.023},
      {"ten thickness steps", angle60(false, 25, 0, 29.5), 24, "0.82", true, 0.99, 5.5, 0.5, 0.008,
       0.006, 0.023},
  };
  for (const DesignCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(drenmak::angleInputsMissing(c.in));
    const drenmak::AngleDesign d = drenmak::designAngle(c.in);
    EXPECT_EQ(d.L, c.L);
    EXPECT_EQ(model::str(d.t), c.t);
    EXPECT_EQ(d.t0, c.in.t);
    EXPECT_EQ(d.thickened, c.thickened);
    EXPECT_LE(d.stress.f, 1);
    EXPECT_EQ(model::roundHalfEven(d.stress.f, 2), c.f);
    EXPECT_EQ(model::roundHalfEven(d.stress.e, 2), c.e);
    EXPECT_EQ(model::roundHalfEven(d.stress.xbar, 2), c.xbar);
    EXPECT_EQ(model::roundHalfEven(d.thetaE, 3), c.thetaE);
    EXPECT_EQ(model::roundHalfEven(d.thetaY, 3), c.thetaY);
    EXPECT_EQ(model::roundHalfEven(d.thetaU, 3), c.thetaU);
  }
}

TEST(AngleDesign, RatioOfExactlyOneEndsTheSearch) {
  // b = 4, a = 2, L = 12, t = 1: x = 0.25, e = 3.75; allowable with Fy = 1000 (Fb = 600),
  // fb = 3000 P 3.75 / 144 = 300 and ft = 1000 T / 24 = 300, so fb/Fb + ft/Fb = 1 exactly.
  const AngleInputs in{.P = 3.84,
                       .T = 7.2,
                       .H = 100,
                       .k2 = 5,
                       .a = 2,
                       .L = 12,
                       .b = 4,
                       .t = 1,
                       .Fy = 1000,
                       .Fu = 3600};
  ASSERT_EQ(drenmak::angleStress(in, 12, 1).f, 1.0);
  const drenmak::AngleDesign d = drenmak::designAngle(in);
  EXPECT_EQ(d.L, 12);
  EXPECT_FALSE(d.thickened);
}

TEST(AngleDesign, MissingInputs) {
  const AngleInputs ok = angle60(false, 5, 0, 30);
  EXPECT_FALSE(drenmak::angleInputsMissing(ok));
  // T and g are not required.
  AngleInputs noGauge = ok;
  noGauge.g = 0;
  EXPECT_FALSE(drenmak::angleInputsMissing(noGauge));
  for (double AngleInputs::*field :
       {&AngleInputs::P, &AngleInputs::k2, &AngleInputs::a, &AngleInputs::L, &AngleInputs::Fy,
        &AngleInputs::H, &AngleInputs::b, &AngleInputs::Fu, &AngleInputs::t}) {
    AngleInputs in = ok;
    in.*field = 0;
    EXPECT_TRUE(drenmak::angleInputsMissing(in));
  }
  // A gap as wide as the leg leaves nothing on the beam web.
  AngleInputs wideGap = ok;
  wideGap.a = 6;
  EXPECT_TRUE(drenmak::angleInputsMissing(wideGap));
}

TEST(AngleDesign, ZeroGaugeGivesNoRotation) {
  AngleInputs in = angle60(false, 5, 0, 30);
  in.g = 0;
  const drenmak::AngleDesign d = drenmak::designAngle(in);
  EXPECT_EQ(d.thetaE, 0);
  EXPECT_EQ(d.thetaY, 0);
  EXPECT_EQ(d.thetaU, 0);
}

TEST(AngleDesign, AShearNoThicknessCarriesStopsWithAMessage) {
  AngleInputs in = angle60(false, 1e9, 0, 30);
  EXPECT_THROW(drenmak::designAngle(in), model::SearchBound);
}

struct WeldCase {
  const char* name;
  WeldInputs in;
  double Fw, Ip, fwa, fwb;  // rounded to 2 decimals
  int DA, DB;
  double limit;
};

// Weld B per cm on each angle: a direct 1000 P / (2 L) and across it 1.8 x 1000 P b / L² from
// the moment of half the shear at the leg width b, plus 1000 T / (2 L + b). 60x60x6: 250 and
// 540, 595.06 over Fw 668.12 gives 9 mm; 80x80x8 L 9: 444.44 and 1422.22 + 115.38, 1600.55,
// 16 mm; L 13: 307.69 and 681.66 - 88.24, 668.45, 10.005 and so 11 mm.
TEST(AngleWelds, WorkedExamples) {
  // The designed angles of the worked examples, as the dialog shows them.
  const WeldCase cases[] = {
      {"60x60x6 allowable",
       {.Q = 0.75, .Fue = 4200, .b = 6, .a = 2, .t = 0.6, .L = 10, .e = 5.11, .xbar = 0.89, .P = 5},
       668.12,
       311.78,
       336.01,
       595.06,
       6,
       9,
       4},
      {"80x80x8 ultimate with tension",
       {.ultimate = true,
        .Q = 0.75,
        .Fue = 4200,
        .b = 8,
        .a = 2,
        .t = 0.8,
        .L = 9,
        .e = 6.29,
        .xbar = 1.71,
        .P = 8,
        .T = 3},
       1002.17,
       386.04,
       594.97,
       1600.55,
       6,
       16,
       8},
      {"80x80x8 allowable with compression",
       {.Q = 0.75,
        .Fue = 4200,
        .b = 8,
        .a = 2,
        .t = 0.8,
        .L = 13,
        .e = 6.56,
        .xbar = 1.44,
        .P = 8,
        .T = -3},
       668.12,
       782.24,
       350.6,
       668.45,
       6,
       11,
       8},
      // 500 direct, 1.8 x 10000 x 8 / 100 = 1440 across: 1524.34, 16 mm against the 8 mm limit
      // (weld A's eccentricity 6.36 would give 888.0 and 9 mm).
      {"80x80x8 ultimate, the leg width as lever",
       {.ultimate = true,
        .Q = 0.75,
        .Fue = 4200,
        .b = 8,
        .a = 2,
        .t = 0.8,
        .L = 10,
        .e = 6.36,
        .xbar = 1.64,
        .P = 10},
       1002.17,
       468.42,
       623.71,
       1524.34,
       7,
       16,
       8},
  };
  for (const WeldCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(drenmak::weldInputsMissing(c.in));
    const drenmak::WeldDesign w = drenmak::designWelds(c.in);
    EXPECT_EQ(model::roundHalfEven(w.Fw, 2), c.Fw);
    EXPECT_EQ(model::roundHalfEven(w.Ip, 2), c.Ip);
    EXPECT_EQ(model::roundHalfEven(w.fwa, 2), c.fwa);
    EXPECT_EQ(model::roundHalfEven(w.fwb, 2), c.fwb);
    EXPECT_EQ(w.DA, c.DA);
    EXPECT_EQ(w.DB, c.DB);
    EXPECT_EQ(w.limit, c.limit);
  }
}

TEST(AngleWelds, SizeAndLimit) {
  // An exact whole quotient still gains a millimetre.
  EXPECT_EQ(drenmak::weldSize(420, 1050), 5);
  EXPECT_EQ(drenmak::weldSize(419, 1050), 4);
  for (auto [t, limit] :
       {std::pair{0.6, 4.0}, std::pair{0.5, 3.0}, std::pair{0.8, 8.0}, std::pair{1.2, 12.0}}) {
    WeldInputs in{.Q = 0.75, .Fue = 4200, .b = 6, .a = 2, .t = t, .L = 10, .P = 1};
    EXPECT_EQ(drenmak::designWelds(in).limit, limit) << t;
  }
}

TEST(AngleWelds, MissingInputs) {
  const WeldInputs ok{.Q = 0.75, .Fue = 4200, .b = 6, .a = 2, .t = 0.6, .L = 10, .P = 5};
  EXPECT_FALSE(drenmak::weldInputsMissing(ok));
  for (double WeldInputs::*field : {&WeldInputs::Q, &WeldInputs::Fue, &WeldInputs::L}) {
    WeldInputs in = ok;
    in.*field = 0;
    EXPECT_TRUE(drenmak::weldInputsMissing(in));
  }
  WeldInputs wideGap = ok;
  wideGap.a = 7;
  EXPECT_TRUE(drenmak::weldInputsMissing(wideGap));
}

// ---- the dialog

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

class AngleConnection : public ::testing::Test {
 public:
  Form12& f() { return program.form12(); }
  drenmak::Form1& beam() { return program.form1(); }

  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  void open() {
    code([&] { f().show(); });
  }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& m : platform.messages) out.push_back(m.text);
    platform.messages.clear();
    return out;
  }
  std::vector<std::string> results() {
    std::vector<std::string> out;
    for (model::TextBox* t : {&f().Text25, &f().Text23, &f().Text27, &f().Text13, &f().Text16[0],
                              &f().Text15, &f().Text9, &f().Text14})
      out.push_back(t->text());
    return out;
  }
  std::vector<std::string> welds() {
    std::vector<std::string> out;
    for (model::TextBox* t :
         {&f().Text18, &f().Text20, &f().Text10, &f().Text21, &f().Text17, &f().Text22})
      out.push_back(t->text());
    return out;
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

using Strings = std::vector<std::string>;

TEST_F(AngleConnection, OpensWithTheFirstAngleAndTheDesignDefaults) {
  open();
  EXPECT_EQ(f().caption(), "Angle Design");
  struct Field {
    model::TextBox* field;
    const char* text;
  };
  for (const Field& c :
       {Field{&f().Text1, ""}, Field{&f().Text6, "0"}, Field{&f().Text2, "4.31"},
        Field{&f().Text4, "2400"}, Field{&f().Text19, "6"}, Field{&f().Text7, "0.6"},
        Field{&f().Text3, "5"}, Field{&f().Text26, "3600"}, Field{&f().Text5, "5"},
        Field{&f().Text8, "2"}, Field{&f().Text24, "0"}, Field{&f().Text11, "0.75"}})
    EXPECT_EQ(c.field->text(), c.text) << c.field->name();
  EXPECT_EQ(f().Combo1.text(), "60x60x6");
  EXPECT_EQ(f().Combo2.text(), "4200");
  EXPECT_EQ(f().Check1.value(), 0);
  EXPECT_FALSE(f().Command2.enabled());
  EXPECT_FALSE(f().Frame4.visible());
  EXPECT_TRUE(f().Option1.value());
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(AngleConnection, TheAngleListFillsGaugeThicknessWidthAndLength) {
  open();
  struct Row {
    int index;
    const char *g, *t, *b;
  };
  type(f().Text5, "12");
  for (const Row& r : {Row{1, "5.74", "0.8", "8"}, Row{2, "7.18", "1", "10"},
                       Row{3, "8.6", "1.2", "12"}, Row{0, "4.31", "0.6", "6"}}) {
    select(f().Combo1, r.index);
    EXPECT_EQ(f().Text2.text(), r.g) << r.index;
    EXPECT_EQ(f().Text7.text(), r.t) << r.index;
    EXPECT_EQ(f().Text19.text(), r.b) << r.index;
    EXPECT_EQ(f().Text5.text(), "5") << r.index;
    type(f().Text5, "12");
  }
}

TEST_F(AngleConnection, EditionSwitchOfTheInspectionFactor) {
  open();
  click(f().Check2);
  EXPECT_EQ(f().Text11.text(), "1.0");
  click(f().Check2);
  EXPECT_EQ(f().Text11.text(), "0.75");
}

TEST_F(AngleConnection, WorkedExampleOfTheAnglesAndTheirWelds) {
  open();
  type(f().Text1, "5");
  type(f().Text6, "30");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(results(), (Strings{"0.122", "0.081", "0.054", "0.98", "5.11", "0.6", "10", "0.89"}));
  EXPECT_EQ(f().Text25.backColor(), model::kLightGreen);
  EXPECT_EQ(f().Text23.backColor(), model::kLightGreen);
  EXPECT_EQ(f().Text15.backColor(), model::kLightGreen);
  // The designed length is where the next design starts.
  EXPECT_EQ(f().Text5.text(), "10");
  EXPECT_TRUE(f().Command2.enabled());

  // Welds of 6 and 9 mm on a 6 mm angle, whose limit is 4 mm.
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{Form12::kWeldLimitText});
  EXPECT_EQ(welds(), (Strings{"668.12", "336.01", "6", "595.06", "9", "311.78"}));
  EXPECT_EQ(f().Text10.backColor(), model::kRed);
  EXPECT_EQ(f().Text17.backColor(), model::kRed);

  // The 80 mm angle allows 8 mm; E70 with the 1401 factor gives Fw = 0.2121 x 4900.
  select(f().Combo1, 1);
  click(f().Command1);
  select(f().Combo2, 1);
  click(f().Check2);
  click(f().Command2);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f().Text18.text(), "1039.29");
  EXPECT_EQ(f().Text10.backColor(), model::kLightGreen);
  EXPECT_EQ(f().Text17.backColor(), model::kLightGreen);
}

// The 80 mm angle under 10 t ultimate with a 35 cm beam: the welds of the outstanding legs
// take the moment of the leg width, 1524.34 kgf/cm and 16 mm, red against the 8 mm limit.
TEST_F(AngleConnection, WeldBOfTheOutstandingLegsTakesTheLegWidthAsLever) {
  open();
  click(f().Check1);
  select(f().Combo1, 1);
  type(f().Text1, "10");
  type(f().Text6, "35");
  click(f().Command1);
  messages();
  EXPECT_EQ(f().Text9.text(), "10");
  EXPECT_EQ(f().Text16[0].text(), "6.36");
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{Form12::kWeldLimitText});
  EXPECT_EQ(welds(), (Strings{"1002.17", "623.71", "7", "1524.34", "16", "468.42"}));
  EXPECT_EQ(f().Text17.backColor(), model::kRed);
}

TEST_F(AngleConnection, TheLengthLimitTurnsTheSearchToTheThickness) {
  open();
  type(f().Text1, "20");
  type(f().Text6, "29.5");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form12::kThicknessText});
  EXPECT_EQ(results(), (Strings{"0.023", "0.011", "0.013", "0.99", "5.5", "0.66", "24", "0.5"}));
  // The input thickness stays; the required one shows red.
  EXPECT_EQ(f().Text7.text(), "0.6");
  EXPECT_EQ(f().Text15.backColor(), model::kRed);
  EXPECT_EQ(f().Text25.backColor(), model::kRed);
  EXPECT_EQ(f().Text23.backColor(), model::kLightGreen);
  EXPECT_EQ(f().Text5.text(), "24");
}

TEST_F(AngleConnection, MissingInputsAndAnInitialLengthPastTheLimit) {
  open();
  // H is 0 after loading.
  type(f().Text1, "5");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{"error in input data...!"});
  EXPECT_FALSE(f().Command2.enabled());
  EXPECT_EQ(results(), Strings(8, ""));

  type(f().Text6, "30");
  type(f().Text8, "6");  // a gap as wide as the leg
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{"error in input data...!"});
  EXPECT_FALSE(f().Command2.enabled());
  type(f().Text8, "2");

  // L = 26 > H - 2k = 25: the weld button opens but nothing is written.
  type(f().Text5, "26");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form12::kLengthLimitText});
  EXPECT_TRUE(f().Command2.enabled());
  EXPECT_EQ(results(), Strings(8, ""));
  // Without a designed length there is no weld to size.
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{"error in input data...!"});
  EXPECT_EQ(welds(), Strings(6, ""));

  type(f().Text5, "5");
  click(f().Command1);
  ASSERT_EQ(f().Text9.text(), "10");
  type(f().Text11, "0");
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{"error in input data...!"});
  EXPECT_EQ(welds(), Strings(6, ""));
}

TEST_F(AngleConnection, AShearNoAngleCarriesStopsWithAMessage) {
  open();
  type(f().Text1, "1E9");
  type(f().Text6, "30");
  click(f().Command1);
  EXPECT_EQ(messages(),
            Strings{"No angle thickness up to 2000 cm carries the shear: check the input."});
  EXPECT_EQ(results(), Strings(8, ""));
}

// ---- hand-overs

TEST_F(AngleConnection, WebAngleBoxHandsTheShearAndDepthAndClosingBringsTheCalculatorBack) {
  code([&] { beam().show(); });
  type(beam().Text1, "10");
  type(beam().Text18, "30");
  // The chamfered stiffener first: closing the angles shows the triangular one again.
  click(beam().Check2);
  click(beam().Check4);
  EXPECT_FALSE(beam().isShown());
  ASSERT_TRUE(f().isShown());
  // The calculator is in ultimate mode: 1.5 x 10.
  EXPECT_EQ(f().Text1.text(), "15");
  EXPECT_EQ(f().Check1.value(), 1);
  EXPECT_FALSE(f().Check1.enabled());
  EXPECT_EQ(f().Text6.text(), "30");

  click(f().Command1);
  EXPECT_EQ(results(), (Strings{"0.068", "0.045", "0.042", "0.93", "5.27", "0.6", "14", "0.73"}));

  test_support::close(f());
  EXPECT_TRUE(beam().isShown());
  EXPECT_EQ(beam().Check1.value(), 1);
  EXPECT_TRUE(beam().Label26.visible());
  EXPECT_TRUE(beam().Picture5.visible());
  EXPECT_FALSE(beam().Label29[0].visible());
  EXPECT_FALSE(beam().Picture4.visible());
}

TEST_F(AngleConnection, WebAngleBoxInAllowableModeCopiesTheShearAndTakesTheBeamCheckDepth) {
  code([&] {
    beam().show();
    beam().Check6.setValue(0);
    program.form34().show();
  });
  type(program.form34().Text8, "36.0");
  type(beam().Text1, "12.50");
  type(beam().Text18, "30");
  click(beam().Check4);
  EXPECT_EQ(f().Text1.text(), "12.50");
  EXPECT_EQ(f().Check1.value(), 0);
  EXPECT_TRUE(f().Check1.enabled());
  EXPECT_EQ(f().Text6.text(), "36");
}

TEST_F(AngleConnection, ClosingWhileTheCornerGussetIsOpenShowsNothing) {
  code([&] {
    beam().show();
    program.form6().show();
  });
  click(beam().Check4);
  ASSERT_FALSE(beam().isShown());
  test_support::close(f());
  EXPECT_FALSE(beam().isShown());
}

TEST_F(AngleConnection, ClosingFromTheWebPlateChoiceLeavesTheCalculatorAsItIs) {
  code([&] { beam().show(); });
  click(beam().Check8);
  click(beam().Check4);
  ASSERT_EQ(beam().Check1.value(), 0);
  test_support::close(f());
  EXPECT_TRUE(beam().isShown());
  EXPECT_EQ(beam().Check4.value(), 1);
}

TEST_F(AngleConnection, PCalWithTheShearCapacity) {
  open();
  click(f().Command3);
  EXPECT_EQ(beam().Text39.text(), "0");
  EXPECT_FALSE(beam().isShown());
  ASSERT_TRUE(program.form30().isShown());
  click(program.form30().Option1);
  click(program.form30().Command1);
  drenmak::Form2& shear = program.form2();
  ASSERT_TRUE(shear.isShown());
  // The first brace-force case asks for the ultimate level.
  EXPECT_EQ(shear.Check1.value(), 1);
  type(shear.Text1, "10");
  click(shear.Command1);
  // 0.6 x 2400 x 10 x 1 x 1 = 14400 kgf; no profile picked, so no depth: empty, not 0.
  EXPECT_EQ(f().Text1.text(), "14.4");
  EXPECT_EQ(f().Text6.text(), "");
  EXPECT_EQ(f().Check1.value(), 1);
  EXPECT_FALSE(shear.isLoaded());
}

TEST_F(AngleConnection, PCalWithTheGravityLoadTakesTheModeAndHandsTheShearUnrounded) {
  open();
  click(f().Command3);
  click(program.form30().Option2);
  click(program.form30().Command1);
  drenmak::Form29& gravity = program.form29();
  ASSERT_TRUE(gravity.isShown());
  EXPECT_EQ(gravity.Check1.value(), 0);
  EXPECT_TRUE(gravity.Check1.enabled());
  EXPECT_EQ(gravity.Text5.text(), "525");
  type(gravity.Text6, "2");
  type(gravity.Text7, "5.1");
  type(gravity.Text8, "0.5");
  click(gravity.Command1);
  // 525 x (5.1 - 1) x 2 / 2 = 2152.5 kg.
  ASSERT_EQ(gravity.Text10.text(), "2152.5");
  click(gravity.Command2);
  EXPECT_EQ(f().Text1.text(), "2.1525");
}

// In ultimate mode both P dialogs work to the ultimate level, locked.
TEST_F(AngleConnection, PCalInUltimateModeLocksTheModeOfBothPDialogs) {
  open();
  code([&] { f().Check1.setValue(1); });
  for (bool loading : {false, true}) {
    SCOPED_TRACE(loading ? "gravity load" : "shear capacity");
    click(f().Command3);
    click(loading ? program.form30().Option2 : program.form30().Option1);
    click(program.form30().Command1);
    model::CheckBox& mode = loading ? program.form29().Check1 : program.form2().Check1;
    EXPECT_EQ(mode.value(), 1);
    EXPECT_FALSE(mode.enabled());
    code([&] {
      program.form2().unload();
      program.form29().unload();
    });
  }
}

TEST_F(AngleConnection, TheCasesTakeTheForcesOfTheSheet) {
  drenmak::Form31& sheet = program.form31();
  code([&] {
    sheet.Text6.setText("12.345");
    sheet.Text9.setText("3.5");
    sheet.Text8.setText("10");
    sheet.Text5.setText("-4.25");
    f().show();
    f().Frame4.setVisible(true);
  });
  click(f().Option2);
  EXPECT_EQ(f().Text1.text(), "10");
  EXPECT_EQ(f().Text24.text(), "-4.25");
  click(f().Option1);
  EXPECT_EQ(f().Text1.text(), "12.345");
  EXPECT_EQ(f().Text24.text(), "3.5");
}

TEST_F(AngleConnection, BeamCheckConnectionButtonOnTheCornerRoad) {
  drenmak::Form34& check = program.form34();
  code([&] {
    program.form6().show();
    program.run(program.form6(), [&] { check.show(); });  // the corner brace's road
  });
  // Before the first check there is no shear to hand over.
  code([&] { check.Command3.press(); });
  EXPECT_EQ(f().Text1.text(), "");
  code([&] { f().unload(); });

  for (auto [field, text] : {std::pair{&check.Text3[0], "10"}, std::pair{&check.Text4, "2"},
                             std::pair{&check.Text6, "10"}, std::pair{&check.Text9, "2.125"},
                             std::pair{&check.Text5, "1"}, std::pair{&check.Text8, "30"}})
    type(*field, text);
  code([&] { check.Text12.setText("4.5"); });
  click(check.Command1);
  ASSERT_NE(check.Text7.text(), "");
  code([&] { check.Command3.press(); });
  ASSERT_TRUE(f().isShown());
  EXPECT_TRUE(f().Frame4.visible());
  // The concentrated force plus the gravity shear, 12.125, to two decimals half to even.
  EXPECT_EQ(f().Text1.text(), "12.12");
  EXPECT_EQ(f().Text24.text(), "4.5");
  EXPECT_EQ(f().Text6.text(), "30");
  // The corner gusset works in ultimate mode only, so the angles take its mode.
  EXPECT_EQ(f().Check1.value(), 1);
}

TEST_F(AngleConnection, BeamCheckConnectionButtonOnTheChevronRoadInAllowableMode) {
  code([&] {
    program.form9().show();
    program.form9().Check2.setValue(0);  // allowable mode, which the dialog itself never takes
    program.form34().show();
    program.form34().Command3.press();
  });
  EXPECT_FALSE(f().Frame4.visible());
  EXPECT_EQ(f().Text1.text(), "");
  EXPECT_EQ(f().Check1.value(), 0);
}

}  // namespace
