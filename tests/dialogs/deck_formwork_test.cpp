#include "floors/deck_formwork.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "floors/deck_formwork_calc.h"
#include "model/application.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::DeckInputs;
using drenmak::Form60;

// 12 cm flanges, 7.5 cm ribs at 30 cm, 0.8 mm sheet of Fy 2350, 6.5 cm of concrete over the ribs,
// 100 kg/m2 while casting.
DeckInputs defaults(double Ln, int spans) {
  return {.Wb = 12,
          .Wt = 12,
          .hr = 7.5,
          .tc = 6.5,
          .Sr = 30,
          .t = 0.08,
          .Fy = 2350,
          .Ln = Ln,
          .LL = 100,
          .spans = spans};
}

// ---- the calculation

// The strength is that of the effective section (k = 4, rho = (1 - 0.22 / lambda) / lambda at
// Fy, E 2.03E6): the flat part of the compression flange, its width less 2 t, counts by rho.
// With t = 0.9 x 0.1: w / t = 11.82 / 0.09 = 131.3, lambda = 0.526 x 131.3 x (2350 / 2.03E6)^0.5
// = 2.350, rho = 0.3856, be = 4.558 cm; with the corners the flange is 4.738 cm, the axis 2.902 cm
// above the tension face, Ie = 24.955 cm4 a pitch, Se = 24.955 / 4.598 / 30 x 100 = 18.09 cm3/m,
// PhiMn = 0.9 x 18.09 x 2350 = 38265.7 kgf.cm/m. With t = 0.9 x 0.08: lambda 2.947, rho 0.3140,
// Se 13.177, PhiMn 27869.4.
// The loads are uniform: per metre D = 1.2 (2500 x 307.5 cm2 + 7850 x 45 cm x t) L / 30, the
// live load 0.016 LL L^2. One span 0.125 D L + 0.25 (0.016 LL) L^2; over two spans the support
// moment 0.125 (D L + live), over three 0.100 D L + 0.117 live.
TEST(DeckCheck, WorkedExamples) {
  struct Case {
    DeckInputs in;
    double Isec, PhiMn, Mu, DCR;
  };
  DeckInputs wide = defaults(300, 2);
  wide.t = 0.1;
  DeckInputs wideThree = wide;
  wideThree.spans = 3;
  // Over a support the bottom flange is in compression: 20 cm wide, lambda 4.936, rho 0.1936.
  DeckInputs wideBottom = defaults(200, 2);
  wideBottom.Wb = 20;
  for (const Case& c : {
           // D = 964.89 kgf: 0.125 (289467 + 144000).
           Case{wide, 119.9332, 38265.68, 54183.375, 1.41598},
           // 0.1 x 289467 + 0.117 x 144000.
           Case{wideThree, 119.9332, 38265.68, 45794.7, 1.19676},
           // D = 637.608 kgf over 200 cm.
           Case{defaults(200, 1), 96.3298, 27869.39, 31940.2, 1.14607},
           Case{defaults(200, 2), 96.3298, 27869.39, 23940.2, 0.85901},
           Case{defaults(200, 3), 96.3298, 27869.39, 20240.16, 0.72625},
           // D = 956.412 kgf over 300 cm.
           Case{defaults(300, 1), 96.3298, 27869.39, 71865.45, 2.57865},
           Case{defaults(300, 3), 96.3298, 27869.39, 45540.36, 1.63406},
           Case{wideBottom, 122.8147, 28263.84, 23940.2, 0.84703},
       }) {
    SCOPED_TRACE(std::to_string(c.in.t) + " " + std::to_string(c.in.Ln) + " " +
                 std::to_string(c.in.spans));
    const drenmak::DeckCheck r = drenmak::deckCheck(c.in);
    EXPECT_NEAR(r.Isec, c.Isec, 1e-4);
    EXPECT_NEAR(r.PhiMn, c.PhiMn, 0.01);
    EXPECT_DOUBLE_EQ(r.te, 10.25);
    EXPECT_NEAR(r.Mu, c.Mu, 1e-6);
    EXPECT_NEAR(r.DCR, c.DCR, 1e-5);
  }
}

TEST(DeckCheck, WiderFlangesStiffenTheSheetButWeighNothing) {
  DeckInputs wide = defaults(200, 1);
  wide.Wb = wide.Wt = 20;
  const drenmak::DeckCheck r = drenmak::deckCheck(wide);
  EXPECT_NEAR(r.Isec, 149.2996, 1e-4);
  EXPECT_NEAR(r.Mu, 31940.2, 1e-6);
  EXPECT_DOUBLE_EQ(r.te, 10.25);
}

