// The beam connection calculator: the stiffened seat and its weld, the welded flange plates, the
// export of the plate sizes, and the dialog around them (defaults, the boxes that choose the
// kind of connection, the buttons that open other dialogs, closing).

#include "beam_connections/beam_connection.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/connection_menu.h"
#include "app/main_menu.h"
#include "app/program.h"
#include "beam_connections/angle_connection.h"
#include "beam_connections/connection_export.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/flange_plates.h"
#include "beam_connections/seat.h"
#include "members/beam_check.h"
#include "members/section_check.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/capacity_moment.h"
#include "shared/p_chooser.h"
#include "shared/profile_picker.h"
#include "shared/web_plate_chooser.h"
#include "support/temp_dir.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::type;

namespace {

namespace fs = std::filesystem;
using drenmak::Form1;
using model::roundHalfEven;
using model::str;

// A result as the dialog writes it: rounded half to even, then the plain number form.
std::string r2(double x) { return str(roundHalfEven(x, 2)); }
std::string r0(double x) { return str(roundHalfEven(x, 0)); }

// ---- the stiffened seat

struct SeatCase {
  const char* name;
  drenmak::SeatInputs in;
  std::vector<std::string> out;  // e, z, W/L, angle, t1, t2, t3 as written
};

// P = 10 ton, L = 30 cm, W = 20 cm, a = 2 cm, Fy = 2400 unless named.
const SeatCase kSeatCases[] = {
    {"triangular, e from the bearing length",
     {.P = 10, .L = 30, .W = 20, .e = 0, .a = 2, .Fy = 2400, .triangular = true},
     {"11", "0.41", "0.67", "56.31", "0.48", "0.84", "0.65"}},
    {"chamfered, e from the bearing length",
     {.P = 10, .L = 30, .W = 20, .e = 0, .a = 2, .Fy = 2400, .triangular = false},
     {"11", "0.41", "0.67", "0", "1.24", "0.26", "0.3"}},
    // e = 0.6 W: |6e - 2W| = 32 instead of 26.
    {"triangular, e = 0.6 W",
     {.P = 10, .L = 30, .W = 20, .e = 12, .a = 2, .Fy = 2400, .triangular = true},
     {"12", "0.41", "0.67", "56.31", "0.48", "0.84", "0.8"}},
    {"chamfered, e = 0.6 W",
     {.P = 10, .L = 30, .W = 20, .e = 12, .a = 2, .Fy = 2400, .triangular = false},
     {"12", "0.41", "0.67", "0", "1.24", "0.26", "0.37"}},
    // W/L = 1 takes the branch for W/L of 1 and more; both give W sqrt(Fy/10) / 650 there.
    {"triangular, W = L",
     {.P = 10, .L = 20, .W = 20, .e = 0, .a = 2, .Fy = 2400, .triangular = true},
     {"11", "0.21", "1", "45", "0.48", "1.65", "0.9"}},
    // Beyond W/L = 1 the buckling thickness grows with W/L: 30 x 1.5 x sqrt(240) / 650.
    {"triangular, W/L = 1.5",
     {.P = 10, .L = 20, .W = 30, .e = 0, .a = 2, .Fy = 2400, .triangular = true},
     {"16", "0.1", "1.5", "33.69", "1.07", "2.23", "0.9"}},
};

TEST(SeatStiffener, WorkedExamples) {
  for (const SeatCase& c : kSeatCases) {
    SCOPED_TRACE(c.name);
    const auto s = drenmak::seatStiffener(c.in);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ((std::vector<std::string>{r2(s->e), r2(s->z), r2(s->ratio), r2(s->angle), r2(s->t1),
                                        r2(s->t2), r2(s->t3)}),
              c.out);
  }
}

TEST(SeatStiffener, MissingShearLengthWidthOrGapIsRefusedButEAndFyAreNotTested) {
  const drenmak::SeatInputs base{.P = 10, .L = 30, .W = 20, .e = 0, .a = 2, .Fy = 2400};
  for (double drenmak::SeatInputs::*field : {&drenmak::SeatInputs::P, &drenmak::SeatInputs::L,
                                             &drenmak::SeatInputs::W, &drenmak::SeatInputs::a}) {
    drenmak::SeatInputs in = base;
    in.*field = 0;
    EXPECT_FALSE(drenmak::seatStiffener(in).has_value());
  }
  drenmak::SeatInputs noFy = base;
  noFy.Fy = 0;
  EXPECT_THROW(drenmak::seatStiffener(noFy), model::NonFinite);
}

TEST(SeatStiffener, InputsWithoutAFiniteThicknessThrowInsteadOfGivingInfinity) {
  // The chamfered crippling thickness divides by W - a.
  EXPECT_THROW(drenmak::seatStiffener(
                   {.P = 10, .L = 30, .W = 2, .e = 5, .a = 2, .Fy = 2400, .triangular = false}),
               model::NonFinite);
  // A negative yield stress has no square root.
  EXPECT_THROW(drenmak::seatStiffener({.P = 10, .L = 30, .W = 20, .e = 0, .a = 2, .Fy = -2400}),
               model::NonFinite);
}

// The weld group is two lines L with returns of 0.2 L (2.4 L): I = 0.25 L^3, S = 0.6 L^2 at the
// top, so f = P sqrt(L^2 + 16 e^2) / (2.4 L^2) per cm, and the size the next whole mm of
// 10 f / Fw. Fw = 0.2121 x 0.75 x 4200 = 668.115, or x 4900 = 779.4675.
TEST(SeatWeld, ShearAndMomentOfTheReturnedLines) {
  struct Case {
    drenmak::SeatWeldInputs in;
    const char *Fw, *f, *size;
  };
  const Case cases[] = {
      // 10000 x sqrt(900 + 1936) / 2160 = 10000 x 53.254 / 2160; 10 D = 3.69 mm
      {{.P = 10, .L = 30, .e = 11, .Q = 0.75, .Fue = 4200}, "668.12", "246.5", "4"},
      // Twice the shear: 10 D = 7.38 mm
      {{.P = 20, .L = 30, .e = 11, .Q = 0.75, .Fue = 4200}, "668.12", "493.1", "8"},
      // 25000 x sqrt(1225 + 1600) / 2940 = 25000 x 53.151 / 2940; 10 D = 6.76 mm
      {{.P = 25, .L = 35, .e = 10, .Q = 0.75, .Fue = 4200}, "668.12", "452", "7"},
      // 15000 x sqrt(625 + 3600) / 1500 = 15000 x 65 / 1500 = 650; 10 D = 8.34 mm
      {{.P = 15, .L = 25, .e = 15, .Q = 0.75, .Fue = 4900}, "779.47", "650", "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.P);
    const auto w = drenmak::seatWeld(c.in);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(r2(w->Fw), c.Fw);
    EXPECT_EQ(str(roundHalfEven(w->f, 1)), c.f);
    EXPECT_EQ(r2(w->size), c.size);
  }
}

TEST(SeatWeld, EachMissingInputIsRefused) {
  const drenmak::SeatWeldInputs base{.P = 10, .L = 30, .e = 11, .Q = 0.75, .Fue = 4200};
  for (double drenmak::SeatWeldInputs::*field :
       {&drenmak::SeatWeldInputs::P, &drenmak::SeatWeldInputs::L, &drenmak::SeatWeldInputs::e,
        &drenmak::SeatWeldInputs::Q, &drenmak::SeatWeldInputs::Fue}) {
    drenmak::SeatWeldInputs in = base;
    in.*field = 0;
    EXPECT_FALSE(drenmak::seatWeld(in).has_value());
  }
}

// ---- the welded flange plates

// M = 20 ton.m, H = 30 cm, b = 15 cm and the dialog's defaults.
drenmak::FlangePlateInputs workedExample() {
  return {.M = 20,
          .H = 30,
          .b = 15,
          .Fypl = 2400,
          .Q1 = 0.85,
          .Q2 = 0.75,
          .Fue = 4900,
          .a = 10,
          .S1 = 1.5,
          .S2 = 3,
          .ultimate = true,
          .seismic = true,
          .publication264 = false};
}

struct PlateCase {
  const char* name;
  drenmak::FlangePlateInputs in;
  // Texts as written; nullptr where the worked example gives no figure.
  const char *T, *Fw, *Lw, *bA, *bAQ, *Lbr, *bbot, *Ltop, *ttop, *Lbot, *tbot;
};

std::vector<PlateCase> plateCases() {
  std::vector<PlateCase> cases;
  cases.push_back({"ultimate, seismic", workedExample(), "62852.36", "1403.04", "44.8", "12", "15",
                   "5", "21", "21", "2.18", "27", "1.25"});
  auto p264 = workedExample();
  p264.publication264 = true;
  cases.push_back({"publication 264", p264, "62852.36", "1403.04", "44.8", "12", "15", "19", "21",
                   "35", "2.18", "27", "1.25"});
  auto allowable = workedExample();
  allowable.ultimate = false;
  allowable.seismic = false;
  cases.push_back({"allowable, not seismic", allowable, nullptr, "779.47", "77.68", "12", "15", "5",
                   "21", "38", "3.5", "44", "2"});
  auto noWidth = workedExample();
  noWidth.b = 0;  // taken as H / 2
  cases.push_back({"flange width from the depth", noWidth, "62852.36", "1403.04", "44.8", "12",
                   "15", "5", "21", "21", "2.18", "27", "1.25"});
  return cases;
}

TEST(FlangePlates, WorkedExamples) {
  for (const PlateCase& c : plateCases()) {
    SCOPED_TRACE(c.name);
    const auto r = drenmak::flangePlates(c.in);
    ASSERT_TRUE(r.has_value());
    auto check = [](const char* expected, const std::string& found) {
      if (expected) {
        EXPECT_EQ(found, expected);
      }
    };
    check(c.T, r2(r->T));
    check(c.Fw, r2(r->Fw));
    check(c.Lw, r2(r->Lw));
    check(c.bA, r2(r->bA));
    check(c.bAQ, r2(r->bAQ));
    check(c.Lbr, r2(r->Lbr));
    check(c.bbot, r2(r->bbot));
    check(c.Ltop, r0(r->Ltop));
    check(c.ttop, r2(r->ttop));
    check(c.Lbot, r0(r->Lbot));
    check(c.tbot, r2(r->tbot));
    EXPECT_EQ(r2(r->b), "15");
  }
}

TEST(FlangePlates, TheLeverArmSettlesInTwoPassesForTheWorkedExample) {
  const auto r = drenmak::flangePlates(workedExample());
  ASSERT_TRUE(r.has_value());
  ASSERT_EQ(r->ratios.size(), 2u);
  EXPECT_EQ(str(roundHalfEven(r->ratios[0], 4)), "1.0607");
  EXPECT_EQ(str(roundHalfEven(r->ratios[1], 4)), "0.9967");
  // A large moment on a shallow beam takes more passes.
  auto large = workedExample();
  large.M = 2000;
  const auto r2000 = drenmak::flangePlates(large);
  ASSERT_TRUE(r2000.has_value());
  EXPECT_EQ(r2000->ratios.size(), 13u);
}

TEST(FlangePlates, MissingInputsAndAPlateWithoutWidthAreRefused) {
  using In = drenmak::FlangePlateInputs;
  for (double In::*field : {&In::M, &In::H, &In::Fue, &In::Q2, &In::Fypl, &In::a, &In::Q1}) {
    In in = workedExample();
    in.*field = 0;
    EXPECT_FALSE(drenmak::flangePlates(in).has_value());
  }
  In narrow = workedExample();
  narrow.b = 3;  // bA = b - 2 S1 = 0
  EXPECT_FALSE(drenmak::flangePlates(narrow).has_value());
  narrow.b = 2;  // bA negative
  EXPECT_FALSE(drenmak::flangePlates(narrow).has_value());
  // Set-back and overhang are not required.
  In noSetBack = workedExample();
  noSetBack.S1 = 0;
  noSetBack.S2 = 0;
  EXPECT_TRUE(drenmak::flangePlates(noSetBack).has_value());
}

TEST(FlangePlates, ALeverArmThatNeverSettlesStopsAtItsBound) {
  // A bottom plate of negative width (b + 2 S2 < 0) makes the lever arm swing for ever.
  auto in = workedExample();
  in.M = 2000;
  in.S2 = -10;
  try {
    drenmak::flangePlates(in);
    FAIL() << "no bound";
  } catch (const model::SearchBound& e) {
    EXPECT_EQ(std::string(e.what()), drenmak::kLeverNotSettledText);
  }
}

TEST(WebThickness, WorkedExampleAndMissingInputs) {
  const auto tw = drenmak::webThickness(10, 30, 2400, 1);
  ASSERT_TRUE(tw.has_value());
  EXPECT_EQ(r2(*tw), "0.35");
  EXPECT_FALSE(drenmak::webThickness(0, 30, 2400, 1).has_value());
  EXPECT_FALSE(drenmak::webThickness(10, 0, 2400, 1).has_value());
  EXPECT_FALSE(drenmak::webThickness(10, 30, 0, 1).has_value());
  EXPECT_FALSE(drenmak::webThickness(10, 30, 2400, 0).has_value());
}

// ---- the export lines

const std::string kExportLine =
    "30.00         15.00    12.00    15.00    5.00         21.00    21.00    2.18    27.00    "
    "1.25    10.00";

TEST(ConnectionExport, HeaderWordsStandAtTheirPositions) {
  const std::string h = drenmak::connectionExportHeader();
  EXPECT_EQ(h.size(), 107u);
  const std::vector<std::pair<std::size_t, std::string>> words = {
      {0, "H(beam)"}, {9, "B(beam)"}, {19, "bA"},   {29, "bA/Q"}, {37, "lbroken"}, {50, "bbot"},
      {61, "ltop"},   {71, "ttop"},   {80, "lbot"}, {90, "tbot"}, {98, "a(weld)"}};
  std::istringstream in(h);
  std::size_t k = 0;
  for (std::string w; in >> w; ++k) {
    ASSERT_LT(k, words.size());
    EXPECT_EQ(w, words[k].second);
    EXPECT_EQ(h.find(w), words[k].first) << w;
  }
  EXPECT_EQ(k, words.size());
  EXPECT_EQ(h.substr(105), "  ");
}

TEST(ConnectionExport, DataLineOfTheWorkedExample) {
  const std::string line =
      drenmak::connectionExportLine({30, 15, 12, 15, 5, 21, 21, 2.18, 27, 1.25, 10});
  EXPECT_EQ(line, kExportLine);
  EXPECT_EQ(line.size(), 102u);
  // Negative and unrounded values, and fields never calculated.
  EXPECT_EQ(drenmak::connectionExportLine({-1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12.345}),
            "-1.50         0.00    0.00    0.00    0.00         0.00    0.00    0.00    0.00    "
            "0.00    12.35");
}

TEST(ConnectionExport, TxtIsAddedOnlyToANameWithoutExtension) {
  const std::vector<std::pair<std::string, std::string>> names = {
      {"result", "result.txt"},
      {"RESULT.TXT", "RESULT.TXT"},
      {"result.txt.bak", "result.txt.bak"},
      {"result.csv", "result.csv"},
      {"dir.v2/result", "dir.v2/result.txt"},
  };
  for (const auto& [chosen, used] : names) EXPECT_EQ(drenmak::connectionExportPath(chosen), used);
}

// ---- the dialog

using test_support::readFile;

// The exported files go to a folder of their own.
struct TempDir : test_support::TempDir {
  TempDir() : test_support::TempDir("beam_connection") {}
};

class BeamConnection : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  Form1& f = program.form1();

  // As the user opens it: "Beam Connection" on the main menu, then "Go..!".
  void SetUp() override {
    program.start();
    click(program.form4().Command2);
    click(program.form28().Command1);
    ASSERT_TRUE(f.isShown());
  }
  // As another dialog's code writes a field.
  void write(model::TextBox& t, const std::string& text) {
    ASSERT_TRUE(program.act([&] { t.setText(text); }));
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& m : platform.messages) out.push_back(m.text);
    return out;
  }
  // The worked example of the flange plates: M = 20 ton.m, H = 30 cm (b follows), defaults.
  void flangePlateExample() {
    type(f.Text17, "20");
    type(f.Text18, "30");
    click(f.Command5);
  }
  bool triangularSetShown() {
    return f.Label26.visible() && f.Picture5.visible() && !f.Label29[0].visible() &&
           !f.Picture4.visible();
  }
  bool chamferedSetShown() {
    return !f.Label26.visible() && !f.Picture5.visible() && f.Label29[0].visible() &&
           f.Picture4.visible();
  }
  std::vector<int> boxes() {
    return {f.Check1.value(), f.Check2.value(), f.Check4.value(), f.Check8.value()};
  }
};

