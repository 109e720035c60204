// The reduced beam section: the limits and figures of a cut as plain calculations, and the
// dialog as the section check's "RBS" opens it.

#include "members/reduced_beam_section.h"

#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "members/rbs_calc.h"
#include "members/section_check.h"
#include "model/numbers.h"
#include "model/user.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form15;
using drenmak::Form56;

// ---- the plain calculation

TEST(RbsCalc, LimitsOfTheCut) {
  struct Case {
    double bf, d;
    drenmak::RbsLimits expected;
  };
  const Case cases[] = {
      {20, 40, {10, 15, 26, 34, 2, 5}},
      // d = 30 + 2 x 1.14: 0.65 d = 20.982, 0.85 d = 27.438.
      {20, 32.28, {10, 15, 20.98, 27.44, 2, 5}},
      // Exact halves: 0.25 x 10.5 = 2.625 goes to 2.62, 0.75 x 10.5 = 7.875 to 7.88.
      {10.5, 10, {5.25, 7.88, 6.5, 8.5, 1.05, 2.62}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bf);
    const drenmak::RbsLimits l = drenmak::rbsLimits(c.bf, c.d);
    EXPECT_DOUBLE_EQ(l.aLow, c.expected.aLow);
    EXPECT_DOUBLE_EQ(l.aHigh, c.expected.aHigh);
    EXPECT_DOUBLE_EQ(l.bLow, c.expected.bLow);
    EXPECT_DOUBLE_EQ(l.bHigh, c.expected.bHigh);
    EXPECT_DOUBLE_EQ(l.cLow, c.expected.cLow);
    EXPECT_DOUBLE_EQ(l.cHigh, c.expected.cHigh);
  }
}

TEST(RbsCalc, RangesIncludeBothEnds) {
  const drenmak::RbsLimits l{10, 15, 26, 34, 2, 5};
  struct Case {
    const char* name;
    drenmak::RbsCut cut;
    bool inRange;
  };
  const Case cases[] = {
      {"inside", {12, 30, 4}, true},          {"every lower end", {10, 26, 2}, true},
      {"every upper end", {15, 34, 5}, true}, {"a below", {9.99, 30, 4}, false},
      {"a above", {15.01, 30, 4}, false},     {"b below", {12, 25.99, 4}, false},
      {"b above", {12, 34.01, 4}, false},     {"c below", {12, 30, 1.99}, false},
      {"c above", {12, 30, 5.01}, false},     {"blank", {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(drenmak::rbsInRange(l, c.cut), c.inRange);
  }
}

TEST(RbsCalc, FiguresOfTheWorkedExample) {
  const auto r = drenmak::rbsResults({12, 30, 4}, 5, 1000, 850);
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->ratio, 0.85);
  EXPECT_DOUBLE_EQ(r->centre, 27);
  EXPECT_DOUBLE_EQ(r->drift, 1.08);
  EXPECT_DOUBLE_EQ(r->radius, 30.125);
}

TEST(RbsCalc, NoFiguresWithoutADivisor) {
  EXPECT_FALSE(drenmak::rbsResults({12, 30, 4}, 5, 0, 850));     // no full modulus
  EXPECT_FALSE(drenmak::rbsResults({12, 30, 4}, 0, 1000, 850));  // no upper limit of c
  EXPECT_FALSE(drenmak::rbsResults({12, 30, 0}, 5, 1000, 850));  // no cut
}

// ---- the dialog

class RbsDialog : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};

  Form15& check() { return program.form15(); }
  Form56& rbs() { return program.form56(); }
  // The I-shape worked example of the section check (2b 20, h 30: t 1.14, Zx 804.49), then RBS.
  void openFromSectionCheck() {
    ASSERT_TRUE(program.act([&] { check().show(); }));
    type(check().Text3, "20");
    type(check().Text4, "30");
    click(check().Command1);
    ASSERT_EQ(check().Text5.text(), "1.14");
    ASSERT_EQ(check().Text20.text(), "804.49");
    click(check().Command7);
  }
  void cut(const char* a, const char* b, const char* c) {
    type(rbs().Text2, a);
    type(rbs().Text5, b);
    type(rbs().Text8, c);
  }
  std::string ratioOf(const std::string& reduced, double full) {
    return model::str(model::roundHalfEven(model::val(reduced) / full, 2));
  }
};

TEST_F(RbsDialog, OpenerFillsTheLimitsAndLeavesTheValues) {
  openFromSectionCheck();
  EXPECT_TRUE(rbs().visible());
  EXPECT_TRUE(check().visible());
  EXPECT_EQ(rbs().design().caption, "RBS");
  Form56& r = rbs();
  EXPECT_EQ(r.Text15.text(), "20");
  EXPECT_EQ(r.Text14.text(), "804.49");
  // d = 30 + 2 x 1.14 = 32.28.
  EXPECT_EQ(r.Text1.text(), "10");
  EXPECT_EQ(r.Text3.text(), "15");
  EXPECT_EQ(r.Text4.text(), "20.98");
  EXPECT_EQ(r.Text6.text(), "27.44");
  EXPECT_EQ(r.Text7.text(), "2");
  EXPECT_EQ(r.Text9.text(), "5");
  EXPECT_EQ(r.Text2.text(), "");
  EXPECT_EQ(r.Text5.text(), "");
  EXPECT_EQ(r.Text8.text(), "");
}

