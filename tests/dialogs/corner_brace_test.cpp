#include "bracing/corner_brace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "bracing/brace_angle.h"
#include "bracing/corner_beam_forces.h"
#include "bracing/corner_gusset_calc.h"
#include "bracing/v_brace.h"
#include "members/beam_check.h"
#include "members/compressive_stress.h"
#include "model/application.h"
#include "model/errors.h"
#include "shared/connection_forces.h"
#include "shared/gravity_load.h"
#include "shared/profile_picker.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::type;

namespace {

using drenmak::CornerGussetInput;
using drenmak::Form6;
using drenmak::GussetRefusal;

// Two channels of 20 cm2, 16 cm deep, 8 mm brace welds on a 10 mm flange; E70, Q 0.75, the
// dialog's ultimate Ry 1.2 and E 2040000: Pt = 2 x 20 x 2400 x 1.2 / 1000 = 115.2 ton.
// Column 30 cm, beam 40 cm deep.
CornerGussetInput brace(double alpha, double Pc, double D2max, double k) {
  return {.alpha = alpha,
          .A1 = 20,
          .Fy = 2400,
          .Q = 0.75,
          .Fue = 4900,
          .B = 16,
          .E = 2040000,
          .Pc = Pc,
          .Pt = 115.2,
          .Ry = 1.2,
          .D1 = 8,
          .Hc = 30,
          .Hb = 40,
          .D2max = D2max,
          .tf = 10,
          .k = k};
}

// ---- the calculations

// Worked by hand step by step (pi = 3.1416): q1 = 4 x 0.0707 x 8 x 0.45 x 4900 x 0.75, Lw =
// 115200 / q1 = 30.79, W = 16 + 1.15 Lw = 51.41 and the yield thickness 115200 / (0.9 x 2400 x W)
// = 1.0374 are common to all.
TEST(CornerGusset, GeneralOutlineWorkedExamples) {
  struct Case {
    const char* what;
    CornerGussetInput in;
    double a;
    double L1, L2, L3, L4, L5, L6, Ag, Bg, t, Mb, Mc, Hc, Vc, Hb, Vb, r;
    std::optional<int> D2;
  };
  const std::vector<Case> cases = {
      // sC <= sB: the outline is drawn from the beam side. The yield thickness carries Pc.
      // Uniform forces: beta = A / 2 = 21.335, alpha = (beta + 20) tan 60 - 15 = 56.595 beyond
      // B / 2 = 36.519, r = sqrt(71.595^2 + 41.335^2) = 82.670; Mb = Vb (alpha - B / 2) raises
      // Vb to 27870 / 2 + Mb / (B / 2) = 29256 on half the beam edge:
      // sqrt((29256 / 36.519)^2 + (78864 / 73.037)^2) = 1344.5 kgf/cm over 5 x 233.84.
      {"30 degrees, light compression",
       brace(30, 60, 10, 0.6),
       2,
       17.3205,
       31.8936,
       21.8450,
       10.0000,
       84.8820,
       6.54426,
       42.6698,
       73.0371,
       1.03744,
       559515.14,
       0,
       20902.34,
       29729.97,
       78863.93,
       29256.30,
       82.6702,
       6},
      // Buckling governs: 14 steps of 0.02 above the yield thickness in the last pass.
      // beta = 21.557, alpha = 56.979, r = 83.114: Hc 20.79, Vc 29.88, Vb 27.72 t before the
      // moment of 5.60 t.m raises it; the beam edge needs 1333.0 kgf/cm, 6 mm.
      {"30 degrees, heavy compression",
       brace(30, 110, 10, 0.6),
       2,
       17.3205,
       32.4059,
       22.1959,
       10.0000,
       85.7693,
       6.61267,
       43.1137,
       73.5735,
       1.31744,
       559748.16,
       0,
       20790.71,
       29878.81,
       78975.56,
       29076.51,
       83.1140,
       6},
      // sC > sB: drawn from the column side. alpha = (A / 2 + 20) tan 30 - 15 = 13.80 falls
      // short of B / 2 = 21.601, so the beam connection sits at B / 2 and beta = (21.601 + 15)
      // / tan 30 - 20 = 43.395 gives the column edge Mc = Hc (beta - A / 2); 4 mm is the largest
      // weld allowed and 6 mm are needed.
      {"60 degrees, weld short",
       brace(60, 110, 4, 0.6),
       3,
       10.99995,
       71.4893,
       7.32061,
       19.0526,
       31.4702,
       22.7361,
       59.7531,
       43.2021,
       1.31744,
       0,
       319109.33,
       23605.92,
       68291.50,
       33994.20,
       31474.56,
       73.2020,
       std::nullopt},
      // The column moment raises Hc to 18340 / 2 + Mc / (A / 2) = 22288 on half the column
      // edge (L3 points into the plate): sqrt((79953 / 76.248)^2 + (22288 / 38.124)^2) = 1200.6
      // kgf/cm, 6 mm.
      {"65 degrees, column half edge",
       brace(65, 110, 10, 0.6),
       2,
       8.45232,
       92.9004,
       -0.95882,
       18.1262,
       30.5536,
       25.1048,
       76.2479,
       49.6386,
       1.43744,
       0,
       500104.93,
       22287.87,
       79953.26,
       30345.72,
       24453.35,
       94.2202,
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(drenmak::generalGussetRefusal(c.in), GussetRefusal::None);
    const drenmak::GeneralGusset g = drenmak::generalGusset(c.in, c.a);
    const double lengths[] = {g.L1, g.L2, g.L3, g.L4, g.L5, g.L6, g.Ag, g.Bg};
    const double expected[] = {c.L1, c.L2, c.L3, c.L4, c.L5, c.L6, c.Ag, c.Bg};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(lengths[i], expected[i], 5e-4) << i;
    EXPECT_NEAR(g.Lw, 30.7903, 5e-4);
    EXPECT_NEAR(g.t, c.t, 5e-5);
    EXPECT_NEAR(g.Mb, c.Mb, 1);
    EXPECT_NEAR(g.Mc, c.Mc, 1);
    EXPECT_NEAR(g.Hcf, c.Hc, 0.05);
    EXPECT_NEAR(g.Vcf, c.Vc, 0.05);
    EXPECT_NEAR(g.Hbf, c.Hb, 0.05);
    EXPECT_NEAR(g.Vbf, c.Vb, 0.05);
    EXPECT_NEAR(g.r, c.r, 5e-4);
    EXPECT_EQ(g.D2, c.D2);
  }
}

// Per cm, an edge moment adds 4 M / L² to the uniform normal force V / L of the edge weld,
// however small the moment; with E70 and Q 0.75 a millimetre of plate weld carries 233.84
// kgf/cm. Brace 2 x 20 cm2 at 35 degrees under a 60 cm beam on a 50 cm column, Pc 80: 40390 /
// 64.39 + 4 x 521000 / 64.39² = 627.3 + 502.2 = 1129.5 normal, 60700 / 64.39 = 942.7 along:
// 1471.3, 7 mm (the ideal centroid lies within 1.5 half edges, where the raised force does not
// exceed V). Brace 2 x 15 cm2 (B 14, tf 9, D1 6) at 58 degrees, Pc 60: 25430 / 58.44 + 4 x
// 326000 / 58.44² = 435.2 + 381.6 = 816.8, 42750 / 58.44 = 731.6 along: 1096.6, 5 mm.
// Where the raised force V / 2 + M / (L / 2) starts to exceed V (near 32 degrees for the first
// brace, which then shows it) the weld stays at 6 mm on both sides: at 32 degrees 36537 / 73.43
// + 4 x 676009 / 73.43² = 999.1 and 67248 / 73.43 = 915.8 along, 1355.4; at 32.5 degrees
// 518.4 + 504.0 = 1022.4 and 921.6, 1376.4.
CornerGussetInput heavyCorner(double alpha, double A1, double B, double tf, double D1, double Pc) {
  CornerGussetInput in = brace(alpha, Pc, 10, 0.6);
  in.A1 = A1;
  in.B = B;
  in.tf = tf;
  in.D1 = D1;
  in.Pt = 2 * A1 * 2400 * 1.2 / 1000;
  in.Hc = 50;
  in.Hb = 60;
  return in;
}

TEST(CornerGusset, EdgeMomentLoadsThePlateWeldAtEveryAngle) {
  struct Case {
    const char* what;
    CornerGussetInput in;
    double edge, M, V, H;  // the edge with the moment, cm; its moment, t.m; forces shown, t
    int D2;
  };
  for (const Case& c : {
           Case{"beam edge", heavyCorner(35, 20, 16, 10, 8, 80), 64.39, 5.21, 40.39, 60.70, 7},
           Case{"column edge", heavyCorner(58, 15, 14, 9, 6, 60), 58.44, 3.26, 25.43, 42.75, 5},
           Case{"raised force shown", heavyCorner(32, 20, 16, 10, 8, 80), 73.43, 6.76, 36.68, 67.25,
                6},
           Case{"uniform force shown", heavyCorner(32.5, 20, 16, 10, 8, 80), 71.78, 6.49, 37.21,
                66.15, 6},
       }) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(drenmak::generalGussetRefusal(c.in), GussetRefusal::None);
    const drenmak::GeneralGusset g = drenmak::generalGusset(c.in, 2);
    const bool beam = c.in.alpha < 45;
    EXPECT_NEAR(beam ? g.Bg : g.Ag, c.edge, 5e-3);
    EXPECT_NEAR((beam ? g.Mb : g.Mc) / 100000, c.M, 5e-3);
    EXPECT_EQ(beam ? g.Mc : g.Mb, 0);
    EXPECT_NEAR((beam ? g.Vbf : g.Hcf) / 1000, c.V, 5e-3);
    EXPECT_NEAR((beam ? g.Hbf : g.Vcf) / 1000, c.H, 5e-3);
    EXPECT_EQ(g.D2, c.D2);
  }
}

TEST(CornerGusset, SquarePlateWorkedExamples) {
  struct Case {
    const char* what;
    CornerGussetInput in;
    double L1, L2, L, lambda, F, fa, t, D2, Hc, Vc, Hb, Vb;
  };
  CornerGussetInput edition = brace(50, 110, 10, 0.5);
  edition.edition1401 = true;
  const std::vector<Case> cases = {
      // 45 degrees takes the flatter formulas: half-diagonal 44, the plate 67 x 62, the strip
      // Lb = L2 / (2 sin 45) = 44; the yield thickness already carries Pc.
      {"45 degrees", brace(45, 60, 10, 0.5), 67, 62, 44, 70.6871, 1683.40, 1125.00, 1.03744, 5,
       25138.16, 50082.48, 54121.39, 33517.54},
      // 4 mm carries the edges only after the plate has grown twice by 1 cm each way; the
      // thickness rose with it.
      {"45 degrees, plate grown", brace(45, 110, 4, 0.5), 69, 64, 49.5707, 65.7035, 1741.47,
       1701.65, 1.25744, 4, 23256.02, 52264.44, 56347.60, 31008.03},
      // Steeper than 45 and with the 1401 weld factor.
      {"50 degrees, 1401", edition, 61, 68, 45.7058, 62.5711, 1776.73, 1757.56, 1.21744, 4,
       24460.79, 55481.25, 49769.94, 32614.38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(drenmak::squareGussetRefusal(c.in), GussetRefusal::None);
    const drenmak::SquareGusset s = drenmak::squareGusset(c.in);
    EXPECT_NEAR(s.Fw, 1169.20125, 1e-9);
    EXPECT_EQ(s.D, 8);
    EXPECT_NEAR(s.W, 51.4088, 5e-4);
    EXPECT_EQ(s.L1, c.L1);
    EXPECT_EQ(s.L2, c.L2);
    EXPECT_NEAR(s.L, c.L, 5e-4);
    EXPECT_NEAR(s.lambda, c.lambda, 5e-4);
    EXPECT_NEAR(s.F, c.F, 0.005);
    EXPECT_NEAR(s.fa, c.fa, 0.005);
    EXPECT_NEAR(s.t, c.t, 5e-5);
    EXPECT_EQ(s.D2, c.D2);
    EXPECT_NEAR(s.Hcf, c.Hc, 0.05);
    EXPECT_NEAR(s.Vcf, c.Vc, 0.05);
    EXPECT_NEAR(s.Hbf, c.Hb, 0.05);
    EXPECT_NEAR(s.Vbf, c.Vb, 0.05);
  }
}

TEST(CornerGusset, RefusalsInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void(CornerGussetInput&)> edit;
    GussetRefusal general, square;
  };
  const std::vector<Case> cases = {
      {"no area", [](CornerGussetInput& in) { in.A1 = 0; }, GussetRefusal::Input,
       GussetRefusal::Input},
      {"no beam", [](CornerGussetInput& in) { in.Hb = 0; }, GussetRefusal::BeamDepth,
       GussetRefusal::Input},
      {"no beam on the column base",
       [](CornerGussetInput& in) {
         in.Hb = 0;
         in.columnBase = true;
       },
       GussetRefusal::None, GussetRefusal::Input},
      // Int(10.7) = 10 is not above a 10 mm flange.
      {"10.7 mm weld on 10 mm", [](CornerGussetInput& in) { in.D1 = 10.7; }, GussetRefusal::None,
       GussetRefusal::None},
      {"11 mm weld on 10 mm", [](CornerGussetInput& in) { in.D1 = 11; },
       GussetRefusal::WeldOverFlange, GussetRefusal::WeldOverFlange},
      // The column depth is refused only by the general outline, after the other checks.
      {"no column", [](CornerGussetInput& in) { in.Hc = 0; }, GussetRefusal::ColumnDepth,
       GussetRefusal::None},
      // Guards of inputs that would divide by zero or never end.
      {"weld under 1 mm", [](CornerGussetInput& in) { in.D1 = 0.5; }, GussetRefusal::Input,
       GussetRefusal::Input},
      {"no plate weld allowed", [](CornerGussetInput& in) { in.D2max = 0; }, GussetRefusal::None,
       GussetRefusal::Input},
      {"vertical brace", [](CornerGussetInput& in) { in.alpha = 90; }, GussetRefusal::Input,
       GussetRefusal::Input},
      {"flat brace", [](CornerGussetInput& in) { in.alpha = 0; }, GussetRefusal::Input,
       GussetRefusal::Input},
  };
  for (const Case& c : cases) {
    CornerGussetInput in = brace(60, 60, 10, 0.5);
    c.edit(in);
    EXPECT_EQ(drenmak::generalGussetRefusal(in), c.general) << c.what;
    EXPECT_EQ(drenmak::squareGussetRefusal(in), c.square) << c.what;
  }
}

TEST(CornerGusset, DegenerateGeometryStopsWithoutInfinities) {
  // Lw + 2 = 0: a tension of -2 cm of weld.
  CornerGussetInput in = brace(30, 60, 10, 0.6);
  in.Pt = -2 * 4 * 0.0707 * 8 * 0.45 * 4900 * 0.75 / 1000;
  EXPECT_THROW(drenmak::generalGusset(in, 2), model::NonFinite);
  // Even past its refusal, a flat brace's plate (no height, sin 0 = 0) stops rather than
  // writing infinities.
  EXPECT_THROW(drenmak::squareGusset(brace(0, 60, 10, 0.5)), model::NonFinite);
}

TEST(CornerGusset, StripStressBranches) {
  // lambda = 0.5 x 44 / 0.3 = 73.33, Fe = pi^2 E / lambda^2 = 3743.94: inelastic,
  // 0.9 x 0.658^(2400 / 3743.94) x 2400 = 1651.70.
  const drenmak::StripStress inelastic = drenmak::plateStripStress(0.5, 44, 1, 2040000, 2400);
  EXPECT_NEAR(inelastic.lambda, 73.3333, 5e-4);
  EXPECT_NEAR(inelastic.F, 1651.70, 0.005);
  // lambda = 200 > 4.71 sqrt(E / Fy) = 137.3: elastic, 0.7893 Fe.
  const drenmak::StripStress elastic = drenmak::plateStripStress(1, 60, 1, 2040000, 2400);
  EXPECT_NEAR(elastic.F, 0.7893 * 3.1416 * 3.1416 * 2040000 / 40000, 0.005);
}

// ---- the dialog

class CornerBrace : public ::testing::Test {
 public:
  Form6& f() { return program.form6(); }
  drenmak::Form14& angle() { return program.form14(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  void open() { click(program.form4().Command3); }
  // The general example above, at 30 degrees with Pc 110.
  void fill(const char* alpha) {
    type(f().Text1, "20");
    type(f().Text7, "16");
    type(f().Text29, "10");
    type(f().Text20, "8");
    type(f().Text24, "30");
    type(f().Text25, "40");
    type(f().Text17, "110");
    type(f().Text10, alpha);
  }
  std::vector<std::string> messages() {
    std::vector<std::string> v;
    for (const auto& m : platform.messages) v.push_back(m.text);
    platform.messages.clear();
    return v;
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(CornerBrace, OpensInUltimateModeFromTheMainMenu) {
  code([&] { program.start(); });
  open();
  EXPECT_FALSE(program.form4().isShown());
  EXPECT_TRUE(f().isShown());
  EXPECT_EQ(f().Text4.text(), "4900");
  EXPECT_TRUE(f().Option2.value());
  EXPECT_EQ(f().Text27.text(), "1.2");
  EXPECT_EQ(f().Text15.text(), "2040000");
  EXPECT_EQ(f().Text31.text(), "");  // no channel: no tension, not 0
  EXPECT_EQ(f().Check2.value(), 1);
  EXPECT_FALSE(f().Check2.enabled());
  EXPECT_EQ(f().Label44.caption(), "Fcre(kgf/cm2)=");
  EXPECT_EQ(f().Label56.caption(), "تنش ظرفيت جوش");
  for (model::Control* c : std::vector<model::Control*>{&f().Frame4, &f().Picture3, &f().Picture4})
    EXPECT_FALSE(c->visible()) << c->displayName();
  for (model::Control* c :
       std::vector<model::Control*>{&f().Check3, &f().Check4, &f().Command5, &f().Command7})
    EXPECT_FALSE(c->enabled()) << c->displayName();
  close(f());
  EXPECT_TRUE(program.form4().isShown());
}

TEST_F(CornerBrace, SmallHandlers) {
  code([&] { f().show(); });
  type(f().Text1, "10.0");
  EXPECT_EQ(f().Text31.text(), "57.6");
  type(f().Text1, "");
  EXPECT_EQ(f().Text31.text(), "");
  type(f().Text3, "0.9");
  click(f().Check5);
  EXPECT_EQ(f().Text3.text(), "1.0");
  type(f().Text3, "0.9");
  click(f().Check5);
  EXPECT_EQ(f().Text3.text(), "0.75");
  click(f().Option1);
  EXPECT_EQ(f().Text4.text(), "4200");
  click(f().Option2);
  EXPECT_EQ(f().Text4.text(), "4900");
  code([&] {
    f().Check3.setEnabled(true);
    f().Check4.setEnabled(true);
  });
  click(f().Check4);
  click(f().Check3);
  EXPECT_EQ(f().Check4.value(), 0);
  click(f().Check4);
  EXPECT_EQ(f().Check3.value(), 0);
  click(f().Check4);
  EXPECT_EQ(f().Check3.value() + f().Check4.value(), 0);
}

TEST_F(CornerBrace, GeneralRunWritesTheOutlineAndEnablesTheHandOvers) {
  code([&] { f().show(); });
  fill("30");
  platform.inputAnswers.push_back(std::nullopt);  // cancelled: a = 2
  click(f().Command1);
  EXPECT_EQ(platform.inputPrompts, std::vector<std::string>{"a ?  (cm)"});
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(f().Frame4.visible());
  EXPECT_TRUE(f().Picture4.visible());
  EXPECT_FALSE(f().Picture3.visible());
  const std::vector<std::pair<model::TextBox*, std::string>> shown = {
      {&f().Text41, "17"},    {&f().Text42, "32"},    {&f().Text43, "22"},
      {&f().Text44, "10"},    {&f().Text45, "86"},    {&f().Text46, "7"},
      {&f().Text47, "43"},    {&f().Text48, "74"},    {&f().Text49, "31"},
      {&f().Text50, "1.32"},  {&f().Text51, "5.6"},   {&f().Text52, "0"},
      {&f().Text53, "6"},     {&f().Text54, "20.79"}, {&f().Text55, "29.88"},
      {&f().Text56, "78.98"}, {&f().Text57, "29.08"}, {&f().Text33, "83"},
      {&f().Text34, "57"},    {&f().Text35, "22"}};
  for (const auto& [field, text] : shown) EXPECT_EQ(field->text(), text) << field->displayName();
  const std::vector<model::Control*> handOvers{&f().Command5, &f().Check3,   &f().Check4,
                                               &f().Command7, &f().Command8, &f().Command9,
                                               &f().Command10};
  for (model::Control* c : handOvers) EXPECT_TRUE(c->enabled()) << c->displayName();
  // A changed Pc empties the forces, and no button hands them on any more; the plate's sketch
  // goes with them.
  type(f().Text17, "70");
  EXPECT_EQ(f().Text55.text(), "");
  for (model::Control* c : handOvers) EXPECT_FALSE(c->enabled()) << c->displayName();
  EXPECT_FALSE(f().Picture4.visible());
  EXPECT_TRUE(f().Frame4.visible());
}

// The two edges with a moment worked above, as the dialog shows them.
TEST_F(CornerBrace, EdgeMomentSizesThePlateWeldShown) {
  code([&] { f().show(); });
  struct Case {
    const char *what, *A1, *B, *tf, *D1, *Pc, *alpha;
    std::vector<std::pair<model::TextBox*, std::string>> shown;
  };
  const std::vector<Case> cases = {
      {"beam edge",
       "20",
       "16",
       "10",
       "8",
       "80",
       "35",
       {{&f().Text48, "64"},
        {&f().Text51, "5.21"},
        {&f().Text52, "0"},
        {&f().Text56, "60.7"},
        {&f().Text57, "40.39"},
        {&f().Text53, "7"}}},
      {"column edge",
       "15",
       "14",
       "9",
       "6",
       "60",
       "58",
       {{&f().Text47, "58"},
        {&f().Text51, "0"},
        {&f().Text52, "3.26"},
        {&f().Text54, "25.43"},
        {&f().Text55, "42.75"},
        {&f().Text53, "5"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    type(f().Text1, c.A1);
    type(f().Text7, c.B);
    type(f().Text29, c.tf);
    type(f().Text20, c.D1);
    type(f().Text24, "50");
    type(f().Text25, "60");
    type(f().Text17, c.Pc);
    type(f().Text10, c.alpha);
    platform.inputAnswers.push_back("2");
    click(f().Command1);
    EXPECT_TRUE(messages().empty());
    for (const auto& [field, text] : c.shown)
      EXPECT_EQ(field->text(), text) << field->displayName();
  }
}

TEST_F(CornerBrace, NegativeOutlineLengthsAreMarkedAndTheShortWeldGivesNoSize) {
  code([&] { f().show(); });
  fill("60");
  type(f().Text28, "4");
  platform.inputAnswers.push_back("3");
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{Form6::kPlateWeldText});
  EXPECT_EQ(f().Text53.text(), "");
  EXPECT_EQ(f().Text43.backColor(), model::kGrey);
  // A flat brace with a small edge offset: the plate's free edge turns past the brace axis and
  // L6 comes out negative (-19.11 by hand); it is still written, marked.
  platform.inputAnswers.push_back("0.5");
  type(f().Text28, "10");
  type(f().Text10, "20");
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{Form6::kNegativeText});
  EXPECT_EQ(f().Text46.text(), "-19");
  EXPECT_EQ(f().Text46.backColor(), model::kLightYellow);
  EXPECT_EQ(f().Text43.backColor(), model::kGrey);
  EXPECT_EQ(f().Text53.text(), "4");
}

TEST_F(CornerBrace, RefusedInputsLeaveTheButtonsAndResultsAlone) {
  code([&] { f().show(); });
  fill("30");
  type(f().Text25, "");
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{Form6::kBeamDepthText});
  EXPECT_TRUE(platform.inputPrompts.empty());
  EXPECT_FALSE(f().Command7.enabled());
  EXPECT_EQ(f().Text54.text(), "");
  type(f().Text25, "40");
  type(f().Text24, "");
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{Form6::kInputErrorText});
  // A window the wrong way round is refused before anything else.
  type(f().Text58, "50");
  type(f().Text59, "40");
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{Form6::kWindowText});
}

TEST_F(CornerBrace, SquarePlateRunRewritesKOncePerProgramRun) {
  code([&] { f().show(); });
  fill("45");
  type(f().Text17, "60");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(platform.inputPrompts.empty());
  EXPECT_EQ(f().Text60.text(), "0.5");
  EXPECT_TRUE(f().kEdited());
  EXPECT_FALSE(f().Frame4.visible());
  const std::vector<std::pair<model::TextBox*, std::string>> shown = {
      {&f().Text5, "1169.2"}, {&f().Text12, "8"},     {&f().Text11, "31"},
      {&f().Text26, "67"},    {&f().Text8, "62"},     {&f().Text6, "51.41"},
      {&f().Text14, "44"},    {&f().Text16, "1125"},  {&f().Text13, "1.04"},
      {&f().Text23, "5"},     {&f().Text18, "71"},    {&f().Text19, "1683.4"},
      {&f().Text37, "25.14"}, {&f().Text38, "50.08"}, {&f().Text39, "54.12"},
      {&f().Text40, "33.52"}};
  for (const auto& [field, text] : shown) EXPECT_EQ(field->text(), text) << field->displayName();
  EXPECT_TRUE(f().Command7.enabled());
  EXPECT_TRUE(f().Command5.enabled());
  // The flag outlives the dialog: a zero k is refused from now on.
  close(f());
  code([&] { f().show(); });
  fill("45");
  type(f().Text60, "0");
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{Form6::kInputErrorText});
  EXPECT_FALSE(f().Command7.enabled());
}

TEST_F(CornerBrace, ColumnBaseSwapsFramesAndTheBeamDepthAndEmptiesTheResults) {
  code([&] { f().show(); });
  // Before any calculation the box sets no flag.
  click(f().Check1);
  EXPECT_FALSE(f().beamForcesAvailable());
  click(f().Check1);
  EXPECT_FALSE(f().Command5.enabled());
  fill("45");
  click(f().Command1);
  EXPECT_EQ(f().Text37.text(), "25.14");
  EXPECT_TRUE(f().Command5.enabled());
  // Another mode: the square plate's results and the buttons that hand them on go.
  click(f().Check1);
  EXPECT_FALSE(f().Command5.enabled());
  EXPECT_FALSE(f().Command7.enabled());
  EXPECT_FALSE(f().Check3.enabled());
  EXPECT_TRUE(f().Frame4.visible());
  EXPECT_TRUE(f().Picture3.visible());
  EXPECT_FALSE(f().Picture4.visible());
  EXPECT_FALSE(f().Text25.visible());
  EXPECT_TRUE(f().Text9.visible());
  EXPECT_EQ(f().Label20.caption(), "Hb=");
  EXPECT_EQ(f().Text37.text(), "");
  EXPECT_EQ(f().Text13.text(), "");
  EXPECT_EQ(f().Text33.text(), "");
  // The column-base plate lands on the base: Hb is 0, no vertical force on it.
  click(f().Command1);
  EXPECT_EQ(f().Text57.text(), "0");
  EXPECT_EQ(f().Text51.text(), "0");
  EXPECT_FALSE(f().Command5.enabled());
  // Back from the column base: nothing calculated for this mode, so "Beam Fc" waits.
  click(f().Check1);
  EXPECT_EQ(f().Text57.text(), "");
  EXPECT_FALSE(f().Command5.enabled());
  EXPECT_TRUE(f().Text25.visible());
  EXPECT_FALSE(f().Text9.visible());
  // Inside the window the next calculation draws the square plate.
  EXPECT_FALSE(f().Frame4.visible());
  click(f().Command1);
  EXPECT_TRUE(f().Command5.enabled());
}

TEST_F(CornerBrace, AnInputChangeEmptiesTheResultsAndTheHandOverButtons) {
  code([&] { f().show(); });
  fill("45");
  type(f().Text17, "60");
  click(f().Command1);
  ASSERT_EQ(f().Text13.text(), "1.04");
  type(f().Text17, "70");  // Pc
  for (model::TextBox* t : {&f().Text5, &f().Text13, &f().Text37, &f().Text40, &f().Text33})
    EXPECT_EQ(t->text(), "") << t->name();
  for (model::Control* c : std::vector<model::Control*>{&f().Command5, &f().Check3, &f().Check4,
                                                        &f().Command7, &f().Command8})
    EXPECT_FALSE(c->enabled()) << c->displayName();
  // The storey height only serves "P - Cal": the results stay.
  click(f().Command1);
  code([&] { f().Text30.setText("3.2"); });
  EXPECT_NE(f().Text13.text(), "");
}

TEST_F(CornerBrace, NegativeSizesAndCapacitiesAreRefused) {
  code([&] { f().show(); });
  for (auto [field, typed] : {std::pair{&f().Text7, "-16"},
                              {&f().Text17, "-110"},
                              {&f().Text24, "-30"},
                              {&f().Text25, "-40"},
                              {&f().Text60, "-0.6"}}) {
    SCOPED_TRACE(field->name());
    fill("30");
    type(*field, typed);
    platform.inputAnswers.push_back(std::nullopt);
    click(f().Command1);
    EXPECT_EQ(messages(), std::vector<std::string>{Form6::kInputErrorText});
    EXPECT_EQ(f().Text50.text(), "");
    EXPECT_EQ(f().Text13.text(), "");
    type(f().Text60, "0.6");
  }
}

// ---- hand-overs with the dialogs around it

TEST_F(CornerBrace, ProfilePickerFillsTheBraceAndItsTension) {
  code([&] { f().show(); });
  drenmak::Form13& picker = program.form13();
  code([&] {
    program.run(f(), [&] { picker.show(); });  // as the brace's "Stahl" shows it
    picker.Text15.setText("160");
    picker.Text16.setText("24");
    picker.Text21.setText("8.5");
    picker.Text17.setText("925");
  });
  click(picker.Command2);
  EXPECT_EQ(f().Text1.text(), "24");
  EXPECT_EQ(f().Text7.text(), "16");
  EXPECT_EQ(f().Text29.text(), "8.5");
  EXPECT_EQ(f().Text20.text(), "8");
  EXPECT_EQ(f().Text31.text(), "138.24");
}

TEST_F(CornerBrace, CompressiveStressHandsPcBackInUltimateMode) {
  code([&] { f().show(); });
  drenmak::Form11& fa = program.form11();
  click(f().Command3);
  EXPECT_EQ(fa.Check1.value(), 1);
  EXPECT_FALSE(fa.Check1.enabled());
}

TEST_F(CornerBrace, BeamCheckOnTheCornerRoadIsUltimate) {
  code([&] { f().show(); });
  type(f().Text25, "45");
  drenmak::Form31& sheet = program.form31();
  code([&] { program.run(f(), [&] { sheet.show(); }); });
  code([&] { sheet.Text13.setText("45"); });  // as "Beam Fc" hands the depth
  click(sheet.Command1);
  drenmak::Form34& beam = program.form34();
  EXPECT_EQ(beam.Text8.text(), "45");
  click(beam.Command2);  // its gravity button
  drenmak::Form29& gravity = program.form29();
  EXPECT_EQ(gravity.Check1.value(), 1);
  EXPECT_FALSE(gravity.Check1.enabled());
}

// ---- the hand-overs of its own buttons

// Pc 50, r 40, beam 40, column 30, Vb 30, Hc 20, worked by hand: Vbc = 50 x 40 / 80 = 25,
// Hbc = 0.3 x 50 x 30 / 80 = 5.625.
TEST(CornerBeamForces, CornersWorkedByHand) {
  struct Case {
    drenmak::BraceCorner corner;
    double Vbb, Hb, V1, H1, V2, H2;  // Vbc, Vbt, Hbc, Hbt and the two cases
    double Vbc, Hbc;
  };
  const std::vector<Case> cases{
      {drenmak::BraceCorner::Plain, 30, -20, 55, -1.25, 37.5, -14.375, 25, 5.625},
      {drenmak::BraceCorner::Tension, -30, -20, -30, -20, -30, -20, 0, 0},
      {drenmak::BraceCorner::Compression, 0, 0, 25, 18.75, 25, 18.75, 25, 18.75},
  };
  for (const Case& c : cases) {
    const drenmak::CornerBeamForces f = drenmak::cornerBeamForces(
        {.Pc = 50, .r = 40, .Hb = 40, .Hc = 30, .Vb = 30, .Hcol = 20, .corner = c.corner});
    SCOPED_TRACE(static_cast<int>(c.corner));
    EXPECT_NEAR(f.Vbc, c.Vbc, 1e-9);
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
  const drenmak::CornerBeamForces f =
      drenmak::cornerBeamForces({.Pc = 50, .r = 40, .Hb = 40, .Hc = 30, .Vb = 10, .Hcol = 20});
  EXPECT_DOUBLE_EQ(f.Vbc, 10);
  EXPECT_DOUBLE_EQ(f.V1, 20);
}

TEST_F(CornerBrace, BraceAngleInWholeDegrees) {
  struct Case {
    const char *H, *L;
    bool x;
    const char* alpha;
  };
  // atan(3.2 / 6) = 28.07; atan(3.2 / 3) = 46.85; atan(3 / 3) with pi as 3.1416 is 44.9999.
  for (const Case& c : std::vector<Case>{
           {"3.2", "6", true, "28"}, {"3.2", "6", false, "47"}, {"3", "6", false, "45"}}) {
    code([&] { angle().openFor(drenmak::Form14::Caller::Corner); });
    ASSERT_EQ(angle().Check1.value(), 1);
    if (!c.x) click(angle().Check1);
    type(angle().Text1, c.H);
    type(angle().Text2, c.L);
    click(angle().Command1);
    EXPECT_EQ(angle().Text3.text(), c.alpha) << c.H << " " << c.L;
    EXPECT_FALSE(angle().Check1.enabled());
    close(angle());
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(CornerBrace, BraceAngleOpenedHereLocksTheCornerBoxes) {
  code([&] {
    f().show();
    f().Check4.setEnabled(true);
    f().Check4.setValue(1);
  });
  code([&] { angle().openFor(drenmak::Form14::Caller::Corner); });
  EXPECT_EQ(angle().Check1.value(), 1);
  EXPECT_FALSE(angle().Label8.visible());
  EXPECT_EQ(f().Check4.value(), 0);
  EXPECT_FALSE(f().Check3.enabled());
  EXPECT_FALSE(f().Check4.enabled());
  click(angle().Check1);
  EXPECT_EQ(f().Check3.value(), 1);
  EXPECT_FALSE(f().Check3.enabled());
  EXPECT_TRUE(angle().Label8.visible());
}

// The angle goes to the dialog that asked, though the V brace dialog is on the screen as well.
TEST_F(CornerBrace, BraceAngleOkHandsBackToTheCallerOnlyAfterCal) {
  code([&] {
    f().show();
    program.form9().show();
    f().Text10.setText("40");
  });
  messages();
  code([&] { angle().openFor(drenmak::Form14::Caller::Corner); });
  type(angle().Text1, "3.2");
  type(angle().Text2, "6");
  click(angle().Command2);
  EXPECT_EQ(messages(), std::vector<std::string>{drenmak::Form14::kInputErrorText});
  EXPECT_TRUE(angle().isShown());
  EXPECT_EQ(f().Text10.text(), "40");
  click(angle().Command1);
  click(angle().Command2);
  EXPECT_FALSE(angle().isLoaded());
  EXPECT_EQ(f().Text10.text(), "28");
  EXPECT_EQ(f().Text30.text(), "3.2");
  EXPECT_EQ(f().Text36.text(), "1");
}

// An angle found for another storey height is not handed back.
TEST_F(CornerBrace, BraceAngleChangedAfterCalHandsNothingBack) {
  code([&] {
    f().show();
    f().Text10.setText("40");
  });
  code([&] { angle().openFor(drenmak::Form14::Caller::Corner); });
  type(angle().Text1, "3.2");
  type(angle().Text2, "6");
  click(angle().Command1);
  ASSERT_EQ(angle().Text3.text(), "28");
  type(angle().Text1, "4");
  EXPECT_EQ(angle().Text3.text(), "");
  EXPECT_TRUE(angle().Check1.enabled());
  messages();
  click(angle().Command2);
  EXPECT_EQ(messages(), std::vector<std::string>{drenmak::Form14::kInputErrorText});
  EXPECT_EQ(f().Text10.text(), "40");
  // A bay of no length is no brace.
  type(angle().Text2, "-6");
  click(angle().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{drenmak::Form14::kInputErrorText});
  EXPECT_EQ(angle().Text3.text(), "");
}

}  // namespace