using Strings = std::vector<std::string>;

TEST_F(BeamConnection, OpensWithTheDefaultsOfItsDesignAndItsLoad) {
  EXPECT_EQ(f.caption(), "Beam Connections");
  EXPECT_EQ(f.Check1.value(), 1);
  EXPECT_EQ(f.Check2.value(), 0);
  EXPECT_EQ(f.Check7.value(), 1);
  EXPECT_EQ(f.Check6.value(), 1);
  EXPECT_FALSE(f.Check6.enabled());
  EXPECT_TRUE(f.Option2.value());
  EXPECT_FALSE(f.Option1.value());
  EXPECT_EQ(f.Text20.text(), "4900");
  EXPECT_EQ(f.Combo2.text(), "4200");
  EXPECT_FALSE(f.Command6.enabled());
  EXPECT_FALSE(f.Label74.visible());
  EXPECT_FALSE(f.Label69[3].visible());
  EXPECT_TRUE(triangularSetShown());
  EXPECT_EQ(f.Text39.text(), "0");
  EXPECT_FALSE(f.Text39.visible());
  EXPECT_EQ(f.Text13.text(), "Text13");
  EXPECT_FALSE(f.Text13.visible());
  const std::vector<std::pair<model::TextBox*, const char*>> texts = {
      {&f.Text5[0], "2400"}, {&f.Text8, "2"},     {&f.Text14, "0.75"}, {&f.Text19[1], "2400"},
      {&f.Text21, "0.85"},   {&f.Text36, "0.75"}, {&f.Text34, "10"},   {&f.Text38, "3"},
      {&f.Text37, "1.5"},    {&f.Text41, "1"},    {&f.Text1, ""},      {&f.Text17, ""}};
  for (auto [field, text] : texts) EXPECT_EQ(field->text(), text) << field->name();
  for (model::TextBox* result : {&f.Text6, &f.Text7, &f.Text12, &f.Text9, &f.Text10, &f.Text11,
                                 &f.Text16, &f.Text15, &f.Text42, &f.Text23, &f.Text22, &f.Text24,
                                 &f.Text25, &f.Text33, &f.Text27, &f.Text28, &f.Text31, &f.Text32})
    EXPECT_EQ(result->backColor(), model::kGrey) << result->name();
  EXPECT_EQ(f.Label68.caption(), "2.5 cm");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BeamConnection, DepthGivesFlangeWidthAndWidthAndGapGiveTheEccentricity) {
  type(f.Text18, "30");
  EXPECT_EQ(f.Text26.text(), "15");
  type(f.Text3, "20");
  EXPECT_EQ(f.Text4.text(), "11");
  type(f.Text8, "3");
  EXPECT_EQ(f.Text4.text(), "11.5");
  // e = 0.6 W, and the field is closed while it holds.
  click(f.Check3);
  EXPECT_EQ(f.Text4.text(), "12");
  EXPECT_FALSE(f.Text4.enabled());
  click(f.Check3);
  EXPECT_TRUE(f.Text4.enabled());
  EXPECT_EQ(f.Text4.text(), "12");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BeamConnection, EccentricityFromWidthWithoutAWidthAsksForIt) {
  type(f.Text4, "7");
  click(f.Check3);
  EXPECT_EQ(messages(), Strings{"erro..! please Input W "});
  EXPECT_EQ(platform.messages[0].title, "Drenmak");
  EXPECT_EQ(f.Check3.value(), 0);
  EXPECT_TRUE(f.Text4.enabled());
  EXPECT_EQ(f.Text4.text(), "7");
}

