/*
 * Drives the seismic footing dialog as a user would, typing into fields and clicking on a headless
 * platform, then reads back texts, colours and messages. The fixture gives each test its own
 * program, so no input or result carries over between tests. A test shows the dialog, types,
 * clicks Command1 and compares rounded texts. Reading the messages also empties the list, so each
 * check sees only what came since the last one.
 */
#include "foundations/seismic_footing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/foundation_menu.h"
#include "app/program.h"
#include "loads/seismic_coefficient.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form7;
using Strings = std::vector<std::string>;

// ---- the dialog

class SeismicFootingDialog : public ::testing::Test {
 public:
  Form7& f() { return program.form7(); }
  // A failed assertion here returns from this helper only; the calling test carries on.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  void footing() {
    code([&] { f().show(); });
    type(f().Text6, "2");
    type(f().Text7, "3");
    type(f().Text21, "60");
    type(f().Text22, "3");
    type(f().Text23, "2");
  }

  // Declared before the program, which is constructed on it and so is destroyed first.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(SeismicFootingDialog, DefaultsAndTheFullPath) {
  footing();
  EXPECT_EQ(f().caption(), "AL-KarniI & Richards");
  EXPECT_TRUE(f().Check1.checked());
  click(f().Command1);
  EXPECT_EQ(f().Text9.text(), "0.15");
  EXPECT_EQ(f().Text20.text(), "1.1");
  EXPECT_EQ(f().Text25.text(), "6.39");
  // Load 60 over 2 x 3 is 10, shown as 1. Moments 3 and 2 put it 0.05 and 0.033 off centre, so the
  // edge carries 1 x (1 + 6 x 0.05 / 2 + 6 x 0.033 / 3) = 1.22, below the allowable 6.39.
  EXPECT_EQ(f().Text24.text(), "1.22");
  EXPECT_EQ(f().Text24.backColor(), model::kWhite);
  EXPECT_EQ(f().Text28.text(), "");
  // With the seismic data: settlement and both allowable stresses.
  type(f().Text26, "0.3");
  type(f().Text27, "0.35");
  type(f().Text29, "17.5");
  type(f().Text31, "20");
  click(f().Command1);
  EXPECT_EQ(f().Text28.text(), "0.38");
  EXPECT_EQ(f().Text32.text(), "3.89");
  EXPECT_EQ(f().Text30.text(), "3.34");
  // Settlement only: nothing of the footing is shown beside it.
  type(f().Text6, "1");
  click(f().Check2);
  click(f().Command1);
  // Unchanged although the width went from 2 to 1: the settlement does not depend on it.
  EXPECT_EQ(f().Text28.text(), "0.38");
  EXPECT_EQ(f().Text32.text(), "");
  EXPECT_EQ(f().Text30.text(), "");
  EXPECT_EQ(f().Text25.text(), "");
  EXPECT_TRUE(messages().empty());
}

TEST_F(SeismicFootingDialog, OverloadIsRedAndBadInputLeavesNoResults) {
  code([&] { f().show(); });
  type(f().Text6, "1");
  type(f().Text7, "1");
  type(f().Text21, "100");
  click(f().Command1);
  EXPECT_EQ(f().Text25.text(), "9.56");
  EXPECT_EQ(f().Text24.text(), "10");
  // Load 100 over 1 x 1 shows as 10, above the allowable 9.56.
  EXPECT_EQ(f().Text24.backColor(), model::Color{0x0000FF});
  type(f().Text1, "");
  click(f().Command1);
  // Text1 is filled again before the next click, so the second refusal comes from Text4 alone.
  type(f().Text4, "1");
  type(f().Text1, "35");
  click(f().Command1);
  EXPECT_EQ(messages(), (Strings{Form7::kInputErrorText, Form7::kInputErrorText}));
  EXPECT_EQ(f().Text25.text(), "");
  // A moment putting the load off the footing: a message, no allowable stress.
  type(f().Text4, "0");
  // 60 / 100 puts the load 0.6 off centre, beyond the half width of 0.5.
  type(f().Text22, "60");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form7::kOutsideText});
  EXPECT_EQ(f().Text25.text(), "");
  EXPECT_EQ(f().Text24.text(), "");
}

