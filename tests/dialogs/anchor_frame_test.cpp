// The bonded anchor frame of the concrete member calculator with its two dialogs: the group
// and the adhesive product data.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "concrete/adhesive_product.h"
#include "concrete/anchor_group.h"
#include "concrete/concrete_member.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form16;
using drenmak::Form59;
using Strings = std::vector<std::string>;

struct Field {
  model::TextBox* field;
  const char* text;
};

class AnchorFrame : public ::testing::Test {
 public:
  Form16& f() { return program.form16(); }
  Form59& group() { return program.form59(); }
  drenmak::Form50& product() { return program.form50(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  // A 20 mm bar, hef 2 x 20 = 40 cm, the frame's defaults otherwise.
  void bar20() {
    code([&] { f().show(); });
    type(f().Text13, "20");
    ASSERT_EQ(f().Text45.text(), "40");
  }
  void expectResults(const char* bond, const char* breakout, const char* ratio) {
    EXPECT_EQ(f().Text27.text(), bond);
    EXPECT_EQ(f().Text54.text(), breakout);
    EXPECT_EQ(f().Text50.text(), ratio);
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

// Far from the edge: bond 19352.26 N, breakout 154000 N (see the calculation's tests).
TEST_F(AnchorFrame, WorkedAnchorFarFromTheEdge) {
  bar20();
  click(f().Check11);
  click(f().Command2);
  EXPECT_EQ(f().Text25.text(), "120");
  EXPECT_EQ(f().Text49.text(), "31");
  EXPECT_EQ(f().Text58.text(), "15.5");
  EXPECT_EQ(f().Text26.text(), "80");
  expectResults("1.94", "15.4", "0.15");
  EXPECT_EQ(f().Text28.text(), "20");
  EXPECT_EQ(f().Text28.backColor(), model::kGrey);
  EXPECT_TRUE(f().Command4.enabled());
  EXPECT_EQ(messages(), Strings{});
}

// Near the edge the edge distance becomes cNa, 15.5 to 16 cm: psi ed,Na 1; the breakout area
// (16 + 60) x 120 of 120^2 and psi ed,N 0.7 + 0.3 x 16 / 60 = 0.78: 0.6333 x 0.78 x 154000 =
// 76076 N. The bond governs: fs/fy 0.154.
TEST_F(AnchorFrame, TypedEdgeDistanceRechecksAndSurvivesCal) {
  bar20();
  click(f().Command2);
  EXPECT_EQ(f().Text26.text(), "16");
  expectResults("1.94", "7.61", "0.15");
  // 10 cm: bond area (10 + 15.5) / 31, psi ed,Na 0.7 + 0.3 x 100 / 155: 14224.2 N; area
  // 70 / 120, psi ed,N 0.75: 67375 N; fs/fy 1422.42 / 3.1416 / 4000.
  type(f().Text26, "10");
  expectResults("1.42", "6.74", "0.11");
  click(f().Command2);
  EXPECT_EQ(f().Text26.text(), "10");
  expectResults("1.42", "6.74", "0.11");
  // Far from the edge overrides it.
  click(f().Check11);
  click(f().Command2);
  EXPECT_EQ(f().Text26.text(), "80");
  expectResults("1.94", "15.4", "0.15");
}

// Splitting acts in uncracked concrete without reinforcement against it. db 16, hef 32 cm:
// A = 320 x (4.5 / 7.6)^0.5 = 246 mm, to 250; cNa 12.5, written 12. Bond 16 x 3.1416 x tau x
// phi x 320 N x ANa/ANao (12 + 12.5) / 25 x psi ed,Na (0.7 + 0.3 x 12 / 12.5) x psi cp,Na;
// breakout 320^1.5 x 5 x 7 x phi x psi c,N x (12 + 48) / 96 x psi ed,N (0.7 + 0.3 x 12 / 48) x
// psi cp,N.
TEST_F(AnchorFrame, SplittingFactorsWithoutSplittingReinforcement) {
  struct Case {
    bool uncracked, reinforcement;
    const char *bond, *breakout, *ratio;
  };
  for (const Case& c : {
           // tau 45, phi 0.55, psi c,N 1.4, psi cp,Na 12.5 / 64, psi cp,N 0.75: 7528.5 N and
           // 56043.7 N.
           Case{true, false, "0.75", "5.6", "0.09"},
           // phi 0.65 and both psi cp 1: 45554.3 N and 88311.3 N.
           Case{true, true, "4.56", "8.83", "0.57"},
           // Cracked: tau 14, psi c,N 1, both psi cp 1 whatever the reinforcement.
           Case{false, false, "1.2", "5.34", "0.15"},
           Case{false, true, "1.42", "6.31", "0.18"},
       }) {
    SCOPED_TRACE(std::to_string(c.uncracked) + std::to_string(c.reinforcement));
    code([&] { f().show(); });
    type(f().Text13, "16");
    if (c.uncracked) click(f().Check7);
    if (c.reinforcement) click(f().Check6);
    click(f().Command2);
    EXPECT_EQ(f().Text26.text(), "12");
    expectResults(c.bond, c.breakout, c.ratio);
    test_support::close(f());
    EXPECT_EQ(messages(), Strings{});
  }
}

// The edge cuts the bond area too: db 16, cracked, ca 6: (6 + 12.5) / 25 = 0.74 and psi ed,Na
// 0.7 + 0.3 x 6 / 12.5 = 0.844 on 12385.2 N: 7735.5 N. Breakout (6 + 48) / 96 x 0.7375 x
// 110193.4 N = 45713.1 N.
TEST_F(AnchorFrame, EdgeCutsTheBondArea) {
  code([&] { f().show(); });
  type(f().Text13, "16");
  click(f().Command2);
  type(f().Text26, "6");
  expectResults("0.77", "4.57", "0.1");
}

// A typed spacing places neighbours, whose areas are cut by the edge too: 16 cm from the edge,
// breakout min(S, 120) x (min(S / 2, 60) + min(16, S / 2, 60)) / 120^2 x 0.78 x 154000 N; bond
// likewise with cNa 15.5 (whole from S = 31 on).
TEST_F(AnchorFrame, TypedSpacingMeetsTheEdge) {
  struct Case {
    const char *spacing, *bond, *breakout, *ratio;
  };
  bar20();
  click(f().Command2);
  ASSERT_EQ(f().Text26.text(), "16");
  ASSERT_EQ(f().Text49.text(), "31");
  for (const Case& c : {
           // 120 x 76 / 14400 = 0.6333, the lone anchor's.
           Case{"120", "1.94", "7.61", "0.15"},
           // 900 / 961 of the bond, 900 / 14400 of the breakout.
           Case{"30", "1.81", "0.75", "0.06"},
           Case{"31", "1.94", "0.8", "0.06"},
           Case{"32", "1.94", "0.85", "0.07"},
       }) {
    type(f().Text49, c.spacing);
    EXPECT_EQ(f().Text49.text(), c.spacing);
    expectResults(c.bond, c.breakout, c.ratio);
  }
  // "Cal" writes its own 2 cNa: no neighbours.
  click(f().Command2);
  expectResults("1.94", "7.61", "0.15");
}

// The 2 cNa that "Cal" wrote is its own: with tau uncr 70 (A 380 mm, cNa 19) an edge distance of
// 10 gives the lone anchor's breakout 70 / 120 x 0.75 x 154000 = 67375 N, not neighbours 38 cm
// apart. Bond 19352.26 x (10 + 19) / 38 x (0.7 + 0.3 x 10 / 19).
TEST_F(AnchorFrame, SpacingWrittenByCalIsNoNeighbour) {
  bar20();
  type(f().Text24, "70");
  click(f().Command2);
  type(f().Text26, "10");
  EXPECT_EQ(f().Text49.text(), "38");
  expectResults("1.27", "6.74", "0.1");
}

// Nor does the group dialog's write-back of the spacing place neighbours once its ratios are
// gone with the edge distance they were worked out for: ca 10 gives the lone anchor's 14224.2 N
// and 67375 N; neighbours 31 cm apart would cut the breakout area to 31 cm across.
TEST_F(AnchorFrame, GroupWriteBackIsNoTypedSpacing) {
  bar20();
  click(f().Command2);
  click(f().Command4);
  type(group().Text1, "4");
  click(group().Command1);
  messages();
  ASSERT_EQ(f().Text53.text(), "4");
  type(f().Text26, "10");
  ASSERT_EQ(f().Text51.number(), 0);
  expectResults("1.42", "6.74", "0.11");
}

// Results come only from "Cal": once a change of input has emptied them and "Group" with them,
// the fields that follow the results (edge distance, spacing, far from the edge, splitting)
// bring none back, and no message; "Cal" then works them out. tau cr 15 instead of 14: the
// bond 20 x 3.1416 x 1.5 x 0.55 x 400 = 20734.56 N before its factors.
TEST(AnchorFrameEmptied, OnlyCalBringsResultsBack) {
  struct Case {
    const char* name;
    std::function<void(Form16&)> road;
    const char* bond;  // after "Cal"
  };
  const Case cases[] = {
      // Kept by "Cal": area (10 + 15.5) / 31, psi ed,Na 0.7 + 0.3 x 100 / 155: 15240.2 N.
      {"edge distance typed", [](Form16& f) { type(f.Text26, "10"); }, "1.52"},
      // "Cal" writes 2cNa over it again: no neighbours, and the edge at cNa 16.
      {"spacing typed", [](Form16& f) { type(f.Text49, "20"); }, "2.07"},
      {"far from the edge", [](Form16& f) { click(f.Check11); }, "2.07"},
      // Splitting reinforcement: phi 0.65, 24504.5 N at the edge 16.
      {"splitting box", [](Form16& f) { click(f.Check6); }, "2.45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::HeadlessPlatform platform;
    drenmak::Program program{platform, "."};
    Form16& f = program.form16();
    ASSERT_TRUE(program.act([&] { f.show(); }));
    type(f.Text13, "20");
    click(f.Command2);
    ASSERT_EQ(f.Text27.text(), "1.94");
    type(f.Text23, "15");
    ASSERT_FALSE(f.Command4.enabled());
    c.road(f);
    for (model::TextBox* r : {&f.Text27, &f.Text54, &f.Text50, &f.Text28})
      EXPECT_EQ(r->text(), "") << r->name();
    EXPECT_FALSE(f.Command4.enabled());
    EXPECT_EQ(test_support::takeMessages(platform), Strings{});
    click(f.Command2);
    EXPECT_EQ(f.Text27.text(), c.bond);
    EXPECT_TRUE(f.Command4.enabled());
  }
}

// The open group dialog follows: with the results emptied it has no cNa and refuses, and the
// frame stays empty; "Cal" gives it cNa again.
TEST_F(AnchorFrame, TheOpenGroupFollowsEmptiedResults) {
  bar20();
  click(f().Command2);
  click(f().Command4);
  ASSERT_EQ(group().Text5.text(), "15.5");
  type(f().Text23, "15");
  EXPECT_EQ(group().Text5.text(), "");
  click(group().Command1);
  EXPECT_EQ(messages(), Strings{Form59::kInputErrorText});
  expectResults("", "", "");
  EXPECT_EQ(f().Text53.text(), "Text53");
  click(f().Command2);
  EXPECT_EQ(group().Text5.text(), "15.5");
}

// Dropping the product data drops the reliability it fixed. db 16 uncracked, HIT-HY 200 in dry
// concrete: inside the structure, high reliability. db 20 drops the data: tau 70 / 70 inside,
// and the medium reliability chosen here, phi 0.55. A 400 x (7 / 7.6)^0.5 = 383.9 -> 380 mm, the
// edge at cNa 19 cm. Bond 20 x 3.1416 x 7 x 0.55 x 400 = 96761.3 N x psi cp,Na 19 / 80 =
// 22980.8 N; breakout 400^1.5 x 5 x 1.4 x 7 x 0.55 = 215600 N x (19 + 60) / 120 x (0.7 + 0.3 x
// 19 / 60) x 0.75 = 84629.7 N. The high reliability kept would give 2.72 and 10.
TEST_F(AnchorFrame, DroppedProductDataTakeTheirReliabilityWithThem) {
  code([&] { f().show(); });
  type(f().Text13, "16");
  click(f().Check7);
  click(f().Check9);
  click(product().Command2);
  ASSERT_TRUE(f().Option5.value());
  ASSERT_FALSE(f().Frame5.enabled());
  type(f().Text13, "20");
  EXPECT_EQ(f().Check9.value(), 0);
  EXPECT_EQ(f().Text23.text(), "70");
  EXPECT_EQ(f().Text24.text(), "70");
  EXPECT_TRUE(f().Option6.value());
  EXPECT_TRUE(f().Frame5.enabled());
  click(f().Command2);
  EXPECT_EQ(f().Text27.text(), "2.3");
  EXPECT_EQ(f().Text54.text(), "8.46");
  // A reliability chosen here before the product is the one that comes back.
  click(f().Option7);
  click(f().Check9);
  click(product().Command2);
  ASSERT_TRUE(f().Option5.value());
  click(f().Check9);
  EXPECT_TRUE(f().Option7.value());
  EXPECT_EQ(messages(), Strings{});
}

// A zero kuncr leaves no critical distance: an input error, not a division by zero.
TEST_F(AnchorFrame, ZeroFactorIsAnInputError) {
  bar20();
  type(f().Text47, "0");
  click(f().Command2);
  EXPECT_EQ(messages(), Strings{Form16::kInputErrorText});
  EXPECT_EQ(f().Text27.text(), "");
  EXPECT_FALSE(f().Command4.enabled());
}

TEST_F(AnchorFrame, GroupRatiosComeBackAndLastUntilTheNextCal) {
  bar20();
  click(f().Check11);
  click(f().Command2);
  click(f().Command4);
  ASSERT_TRUE(group().isShown());
  for (const Field& c :
       {Field{&group().Text5, "15.5"}, Field{&group().Text8, "31"}, Field{&group().Text6, "60"},
        Field{&group().Text3, "80"}, Field{&group().Text2, "961"}, Field{&group().Text4, "14400"},
        Field{&group().Text1, "4"}})
    EXPECT_EQ(c.field->text(), c.text) << c.field->name();
  type(group().Text2, "2500");
  click(group().Command1);
  EXPECT_EQ(messages(),
            Strings{std::string(Form59::kRatiosText) + " 2.6  " + Form59::kBreakoutText + " 1"});
  EXPECT_FALSE(group().isShown());
  EXPECT_EQ(f().Text51.text(), "2.60145681581686");
  EXPECT_EQ(f().Text52.text(), "1");
  EXPECT_EQ(f().Text53.text(), "4");
  EXPECT_EQ(f().Text49.text(), "31");
  // 2.6015 x 19352.26 = 50344.1 N; breakout 400^1.5 x 5 x 7 x 0.55 = 154000 N;
  // 5034.41 / 3.1416 / (4 x 4000).
  expectResults("5.03", "15.4", "0.1");
  // More than four single areas count as four.
  click(f().Command4);
  type(group().Text2, "5000");
  click(group().Command1);
  EXPECT_EQ(messages(),
            Strings{std::string(Form59::kRatiosText) + " 4  " + Form59::kBreakoutText + " 1"});
  expectResults("7.74", "15.4", "0.15");
  click(f().Command2);
  EXPECT_EQ(f().Text51.text(), "");
  expectResults("1.94", "15.4", "0.15");
}

// One anchor has one breakout ratio: the group dialog offers the anchor's own area, cut by the
// edge as the frame's is, so a group of one changes no strength.
TEST(AnchorGroupOfOne, GivesTheAnchorsOwnStrengths) {
  struct Case {
    bool farFromEdge;
    const char* typedEdge;
    const char *edge, *bondArea, *area, *bondRatio, *breakoutRatio, *bond, *breakout, *ratio;
  };
  for (const Case& c : {
           Case{true, nullptr, "80", "961", "14400", "1", "1", "1.94", "15.4", "0.15"},
           // (16 + 60) x 120 = 9120 cm2 of 14400: 0.63; the bond area 31 x 31 is whole.
           Case{false, nullptr, "16", "961", "9120", "1", "0.63", "1.94", "7.61", "0.15"},
           // (10 + 15.5) x 31 = 790.5 of 961: 0.82; (10 + 60) x 120 = 8400 of 14400: 0.58.
           Case{false, "10", "10", "790.5", "8400", "0.82", "0.58", "1.42", "6.74", "0.11"},
       }) {
    SCOPED_TRACE(c.edge);
    model::HeadlessPlatform platform;
    drenmak::Program program{platform, "."};
    Form16& f = program.form16();
    ASSERT_TRUE(program.act([&] { f.show(); }));
    type(f.Text13, "20");
    if (c.farFromEdge) click(f.Check11);
    click(f.Command2);
    if (c.typedEdge) type(f.Text26, c.typedEdge);
    EXPECT_EQ(f.Text26.text(), c.edge);
    EXPECT_EQ(f.Text27.text(), c.bond);
    EXPECT_EQ(f.Text54.text(), c.breakout);
    click(f.Command4);
    Form59& g = program.form59();
    EXPECT_EQ(g.Text2.text(), c.bondArea);
    EXPECT_EQ(g.Text4.text(), c.area);
    type(g.Text1, "1");
    click(g.Command1);
    EXPECT_EQ(test_support::takeMessages(platform),
              Strings{std::string(Form59::kRatiosText) + " " + c.bondRatio + "  " +
                      Form59::kBreakoutText + " " + c.breakoutRatio});
    EXPECT_EQ(f.Text27.text(), c.bond);
    EXPECT_EQ(f.Text54.text(), c.breakout);
    EXPECT_EQ(f.Text50.text(), c.ratio);
  }
}

TEST_F(AnchorFrame, GroupInputErrorLeavesTheFrameAlone) {
  bar20();
  click(f().Command2);
  click(f().Command4);
  type(group().Text1, "0");
  const std::string spacing = f().Text49.text();
  click(group().Command1);
  EXPECT_EQ(messages(), Strings{Form59::kInputErrorText});
  EXPECT_TRUE(group().isShown());
  EXPECT_EQ(f().Text51.text(), "");
  EXPECT_EQ(f().Text49.text(), spacing);
}

TEST_F(AnchorFrame, ProductDataFillTheFrame) {
  code([&] { f().show(); });
  type(f().Text13, "16");
  click(f().Check4);
  EXPECT_EQ(f().Text46.text(), "0.8");
  EXPECT_EQ(f().Text47.text(), "0.4");
  EXPECT_TRUE(f().Check8.enabled());
  EXPECT_FALSE(f().Check5.enabled());
  click(f().Check9);
  ASSERT_TRUE(product().isShown());
  EXPECT_EQ(product().Text1.text(), "16");
  EXPECT_FALSE(f().Frame4.enabled());
  EXPECT_TRUE(f().Text48.enabled());
  click(product().Option4);
  click(product().Option6);
  click(product().Command2);
  EXPECT_FALSE(product().isLoaded());
  for (const Field& c :
       {Field{&f().Text23, "75"}, Field{&f().Text55, "75"}, Field{&f().Text24, "108"},
        Field{&f().Text56, "0.71"}, Field{&f().Text57, "0.71"}, Field{&f().Text46, "0.71"},
        Field{&f().Text47, "0.71"}})
    EXPECT_EQ(c.field->text(), c.text) << c.field->name();
  EXPECT_TRUE(f().Option4.value());
  EXPECT_TRUE(f().Option6.value());
  EXPECT_FALSE(f().Frame5.enabled());
  EXPECT_EQ(f().Check9.value(), 1);
  EXPECT_EQ(messages(), Strings{});
  // Clearing the box brings back the frame's own data.
  click(f().Check9);
  EXPECT_EQ(f().Text23.text(), "14");
  EXPECT_EQ(f().Text24.text(), "45");
  EXPECT_EQ(f().Text46.text(), "0.8");
  EXPECT_EQ(f().Text56.text(), "");
  EXPECT_TRUE(f().Frame5.enabled());
  EXPECT_FALSE(f().Text48.enabled());
}

// A bar the tables do not hold: nothing is handed and the category stays free.
TEST_F(AnchorFrame, ProductWithoutDataHandsNothing) {
  code([&] { f().show(); });
  type(f().Text13, "9");
  click(f().Option5);
  click(f().Check9);
  EXPECT_EQ(product().Text2.text(), "");
  click(product().Command2);
  EXPECT_EQ(f().Check9.value(), 0);
  EXPECT_TRUE(f().Frame5.enabled());
  EXPECT_TRUE(f().Option5.value());
  EXPECT_EQ(f().Text23.text(), "14");
  EXPECT_EQ(f().Text24.text(), "45");
  EXPECT_EQ(f().Text55.text(), "Text55");
  // Closing the dialog without data clears the box as well.
  click(f().Check9);
  test_support::close(product());
  EXPECT_EQ(f().Check9.value(), 0);
}

TEST_F(AnchorFrame, LocationAndUncrackedBondStresses) {
  code([&] { f().show(); });
  click(f().Option3);
  EXPECT_EQ(f().Text23.text(), "21");
  EXPECT_EQ(f().Text24.text(), "70");
  click(f().Check7);
  EXPECT_EQ(f().Text23.text(), "70");
  type(f().Text24, "60");
  EXPECT_EQ(f().Text23.text(), "60");
  click(f().Check7);
  EXPECT_EQ(f().Text23.text(), "21");
  click(f().Check5);
  EXPECT_EQ(f().Text46.text(), "0.4");
  EXPECT_EQ(f().Text47.text(), "0.4");
  EXPECT_FALSE(f().Check4.enabled());
}

// Splitting reinforcement with an empty edge distance: six bar diameters (12 cm) against cNa
// without kuncr (15.39 cm), so 15.
TEST_F(AnchorFrame, SplittingReinforcementFillsTheEdgeDistance) {
  bar20();
  click(f().Check6);
  EXPECT_EQ(f().Text26.text(), "15");
  EXPECT_EQ(f().Text25.text(), "120");
  // 2cNa comes with the results, from "Cal".
  EXPECT_EQ(f().Text49.text(), "");
  EXPECT_EQ(messages(), Strings{});
  // Without a bar the box does not stay ticked.
  type(f().Text13, "");
  click(f().Check6);
  EXPECT_EQ(f().Check6.value(), 0);
}

}  // namespace