TEST_F(RbsDialog, CalNarrowsTheFlangeAndShowsTheCut) {
  openFromSectionCheck();
  cut("12", "25", "4");
  click(rbs().Command1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(check().Text3.text(), "12");
  // The section check worked out the narrowed section, Zx = 12 x 1.14 x 31.14 + 0.42 x 30^2 / 4
  // = 520.4952; its text is copied as it stands.
  EXPECT_EQ(check().Text20.text(), "520.5");
  EXPECT_EQ(rbs().Text10.text(), "520.5");
  EXPECT_EQ(rbs().Text11.text(), "0.65");
  EXPECT_EQ(rbs().Text12.text(), "24.5");
  EXPECT_EQ(rbs().Text13.text(), "1.08");
  // (625 + 64) / 32 = 21.53125.
  EXPECT_EQ(rbs().Text16.text(), "21.53");
  // The slenderness limits do not read 2b and stand beside the narrowed section's properties:
  // 0.3 and 2.45 x sqrt(2040000 / 2400) = 29.155.
  EXPECT_EQ(check().Text7.text(), "8.75");
  EXPECT_EQ(check().Text8.text(), "71.43");
}

TEST_F(RbsDialog, WorkedExampleWithItsLimits) {
  ASSERT_TRUE(program.act([&] { check().show(); }));
  type(check().Text3, "20");
  type(check().Text4, "30");
  click(check().Command1);
  // The limits and full section of bf 20, d 40, Zx 1000, handed over as the opener does.
  ASSERT_TRUE(program.act([&] {
    rbs().show();
    std::vector<model::Application::Handed> values;
    for (auto [field, text] : {std::pair{&rbs().Text15, "20"},
                               {&rbs().Text1, "10"},
                               {&rbs().Text3, "15"},
                               {&rbs().Text4, "26"},
                               {&rbs().Text6, "34"},
                               {&rbs().Text7, "2"},
                               {&rbs().Text9, "5"},
                               {&rbs().Text14, "1000"}})
      values.push_back({field, [text] { return std::string(text); }});
    program.handOver(check(), rbs(), values, model::Application::AtClose::Close);
  }));
  cut("12", "30", "4");
  click(rbs().Command1);
  EXPECT_EQ(check().Text3.text(), "12");
  EXPECT_EQ(rbs().Text12.text(), "27");
  EXPECT_EQ(rbs().Text13.text(), "1.08");
  EXPECT_EQ(rbs().Text16.text(), "30.12");  // 30.125, half to even
  EXPECT_EQ(rbs().Text11.text(), ratioOf(check().Text20.text(), 1000));
  // A second "Cal" cuts the full width again, not the narrowed one.
  type(rbs().Text8, "3");
  click(rbs().Command1);
  EXPECT_EQ(check().Text3.text(), "14");
}

TEST_F(RbsDialog, ValuesAtTheirLimitsAreAccepted) {
  openFromSectionCheck();
  cut("10", "27.44", "5");
  click(rbs().Command1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(check().Text3.text(), "10");
  EXPECT_EQ(rbs().Text13.text(), "1.1");
}

TEST_F(RbsDialog, OutOfRangeOrUndividableCutsTouchNothing) {
  struct Case {
    const char* name;
    const char *a, *b, *c, *cHigh, *Zx;
  };
  const Case cases[] = {
      {"a above", "15.01", "25", "4", "5", "804.49"},
      {"b below", "12", "20.97", "4", "5", "804.49"},
      {"c blank", "12", "25", "", "5", "804.49"},
      // Limits edited down to 0 let a blank c through; no radius or drift factor then.
      {"c zero within edited limits", "12", "25", "0", "0", "804.49"},
      {"no full modulus", "12", "25", "4", "5", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.messages.clear();
    openFromSectionCheck();
    if (std::string(c.cHigh) == "0") type(rbs().Text7, "0");
    type(rbs().Text9, c.cHigh);
    ASSERT_TRUE(program.act([&] { rbs().Text14.setText(c.Zx); }));
    cut(c.a, c.b, c.c);
    click(rbs().Command1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "error in input data...!");
    EXPECT_EQ(platform.messages[0].title, "Drenmak");
    EXPECT_EQ(check().Text3.text(), "20");
    EXPECT_EQ(check().Text20.text(), "804.49");
    EXPECT_EQ(rbs().Text10.text(), "");
    EXPECT_EQ(rbs().Text16.text(), "");
    ASSERT_FALSE(model::user::close(rbs()));
  }
}

TEST_F(RbsDialog, ClosingStartsTheNextOpeningAfresh) {
  openFromSectionCheck();
  cut("12", "25", "4");
  ASSERT_FALSE(model::user::close(rbs()));
  EXPECT_FALSE(rbs().isLoaded());
  click(check().Command7);
  EXPECT_EQ(rbs().Text2.text(), "");
  EXPECT_EQ(rbs().Text1.text(), "10");
}

}  // namespace
