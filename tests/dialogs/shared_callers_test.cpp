// The dialogs several calculators share serve the one that asked, with its own set-up: the
// compressive stress dialog held for a column takes no channel of a brace and is taken over by
// the brace's "P - Cal", the pair or single member is the caller's, the moment and gravity
// dialogs take the set-up and span case of the calculator that asked whatever else is open, and
// a value a third dialog handed and typed over holds the design back.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/program.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/wufw_wizard.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "members/beam_check.h"
#include "members/compressive_stress.h"
#include "members/effective_length.h"
#include "members/lateral_support.h"
#include "members/section_check.h"
#include "model/platform.h"
#include "shared/capacity_moment.h"
#include "shared/connection_forces.h"
#include "shared/gravity_load.h"
#include "support/brace_roads.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

constexpr int kIpe300Row = 11;

class SharedCallers : public ::testing::Test {
 protected:
  drenmak::Program& program() { return *run; }
  drenmak::Form6& corner() { return program().form6(); }
  drenmak::Form11& fa() { return program().form11(); }
  drenmak::Form3& moment() { return program().form3(); }
  drenmak::Form29& gravity() { return program().form29(); }

  // A run of its own for each case of a table.
  void restart() {
    run.reset();
    platform.messages.clear();
    run.emplace(platform, std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string());
  }
  // Another calculator opened beside, as the user left it on the screen.
  void beside(model::Dialog& d) {
    ASSERT_TRUE(program().act([&] { d.show(); }));
  }
  // "P - Cal", "Calculate" and "Ok".
  void pcOf() {
    click(corner().Command3);
    click(fa().Command1);
    click(fa().Command2);
  }

  model::HeadlessPlatform platform;
  std::optional<drenmak::Program> run{
      std::in_place, platform, std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string()};
};

// The column's road from the corner brace: "Beam Fc", "Check", "PG", a 30 x 30 box and an I
// shape 20 x 30 in the section check, "K Calc", every member of both joints, "Calculate K" and
// "Cal Fa (Fcre)". Its compressive stress dialog holds the box: A 117, one member.
TEST_F(SharedCallers, ABraceTakesTheCompressiveStressDialogOverFromAColumnWithItsOwnChannel) {
  test_support::cornerBraceUnp120(program());
  pcOf();
  ASSERT_EQ(corner().Text17.text(), "75.2");
  platform.inputAnswers.push_back(std::nullopt);
  click(corner().Command1);
  click(corner().Command5);
  click(program().form31().Command1);
  click(program().form34().Command5);
  drenmak::Form15& section = program().form15();
  type(section.Text11, "30");
  type(section.Text48, "30");
  click(section.Command2);
  type(section.Text3, "20");
  type(section.Text4, "30");
  click(section.Command1);
  click(section.Command9);
  drenmak::Form5& k = program().form5();
  const std::vector<std::pair<model::TextBox*, const char*>> members = {
      {&k.Text1, "500"},   {&k.Text2, "8356"}, {&k.Text9, "500"},   {&k.Text11, "8356"},
      {&k.Text3, "300"},   {&k.Text8, "300"},  {&k.Text10, "8356"}, {&k.Text18, "500"},
      {&k.Text19, "8356"}, {&k.Text25, "500"}, {&k.Text26, "8356"}, {&k.Text29, "300"},
      {&k.Text30, "8356"}};
  click(k.Check1);
  for (const auto& [field, text] : members) type(*field, text);
  click(k.Command1);
  click(k.Command4);
  ASSERT_TRUE(fa().isShown());
  ASSERT_EQ(fa().Text1.text(), "117");
  const std::string columnK = fa().Text5.text();
  ASSERT_FALSE(fa().Text4.visible());

  // UNP 160 for the brace: the column's dialog takes none of it.
  test_support::pick(program(), corner().Command2, test_support::kUnp160);
  EXPECT_EQ(corner().Text1.text(), "24");
  EXPECT_EQ(fa().Text1.text(), "117");
  EXPECT_EQ(fa().Text5.text(), columnK);
  EXPECT_FALSE(fa().Text4.visible());

  // "P - Cal": the brace's whole set-up, the channel picked for it included. UNP 160 at L 596:
  // Fcre 2153.15, Pc = 2 x 24 x 2153.15 x 1.14 / 1000 = 117.82 t.
  click(corner().Command3);
  EXPECT_EQ(fa().Text1.text(), "24");
  EXPECT_EQ(fa().Text2.text(), "925");
  EXPECT_EQ(fa().Text5.text(), "0.5");
  EXPECT_EQ(fa().Text6.text(), "0.67");
  EXPECT_EQ(fa().Text7.text(), "596");
  EXPECT_TRUE(fa().Text4.visible());
  EXPECT_EQ(fa().Text21.text(), "1.84");
  EXPECT_EQ(fa().Check1.value(), 1);
  EXPECT_FALSE(fa().Check1.enabled());
  click(fa().Command1);
  EXPECT_EQ(fa().Text14.text(), "2153.15");
  click(fa().Command2);
  EXPECT_EQ(corner().Text17.text(), "117.82");
}

