/*
 * Checks the sizing of fillet weld groups, first as plain functions and then through the Form39
 * dialog, which has one frame for each of four weld arrangements. The calculation turns b and d
 * into a weld length and a section modulus, combines the stresses from V and M, and divides by the
 * weld stress to get a size in mm. The dialog tests type the same example into a frame, press its
 * button and compare the rounded size. Much of the dialog half guards the independence of the
 * frames: a mode, an electrode or an edit in one must leave the others alone.
 */
#include "beam_connections/weld_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "beam_connections/weld_group_calc.h"
#include "model/application.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::select;
using test_support::type;

namespace {

using drenmak::Form39;
using drenmak::WeldArrangement;
using drenmak::WeldGroupInput;

// ---- the calculation

// b = 10, d = 20, V = 10 ton, M = 2 ton.m, E60 with Q = 0.75 in allowable mode.
WeldGroupInput example(WeldArrangement type) {
  return {.type = type, .b = 10, .d = 20, .V = 10, .M = 2, .Fue = 4200, .Q = 0.75};
}

TEST(FilletWeldSize, WorkedExampleOfEachArrangement) {
  // Allowable mode is 0.707 x 4200 x 0.75 x 0.3 = 668.115 kgf/cm2; ultimate mode is 1.5 times
  // that, so the same loads need a weld two thirds the size.
  EXPECT_DOUBLE_EQ(drenmak::filletWeldStress(4200, 0.75, false), 668.115);
  EXPECT_DOUBLE_EQ(drenmak::filletWeldStress(4200, 0.75, true), 1002.1725);
  struct Case {
    WeldArrangement type;
    double Lw, S;  // cm, cm2
    double a;      // mm, by hand: 10 sqrt((V / Lw)^2 + (M / S)^2) / 668.115
    double shown;
  };
  // With b = 10 and d = 20, two depth lines give Lw = 2 x 20 and S = 20^2 / 3, and two width lines
  // give Lw = 2 x 10 and S = 10 x 20. The last two arrangements have both pairs of lines, so their
  // lengths and moduli are the sums, 60 and 1000 / 3, and their sizes agree.
  for (const Case& c : {
           // fv = 250, fb = 1500.
           Case{WeldArrangement::TwoDepthLines, 40, 400.0 / 3, 22.7610, 22.8},
           // fv = 500, fb = 1000.
           Case{WeldArrangement::TwoWidthLines, 20, 200, 16.7340, 16.7},
           // fv = 166.67, fb = 600.
           Case{WeldArrangement::IShape, 60, 1000.0 / 3, 9.3205, 9.3},
           Case{WeldArrangement::Rectangle, 60, 1000.0 / 3, 9.3205, 9.3},
       }) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const drenmak::WeldLines lines = drenmak::weldLines(c.type, 10, 20);
    EXPECT_DOUBLE_EQ(lines.Lw, c.Lw);
    EXPECT_DOUBLE_EQ(lines.S, c.S);
    const double a = drenmak::filletWeldSize(example(c.type));
    EXPECT_NEAR(a, c.a, 5e-4);
    // The calculation returns the unrounded size; one decimal is applied for display, so 16.7340
    // is shown as 16.7.
    EXPECT_EQ(model::roundHalfEven(a, 1), c.shown);
  }
}

TEST(FilletWeldSize, NoLoadNeedsNoWeld) {
  WeldGroupInput in = example(WeldArrangement::Rectangle);
  in.V = 0;
  in.M = 0;
  // Zero is a proper answer here, because length, modulus and weld stress are all non-zero. It
  // must stay distinct from the refusals below.
  EXPECT_EQ(drenmak::filletWeldSize(in), 0);
}

// A zero length, section modulus or weld stress has no size; the input test catches only b and
// d both zero.
TEST(FilletWeldSize, ZeroDivisorsAreRefused) {
  struct Case {
    const char* what;
    WeldGroupInput in;
  };
  WeldGroupInput type1NoDepth = example(WeldArrangement::TwoDepthLines);
  type1NoDepth.d = 0;
  WeldGroupInput type2NoWidth = example(WeldArrangement::TwoWidthLines);
  type2NoWidth.b = 0;
  WeldGroupInput type2NoDepth = example(WeldArrangement::TwoWidthLines);
  type2NoDepth.d = 0;
  // With M = 0 the bending term is 0 / 0, which is not a number rather than infinite, so a check
  // for infinity alone would let it pass.
  type2NoDepth.M = 0;  // 0 / 0 as well
  WeldGroupInput type3NoDepth = example(WeldArrangement::IShape);
  type3NoDepth.d = 0;
  WeldGroupInput noElectrode = example(WeldArrangement::Rectangle);
  noElectrode.Fue = 0;
  WeldGroupInput noInspection = example(WeldArrangement::TwoDepthLines);
  noInspection.Q = 0;
  for (const Case& c : {Case{"Type 1, d = 0", type1NoDepth}, Case{"Type 2, b = 0", type2NoWidth},
                        Case{"Type 2, d = 0", type2NoDepth}, Case{"Type 3, d = 0", type3NoDepth},
                        Case{"Fue = 0", noElectrode}, Case{"Q = 0", noInspection}}) {
    // These inputs get through the first test, so the exception from the calculation is what keeps
    // an infinite or undefined size from being returned.
    EXPECT_TRUE(drenmak::weldGroupInputsGiven(c.in)) << c.what;
    EXPECT_THROW(drenmak::filletWeldSize(c.in), model::NonFinite) << c.what;
  }
  WeldGroupInput none = example(WeldArrangement::IShape);
  none.b = 0;
  none.d = 0;
  EXPECT_FALSE(drenmak::weldGroupInputsGiven(none));
}

