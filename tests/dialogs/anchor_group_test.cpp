/*
 * Drives the anchor group dialog through a headless program and checks its opening state, the
 * ratios it announces and its refusal of zero inputs. Form code runs inside program.act, user
 * steps go through click and type, and outcomes are read from the platform's messages and the
 * form's state.
 */
#include "concrete/anchor_group.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form59;
using Strings = std::vector<std::string>;

class AnchorGroup : public ::testing::Test {
 public:
  Form59& f() { return program.form59(); }
  // A failed assertion leaves only this helper; the calling test runs on.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  // The single anchor of a 20 mm bar 40 cm deep: cNa 15.5 cm, 1.5 hef 60 cm.
  void single() {
    code([&] {
      f().show();
      f().Text5.setText("15.5");
      f().Text6.setText("60");
      // 14400 is (2 x 60)², the square reaching 60 cm to each side.
      f().Text4.setText("14400");
    });
  }

  // Declared before program, whose initializer takes it.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(AnchorGroup, OpensWithFourAnchors) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Anchor group");
  EXPECT_EQ(f().Text1.text(), "4");
  EXPECT_EQ(f().Text7.text(), "Text7");
  EXPECT_FALSE(f().Text7.visible());
  EXPECT_EQ(f().Label3[5].foreColor(), model::kRed);
}

TEST_F(AnchorGroup, RatiosAreAnnouncedAndTheDialogHides) {
  single();
  type(f().Text2, "2500");
  click(f().Command1);
  EXPECT_EQ(messages(),
            Strings{std::string(Form59::kRatiosText) + " 2.6  " + Form59::kBreakoutText + " 1"});
  EXPECT_FALSE(f().isShown());
  // Hidden but not unloaded.
  EXPECT_TRUE(f().isLoaded());
}

// A missing input leaves the dialog open for mending; nothing goes back.
TEST_F(AnchorGroup, InputErrorKeepsTheDialogOpen) {
  for (const char* field : {"Text1", "Text2"}) {
    single();
    type(f().Text2, "2500");
    type(*static_cast<model::TextBox*>(f().find(field)), "0");
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{Form59::kInputErrorText}) << field;
    EXPECT_TRUE(f().isShown()) << field;
    // single() never sets Text1, so the 0 from the first pass must go with the closed dialog for
    // the second to test Text2 alone.
    test_support::close(f());
  }
}

}  // namespace