TEST_F(BeamConnection, EditionAndElectrodeSwitches) {
  click(f.Check10);
  EXPECT_EQ(f.Text14.text(), "1.0");
  click(f.Check10);
  EXPECT_EQ(f.Text14.text(), "0.75");

  click(f.Check9);
  EXPECT_EQ(f.Text21.text(), "1.0");
  EXPECT_EQ(f.Text36.text(), "1.0");
  EXPECT_TRUE(f.Label74.visible());
  click(f.Check9);
  EXPECT_EQ(f.Text21.text(), "0.85");
  EXPECT_EQ(f.Text36.text(), "0.75");
  EXPECT_FALSE(f.Label74.visible());

  // Not seismic means E60's strength even with E70 chosen.
  click(f.Check7);
  EXPECT_EQ(f.Text20.text(), "4200");
  EXPECT_TRUE(f.Option2.value());
  click(f.Check7);
  EXPECT_EQ(f.Text20.text(), "4900");
  click(f.Option1);
  EXPECT_EQ(f.Text20.text(), "4200");
  click(f.Option2);
  EXPECT_EQ(f.Text20.text(), "4900");
}

// ---- the boxes that choose the kind of connection

enum class Start { Triangular, Chamfered, WebPlate };
enum class Set { Triangular, Chamfered };