// A negative width, length or depth has no footing: refused, and no stress is shown in green.
TEST_F(SeismicFootingDialog, NegativeSizesAreRefused) {
  footing();
  click(f().Command1);
  ASSERT_EQ(f().Text25.text(), "6.39");
  for (model::TextBox Form7::*field : {&Form7::Text6, &Form7::Text7, &Form7::Text8}) {
    // Put back at the end of each pass, so only one size is negative at a time.
    const std::string before = (f().*field).text();
    type(f().*field, "-2");
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{Form7::kInputErrorText}) << (f().*field).displayName();
    for (model::TextBox* t : {&f().Text9, &f().Text10, &f().Text24, &f().Text25}) {
      EXPECT_EQ(t->text(), "") << t->displayName();
      EXPECT_EQ(t->backColor(), t->design().back) << t->displayName();
    }
    type(f().*field, before);
  }
}

// Results belong to the inputs on screen: a changed input empties them until "Calculate".
TEST_F(SeismicFootingDialog, ChangedInputEmptiesTheResults) {
  code([&] { f().show(); });
  type(f().Text6, "1");
  type(f().Text7, "1");
  type(f().Text21, "100");
  click(f().Command1);
  // Makes sure there is a red field for the edit to reset.
  ASSERT_EQ(f().Text24.backColor(), model::Color{0x0000FF});
  type(f().Text21, "60");
  EXPECT_EQ(f().Text24.text(), "");
  EXPECT_EQ(f().Text24.backColor(), f().Text24.design().back);
  EXPECT_EQ(f().Text25.text(), "");
  type(f().Text21, "100");
  click(f().Command1);
  EXPECT_EQ(f().Text24.text(), "10");
  EXPECT_TRUE(messages().empty());
}

TEST_F(SeismicFootingDialog, CohesionBoxFrictionAngleAndHelp) {
  code([&] { f().show(); });
  type(f().Text2, "0");
  EXPECT_FALSE(f().Check1.checked());
  type(f().Text2, "0.1");
  EXPECT_TRUE(f().Check1.checked());
  type(f().Text2, "");
  EXPECT_FALSE(f().Check1.checked());
  EXPECT_EQ(f().Text2.text(), "0");
  // Text2 holds 0 here, so the tick is refused with a message and taken back.
  f().Check1.setValue(1);
  EXPECT_EQ(messages(), Strings{Form7::kCohesionText});
  EXPECT_FALSE(f().Check1.checked());
  // Half the angle, with ties going to the even number: 16.5 gives 16, and 35 gives 17.5, so 18.
  // Text that is not a number leaves the last value standing.
  type(f().Text1, "33");
  EXPECT_EQ(f().Text29.text(), "16");
  type(f().Text1, "35");
  EXPECT_EQ(f().Text29.text(), "18");
  type(f().Text1, "abc");
  EXPECT_EQ(f().Text29.text(), "18");
  EXPECT_FALSE(f().Picture9.visible());
  click(f().Picture1[1]);
  EXPECT_TRUE(f().Picture9.visible());
  click(f().Picture1[0]);
  EXPECT_FALSE(f().Picture9.visible());
}

TEST_F(SeismicFootingDialog, SeismicCoefficientRoundTrip) {
  code([&] { f().show(); });
  click(f().Command2);
  drenmak::Form26& s = program.form26();
  EXPECT_TRUE(s.visible());
  EXPECT_TRUE(f().visible());
  EXPECT_EQ(s.Text5.text(), "1");
  EXPECT_FALSE(s.Frame4.enabled());
  EXPECT_FALSE(s.Frame5.enabled());
  type(s.Text1, "0.3");
  type(s.Text3, "0.5");
  // Closing is what hands the values back; the 0.3 typed in Text1 arrives in two fields.
  test_support::close(s);
  // 0.946 x 0.5 = 0.473.
  EXPECT_EQ(f().Text26.text(), "0.47");
  EXPECT_EQ(f().Text27.text(), "0.3");
  EXPECT_EQ(f().Text3.text(), "0.3");
  // Closing the footing dialog brings up Form54, which the test never showed itself.
  test_support::close(f());
  EXPECT_TRUE(program.form54().isShown());
}

}  // namespace
