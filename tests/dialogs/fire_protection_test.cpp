// Fire resistance of the section check's box: the two ratings as plain calculations, and the
// dialog as the box frame's "Fire Prot" opens it, with its hand-back on closing.

#include "members/fire_protection.h"

#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "members/fire_calc.h"
#include "members/section_check.h"
#include "model/numbers.h"
#include "model/user.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::FilledRating;
using drenmak::Form15;
using drenmak::Form67;

double r2(double x) { return model::roundHalfEven(x, 2); }

// ---- the plain calculations

TEST(FireCalc, CoatedBox) {
  struct Case {
    const char* name;
    drenmak::CoatedBox in;
    double hours;  // rounded to 2
  };
  // The worked example: hb 30, tf 1.5, b 30, A 180: W 141.3 kg/m, heated perimeter 1260 mm.
  const Case cases[] = {
      {"lightweight mineral", {1.05, 0.7, 10, 180, 30, 1.5, 30}, 1.06},
      {"lightweight cementitious", {1.15, 0.52, 10, 180, 30, 1.5, 30}, 1.07},
      // C1 read back as the 0.53 shown for a density of 600, not 0.5333.
      {"mineral, density 600", {0.53, 0.5, 10, 180, 30, 1.5, 30}, 0.59},
      // The box of the box frame's worked example: tf 1.53, A 117; perimeter 1261.2 mm.
      {"box frame example", {1.05, 0.7, 10, 117, 30, 1.53, 30}, 0.79},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto R1 = drenmak::coatedBoxRating(c.in);
    ASSERT_TRUE(R1);
    EXPECT_DOUBLE_EQ(r2(*R1), c.hours);
  }
  EXPECT_FALSE(drenmak::coatedBoxRating({1.05, 0.7, 10, 180, 0, 0, 0}));  // no perimeter
}

TEST(FireCalc, FilledBox) {
  using Status = FilledRating::Status;
  struct Case {
    const char* name;
    drenmak::FilledBox in;  // f'c, L mm, C, K, a, D cm
    Status status;
    double hours;  // rounded to 2
  };
  const Case cases[] = {
      // 0.07 x 45 / (60 x 2200) x 300^2 x sqrt(300 / 1000).
      {"carbonate, defaults", {25, 3200, 1000, 1, 0.07, 30}, Status::Ok, 1.18},
      {"siliceous, defaults", {25, 3200, 1000, 1, 0.06, 30}, Status::Ok, 1.01},
      {"D at its limit", {25, 3200, 1000, 1, 0.07, 30.5}, Status::Ok, 1.23},
      {"D past its limit", {25, 3200, 1000, 1, 0.07, 30.51}, Status::TooWide, 0},
      // K L of 1000 mm or less is outside the formula (it would give -25.88 hours for 900).
      {"short column", {25, 900, 1000, 1, 0.07, 30}, Status::ShortColumn, 0},
      {"K L of 1000 mm", {25, 1000, 1000, 1, 0.07, 30}, Status::ShortColumn, 0},
      {"negative K", {25, 3200, 1000, -1, 0.07, 30}, Status::InputError, 0},
      {"negative f'c", {-25, 3200, 1000, 1, 0.07, 30}, Status::InputError, 0},
      {"negative D", {25, 3200, 1000, 1, 0.07, -30}, Status::InputError, 0},
      {"no aggregate", {25, 3200, 1000, 1, 0, 30}, Status::InputError, 0},
      {"no f'c", {0, 3200, 1000, 1, 0.07, 30}, Status::InputError, 0},
      {"no load", {25, 3200, 0, 1, 0.07, 30}, Status::InputError, 0},
      {"no D", {25, 3200, 1000, 1, 0.07, 0}, Status::InputError, 0},
      {"negative load", {25, 3200, -1000, 1, 0.07, 30}, Status::InputError, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FilledRating R2 = drenmak::filledBoxRating(c.in);
    EXPECT_EQ(R2.status, c.status);
    if (c.status == Status::Ok) {
      EXPECT_DOUBLE_EQ(r2(R2.hours), c.hours);
    }
  }
}

// ---- the dialog

class FireDialog : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};

  Form15& box() { return program.form15(); }
  Form67& fire() { return program.form67(); }
  // The box frame's worked example (h 30, b 30: tf 1.53, A 117), then "Fire Prot".
  void openFromBox() {
    ASSERT_TRUE(program.act([&] { box().show(); }));
    type(box().Text11, "30");
    type(box().Text48, "30");
    click(box().Command2);
    ASSERT_EQ(box().Text12.text(), "1.53");
    ASSERT_EQ(box().Text49.text(), "117");
    click(box().Command10);
  }
  // The rating's own worked example: tf 1.5 and A 180 on the same box.
  void workedExampleBox() {
    type(box().Text12, "1.5");
    ASSERT_TRUE(program.act([&] { box().Text49.setText("180"); }));
  }
};