struct ChainCase {
  const char* name;
  Start start;
  const char* clicked;   // Check1, Check2, Check4 or Check8
  std::vector<int> end;  // Check1, Check2, Check4, Check8
  Set set;
  bool form1Shown, form12Shown, form70Shown;
};

const ChainCase kChains[] = {
    {"clearing the triangle",
     Start::Triangular,
     "Check1",
     {0, 1, 0, 0},
     Set::Chamfered,
     true,
     false,
     false},
    {"clearing the chamfer",
     Start::Chamfered,
     "Check2",
     {1, 0, 0, 0},
     Set::Triangular,
     true,
     false,
     false},
    {"ticking the chamfer",
     Start::Triangular,
     "Check2",
     {0, 1, 0, 0},
     Set::Chamfered,
     true,
     false,
     false},
    // The chamfered set is left showing until the angle dialog hands the calculator back.
    {"web angles from the triangle",
     Start::Triangular,
     "Check4",
     {1, 0, 0, 0},
     Set::Chamfered,
     false,
     true,
     false},
    {"web angles from the chamfer",
     Start::Chamfered,
     "Check4",
     {1, 0, 0, 0},
     Set::Triangular,
     false,
     true,
     false},
    {"web plate", Start::Triangular, "Check8", {0, 0, 0, 1}, Set::Triangular, true, false, true},
    // No stiffener is ticked; the calculator hides all the same, and the angle dialog's closing
    // brings it back.
    {"web angles from the web plate",
     Start::WebPlate,
     "Check4",
     {0, 0, 1, 0},
     Set::Triangular,
     false,
     true,
     true},
    {"clearing the web plate",
     Start::WebPlate,
     "Check8",
     {0, 0, 0, 0},
     Set::Triangular,
     true,
     false,
     true},
};

TEST_F(BeamConnection, ConnectionTypeBoxesComeToRestAsDesigned) {
  for (const ChainCase& c : kChains) {
    SCOPED_TRACE(c.name);
    // Afresh each time: close everything and open the calculator again.
    ASSERT_TRUE(program.act([&] {
      program.form70().unload();
      program.form12().unload();
      f.unload();
      f.show();
    }));
    if (c.start == Start::Chamfered) click(f.Check1);
    if (c.start == Start::WebPlate) click(f.Check8);
    ASSERT_EQ(f.Check1.value() + f.Check2.value() + f.Check8.value(), 1);

    click(*f.find(c.clicked));
    EXPECT_EQ(boxes(), c.end);
    EXPECT_TRUE(c.set == Set::Triangular ? triangularSetShown() : chamferedSetShown());
    EXPECT_EQ(f.isShown(), c.form1Shown);
    EXPECT_EQ(program.form12().isShown(), c.form12Shown);
    EXPECT_EQ(program.form70().isShown(), c.form70Shown);
  }
}

