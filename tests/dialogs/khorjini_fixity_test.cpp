#include "beam_connections/khorjini_fixity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "beam_connections/khorjini_fixity_calc.h"
#include "model/application.h"
#include "model/errors.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form57;
using drenmak::KhorjiniInput;

// ---- the calculation

TEST(KhorjiniFixity, Ratios) {
  struct Case {
    KhorjiniInput in;
    double ratio;
  };
  for (const Case& c : {
           // 0.763 x 0.66667^0.569 x 2^0.163 = 0.763 x 0.793970 x 1.119613.
           Case{{.Lt = 20, .bt = 10, .Lb = 20, .h = 30}, 0.678260},
           // A top angle as long as the beam is deep, and equal bottom length and width.
           Case{{.Lt = 30, .bt = 15, .Lb = 15, .h = 30}, 0.763},
           Case{{.Lt = 0, .bt = 10, .Lb = 20, .h = 30}, 0},
       })
    EXPECT_NEAR(drenmak::khorjiniFixityRatio(c.in), c.ratio, 5e-6) << c.in.Lt << " " << c.in.bt;
}

TEST(KhorjiniFixity, OnlyTheDepthAndTheBottomLengthAreRequired) {
  EXPECT_TRUE(drenmak::khorjiniInputsGiven({.Lt = 0, .bt = 0, .Lb = 20, .h = 30}));
  EXPECT_FALSE(drenmak::khorjiniInputsGiven({.Lt = 20, .bt = 10, .Lb = 0, .h = 30}));
  EXPECT_FALSE(drenmak::khorjiniInputsGiven({.Lt = 20, .bt = 10, .Lb = 20, .h = 0}));
}

// No width, or a negative ratio under a fractional power, has no real ratio.
TEST(KhorjiniFixity, NoRealRatioIsRefused) {
  for (const KhorjiniInput& in : {KhorjiniInput{.Lt = 20, .bt = 0, .Lb = 20, .h = 30},
                                  KhorjiniInput{.Lt = -20, .bt = 10, .Lb = 20, .h = 30},
                                  KhorjiniInput{.Lt = 20, .bt = -10, .Lb = 20, .h = 30}})
    EXPECT_THROW(drenmak::khorjiniFixityRatio(in), model::NonFinite) << in.Lt << " " << in.bt;
}

// ---- the dialog

class Khorjini : public ::testing::Test {
 public:
  Form57& f() { return program.form57(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  void typeExample() {
    type(f().Text1, "20");
    type(f().Text2, "10");
    type(f().Text3, "20");
    type(f().Text4, "30");
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(Khorjini, WorkedExampleAndAChangedInputEmptiesTheResult) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Khorjini Connection");
  typeExample();
  click(f().Command1);
  EXPECT_EQ(f().Text5.text(), "0.68");
  type(f().Text1, "30");
  EXPECT_EQ(f().Text5.text(), "");
  click(f().Command1);
  EXPECT_EQ(f().Text5.text(), "0.85");
  EXPECT_TRUE(platform.messages.empty());
}

// Every size is a length of the connection: none may be 0 or negative.
TEST_F(Khorjini, SizesOfZeroOrLessGiveTheMessageAndNoResult) {
  code([&] { f().show(); });
  for (model::TextBox* t : {&f().Text4, &f().Text3, &f().Text2, &f().Text1}) {
    for (const char* text : {"", "0", "-20"}) {
      SCOPED_TRACE(t->name() + " " + text);
      typeExample();
      click(f().Command1);
      ASSERT_EQ(f().Text5.text(), "0.68");
      type(*t, text);
      platform.messages.clear();
      click(f().Command1);
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].text, "error in input data...!");
      EXPECT_EQ(f().Text5.text(), "");
    }
  }
}

// A fixity ratio lies between 0 and 1: long top angles on a shallow beam leave the relation.
TEST_F(Khorjini, ARatioAboveOneIsRefused) {
  code([&] { f().show(); });
  // 0.763 x 2.5^0.569 x 6^0.163 = 1.72.
  type(f().Text1, "75");
  type(f().Text2, "5");
  type(f().Text3, "30");
  type(f().Text4, "30");
  click(f().Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, Form57::kBeyondRelationText);
  EXPECT_EQ(f().Text5.text(), "");
  // A top angle as long as the beam is deep, bottom length and width equal: 0.76.
  type(f().Text1, "30");
  type(f().Text2, "15");
  type(f().Text3, "15");
  click(f().Command1);
  EXPECT_EQ(f().Text5.text(), "0.76");
}

}  // namespace