TEST_F(FireDialog, OpensOnTheCoatingWithTheLeastDimension) {
  openFromBox();
  EXPECT_TRUE(fire().visible());
  EXPECT_TRUE(box().visible());
  EXPECT_EQ(fire().design().caption, "Fire Protection ");
  EXPECT_TRUE(fire().Option1.value());
  EXPECT_TRUE(fire().Frame1.enabled());
  EXPECT_FALSE(fire().Frame2.enabled());
  // b 30 against h + 2 tf = 33.06.
  EXPECT_EQ(fire().Text10.text(), "30");
  EXPECT_EQ(fire().Text1.text(), "");
  EXPECT_EQ(fire().Text6.text(), "10");
  click(fire().Option2);
  EXPECT_FALSE(fire().Frame1.enabled());
  EXPECT_TRUE(fire().Frame2.enabled());
  click(fire().Option1);
  EXPECT_TRUE(fire().Frame1.enabled());
  EXPECT_FALSE(fire().Frame2.enabled());
}

TEST_F(FireDialog, LeastDimensionIsTheDepthWhenTheBoxIsWider) {
  ASSERT_TRUE(program.act([&] { box().show(); }));
  type(box().Text11, "20");
  type(box().Text48, "30");
  click(box().Command2);
  click(box().Command10);
  EXPECT_EQ(fire().Text10.text(), model::str(20 + 2 * box().Text12.number()));
}

TEST_F(FireDialog, CoatingRatingOfTheWorkedExample) {
  openFromBox();
  workedExampleBox();
  click(fire().Option4);
  EXPECT_EQ(fire().Text1.text(), "1.05");
  EXPECT_EQ(fire().Text2.text(), "0.7");
  click(fire().Command1);
  EXPECT_EQ(fire().Text7.text(), "1.06");
  // Another material clears the rating.
  click(fire().Option3);
  EXPECT_EQ(fire().Text1.text(), "1.15");
  EXPECT_EQ(fire().Text2.text(), "0.52");
  EXPECT_EQ(fire().Text7.text(), "");
  click(fire().Command1);
  EXPECT_EQ(fire().Text7.text(), "1.07");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FireDialog, DensityAsksAndCalReadsTheShownConstant) {
  openFromBox();
  workedExampleBox();
  platform.inputAnswers.push_back("600");
  click(fire().Option5);
  ASSERT_EQ(platform.inputPrompts.size(), 1u);
  EXPECT_EQ(platform.inputPrompts[0], "r ?  (kg/m3)");
  EXPECT_EQ(fire().Text1.text(), "0.53");
  EXPECT_EQ(fire().Text2.text(), "0.5");
  click(fire().Command1);
  EXPECT_EQ(fire().Text7.text(), "0.59");  // 0.60 with the unrounded 0.5333
  // A cancelled box keeps the constant; the other coating takes its own C2.
  platform.inputAnswers.push_back(std::nullopt);
  click(fire().Option6);
  EXPECT_EQ(fire().Text1.text(), "0.53");
  EXPECT_EQ(fire().Text2.text(), "1.2");
  EXPECT_EQ(fire().Text7.text(), "");
  // A negative density too.
  platform.inputAnswers.push_back("-5");
  click(fire().Option5);
  EXPECT_EQ(fire().Text1.text(), "0.53");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FireDialog, FilledRatings) {
  openFromBox();
  click(fire().Option2);
  click(fire().Command1);  // no aggregate
  click(fire().Option8);
  click(fire().Command1);
  EXPECT_EQ(fire().Text8.text(), "1.18");
  click(fire().Option7);
  EXPECT_EQ(fire().Text8.text(), "");
  click(fire().Command1);
  EXPECT_EQ(fire().Text8.text(), "1.01");
  // A changed input empties the rating it was worked out from.
  type(fire().Text10, "30.51");
  EXPECT_EQ(fire().Text8.text(), "");
  click(fire().Command1);
  type(fire().Text10, "30.5");
  type(fire().Text4, "100");  // K L = 1000 mm
  click(fire().Command1);
  type(fire().Text4, "320");
  type(fire().Text5, "-100");  // D / C negative
  click(fire().Command1);
  ASSERT_EQ(platform.messages.size(), 4u);
  EXPECT_EQ(platform.messages[0].text, "error in input data...!");
  EXPECT_EQ(platform.messages[1].text, "D > 305 mm ...!");
  EXPECT_EQ(platform.messages[1].title, "Drenmak");
  EXPECT_EQ(platform.messages[2].text, "K.L must be greater than 1000 mm ...!");
  EXPECT_EQ(platform.messages[3].text, "error in input data...!");
  EXPECT_EQ(fire().Text8.text(), "");
}

