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
  // 10 cm: psi ed,Na 0.7 + 0.3 x 100 / 155: 17292.2 N; area 70 / 120, psi ed,N 0.75: 67375 N;
  // fs/fy 1729.22 / 3.1416 / 4000.
  type(f().Text26, "10");
  expectResults("1.73", "6.74", "0.14");
  click(f().Command2);
  EXPECT_EQ(f().Text26.text(), "10");
  expectResults("1.73", "6.74", "0.14");
  // Far from the edge overrides it.
  click(f().Check11);
  click(f().Command2);
  EXPECT_EQ(f().Text26.text(), "80");
  expectResults("1.94", "15.4", "0.15");
}

TEST_F(AnchorFrame, MissingInputIsReportedOncePerAction) {
  bar20();
  click(f().Command2);
  messages();
  type(f().Text24, "");
  type(f().Text26, "12");
  EXPECT_EQ(messages(), Strings{Form16::kInputErrorText});
  type(f().Text26, "13");
  type(f().Text26, "14");
  EXPECT_EQ(messages(), (Strings{Form16::kInputErrorText, Form16::kInputErrorText}));
  // The group dialog's two writes of the spacing: one action, one message.
  code([&] { group().show(); });
  type(group().Text5, "15.5");
  type(group().Text6, "60");
  type(group().Text2, "961");
  type(group().Text4, "14400");
  code([&] { group().Text7.setText("31"); });
  click(group().Command1);
  const Strings shown = messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], Form16::kInputErrorText);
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
        Field{&group().Text1, "4"}, Field{&group().Text7, "31"}})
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
    const char *edge, *area, *breakoutRatio, *breakout;
  };
  // (16 + 60) x 120 = 9120 cm2 of 14400: 0.63.
  for (const Case& c :
       {Case{true, "80", "14400", "1", "15.4"}, Case{false, "16", "9120", "0.63", "7.61"}}) {
    SCOPED_TRACE(c.edge);
    model::HeadlessPlatform platform;
    drenmak::Program program{platform, "."};
    Form16& f = program.form16();
    ASSERT_TRUE(program.act([&] { f.show(); }));
    type(f.Text13, "20");
    if (c.farFromEdge) click(f.Check11);
    click(f.Command2);
    EXPECT_EQ(f.Text26.text(), c.edge);
    EXPECT_EQ(f.Text54.text(), c.breakout);
    click(f.Command4);
    Form59& g = program.form59();
    EXPECT_EQ(g.Text4.text(), c.area);
    type(g.Text1, "1");
    click(g.Command1);
    EXPECT_EQ(test_support::takeMessages(platform),
              Strings{std::string(Form59::kRatiosText) + " 1  " + Form59::kBreakoutText + " " +
                      c.breakoutRatio});
    EXPECT_EQ(f.Text27.text(), "1.94");
    EXPECT_EQ(f.Text54.text(), c.breakout);
    EXPECT_EQ(f.Text50.text(), "0.15");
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
  EXPECT_EQ(f().Text49.text(), "31");
  EXPECT_EQ(messages(), Strings{});
  // Without a bar the box does not stay ticked.
  type(f().Text13, "");
  click(f().Check6);
  EXPECT_EQ(f().Check6.value(), 0);
}

}  // namespace