TEST_F(BeamConnection, WebPlateDialogsClosingBringBackTheTriangle) {
  click(f.Check8);
  // What the web-plate dialogs write when they close.
  ASSERT_TRUE(program.act([&] {
    f.Check8.setValue(0);
    f.Check1.setValue(1);
  }));
  EXPECT_EQ(boxes(), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_TRUE(triangularSetShown());
}

// ---- the seat

TEST_F(BeamConnection, SeatStiffenerAndWeldOfTheWorkedExample) {
  type(f.Text1, "10");
  type(f.Text2, "30");
  type(f.Text3, "20");
  type(f.Text4, "");  // e empty: the middle of the bearing length
  click(f.Command1);
  EXPECT_EQ(f.Text4.text(), "11");
  EXPECT_EQ(f.Text6.text(), "0.41");
  EXPECT_EQ(f.Text7.text(), "0.67");
  EXPECT_EQ(f.Text12.text(), "56.31");
  EXPECT_EQ(f.Text9.text(), "0.48");
  EXPECT_EQ(f.Text10.text(), "0.84");
  EXPECT_EQ(f.Text11.text(), "0.65");

  click(f.Command2);
  EXPECT_EQ(f.Text16.text(), "668.12");
  EXPECT_EQ(f.Text15.text(), "4");  // f = 246.5 kgf/cm, 10 D = 3.69

  // The chamfered stiffener.
  click(f.Check1);
  click(f.Command1);
  EXPECT_EQ(f.Text9.text(), "1.24");
  EXPECT_EQ(f.Text10.text(), "0.26");
  EXPECT_EQ(f.Text11.text(), "0.3");
  EXPECT_EQ(f.Text12.text(), "0");

  // e = 0.6 W.
  click(f.Check3);
  click(f.Command1);
  EXPECT_EQ(f.Text4.text(), "12");
  EXPECT_EQ(f.Text11.text(), "0.37");
  EXPECT_TRUE(platform.messages.empty());
}

// The weld on screen, with Q 0.75 and Fue 4200 as the dialog opens: e from the seat, (W + a) / 2,
// or typed. f = P sqrt(L^2 + 16 e^2) / (2.4 L^2): 452.0 kgf/cm, then 650.
TEST_F(BeamConnection, SeatWeldTakesTheMomentOnTheLinesAndTheirReturns) {
  struct Case {
    const char *P, *L, *W, *e, *eShown, *size;
  };
  const Case cases[] = {
      {"25", "35", "18", "", "10", "7"},
      {"15", "25", "20", "15", "15", "10"},  // 10 x 650 / 668.115 = 9.73
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P);
    type(f.Text1, c.P);
    type(f.Text2, c.L);
    type(f.Text3, c.W);
    type(f.Text4, c.e);
    click(f.Command1);
    EXPECT_EQ(f.Text4.text(), c.eShown);
    click(f.Command2);
    EXPECT_EQ(f.Text16.text(), "668.12");
    EXPECT_EQ(f.Text15.text(), c.size);
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BeamConnection, SeatWithMissingOrImpossibleInputsWritesNothing) {
  type(f.Text2, "30");
  type(f.Text3, "20");  // e = 11
  click(f.Command1);    // no P
  type(f.Text1, "10");
  type(f.Text5[0], "0");  // no Fy: no finite thickness
  click(f.Command1);
  type(f.Text4, "");
  type(f.Text14, "0");
  click(f.Command2);
  EXPECT_EQ(messages(), (Strings{"error in input data...!", "error in input data...!",
                                 "erro..! please Input data..! "}));
  for (model::TextBox* t :
       {&f.Text6, &f.Text7, &f.Text9, &f.Text10, &f.Text11, &f.Text12, &f.Text16, &f.Text15})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_EQ(f.Text4.text(), "");
}

// ---- the flange plates

TEST_F(BeamConnection, FlangePlatesOfTheWorkedExampleThenTheMissingBeamYieldStress) {
  flangePlateExample();
  const std::vector<std::pair<model::TextBox*, const char*>> results = {
      {&f.Text29, "15"},   {&f.Text30, "5"},  {&f.Text22, "62852.36"}, {&f.Text23, "1403.04"},
      {&f.Text24, "44.8"}, {&f.Text25, "12"}, {&f.Text33, "21"},       {&f.Text27, "21"},
      {&f.Text28, "2.18"}, {&f.Text31, "27"}, {&f.Text32, "1.25"},     {&f.Text26, "15"},
      {&f.Text35, "12"},   {&f.Text42, ""}};
  for (auto [field, text] : results) EXPECT_EQ(field->text(), text) << field->name();
  EXPECT_EQ(f.Text27.backColor(), model::kGrey);
  EXPECT_EQ(f.Text31.backColor(), model::kGrey);
  EXPECT_EQ(f.Label68.caption(), "2.5 cm");
  EXPECT_TRUE(f.Command6.enabled());
  // The beam's yield stress comes only from the capacity-design moment dialog; the message says
  // so.
  EXPECT_EQ(messages(), Strings{Form1::kWebFyText});
}

TEST_F(BeamConnection, WebThicknessOnceTheBeamYieldStressHasArrived) {
  write(f.Text13, "2400");
  type(f.Text1, "10");
  flangePlateExample();
  EXPECT_EQ(f.Text42.text(), "0.35");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BeamConnection, EqualLengthRuleMarksBothLengths) {
  click(f.Check9);
  flangePlateExample();
  EXPECT_EQ(f.Text27.backColor(), model::kLightYellow);
  EXPECT_EQ(f.Text31.backColor(), model::kLightYellow);
  click(f.Check9);
  click(f.Command5);
  EXPECT_EQ(f.Text27.backColor(), model::kGrey);
  EXPECT_EQ(f.Text31.backColor(), model::kGrey);
}

TEST_F(BeamConnection, Publication264LengthensTheWidenedEnd) {
  click(f.Check5);
  flangePlateExample();
  EXPECT_EQ(f.Text30.text(), "19");
  EXPECT_EQ(f.Text27.text(), "35");
  EXPECT_EQ(f.Label68.caption(), "5 cm");
}

TEST_F(BeamConnection, MissingPlateInputStillRunsTheWebCheck) {
  type(f.Text18, "30");
  click(f.Command5);  // no moment
  EXPECT_EQ(messages(), (Strings{"error in input data...!", Form1::kWebFyText}));
  EXPECT_EQ(f.Text28.text(), "");
  EXPECT_FALSE(f.Command6.enabled());

  // A top plate without width (b = 2 S1) is refused the same way.
  platform.messages.clear();
  type(f.Text17, "20");
  type(f.Text26, "3");
  click(f.Command5);
  EXPECT_EQ(messages(), (Strings{"error in input data...!", Form1::kWebFyText}));
  EXPECT_EQ(f.Text28.text(), "");
}

TEST_F(BeamConnection, ALeverArmThatNeverSettlesIsStoppedWithAMessage) {
  type(f.Text38, "-10");
  type(f.Text17, "2000");
  type(f.Text18, "30");
  click(f.Command5);
  EXPECT_EQ(messages(), Strings{drenmak::kLeverNotSettledText});
  EXPECT_EQ(f.Text28.text(), "");
  EXPECT_FALSE(f.Command6.enabled());
}

// The results belong to the inputs on screen; the continuity plate handed back is no input, but
// it goes with the flange plates it was sized for.
// The plates do not read the shear P: typing it empties only the web thickness, and the
// continuity plate and the export stay with the plates.
TEST_F(BeamConnection, TheSeatShearEmptiesTheWebThicknessOnly) {
  write(f.Text13, "2400");
  type(f.Text1, "10");
  flangePlateExample();
  ASSERT_EQ(f.Text42.text(), "0.35");
  ASSERT_EQ(f.Text28.text(), "2.18");
  type(f.Text1, "12");
  EXPECT_EQ(f.Text42.text(), "");
  EXPECT_EQ(f.Text28.text(), "2.18");
  EXPECT_TRUE(f.Command6.enabled());
  // A plate input empties both.
  click(f.Command5);
  ASSERT_NE(f.Text42.text(), "");
  type(f.Text17, "25");
  EXPECT_EQ(f.Text42.text(), "");
  EXPECT_EQ(f.Text28.text(), "");
}

TEST_F(BeamConnection, AChangedInputEmptiesItsCalculationOnly) {
  type(f.Text1, "10");
  type(f.Text2, "30");
  type(f.Text3, "20");
  click(f.Command1);
  click(f.Command2);
  flangePlateExample();
  ASSERT_EQ(f.Text28.text(), "2.18");
  write(f.Text40, "1.5");
  EXPECT_EQ(f.Text28.text(), "2.18");
  EXPECT_TRUE(f.Command6.enabled());

  type(f.Text18, "40");
  for (model::TextBox* t :
       {&f.Text22, &f.Text28, &f.Text32, &f.Text27, &f.Text29, &f.Text42, &f.Text40})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_FALSE(f.Command6.enabled());
  EXPECT_EQ(f.Text6.text(), "0.41");
  EXPECT_EQ(f.Text15.text(), "4");

  // The seat's width moves e, which the weld reads too.
  type(f.Text3, "24");
  for (model::TextBox* t :
       {&f.Text6, &f.Text7, &f.Text9, &f.Text10, &f.Text11, &f.Text12, &f.Text16, &f.Text15})
    EXPECT_EQ(t->text(), "") << t->name();
}

// A hogging moment needs the same plates as a sagging one.
TEST_F(BeamConnection, ANegativeMomentIsDesignedForItsMagnitude) {
  type(f.Text17, "-20");
  type(f.Text18, "30");
  click(f.Command5);
  const std::vector<std::pair<model::TextBox*, const char*>> results = {
      {&f.Text22, "62852.36"}, {&f.Text24, "44.8"}, {&f.Text27, "21"},
      {&f.Text28, "2.18"},     {&f.Text31, "27"},   {&f.Text32, "1.25"}};
  for (auto [field, text] : results) EXPECT_EQ(field->text(), text) << field->name();
}

// The stiffener coefficient falls to 0 between W / L = 2 and 3: no thickness from beyond it.
TEST_F(BeamConnection, ASeatBeyondItsFormulaIsRefused) {
  type(f.Text1, "10");
  type(f.Text2, "30");
  type(f.Text3, "75");
  click(f.Command1);
  EXPECT_EQ(messages(), Strings{Form1::kSeatRatioText});
  for (model::TextBox* t : {&f.Text6, &f.Text7, &f.Text9, &f.Text10, &f.Text11, &f.Text12})
    EXPECT_EQ(t->text(), "") << t->name();
  // The chamfered seat narrower than its gap, and a negative shear, give negative thicknesses.
  platform.messages.clear();
  click(f.Check2);
  type(f.Text3, "1.5");
  click(f.Command1);
  type(f.Text3, "20");
  type(f.Text1, "-10");
  click(f.Command1);
  EXPECT_EQ(messages(), (Strings{Form1::kSeatNegativeText, Form1::kSeatNegativeText}));
  for (model::TextBox* t : {&f.Text6, &f.Text9, &f.Text10, &f.Text11})
    EXPECT_EQ(t->text(), "") << t->name();
}

// ---- the export

class Export : public BeamConnection {
 protected:
  TempDir dir;
  void exportTo(const std::optional<std::string>& answer) {
    platform.saveAnswers.push_back(answer);
    click(f.Command7);
  }
  std::string expectedFile() const {
    return drenmak::connectionExportHeader() + "\r\n" + kExportLine + "\r\n";
  }
};

TEST_F(Export, WritesTheHeaderAndTheResultsThenSaysDone) {
  flangePlateExample();
  platform.messages.clear();
  const std::string seatE = f.Text4.text(), seatA = f.Text8.text();
  const fs::path out = dir.path / "plates.txt";
  exportTo(out.string());
  EXPECT_EQ(readFile(out), expectedFile());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Done");
  EXPECT_EQ(platform.messages[0].title, "Information");
  EXPECT_EQ(platform.messages[0].icon, model::Icon::Information);
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(platform.saveRequests[0].defaultName, "*.txt");
  EXPECT_EQ(platform.saveRequests[0].defaultExtension, "txt");
  EXPECT_EQ(f.Text4.text(), seatE);
  EXPECT_EQ(f.Text8.text(), seatA);
}

TEST_F(Export, ANameWithoutExtensionGetsTxtAndOthersAreKept) {
  flangePlateExample();
  exportTo((dir.path / "plates").string());
  exportTo((dir.path / "PLATES.TXT").string());
  exportTo((dir.path / "plates.csv").string());
  EXPECT_EQ(readFile(dir.path / "plates.txt"), expectedFile());
  EXPECT_EQ(readFile(dir.path / "PLATES.TXT"), expectedFile());
  EXPECT_EQ(readFile(dir.path / "plates.csv"), expectedFile());
  EXPECT_FALSE(fs::exists(dir.path / "plates.csv.txt"));
}

TEST_F(Export, CancellingWritesNothingAndSaysNothing) {
  flangePlateExample();
  platform.messages.clear();
  exportTo(std::nullopt);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(fs::is_empty(dir.path));
}

TEST_F(Export, AnExistingFileIsReplacedWhole) {
  const fs::path out = dir.path / "plates.txt";
  std::ofstream(out) << std::string(500, 'x');
  flangePlateExample();
  exportTo(out.string());
  EXPECT_EQ(readFile(out), expectedFile());
}

// Only plates calculated from the data on screen are written: before any "Calculate..", and
// after a change of the data they came from, the export says so and asks for no file.
TEST_F(Export, DataNotCalculatedAsShownIsRefused) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"before any calculation", [] {}},
      {"H typed 40",
       [&] {
         flangePlateExample();
         type(f.Text18, "40");
       }},
      {"M typed 25",
       [&] {
         flangePlateExample();
         type(f.Text17, "25");
       }},
      {"edition ticked",
       [&] {
         flangePlateExample();
         click(f.Check9);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(program.act([&] { f.unload(); }));
    ASSERT_TRUE(program.act([&] { f.show(); }));
    c.change();
    platform.messages.clear();
    platform.saveRequests.clear();
    exportTo((dir.path / "plates.txt").string());
    platform.saveAnswers.clear();
    EXPECT_EQ(messages(), Strings{Form1::kNotCalculatedText});
    EXPECT_TRUE(platform.saveRequests.empty());
    EXPECT_TRUE(fs::is_empty(dir.path));
  }
}

