// The compression of a brace of two channels between the brace calculators and the compressive
// stress dialog: the capacity handed back goes with the channel it was worked out for, the
// centroid comes with every channel handed in, and a stress shows only beside an "Ok" that
// hands it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/program.h"
#include "bracing/brace_angle.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "members/compressive_stress.h"
#include "model/platform.h"
#include "shared/profile_picker.h"
#include "support/brace_roads.h"
#include "support/user_steps.h"

using test_support::cell;
using test_support::click;
using test_support::type;

namespace {

using test_support::kUnp120;
using test_support::kUnp160;
using test_support::kUpe120;

class BraceCompression : public ::testing::Test {
 protected:
  drenmak::Form6& corner() { return program().form6(); }
  drenmak::Form9& vBrace() { return program().form9(); }
  drenmak::Form11& fa() { return program().form11(); }

  void start(model::CommandButton& menuButton) {
    ASSERT_TRUE(program().act([&] { program().start(); }));
    click(menuButton);
  }
  void pick(model::CommandButton& stahl, int row) { test_support::pick(program(), stahl, row); }
  void alphaCal(model::CommandButton& button, const char* H, const char* L) {
    test_support::alphaCal(program(), button, H, L);
  }
  void cornerBrace() { test_support::cornerBraceUnp120(program()); }
  void pCal() {
    click(corner().Command3);
    ASSERT_EQ(fa().Text7.text(), "596");
    click(fa().Command1);
    click(fa().Command2);
  }
  // The plate thickness of the general outline, with the input box's default a.
  void calculate() {
    platform.messages.clear();
    platform.inputAnswers.push_back(std::nullopt);
    click(corner().Command1);
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& m : platform.messages) out.push_back(m.text);
    return out;
  }

  drenmak::Program& program() { return *run; }
  // A run of its own for each case of a table.
  void restart() {
    run.reset();
    platform.messages.clear();
    run.emplace(platform, std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string());
  }

  model::HeadlessPlatform platform;
  std::optional<drenmak::Program> run{
      std::in_place, platform, std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string()};
};

// Pc handed back is for the channel it was worked out with: a new channel, picked or typed,
// withdraws it as a new length would, and the calculation refuses until "P - Cal" again rather
// than size the plate for UNP 120's 75.2 t (t 1.28 cm).
TEST_F(BraceCompression, PcGoesWithTheChannelItWasWorkedOutFor) {
  struct Case {
    const char* name;
    std::function<void()> newChannel;
    const char *A, *B, *Pt;
  };
  const std::vector<Case> cases = {
      // Pt = 2 x 24 x 2400 x 1.2 / 1000.
      {"UNP 160 picked", [&] { pick(corner().Command2, kUnp160); }, "24", "16", "138.24"},
      {"a new area typed", [&] { type(corner().Text1, "24"); }, "24", "12", "138.24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    cornerBrace();
    pCal();
    ASSERT_EQ(corner().Text17.text(), "75.2");
    c.newChannel();
    EXPECT_EQ(corner().Text1.text(), c.A);
    EXPECT_EQ(corner().Text7.text(), c.B);
    EXPECT_EQ(corner().Text31.text(), c.Pt);
    EXPECT_EQ(corner().Text17.text(), "");
    calculate();
    EXPECT_EQ(messages(), std::vector<std::string>{drenmak::Form6::kInputErrorText});
    EXPECT_EQ(corner().Text50.text(), "");
  }
}

// UNP 160 at L 596: Fcre 2153.15, Pc = 2 x 24 x 2153.15 x 1.14 / 1000 = 117.82 t, t 1.44 cm.
TEST_F(BraceCompression, PCalAgainGivesThePcOfTheNewChannel) {
  cornerBrace();
  pCal();
  pick(corner().Command2, kUnp160);
  click(corner().Command3);
  EXPECT_EQ(fa().Text1.text(), "24");
  click(fa().Command1);
  EXPECT_EQ(fa().Text14.text(), "2153.15");
  click(fa().Command2);
  EXPECT_EQ(corner().Text17.text(), "117.82");
  calculate();
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(corner().Text50.text(), "1.44");
}

// The centroid is looked up for every channel handed in, the depth the same or not.
TEST_F(BraceCompression, EveryChannelHandedInBringsItsCentroid) {
  struct Case {
    int first, second;
    const char *depth, *ey;
  };
  for (const Case& c : std::vector<Case>{{kUnp120, kUpe120, "12", "1.98"},
                                         {kUpe120, kUnp120, "12", "1.6"},
                                         {kUnp120, kUnp160, "16", "1.84"}}) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    restart();
    start(program().form4().Command3);
    pick(corner().Command2, c.first);
    pick(corner().Command2, c.second);
    EXPECT_EQ(fa().Text15.text(), c.depth);
    EXPECT_EQ(fa().Text21.text(), c.ey);
  }
}

// The V brace's Fcre: UNP 120, H 3.5 over half a bay of 6 (alpha 49), beam 40: L 411, Fcre
// 2128.68. As soon as another dialog is active the stress is gone and "Ok" disabled; worked out
// again, "Ok" hands it to the brace over what was typed there.
TEST_F(BraceCompression, AStressShowsOnlyBesideAnOkThatHandsIt) {
  struct Case {
    const char* name;
    std::function<void()> elsewhere;
  };
  const std::vector<Case> cases = {
      {"Alpha Cal again with the same H and L", [&] { alphaCal(vBrace().Command2, "3.5", "6"); }},
      {"Fcre typed in the brace", [&] { type(vBrace().Text17, "2400"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    start(program().form4().Command6);
    pick(vBrace().Command3, kUnp120);
    alphaCal(vBrace().Command2, "3.5", "6");
    type(vBrace().Text21, "40");
    type(vBrace().Text17, "2400");
    click(vBrace().Command4);
    ASSERT_EQ(fa().Text7.text(), "411");
    click(fa().Command1);
    ASSERT_EQ(fa().Text14.text(), "2128.68");
    ASSERT_TRUE(fa().Command2.enabled());
    c.elsewhere();
    ASSERT_TRUE(fa().isShown());
    for (model::TextBox* t :
         {&fa().Text10, &fa().Text11, &fa().Text12, &fa().Text13, &fa().Text14, &fa().Text19})
      EXPECT_EQ(t->text(), "") << t->name();
    EXPECT_FALSE(fa().Command2.enabled());
    EXPECT_TRUE(model::user::click(fa().Command2));  // refused: nothing happens
    EXPECT_EQ(vBrace().Text17.text(), "2400");
    click(fa().Command1);
    EXPECT_EQ(fa().Text14.text(), "2128.68");
    click(fa().Command2);
    EXPECT_FALSE(fa().isLoaded());
    EXPECT_EQ(vBrace().Text17.text(), "2128.68");
    EXPECT_EQ(messages(), std::vector<std::string>{});
  }
}

}  // namespace