// ---- the dialog

class WeldGroup : public ::testing::Test {
 public:
  Form39& f() { return program.form39(); }
  // Returns void because ASSERT_TRUE can only be used in a function that does.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  // The worked example typed into the frame of Type i + 1.
  void typeExample(int i) {
    // Fue and Q are left alone, so the example holds only while the frame still has its opening
    // 4200 and 0.75.
    type(f().Text1[i], "10");
    type(f().Text2[i], "20");
    type(f().Text5[i], "10");
    type(f().Text4[i], "2");
  }
  model::CommandButton& calculate(int i) {
    // The buttons are separate members, unlike the indexed text boxes, so this table ties frame i
    // to its own button.
    model::CommandButton* c[4] = {&f().Command1, &f().Command2, &f().Command3, &f().Command4};
    return *c[i];
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(WeldGroup, OpensWithE60InEveryFrame) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Fillet Weld Design");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f().Text3[i].text(), "4200");
    EXPECT_EQ(f().Text6[i].text(), "0.75");
    EXPECT_EQ(f().Text7[i].text(), "");
  }
  for (model::ComboBox* c : {&f().Combo1, &f().Combo2, &f().Combo3, &f().Combo4}) {
    EXPECT_EQ(c->listIndex(), 0) << c->name();
    EXPECT_EQ(c->text(), "E60") << c->name();
  }
  EXPECT_EQ(f().Frame3.caption(), "Type 3");
}