TEST_F(Export, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
  flangePlateExample();
  platform.messages.clear();
  const fs::path out = dir.path / "no such folder" / "plates.txt";
  exportTo(out.string());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find(out.string()), std::string::npos)
      << platform.messages[0].text;
  EXPECT_NE(platform.messages[0].text, "Done");
  EXPECT_TRUE(fs::is_empty(dir.path));
}

// A save dialog that moves the working directory, as some do.
class WanderingSaveDialog : public model::HeadlessPlatform {
 public:
  std::string moveTo;
  std::optional<std::string> saveDialog(const model::SaveRequest& r) override {
    setCurrentDirectory(moveTo);
    return HeadlessPlatform::saveDialog(r);
  }
};

TEST(ExportDirectory, TheWorkingDirectoryIsSetBackAfterTheSaveDialog) {
  TempDir start, elsewhere;
  struct Restore {
    fs::path before = fs::current_path();
    ~Restore() { fs::current_path(before); }
  } restore;
  fs::current_path(start.path);
  WanderingSaveDialog platform;
  platform.moveTo = elsewhere.path.string();
  drenmak::Program program{platform, "."};
  Form1& f = program.form1();
  ASSERT_TRUE(program.act([&] { f.show(); }));
  ASSERT_FALSE(model::user::type(f.Text17, "20"));
  ASSERT_FALSE(model::user::type(f.Text18, "30"));
  ASSERT_FALSE(model::user::click(f.Command5));
  platform.saveAnswers.push_back((elsewhere.path / "a.txt").string());
  ASSERT_FALSE(model::user::click(f.Command7));
  EXPECT_EQ(fs::current_path(), start.path);
  EXPECT_TRUE(fs::exists(elsewhere.path / "a.txt"));
  platform.saveAnswers.push_back(std::nullopt);
  ASSERT_FALSE(model::user::click(f.Command7));  // cancelled
  EXPECT_EQ(fs::current_path(), start.path);
}

