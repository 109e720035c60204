// What the member dialogs hand to each other: a dialog left open beside the one that filled it
// follows it, an empty source arrives empty, closing the source closes the receiver or empties
// its results, and what is handed back goes with the inputs it was made for.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/program.h"
#include "bracing/v_brace.h"
#include "column_base/base_plate.h"
#include "column_base/column_splice.h"
#include "members/beam_check.h"
#include "members/compressive_stress.h"
#include "members/effective_length.h"
#include "members/fire_protection.h"
#include "members/lateral_support.h"
#include "members/reduced_beam_section.h"
#include "members/section_check.h"
#include "model/numbers.h"
#include "model/platform.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

std::string r2(double x) { return model::str(model::roundHalfEven(x, 2)); }

class MemberHandOvers : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  std::optional<drenmak::Program> run{std::in_place, platform, "."};
  drenmak::Program& program = *run;

  drenmak::Form15& check() { return program.form15(); }
  drenmak::Form5& k() { return program.form5(); }
  drenmak::Form11& fa() { return program.form11(); }
  drenmak::Form71& lateral() { return program.form71(); }
  drenmak::Form67& fire() { return program.form67(); }
  drenmak::Form56& rbs() { return program.form56(); }

  void showCheck() {
    ASSERT_TRUE(program.act([&] { check().show(); }));
  }
  // The I shape 2b 20, h 30 and the box h 30, b 30 (tf 1.53, A 117), each on its defaults.
  void iShape() {
    showCheck();
    type(check().Text3, "20");
    type(check().Text4, "30");
    click(check().Command1);
  }
  void box() {
    showCheck();
    type(check().Text11, "30");
    type(check().Text48, "30");
    click(check().Command2);
  }
  // A frame of IPE 300 beams of 5 m and columns of 3 m, without the joint check; the column's
  // area is left to the user.
  void effectiveLength() {
    ASSERT_TRUE(program.act([&] { k().show(); }));
    click(k().Check1);
    for (auto [field, text] : {std::pair{&k().Text1, "500"},
                               {&k().Text2, "8356"},
                               {&k().Text9, "500"},
                               {&k().Text11, "8356"},
                               {&k().Text3, "300"},
                               {&k().Text4, "8356"},
                               {&k().Text8, "300"},
                               {&k().Text10, "8356"},
                               {&k().Text18, "500"},
                               {&k().Text19, "8356"},
                               {&k().Text25, "500"},
                               {&k().Text26, "8356"},
                               {&k().Text29, "300"},
                               {&k().Text30, "8356"}})
      type(*field, text);
    click(k().Command1);
    click(k().Command4);
  }
  // The I shape's brace, from its lateral support dialog to the compressive stress dialog.
  void brace() {
    iShape();
    click(check().Command12);
    click(lateral().Command1);
    click(lateral().Command2);
  }
  double t() { return check().Text5.number(); }
};