TEST_F(WeldGroup, EachFrameSizesItsOwnArrangement) {
  code([&] { f().show(); });
  const char* expected[4] = {"22.8", "16.7", "9.3", "9.3"};
  // Frames are filled one after another, and after each click all four results are read: earlier
  // sizes must survive and later ones stay empty. The emptiness is what tells Type 3 from Type 4,
  // since both come to 9.3.
  for (int i = 0; i < 4; ++i) {
    typeExample(i);
    click(calculate(i));
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(f().Text7[j].text(), j <= i ? expected[j] : "") << "after Type " << i + 1;
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(WeldGroup, ModeElectrodeAndEditionBelongToTheirFrame) {
  code([&] { f().show(); });
  for (int i = 0; i < 4; ++i) typeExample(i);
  // Type 2 in ultimate mode: 10 x 1118.03 / 1002.1725.
  click(f().Check2);
  click(f().Command2);
  // Type 1 is calculated after Type 2 has gone to ultimate mode, and its allowable 22.8 shows that
  // the mode did not spread.
  click(f().Command1);
  EXPECT_EQ(f().Text7[1].text(), "11.2");
  EXPECT_EQ(f().Text7[0].text(), "22.8");
  // E70 on Type 3 only: 10 x 622.72 / (0.707 x 4900 x 0.75 x 0.3) = 7.99.
  select(f().Combo3, 1);
  EXPECT_EQ(f().Text3[2].text(), "4900");
  EXPECT_EQ(f().Text3[3].text(), "4200");
  click(f().Command3);
  click(f().Command4);
  // One decimal of 7.99 is 8.0, displayed without the trailing zero.
  EXPECT_EQ(f().Text7[2].text(), "8");
  EXPECT_EQ(f().Text7[3].text(), "9.3");
  // A typed Fue stays until the electrode is chosen again.
  type(f().Text3[2], "4500");
  EXPECT_EQ(f().Text3[2].text(), "4500");
  // Choosing an electrode writes its strength over whatever was typed, so the 4500 is lost.
  select(f().Combo3, 0);
  EXPECT_EQ(f().Text3[2].text(), "4200");
  // "1401" on Type 4: Q = 1.0, and back to 0.75 whatever was typed.
  click(f().Check8);
  EXPECT_EQ(f().Text6[3].text(), "1.0");
  EXPECT_EQ(f().Text6[2].text(), "0.75");
  click(f().Command4);
  EXPECT_EQ(f().Text7[3].text(), "7");  // 9.3205 x 0.75
  type(f().Text6[3], "0.9");
  // This second click unticks the box, which restores 0.75 and not the typed 0.9.
  click(f().Check8);
  EXPECT_EQ(f().Text6[3].text(), "0.75");
}

TEST_F(WeldGroup, TypeOneDoesNotNeedTheWidth) {
  code([&] { f().show(); });
  typeExample(0);
  // Two depth lines use only d: Lw = 2d and S = d^2 / 3. An empty b must therefore not be refused,
  // as it would be if every field were required.
  type(f().Text1[0], "");
  click(f().Command1);
  EXPECT_EQ(f().Text7[0].text(), "22.8");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(WeldGroup, InputsWithoutASizeGiveTheMessageAndNoResult) {
  code([&] { f().show(); });
  struct Case {
    int type;
    std::vector<std::pair<model::TextBox*, const char*>> edits;
  };
  // The first row is stopped by the input test, since b and d are both missing. The zero or empty
  // dimensions after it leave a zero divisor in the calculation, yet the user sees the same
  // message for both kinds.
  for (const Case& c : {
           Case{2, {{&f().Text1[2], ""}, {&f().Text2[2], ""}}},  // b and d both empty
           Case{0, {{&f().Text2[0], "0"}}},                      // S = 0
           Case{1, {{&f().Text2[1], ""}}},
           Case{2, {{&f().Text2[2], ""}}},
           Case{3, {{&f().Text3[3], "0"}}},  // Fw = 0
           Case{3, {{&f().Text6[3], "x"}}},
       }) {
    SCOPED_TRACE(c.edits.front().first->displayName());
    typeExample(c.type);
    // The last two rows share a frame, and the first of them leaves Fue at 0. Since the example
    // does not type Fue or Q, both are restored here, or the valid calculation below would fail.
    type(f().Text3[c.type], "4200");
    type(f().Text6[c.type], "0.75");
    click(calculate(c.type));
    const std::string shown = f().Text7[c.type].text();
    // Proves that there was a size to lose; otherwise the empty result at the end would say
    // nothing.
    ASSERT_NE(shown, "");
    for (const auto& [field, text] : c.edits) type(*field, text);
    platform.messages.clear();
    click(calculate(c.type));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "error in input data...!");
    EXPECT_EQ(f().Text7[c.type].text(), "");
  }
}

// Each frame's size belongs to its own inputs: a change empties it and no other frame's.
TEST_F(WeldGroup, AChangedInputEmptiesItsFrameOnly) {
  code([&] { f().show(); });
  // Two frames are filled so that the edit to Type 2 has a neighbour whose size can be seen to
  // survive.
  for (int i : {1, 2}) {
    typeExample(i);
    click(calculate(i));
    ASSERT_NE(f().Text7[i].text(), "");
  }
  type(f().Text5[1], "7");
  EXPECT_EQ(f().Text7[1].text(), "");
  EXPECT_NE(f().Text7[2].text(), "");
  // A tick box counts as an input too: changing it empties the size just as typing does.
  click(f().Check3);
  EXPECT_EQ(f().Text7[2].text(), "");
}

// The keyboard goes through one frame, top to bottom, before the next.
TEST_F(WeldGroup, KeyboardOrderKeepsToAFrame) {
  code([&] { f().show(); });
  std::vector<model::Control*> order;
  for (model::Control* c : f().controls())
    if (c->focusable()) order.push_back(c);
  // A stable sort keeps controls with equal tab indexes in the form's own order, so the result is
  // predictable.
  std::stable_sort(order.begin(), order.end(), [](model::Control* a, model::Control* b) {
    return a->tabIndex() < b->tabIndex();
  });
  std::vector<std::string> names;
  for (model::Control* c : order) names.push_back(c->displayName());
  // Eleven focusable controls in each of four frames. This has to hold before the first twelve
  // names are taken, because a shorter list would be read past its end.
  ASSERT_EQ(names.size(), 44u);
  // Twelve names are one whole frame plus the first field of the next, which shows where the
  // keyboard crosses over.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 12),
            (std::vector<std::string>{"Text1(0)", "Text2(0)", "Text5(0)", "Text4(0)", "Text3(0)",
                                      "Combo1", "Text6(0)", "Check5", "Check1", "Command1",
                                      "Text7(0)", "Text1(1)"}));
  EXPECT_EQ(names.back(), "Text7(3)");
}

TEST_F(WeldGroup, NoLoadGivesZero) {
  code([&] { f().show(); });
  // V and M stay empty and count as zero loads, so the frame shows a size of 0 and not the blank
  // that a refused input leaves.
  type(f().Text1[3], "10");
  type(f().Text2[3], "20");
  click(f().Command4);
  EXPECT_EQ(f().Text7[3].text(), "0");
}

}  // namespace