// ---- the buttons that open other dialogs, and closing

TEST_F(BeamConnection, PCalAsksThePChooserForTheSeatShear) {
  click(f.Command3);
  EXPECT_EQ(f.Text39.text(), "1");
  EXPECT_TRUE(program.form30().isShown());
}

TEST_F(BeamConnection, MCalShowsTheMomentDialogInUltimateMode) {
  click(f.Command4);
  EXPECT_TRUE(program.form3().isShown());
  EXPECT_EQ(program.form3().Check1.value(), 1);
}

TEST_F(BeamConnection, ContPlateOpensOnlyAfterACompletedPlateCalculation) {
  EXPECT_TRUE(model::user::click(f.Command6).has_value());
  flangePlateExample();
  click(f.Command6);
  EXPECT_TRUE(program.form10().isShown());
}

TEST_F(BeamConnection, ClosingShowsTheConnectionMenuUnlessTheBeamCheckIsOpen) {
  ASSERT_TRUE(program.act([&] { program.form34().show(); }));
  ASSERT_FALSE(model::user::close(f));
  EXPECT_FALSE(f.isLoaded());
  EXPECT_FALSE(program.form28().isShown());

  ASSERT_TRUE(program.act([&] {
    program.form34().unload();
    f.show();
  }));
  click(f.Command4);
  ASSERT_FALSE(model::user::close(f));
  EXPECT_TRUE(program.form28().isShown());
  EXPECT_FALSE(program.form3().isLoaded());
}

TEST_F(BeamConnection, ReopenedItStartsFromItsDesign) {
  flangePlateExample();
  click(f.Check9);
  ASSERT_FALSE(model::user::close(f));
  click(program.form28().Command1);
  EXPECT_EQ(f.Text17.text(), "");
  EXPECT_EQ(f.Text28.text(), "");
  EXPECT_FALSE(f.Label74.visible());
  EXPECT_FALSE(f.Command6.enabled());
}

}  // namespace

// ---- what the other dialogs hand over

class BeamConnectionRoad : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, fs::path(DRENMAK_SECTION_DB).parent_path().string()};
  Form1& f = program.form1();
  drenmak::Form3& moment = program.form3();

  // "Stahl" on the moment dialog, a row of the ipe table (12 IPE 330, 15 IPE 450, 18 IPE 600),
  // "Ok".
  void pick(int row) {
    click(moment.Command2);
    ASSERT_FALSE(model::user::cell(program.form13().Grid, row, 1));
    click(program.form13().Command2);
  }
  // "Stahl" on the moment dialog, the row of IPE 300 (h 300 mm, b 150 mm), "Ok".
  void pickIpe300() {
    click(moment.Command2);
    ASSERT_FALSE(model::user::cell(program.form13().Grid, 11, 1));
    ASSERT_EQ(program.form13().Text15.text(), "300");
    click(program.form13().Command2);
  }
};