// A column of 50 cm would be rated 0.07 x 45 / (60 x (500 - 1000)) x 300^2 x sqrt(0.3) = -5.18
// hours: refused, with the range the formula covers.
TEST_F(FireDialog, AShortColumnIsRefusedWithoutARating) {
  openFromBox();
  click(fire().Option2);
  click(fire().Option8);
  click(fire().Command1);
  ASSERT_EQ(fire().Text8.text(), "1.18");
  type(fire().Text4, "50");
  click(fire().Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "K.L must be greater than 1000 mm ...!");
  EXPECT_EQ(fire().Text8.text(), "");
  ASSERT_FALSE(model::user::close(fire()));
  EXPECT_EQ(box().Text54.text(), "");
}

// Zero and negative thicknesses, strengths and lengths are refused for the rating that needs
// them; each leaves that rating empty.
TEST_F(FireDialog, NonPositiveInputsAreRefused) {
  openFromBox();
  workedExampleBox();
  click(fire().Option4);
  struct Case {
    model::TextBox* field;
    const char* good;
  };
  for (const char* bad : {"0", "-1"}) {
    type(fire().Text6, bad);
    platform.messages.clear();
    click(fire().Command1);
    ASSERT_EQ(platform.messages.size(), 1u) << "h " << bad;
    EXPECT_EQ(platform.messages[0].text, "error in input data...!");
    EXPECT_EQ(fire().Text7.text(), "");
  }
  type(fire().Text6, "10");
  click(fire().Option2);
  click(fire().Option8);
  for (const Case& c : {Case{&fire().Text3, "25"}, Case{&fire().Text4, "320"},
                        Case{&fire().Text9, "1"}, Case{&fire().Text10, "30"}}) {
    for (const char* bad : {"0", "-1"}) {
      type(*c.field, bad);
      platform.messages.clear();
      click(fire().Command1);
      ASSERT_EQ(platform.messages.size(), 1u) << c.field->name() << " " << bad;
      EXPECT_EQ(platform.messages[0].text, "error in input data...!");
      EXPECT_EQ(fire().Text8.text(), "");
    }
    type(*c.field, c.good);
  }
}

// R1 and R2 each follow their own inputs, so that both can be handed back together.
TEST_F(FireDialog, EachRatingIsEmptiedByItsOwnInputsOnly) {
  openFromBox();
  workedExampleBox();
  click(fire().Option4);
  click(fire().Command1);
  click(fire().Option2);
  click(fire().Option8);
  click(fire().Command1);
  ASSERT_EQ(fire().Text7.text(), "1.06");
  ASSERT_EQ(fire().Text8.text(), "1.18");
  type(fire().Text5, "200");
  EXPECT_EQ(fire().Text7.text(), "1.06");
  EXPECT_EQ(fire().Text8.text(), "");
  click(fire().Command1);
  ASSERT_NE(fire().Text8.text(), "");
  click(fire().Option1);
  type(fire().Text6, "20");
  EXPECT_EQ(fire().Text7.text(), "");
  EXPECT_NE(fire().Text8.text(), "");
}

TEST_F(FireDialog, CoatingWithoutConstantsOrPerimeterIsRefused) {
  openFromBox();
  click(fire().Command1);  // no material, C1 and C2 empty
  type(fire().Text1, "1.05");
  type(fire().Text2, "0.7");
  // The box cleared after its calculation: no heated perimeter.
  ASSERT_TRUE(program.act([&] {
    for (auto* t : {&box().Text11, &box().Text12, &box().Text48}) t->setText("");
  }));
  click(fire().Command1);
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[0].text, "error in input data...!");
  EXPECT_EQ(platform.messages[1].text, "error in input data...!");
  EXPECT_EQ(fire().Text7.text(), "");
}

TEST_F(FireDialog, ClosingHandsBackOnlyWhatWasRated) {
  openFromBox();
  workedExampleBox();
  click(fire().Option4);
  click(fire().Command1);
  ASSERT_FALSE(model::user::close(fire()));
  EXPECT_EQ(box().Text53.text(), "1.06");
  EXPECT_TRUE(box().Text53.enabled());
  EXPECT_EQ(box().Text54.text(), "");
  EXPECT_FALSE(box().Text54.enabled());
  // The next opening starts afresh.
  click(box().Command10);
  EXPECT_EQ(fire().Text1.text(), "");
  EXPECT_TRUE(fire().Option1.value());
  EXPECT_FALSE(fire().Option4.value());
  click(fire().Option2);
  click(fire().Option8);
  click(fire().Command1);
  ASSERT_FALSE(model::user::close(fire()));
  EXPECT_EQ(box().Text53.text(), "1.06");
  EXPECT_EQ(box().Text54.text(), "1.18");
  EXPECT_TRUE(box().Text54.enabled());
}

TEST_F(FireDialog, ClosingTheSectionCheckOnlyHidesIt) {
  openFromBox();
  click(fire().Option4);
  ASSERT_FALSE(model::user::close(box()));
  EXPECT_TRUE(fire().isLoaded());
  EXPECT_FALSE(fire().isShown());
  EXPECT_EQ(fire().Text1.text(), "1.05");
}

}  // namespace