// The corner brace decides: a pair of UNP 120 whatever single-member callers are on the screen.
// d = 0.75 + 5.5 - 1.6 = 4.65, ry = sqrt(2 (43.2 + 17 x 4.65^2) / 34) = 4.916, KyL/ry = 0.67 x
// 596 / 4.916 = 81.23, Fcre 1940.04, Pc = 2 x 17 x 1940.04 x 1.14 / 1000 = 75.2 t.
TEST_F(SharedCallers, ThePairOrSingleMemberIsTheCallers) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"alone", [] {}},
      {"the effective length dialog beside", [&] { beside(program().form5()); }},
      {"the lateral support beside", [&] { beside(program().form71()); }},
  };
  for (const auto& [name, besides] : cases) {
    SCOPED_TRACE(name);
    restart();
    test_support::cornerBraceUnp120(program());
    besides();
    click(corner().Command3);
    click(fa().Command1);
    EXPECT_EQ(fa().Text11.text(), "4.92");
    EXPECT_EQ(fa().Text13.text(), "81.23");
    EXPECT_EQ(fa().Text14.text(), "1940.04");
    click(fa().Command2);
    EXPECT_EQ(corner().Text17.text(), "75.2");
  }
}

// The beam connection's "M Cal" with the WUF-W's "Cal Vu" open or not: the moment dialog opens
// with the beam connection's own set-up, the hinge distance following the span (Sh 60, Lh 480)
// and Vw shown. Z 628, Fy 2300, Ry 1.15: Mpr = 1.2 x 1.15 x 2300 x 628 = 1993272 kgf.cm, and the
// seat P = 2 x 1993272 / 480 / 1.5 = 5.54 t; the wizard gets nothing.
TEST_F(SharedCallers, TheMomentDialogTakesTheSetUpOfTheCalculatorThatAsked) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"alone", [] {}},
      {"after the WUF-W's Cal Vu",
       [&] {
         beside(program().form27());
         click(program().form27().Command1);
         ASSERT_FALSE(moment().Text9.enabled());
       }},
  };
  for (const auto& [name, before] : cases) {
    SCOPED_TRACE(name);
    restart();
    before();
    drenmak::Form1& beam = program().form1();
    beside(beam);
    click(beam.Command4);
    EXPECT_TRUE(moment().Text9.enabled());
    EXPECT_TRUE(moment().Text15.visible());
    EXPECT_EQ(moment().Label8.caption(), "Vpr.Sh=");
    type(moment().Text1, "628");
    type(moment().Text2, "2300");
    type(moment().Text3, "1.15");
    type(moment().Text12, "30");
    type(moment().Text10, "600");
    EXPECT_EQ(moment().Text9.text(), "60");
    click(moment().Command1);
    EXPECT_EQ(beam.Text1.text(), "5.54");
    EXPECT_EQ(program().form27().Text1.text(), "");
  }
}

// The WUF-W's "Cal Vu" then "Gravity Cal", with the V brace on the screen or its beam check's
// gravity dialog open: the splice case of the wizard. q 700, S 4, Ln 5, Sc 1: Vw = 700 x (5 - 2)
// x 4 / 2 = 4200 kg, Mw 0; IPE 300 (Z 629.49): Vu = 4200 + 2 x 1.2 x 1.2 x 2400 x 629.49 / 500 =
// 12902 kg, 12.9 t.
TEST_F(SharedCallers, TheGravityDialogTakesTheSpanCaseOfTheDialogThatAsked) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"alone", [] {}},
      {"the V brace beside", [&] { beside(program().form9()); }},
      {"the V brace's beam check gravity open",
       [&] {
         test_support::chevronBeamForces(program());
         click(program().form31().Command1);
         click(program().form34().Command2);
         ASSERT_TRUE(gravity().Label11.visible());
       }},
  };
  for (const auto& [name, before] : cases) {
    SCOPED_TRACE(name);
    restart();
    before();
    drenmak::Form27& wufw = program().form27();
    beside(wufw);
    click(wufw.Command1);
    test_support::pick(program(), moment().Command2, kIpe300Row);
    click(moment().Command3);
    EXPECT_EQ(gravity().Check2.value(), 1);
    EXPECT_FALSE(gravity().Label11.visible());
    EXPECT_EQ(gravity().Text5.text(), "700");
    EXPECT_EQ(gravity().Text7.text(), "5");
    type(gravity().Text6, "4");
    type(gravity().Text8, "1");
    click(gravity().Command1);
    EXPECT_EQ(gravity().Text10.text(), "4200");
    EXPECT_EQ(gravity().Text9.text(), "0");
    click(gravity().Command2);
    EXPECT_EQ(moment().Text6.text(), "4200");
    click(moment().Command1);
    EXPECT_EQ(wufw.Text1.text(), "12.9");
  }
}

// The corner brace's UNP 120 through "P - Cal": a value typed over in the compressive stress
// dialog that the picker handed it (Iy 20 over 43.2) holds the Pc back like one the brace handed
// (L); the design of the values as handed goes back.
TEST_F(SharedCallers, ATypedOverValueOfAThirdDialogHoldsTheDesignBack) {
  struct Case {
    const char* name;
    model::TextBox drenmak::Form11::*typed;
    const char *text, *Pc;
  };
  for (const Case& c : std::vector<Case>{{"as handed", nullptr, "", "75.2"},
                                         {"Iy of the picker", &drenmak::Form11::Text3, "20", ""},
                                         {"L of the brace", &drenmak::Form11::Text7, "600", ""}}) {
    SCOPED_TRACE(c.name);
    restart();
    test_support::cornerBraceUnp120(program());
    click(corner().Command3);
    ASSERT_EQ(fa().Text3.text(), "43.2");
    if (c.typed) type(fa().*c.typed, c.text);
    click(fa().Command1);
    ASSERT_NE(fa().Text14.text(), "");
    click(fa().Command2);
    EXPECT_EQ(corner().Text17.text(), c.Pc);
    EXPECT_EQ(corner().Text1.text(), "17");
  }
}

}  // namespace