// A moment and shear handed back by "M Cal" belong to the beam they were worked out for: a new
// beam reaching the calculator, by "Stahl" or by "PG", withdraws them until the moment dialog
// calculates for it, also when that dialog was opened again or closed in between. Ultimate mode,
// Ry = Cpr = 1.2 (1.15 and 1.2 through "PG"), Ln 500, Sh 50:
//   IPE 330: Z = 1.13 x 11770 / 16.5 = 806.07, M = 1.44 x 2400 x 806.07 = 27.86 t.m,
//            P = 2 x 27.86 / 4 / 1.5 = 9.29 t;
//   IPE 600: Z = 1.13 x 92080 / 30 = 3468.35, M = 119.87, P = 39.96;
//   built-up I 25 x 1.5 flanges, 40 x 1 web: d 43, Zx = 2 x 37.5 x 20.75 + 40^2 / 4 = 1956.25,
//            M = 1.2 x 1.15 x 2400 x 1956.25 = 64.79, P = 21.6.
TEST_F(BeamConnectionRoad, ANewBeamWithdrawsTheMomentHandedBackForTheOldOne) {
  drenmak::Form15& check = program.form15();
  const auto builtUp = [&] {
    click(moment.Command4);
    ASSERT_TRUE(check.isShown());
    type(check.Text3, "25");
    type(check.Text4, "40");
    click(check.Command1);
    type(check.Text5, "1.5");
    type(check.Text6, "1");
    ASSERT_EQ(check.Text20.text(), "1956.25");
    close(check);
  };
  struct Case {
    const char* name;
    bool closedBetween;
    std::function<void()> newBeam;
    const char* H;
    const char* M;
    const char* P;
  };
  const Case cases[] = {
      {"Stahl IPE 600", false, [&] { pick(18); }, "60", "119.87", "39.96"},
      {"closed, then Stahl IPE 600", true, [&] { pick(18); }, "60", "119.87", "39.96"},
      {"PG built-up I", false, builtUp, "43", "64.79", "21.6"},
      {"closed, then PG built-up I", true, builtUp, "43", "64.79", "21.6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(program.act([&] { f.show(); }));
    click(f.Command4);
    pick(12);
    click(moment.Command1);
    ASSERT_EQ(f.Text18.text(), "33");
    ASSERT_EQ(f.Text17.text(), "27.86");
    ASSERT_EQ(f.Text1.text(), "9.29");
    click(f.Command4);
    if (c.closedBetween) {
      close(moment);
      click(f.Command4);
    }
    c.newBeam();
    EXPECT_EQ(f.Text18.text(), c.H);
    EXPECT_EQ(f.Text17.text(), "");
    EXPECT_EQ(f.Text1.text(), "");
    // No moment for the plates, and the beam's Fy, which came with it, went with it too.
    platform.messages.clear();
    click(f.Command5);
    EXPECT_EQ(f.Text28.text(), "");  // no top plate
    EXPECT_EQ(f.Text42.text(), "");
    Strings said;
    for (const auto& m : platform.messages) said.push_back(m.text);
    EXPECT_EQ(said, (Strings{Form1::kInputErrorText, Form1::kWebFyText}));
    platform.messages.clear();
    // Calculated for the new beam, the moment goes back again.
    click(moment.Command1);
    EXPECT_EQ(f.Text17.text(), c.M);
    EXPECT_EQ(f.Text1.text(), c.P);
    ASSERT_TRUE(program.act([&] { f.unload(); }));
  }
}

// The flange width of the beam picked through the moment dialog is the profile's, not half its
// depth: IPE 450, b = 19 (not 22.5), the top plate bA = b - 2 S1 = 19 - 3 = 16 cm, Mf = 1.44 x 2400
// x 1.13 x 33740 / 22.5 = 58.56 t.m.
TEST_F(BeamConnectionRoad, TheFlangeWidthIsTheProfilesOwn) {
  ASSERT_TRUE(program.act([&] { f.show(); }));
  click(f.Command4);
  pick(15);
  EXPECT_EQ(f.Text18.text(), "45");
  EXPECT_EQ(f.Text26.text(), "19");
  click(moment.Command1);
  EXPECT_EQ(f.Text17.text(), "58.56");
  click(f.Command5);
  EXPECT_EQ(f.Text25.text(), "16");
  EXPECT_EQ(f.Text26.text(), "19");
}

TEST_F(BeamConnectionRoad, TheProfileForTheMomentDialogGivesDepthAndFlangeWidth) {
  ASSERT_TRUE(program.act([&] { f.show(); }));
  type(f.Text41, "0.8");
  type(f.Text18, "40");
  click(f.Command4);
  pickIpe300();
  EXPECT_EQ(f.Text18.text(), "30");
  EXPECT_EQ(f.Text26.text(), "15");
  EXPECT_EQ(f.Text41.text(), "1");
  EXPECT_TRUE(platform.messages.empty());
}

// A moment dialog the calculator did not open serves another design: the calculator, open or
// not, takes nothing of its profile.
TEST_F(BeamConnectionRoad, TheProfileGoesOnlyToTheCalculatorWhoseMCalAsked) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "calculator open" : "calculator not open");
    ASSERT_TRUE(program.act([&] {
      if (shown) f.show();
      moment.show();
    }));
    pickIpe300();
    EXPECT_EQ(moment.Text12.text(), "30");
    if (f.isLoaded()) {
      EXPECT_EQ(f.Text18.text(), "");
      EXPECT_EQ(f.Text26.text(), "");
      EXPECT_EQ(f.Text41.text(), f.Text41.design().text);
    }
    ASSERT_TRUE(program.act([&] {
      moment.unload();
      f.unload();
    }));
  }
}

TEST_F(BeamConnection, TheMomentDialogHandsItsForcesAndOnlyAMissingBeamOver) {
  // Ultimate mode, Z = 1000 cm3, Fy = 2400, Ry = Cpr = 1.2, Ln = 500 cm, the hinge at the face:
  // Mf = Mpr = 34.56 ton.m, V1 = 2 Mpr / 500 = 13.824 ton, at allowable level 13.824 / 1.5.
  drenmak::Form3& moment = program.form3();
  click(f.Command4);
  type(moment.Text1, "1000");
  type(moment.Text9, "0");
  type(moment.Text12, "30");
  ASSERT_TRUE(program.act([&] { moment.Text14.setText("15"); }));  // the flange width
  click(moment.Command1);
  EXPECT_FALSE(moment.isShown());
  EXPECT_EQ(f.Text17.text(), "34.56");
  EXPECT_EQ(f.Text1.text(), "9.22");
  EXPECT_EQ(f.Text13.text(), "2400");
  EXPECT_EQ(f.Text18.text(), "30");
  EXPECT_EQ(f.Text26.text(), "15");

  // A depth the calculator already has is kept, and the flange width with it.
  type(f.Text18, "40");
  click(f.Command4);
  click(moment.Command1);
  EXPECT_EQ(f.Text18.text(), "40");
  EXPECT_EQ(f.Text26.text(), "20");
  EXPECT_TRUE(platform.messages.empty());
}