// Each row opens a receiver from its source, changes the source as a user would, and looks at
// what the receiver shows then.
TEST_F(MemberHandOvers, AReceiverLeftOpenFollowsItsSource) {
  struct Case {
    const char* name;
    std::function<void()> open, change, verify;
  };
  const Case cases[] = {
      {"lateral support beside the I shape",
       [&] {
         iShape();
         click(check().Command12);
       },
       [&] { type(check().Text4, "40"); },
       [&] {
         EXPECT_EQ(lateral().Text8.text(), model::str(40 + 2 * t()));
         EXPECT_EQ(lateral().Text3.text(), model::str(40 + t()));
         // Pu and Mr belong to the I shape's emptied results.
         EXPECT_EQ(lateral().Text1.text(), "");
         EXPECT_EQ(lateral().Text2.text(), "");
       }},
      {"effective length beside the box",
       [&] {
         box();
         click(check().Command9);
       },
       [&] {
         showCheck();
         type(check().Text48, "40");
       },
       [&] {
         ASSERT_NE(check().Text49.text(), "117");
         EXPECT_EQ(k().Text52.text(), check().Text49.text());
         EXPECT_EQ(k().Text4.text(), check().Text29.text());
         EXPECT_EQ(k().Text37.text(), check().Text24.text());
       }},
      {"reduced beam section beside the I shape",
       [&] {
         iShape();
         click(check().Command7);
         ASSERT_EQ(rbs().Text4.text(), r2(0.65 * (30 + 2 * t())));
       },
       [&] { type(check().Text4, "40"); },
       [&] {
         EXPECT_EQ(rbs().Text4.text(), r2(0.65 * (40 + 2 * t())));
         EXPECT_EQ(rbs().Text6.text(), r2(0.85 * (40 + 2 * t())));
         EXPECT_EQ(rbs().Text15.text(), "20");
       }},
      {"beam check beside the I shape",
       [&] {
         iShape();
         click(check().Command3);
       },
       [&] {
         showCheck();
         type(check().Text4, "40");
       },
       [&] {
         EXPECT_EQ(program.form34().Text8.text(), r2(40 + 2 * t()));
         EXPECT_EQ(program.form34().Text13.text(), "");
       }},
      // "Col Splice" with b cleared: hy arrives empty, not kept, and so does Zy.
      {"column splice beside the box",
       [&] {
         box();
         click(check().Command4);
         ASSERT_EQ(program.form35().Text6.text(), "30");
       },
       [&] {
         showCheck();
         type(check().Text48, "");
       },
       [&] {
         EXPECT_EQ(program.form35().Text6.text(), "");
         EXPECT_EQ(program.form35().Text24.text(), "");
       }},
      {"compressive stress beside the effective length",
       [&] {
         effectiveLength();
         ASSERT_EQ(fa().Text7.text(), "300");
         ASSERT_NE(fa().Text5.text(), "");
       },
       [&] { type(k().Text3, "350"); },
       [&] {
         EXPECT_EQ(fa().Text7.text(), "350");
         // The code K went with the effective length's results.
         EXPECT_EQ(fa().Text5.text(), "");
         EXPECT_EQ(fa().Text6.text(), "");
       }},
      {"compressive stress beside the lateral support",
       [&] {
         brace();
         ASSERT_EQ(fa().Text7.text(), lateral().Text6.text());
         ASSERT_EQ(fa().Text1.text(), lateral().Text7.text());
       },
       [&] { type(lateral().Text6, "50"); },
       [&] {
         EXPECT_EQ(fa().Text7.text(), "50");
         EXPECT_EQ(fa().Text1.text(), "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    c.change();
    c.verify();
    // The next case in a fresh run.
    run.reset();
    run.emplace(platform, ".");
  }
}

// The effective length dialog's column area left empty reaches the compressive stress dialog
// empty, not as "0", and its calculation refuses it.
TEST_F(MemberHandOvers, AnEmptyAreaArrivesEmpty) {
  effectiveLength();
  EXPECT_EQ(fa().Text1.text(), "");
  EXPECT_EQ(fa().Text2.text(), "8356");
  type(fa().Text3, "8356");
  click(fa().Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "error in input data...!");
  EXPECT_EQ(fa().Text14.text(), "");
}

TEST_F(MemberHandOvers, ClosingTheSourceClosesTheReceiverOrEmptiesItsResults) {
  brace();
  ASSERT_FALSE(model::user::close(lateral()));
  EXPECT_FALSE(fa().isLoaded());

  effectiveLength();
  ASSERT_FALSE(model::user::close(k()));
  EXPECT_FALSE(fa().isLoaded());

  // The V brace's "Cal Fcre": the stress would go back to this opening of the V brace only.
  ASSERT_TRUE(program.act([&] { program.form9().show(); }));
  click(program.form9().Command4);
  ASSERT_TRUE(fa().isShown());
  ASSERT_FALSE(model::user::close(program.form9()));
  EXPECT_FALSE(fa().isLoaded());

  // The reduced beam section and the lateral support close with the section check; the fire
  // dialog stays, hidden, with its inputs and without its rating.
  iShape();
  click(check().Command7);
  click(check().Command12);
  box();
  click(check().Command10);
  click(fire().Option4);
  click(fire().Command1);
  ASSERT_EQ(fire().Text7.text(), "0.79");
  ASSERT_FALSE(model::user::close(check()));
  EXPECT_FALSE(rbs().isLoaded());
  EXPECT_FALSE(lateral().isLoaded());
  EXPECT_TRUE(fire().isLoaded());
  EXPECT_EQ(fire().Text1.text(), "1.05");
  EXPECT_EQ(fire().Text7.text(), "");
}

// R1 follows the box it reads: a typed tf empties it, the least dimension follows, and "Cal"
// rates the new box: W = 0.785 A, D = (2 x 1 + 30) x 20 + 30 x 20 = 1240 mm,
// R1 = 10 (W / D x 0.672 x 1.05 + 0.039 x 0.7).
TEST_F(MemberHandOvers, TheFireRatingFollowsTheBoxAndGoesBackOnlyForIt) {
  box();
  click(check().Command10);
  click(fire().Option4);
  click(fire().Command1);
  ASSERT_EQ(fire().Text7.text(), "0.79");
  type(check().Text12, "1");
  EXPECT_EQ(fire().Text7.text(), "");
  EXPECT_EQ(fire().Text10.text(), "30");
  click(fire().Command1);
  const double W = check().Text49.number() * 7850 / 10000;
  EXPECT_EQ(fire().Text7.text(), r2(10 * (W / 1240 * 0.672 * 1.05 + 0.039 * 0.7)));
  // Handed back, the rating goes with the box it was worked out for.
  ASSERT_FALSE(model::user::close(fire()));
  ASSERT_EQ(check().Text53.text(), r2(10 * (W / 1240 * 0.672 * 1.05 + 0.039 * 0.7)));
  type(check().Text12, "1.2");
  EXPECT_EQ(check().Text53.text(), "");
}

// The cut flange handed back goes with the beam it was cut from: a deeper beam withdraws it and
// 2b gets back the user's 20, from which the limits follow d = 40 + 2 x 1.14 = 42.28:
// 0.65 d = 27.48, 0.85 d = 35.94; the cut's results go. Cut again, it is cut from the full 20.
TEST_F(MemberHandOvers, TheCutFlangeGoesWithTheBeamItWasCutFrom) {
  iShape();
  click(check().Command7);
  type(rbs().Text2, "12");
  type(rbs().Text5, rbs().Text4.text());
  type(rbs().Text8, "4");
  click(rbs().Command1);
  ASSERT_EQ(check().Text3.text(), "12");
  // The dialog keeps the beam it was cut from.
  EXPECT_EQ(rbs().Text15.text(), "20");
  EXPECT_EQ(rbs().Text12.text(), r2(12 + rbs().Text5.number() / 2));
  ASSERT_NE(rbs().Text11.text(), "");
  type(check().Text4, "40");
  EXPECT_EQ(check().Text3.text(), "20");
  EXPECT_EQ(rbs().Text15.text(), "20");
  EXPECT_EQ(rbs().Text4.text(), "27.48");
  EXPECT_EQ(rbs().Text6.text(), "35.94");
  for (model::TextBox* result :
       {&rbs().Text10, &rbs().Text11, &rbs().Text12, &rbs().Text13, &rbs().Text16})
    EXPECT_EQ(result->text(), "") << result->name();
  platform.messages.clear();
  type(rbs().Text5, "30");
  click(rbs().Command1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(check().Text3.text(), "12");
  EXPECT_EQ(rbs().Text12.text(), "27");  // a + b / 2 = 12 + 15
}

// The base plate's box column goes to the section check and comes back as the box was sized:
// M = 1.1 Ry Fy Zx, b and h + 2 tf (tf 1.53), with 1.5 cm walls, whose seam weld (about 1 cm)
// fits. A box whose results were emptied since, or whose seam weld shows red (the 0.42 cm walls
// the sizing gives need a 12 mm weld), is not handed back: the base plate keeps what it holds.
TEST_F(MemberHandOvers, TheSectionGoesBackOnlyWhenItIsShown) {
  struct Case {
    const char* name;
    const char* tw;
    std::function<void()> afterSizing;
    const char* M;
    const char* b;
    const char* d;
  };
  const Case cases[] = {
      {"sized", "1.5", [] {}, "", "30", "33.06"},
      {"emptied since", "1.5", [&] { type(check().Text10, ""); }, "1", "", "30"},
      {"seam weld red", "", [] {}, "1", "", "30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    drenmak::Form36& plate = program.form36();
    ASSERT_TRUE(program.act([&] { plate.show(); }));
    type(plate.Text9, "30");
    type(plate.Text7, "100");
    type(plate.Text49, "1");
    click(plate.Command4);
    type(check().Text48, "30");
    ASSERT_EQ(check().Text12.text(), "1.53");
    if (*c.tw) type(check().Text46, c.tw);
    EXPECT_EQ(check().Text28.backColor() == model::kRed, !*c.tw);
    const double Zx = check().Text24.number();
    c.afterSizing();
    ASSERT_FALSE(model::user::close(check()));
    EXPECT_EQ(plate.Text49.text(), *c.b ? r2(1.1 * 1.15 * 2400 * Zx / 100000) : std::string(c.M));
    EXPECT_EQ(plate.Text8.text(), c.b);
    EXPECT_EQ(plate.Text9.text(), c.d);
    run.reset();
    run.emplace(platform, ".");
  }
}

}  // namespace
