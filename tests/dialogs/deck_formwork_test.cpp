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

TEST(DeckCheck, WorkedExamples) {
  struct Case {
    DeckInputs in;
    double Mu, DCR;
  };
  // Per metre: Isec 96.33 cm4, PhiMn 54856.6 kgf.cm; wet concrete 2500 x 307.5 cm2 per 30 cm,
  // the sheet 7850 x 45 cm x 0.08 cm per 30 cm, both factored 1.2; the live load 1.6 x LL.
  for (const Case& c : {
           // One span: 0.125 D L + 0.25 (0.016 LL) L^2.
           Case{defaults(200, 1), 31940.2, 0.5822},
           // Two spans: the support moment, 0.188 D L + 0.125 w L^2, governs.
           Case{defaults(200, 2), 31974.0608, 0.5829},
           // Three spans: the span moment, 0.175 D L + 0.08 w L^2.
           Case{defaults(200, 3), 27436.28, 0.5001},
           Case{defaults(300, 1), 71865.45, 1.3101},
           Case{defaults(300, 3), 61731.63, 1.1253},
       }) {
    const drenmak::DeckCheck r = drenmak::deckCheck(c.in);
    EXPECT_NEAR(r.Isec, 96.3298, 1e-4);
    EXPECT_NEAR(r.PhiMn, 54856.60, 0.01);
    EXPECT_DOUBLE_EQ(r.te, 10.25);
    EXPECT_NEAR(r.Mu, c.Mu, 1e-6) << c.in.Ln << " " << c.in.spans;
    EXPECT_NEAR(r.DCR, c.DCR, 1e-4) << c.in.Ln << " " << c.in.spans;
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
  EXPECT_EQ(results(), (std::vector<std::string>{"96.33", "0.58", "0.55"}));
  EXPECT_EQ(f().Text10.backColor(), model::kWhite);
  struct Case {
    model::OptionButton* option;
    const char* span;
    const char* dcr;
    model::Color back;
  };
  for (const Case& c : {Case{&f().Option2, "200", "0.58", model::kWhite},
                        Case{&f().Option3, "200", "0.5", model::kWhite},
                        Case{&f().Option3, "300", "1.13", model::kRed},
                        Case{&f().Option1, "300", "1.31", model::kRed}}) {
    click(*c.option);
    type(f().Text8, c.span);
    click(f().Command1);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(f().Text10.text(), c.dcr) << c.span;
    EXPECT_EQ(f().Text10.backColor(), c.back) << c.span;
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