TEST(DeckCheck, InputsThatLeaveNoRatioAreRefused) {
  EXPECT_TRUE(drenmak::deckInputsGiven(defaults(200, 1)));
  DeckInputs noLive = defaults(200, 1);
  noLive.LL = 0;
  EXPECT_TRUE(drenmak::deckInputsGiven(noLive));
  for (double DeckInputs::*field :
       {&DeckInputs::Wb, &DeckInputs::Wt, &DeckInputs::hr, &DeckInputs::tc, &DeckInputs::Sr,
        &DeckInputs::t, &DeckInputs::Fy, &DeckInputs::Ln}) {
    for (double v : {0.0, -1.0}) {
      DeckInputs in = defaults(200, 1);
      in.*field = v;
      EXPECT_FALSE(drenmak::deckInputsGiven(in)) << v;
    }
  }
  DeckInputs negativeLive = defaults(200, 1);
  negativeLive.LL = -100;
  EXPECT_FALSE(drenmak::deckInputsGiven(negativeLive));
  // A rib as high as the design thickness of the sheet has no section modulus.
  DeckInputs flat = defaults(200, 1);
  flat.hr = 0.9 * 0.08;
  EXPECT_FALSE(drenmak::deckInputsGiven(flat));
  flat.hr = 0.073;
  EXPECT_TRUE(drenmak::deckInputsGiven(flat));
}

// ---- the dialog

class DeckFormwork : public ::testing::Test {
 public:
  Form60& f() { return program.form60(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  std::vector<std::string> messages() { return test_support::takeMessages(platform); }
  std::vector<std::string> results() {
    return {f().Text9.text(), f().Text10.text(), f().Text11.text()};
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(DeckFormwork, DefaultsOverOneTwoAndThreeSpans) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Deck");
  EXPECT_TRUE(f().Option1.value());
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{" 10.25 cm  = ضخامت معادل سقف بتني"});
  EXPECT_EQ(results(), (std::vector<std::string>{"96.33", "1.15", "0.28"}));
  EXPECT_EQ(f().Text10.backColor(), model::kRed);
  struct Case {
    model::OptionButton* option;
    const char* span;
    const char* dcr;
    model::Color back;
  };
  for (const Case& c : {Case{&f().Option2, "200", "0.86", model::kWhite},
                        Case{&f().Option3, "200", "0.73", model::kWhite},
                        Case{&f().Option3, "300", "1.63", model::kRed},
                        Case{&f().Option1, "300", "2.58", model::kRed}}) {
    click(*c.option);
    type(f().Text8, c.span);
    click(f().Command1);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(f().Text10.text(), c.dcr) << c.span;
    EXPECT_EQ(f().Text10.backColor(), c.back) << c.span;
  }
}

// A 1 mm sheet over 300 cm: Isec stays the gross 119.93, PhiMn of the effective section 0.38
// t.m/m; three spans Mu 45795 kgf.cm, two spans 54183.
TEST_F(DeckFormwork, ALongSpanTakesTheEffectiveSectionAndUniformLoads) {
  code([&] { f().show(); });
  type(f().Text6, "0.1");
  type(f().Text8, "300");
  for (const auto& [option, dcr] : {std::pair{&f().Option3, "1.2"}, {&f().Option2, "1.42"}}) {
    click(*option);
    click(f().Command1);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(results(), (std::vector<std::string>{"119.93", dcr, "0.38"}));
    EXPECT_EQ(f().Text10.backColor(), model::kRed);
  }
}

TEST_F(DeckFormwork, AnInputErrorLeavesNoRatioAndNoPassOrFailColour) {
  code([&] { f().show(); });
  type(f().Text8, "300");
  click(f().Command1);
  EXPECT_EQ(f().Text10.backColor(), model::kRed);
  messages();
  for (auto [field, text] : {std::pair{&f().Text6, ""},
                             {&f().Text7, "0"},
                             {&f().Text3, "0.072"},
                             {&f().Text4, "-6.5"}}) {
    const std::string was = field->text();
    type(*field, text);
    // The ratio of the old profile goes with the change.
    EXPECT_EQ(results(), (std::vector<std::string>{"", "", ""})) << text;
    EXPECT_EQ(f().Text10.backColor(), f().Text10.design().back) << text;
    click(f().Command1);
    EXPECT_EQ(messages(), std::vector<std::string>{Form60::kInputErrorText}) << text;
    EXPECT_EQ(results(), (std::vector<std::string>{"", "", ""})) << text;
    EXPECT_EQ(f().Text10.backColor(), f().Text10.design().back) << text;
    type(*field, was);
    click(f().Command1);
    ASSERT_EQ(f().Text10.backColor(), model::kRed);
    messages();
  }
}

TEST_F(DeckFormwork, TheTopFlangeFollowsTheBottomOnceTheProfileIsWhole) {
  code([&] { f().show(); });
  type(f().Text1, "15x");
  EXPECT_EQ(f().Text2.text(), "15x");
  type(f().Text5, "");
  type(f().Text1, "10");
  EXPECT_EQ(f().Text2.text(), "15x");
}

}  // namespace
